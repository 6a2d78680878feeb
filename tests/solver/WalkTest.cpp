// A whole problem walked as a student walks it: a bundled example of each
// element type opened in the document, every step action run on every
// element and prescribed node with the real dialogs its factory makes, in
// guided and in exercise mode; at the end the document's results against
// the kernel's own computation of the same file.
#include "ShellFixture.h"
#include "WindowShot.h"

#include "BoundaryCondDlg.h"
#include "CalcFlow.h"
#include "FemElement.h"
#include "FemProblem.h"
#include "ForceAssemblyDlg.h"
#include "GlobalSystemDlg.h"
#include "LoadTypeChoice.h"
#include "LoadTypeDlg.h"
#include "LoadedSideDlg.h"
#include "MainFrm.h"
#include "PlaneStressProblem.h"
#include "PointLoadDlg.h"
#include "ProblemComputation.h"
#include "QuarnoView.h"
#include "ReactionsDlg.h"
#include "ResultVectorDlg.h"
#include "SelfWeightDlg.h"
#include "ShellStrings.h"
#include "SideLoadDlg.h"
#include "StiffnessAssemblyDlg.h"
#include "StiffnessDlg.h"

#include <wx/control.h>
#include <wx/timer.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

namespace {

// The step a dialog belongs to, by its class.
const char* StepOf(wxDialog& d)
{
    if (dynamic_cast<CStiffnessDlg*>(&d))
        return "stiffness";
    if (dynamic_cast<CStiffnessAssemblyDlg*>(&d))
        return "stiffness assembly";
    if (dynamic_cast<CLoadTypeDlg*>(&d))
        return "load chooser";
    if (dynamic_cast<CPointLoadDlg*>(&d))
        return "point loads";
    if (dynamic_cast<CSelfWeightDlg*>(&d))
        return "self weight";
    if (dynamic_cast<CSideLoadDlg*>(&d))
        return "side loads";
    if (dynamic_cast<CLoadedSideDlg*>(&d))
        return "loaded side chooser";
    if (dynamic_cast<CForceAssemblyDlg*>(&d))
        return "force assembly";
    if (dynamic_cast<CBoundaryCondDlg*>(&d))
        return "boundary";
    if (dynamic_cast<CGlobalSystemDlg*>(&d))
        return "global system";
    if (dynamic_cast<CStrainVectorDlg*>(&d))
        return "strains";
    if (dynamic_cast<CStressVectorDlg*>(&d))
        return "stresses";
    if (dynamic_cast<CReactionsDlg*>(&d))
        return "reactions";
    return "other";
}

// Plays a student who wants to get on: every few milliseconds it takes the
// modal step dialog on top and finishes it at once, with "Auto" where that
// is enabled and then "Aceptar" until the dialog ends, or "Cancelar" where
// "Aceptar" stays off. On the load-type chooser it presses "Ensamb." (or,
// where that is off, the first kind still pending), which leads to the
// pending kinds one by one; when the chooser comes straight back (the kind's
// dialog did not run or did not finish) it presses "Auto" there first, as a
// student would to get past it.
class CStudent : public wxTimer {
public:
    // A dialog that takes more presses than this is stuck.
    static constexpr int kMaxPresses = 5000;
    // More dialogs than this for one step action is a loop.
    static constexpr int kMaxDialogs = 60;

    void Notify() override
    {
        if (bBusy)
            return;
        bBusy = true;
        if (wxDialog* dialog = TopModal())
            Finish(*dialog);
        bBusy = false;
    }

    // Before each step action.
    void Begin() { nDialogs = 0; bLastWasChooser = false; }

    // Class and title of the dialogs that stayed open, or "loop at" one.
    std::vector<std::string> stuck;
    std::vector<std::string> leftWithCancel;  // class and title
    std::map<std::string, int> perStep;       // dialogs run, by StepOf
    int nChooserAutos = 0;                    // times the chooser came straight back
    // With QD_SHOTS: the first dialog of each class is captured, named so.
    std::string shotPrefix;
    std::set<std::string> shot;  // classes captured

private:
    static wxDialog* TopModal()
    {
        wxDialog* top = nullptr;
        for (wxWindow* w : wxTopLevelWindows)
            if (auto* d = dynamic_cast<wxDialog*>(w))
                if (d->IsModal())
                    top = d;
        return top;
    }

    static wxWindow* Find(wxWindow& parent, const std::function<bool(wxWindow&)>& match)
    {
        for (wxWindow* child : parent.GetChildren()) {
            if (match(*child))
                return child;
            if (wxWindow* inner = Find(*child, match))
                return inner;
        }
        return nullptr;
    }

    static wxWindow* ButtonLabelled(wxWindow& parent, const char* label)
    {
        const wxString text = wxString::FromUTF8(label);
        return Find(parent, [&text](wxWindow& w) {
            auto* c = dynamic_cast<wxControl*>(&w);
            return c && c->GetLabelText() == text;
        });
    }

    static wxWindow* ButtonWithId(wxWindow& parent, int id)
    {
        return Find(parent, [id](wxWindow& w) { return w.GetId() == id; });
    }

    // As a click does: nothing on a button that is off.
    static bool Press(wxWindow* button)
    {
        if (!button || !button->IsEnabled())
            return false;
        wxCommandEvent click(wxEVT_BUTTON, button->GetId());
        click.SetEventObject(button);
        button->GetEventHandler()->ProcessEvent(click);
        return true;
    }

    void Finish(wxDialog& dialog)
    {
        const std::string kind = typeid(dialog).name();
        const std::string name = kind + " \"" + dialog.GetTitle().utf8_string() + "\"";
        ++perStep[StepOf(dialog)];
        if (++nDialogs > kMaxDialogs) {
            stuck.push_back("loop at " + name);
            dialog.EndModal(wxID_CANCEL);
            return;
        }
        // Without a window manager nothing activates the dialog, and some
        // keep their buttons off until it is active.
        wxActivateEvent active(wxEVT_ACTIVATE, true);
        dialog.GetEventHandler()->ProcessEvent(active);
        auto* chooser = dynamic_cast<CLoadTypeDlg*>(&dialog);
        if (chooser) {
            if (bLastWasChooser) {
                ++nChooserAutos;
                Press(ButtonLabelled(dialog, "Auto"));
            }
            Snap(dialog, kind);
            if (!Press(ButtonWithId(dialog, LOADTYPE_ASSEMBLE)))
                for (int k = 1; k <= 4; ++k)
                    if (Press(ButtonWithId(dialog, LoadTypeButtonOfKind(k))))
                        break;
        } else {
            // The button in "Aceptar"'s place, whatever it comes to read (the
            // stiffness dialog's reads "Ensam." in exercise mode from the
            // start, in guided mode once the walk is through).
            wxWindow* accept = ButtonLabelled(dialog, "Aceptar");
            if (!accept)
                accept = ButtonLabelled(dialog, "Ensam.");
            // Captured with its work done, before it ends; those that "Auto"
            // closes, as they open.
            if (dynamic_cast<CResultVectorDlg*>(&dialog))
                Snap(dialog, kind);
            Press(ButtonLabelled(dialog, "Auto"));
            if (dialog.IsModal())
                Snap(dialog, kind);
            for (int k = 0; k < kMaxPresses && dialog.IsModal(); ++k)
                if (!Press(accept))
                    break;
        }
        bLastWasChooser = chooser != nullptr;
        // A dialog that only shows (the reactions in exercise mode keep
        // "Aceptar" off) is left with "Cancelar".
        if (dialog.IsModal() && Press(ButtonLabelled(dialog, "Cancelar")))
            leftWithCancel.push_back(name);
        if (dialog.IsModal()) {
            stuck.push_back(name);
            dialog.EndModal(wxID_CANCEL);
        }
    }

    void Snap(wxDialog& dialog, const std::string& kind)
    {
        if (shotPrefix.empty() || !std::getenv("QD_SHOTS") || !shot.insert(kind).second)
            return;
        std::string step = StepOf(dialog);
        std::replace(step.begin(), step.end(), ' ', '_');
        SnapWindow(dialog, (shotPrefix + "-" + std::to_string(shot.size()) + "-" + step).c_str());
    }

    bool bBusy = false;
    bool bLastWasChooser = false;
    int nDialogs = 0;
};

// Largest absolute entry, for tolerances scaled to the problem.
double Largest(const CVector& v)
{
    double m = 0.0;
    for (int i = 1; i <= v.GetCount(); ++i)
        m = std::max(m, std::fabs(v(i)));
    return m;
}

}  // namespace

class Walk : public ShellTest, public ::testing::WithParamInterface<const char*> {
protected:
    // The example as bundled (guided), or with its own weight and a point
    // load at its last node added (exercise), so that the load step meets
    // every kind of load between the two walks.
    void Open(int mode)
    {
        path = Example(GetParam());
        if (mode == MODE_EXERCISE) {
            std::string text = ReadText(path);
            const size_t load = text.find("LOAD: NEW_LOAD\n"), point = text.find("POINT_LOAD\n");
            ASSERT_TRUE(load != std::string::npos && point != std::string::npos && load < point);
            const size_t count = text.find("NPOIN=");
            const int last = std::atoi(text.c_str() + count + 6);
            ASSERT_GT(last, 0);
            text.insert(point + 11, "      NODE= " + std::to_string(last) + " FX=0 FY=-2000\n");
            text.insert(load + 15, "    GRAVITY_LOAD: GX=0, GY=-1 GRAVY=10\n");
            path = Problem(GetParam(), text);
        }
        ASSERT_TRUE(app->InitInstance(ParseQuarnoCommandLine({"quarno", "--nosplash"})));
        app->EnsureSettings().nMode = mode;
        app->GetMainFrame()->SetSize(0, 0, 1000, 700);
        wxYield();
        doc = app->OpenDocumentFile(path);
        ASSERT_NE(doc, nullptr);
        ASSERT_NE(doc->pFlow, nullptr);
        doc->nConfirmWaitMs = 0;
        doc->GetMainView()->OnInitialUpdate();
        // Offers to go on: OK; questions to repeat work: none expected.
        prompt.SetFallback(IDOK);
        const std::string name = std::string(GetParam()).substr(0, std::string(GetParam()).find('.'));
        student.shotPrefix = "walk-" + name + (mode == MODE_EXAMPLE ? "-guided" : "-exercise");
    }

    // Whether a box with the text of string id was shown.
    bool Shown(unsigned id)
    {
        const std::string text = prompt.LoadString(id);
        for (const std::string& t : ShownTexts())
            if (t == text)
                return true;
        return false;
    }

    // Runs one step action with the student at the dialogs.
    void Act(const std::function<void()>& action)
    {
        student.Begin();
        student.Start(2);
        action();
        student.Stop();
    }

    void SnapFrame(const char* step)
    {
        app->GetMainFrame()->Refresh();
        SnapWindow(*app->GetMainFrame(), (student.shotPrefix + "-frame-" + step).c_str());
    }

    // Every step from the first to the last. Guided: each step's last element
    // or node moves the flow on; exercise: the flow stays where it is, and the
    // strain, stress and reaction steps record nothing.
    void WalkEveryStep(int mode)
    {
        const bool guided = mode == MODE_EXAMPLE;
        CCalcFlow& flow = *doc->pFlow;
        const int elements = flow.nElementCount, supports = flow.nPrescribedCount;
        const int first = guided ? STEP_STIFFNESS : STEP_NONE;
        auto expectStep = [&](int step, const char* where) {
            EXPECT_EQ(flow.nStep, guided ? step : STEP_NONE) << where;
        };
        expectStep(first, "after the open");

        for (int e = 1; e <= elements; ++e) {
            Act([&] { doc->DoStiffnessStep(e); });
            EXPECT_TRUE(flow.IsStiffnessDone(e)) << "stiffness of element " << e;
            if (e < elements)
                expectStep(STEP_STIFFNESS, "stiffness");
        }
        expectStep(STEP_LOADS, "after the stiffness step");
        SnapFrame("1-stiffness");

        for (int e = 1; e <= elements; ++e) {
            if (flow.IsLoadDone(e))
                continue;  // nothing acts on it
            Act([&] { doc->DoLoadStep(e); });
            EXPECT_TRUE(flow.IsLoadDone(e)) << "loads of element " << e;
        }
        expectStep(STEP_BOUNDARY, "after the load step");
        SnapFrame("2-loads");

        for (int k = 1; k <= supports; ++k) {
            Act([&] { doc->DoBoundaryStep(doc->pProblem->prescribedNodes(k)); });
            EXPECT_TRUE(flow.IsBoundaryDone(k)) << "boundary condition of support " << k;
        }
        expectStep(STEP_SOLVE, "after the boundary step");
        SnapFrame("3-boundary");

        Act([&] { doc->DoSolveStep(); });
        expectStep(STEP_STRAINS, "after the solve step");

        for (int e = 1; e <= elements; ++e) {
            Act([&] { doc->DoStrainStep(e); });
            EXPECT_EQ(flow.IsStrainDone(e), guided ? 1 : 0) << "strains of element " << e;
        }
        expectStep(STEP_STRESSES, "after the strain step");
        SnapFrame("5-strains");

        for (int e = 1; e <= elements; ++e) {
            Act([&] { doc->DoStressStep(e); });
            EXPECT_EQ(flow.IsStressDone(e), guided ? 1 : 0) << "stresses of element " << e;
        }
        expectStep(STEP_REACTIONS, "after the stress step");

        for (int k = 1; k <= supports; ++k) {
            Act([&] { doc->DoReactionStep(doc->pProblem->prescribedNodes(k)); });
            EXPECT_EQ(flow.IsReactionDone(k), guided ? 1 : 0) << "reaction of support " << k;
        }
        expectStep(STEP_FINISHED, "at the end");
        EXPECT_EQ(Shown(STR_FLOW_FINISHED), guided);
        SnapFrame("7-end");

        EXPECT_TRUE(student.stuck.empty()) << "first stuck: " << student.stuck.front();
        // One dialog of each step per element or support; the load kinds
        // each met at least once where they act.
        std::map<std::string, int>& met = student.perStep;
        for (const char* step : {"stiffness", "stiffness assembly", "strains", "stresses"})
            EXPECT_EQ(met[step], elements) << step;
        for (const char* step : {"boundary", "reactions"})
            EXPECT_EQ(met[step], supports) << step;
        EXPECT_EQ(met["global system"], 1);
        EXPECT_EQ(met["other"], 0);
        EXPECT_GE(met["force assembly"], 1);
        if (!guided) {
            EXPECT_GE(met["point loads"], 1);
            EXPECT_GE(met["self weight"], 1);
        }
        if (doc->pProblem->nLoadedSides > 0) {
            EXPECT_GE(met["side loads"], 1);
        }
        // Only the exercise's reactions are left with "Cancelar", one per support.
        if (guided) {
            EXPECT_TRUE(student.leftWithCancel.empty()) << student.leftWithCancel.front();
        } else {
            EXPECT_EQ(student.leftWithCancel.size(), size_t(supports));
            for (const std::string& name : student.leftWithCancel)
                EXPECT_NE(name.find("CReactionsDlg"), std::string::npos) << name;
        }
        // Nothing asked to repeat work: every element and node was new.
        for (unsigned id : {64u, 70u, 102u})
            EXPECT_FALSE(Shown(id)) << "question " << id;
    }

    // The document's results after the walk against the kernel's own
    // computation of the file, and the supports carrying the loads.
    void ExpectTheKernelsSolution()
    {
        CPlaneStressProblem direct(path, FORMAT_KEYWORD);
        ASSERT_EQ(direct.bError, 0);
        CBandMatrix K0;
        CVector f0;
        CComputationHooks hooks;
        hooks.stage = [&](EComputationStage stage) {
            if (stage == EComputationStage::Assembled) {
                K0 = direct.GetGlobalStiffness();
                f0 = direct.GetGlobalForces();
            }
            return true;
        };
        ASSERT_EQ(ComputeProblem(direct, hooks), 1);
        const CVector R = direct.R;

        CFemProblem& p = *doc->pProblem;
        const int n = p.nTotalDofs;
        ASSERT_EQ(n, direct.nTotalDofs);
        ASSERT_EQ(doc->globalF0.GetCount(), n);
        ASSERT_EQ(doc->reactions.GetCount(), n);
        const double uScale = Largest(direct.u), fScale = Largest(f0) + Largest(R);
        ASSERT_GT(uScale, 0.0);
        for (int i = 1; i <= n; ++i) {
            EXPECT_NEAR(p.u(i), direct.u(i), 1e-12 * uScale) << "u " << i;
            EXPECT_NEAR(doc->reactions(i), R(i), 1e-9 * fScale) << "R " << i;
            EXPECT_NEAR(doc->globalF0(i), f0(i), 1e-12 * fScale) << "f0 " << i;
            for (int j = std::max(1, i - K0.nDiagonals + 1); j <= i; ++j)
                if (doc->globalK0(i, j) != K0(i, j))
                    ADD_FAILURE() << "K0 (" << i << ", " << j << ") " << doc->globalK0(i, j) << " against "
                                  << K0(i, j);
        }
        for (int e = 1; e <= p.nElements; ++e)
            for (int g = 1; g <= p.elements[e - 1]->nGaussPoints; ++g) {
                const CVector s = p.ComputeStressAtGaussPoint(e, g), t = direct.ComputeStressAtGaussPoint(e, g);
                const CVector a = p.ComputeStrainAtGaussPoint(e, g), b = direct.ComputeStrainAtGaussPoint(e, g);
                for (int c = 1; c <= s.GetCount(); ++c) {
                    EXPECT_NEAR(s(c), t(c), 1e-9 * (std::fabs(t(c)) + 1.0)) << "stress " << e << " " << g;
                    EXPECT_NEAR(a(c), b(c), 1e-12 * (std::fabs(b(c)) + 1e-9)) << "strain " << e << " " << g;
                }
            }
        // Equilibrium: the reactions balance the applied loads in x and in y.
        for (int dir = 1; dir <= 2; ++dir) {
            double reaction = 0.0, load = 0.0;
            for (int i = dir; i <= n; i += p.nDofPerNode) {
                reaction += doc->reactions(i);
                load += f0(i);
            }
            EXPECT_NEAR(reaction + load, 0.0, 1e-9 * fScale) << "direction " << dir;
        }
    }

    void Run(int mode)
    {
        Open(mode);
        if (HasFatalFailure())
            return;
        WalkEveryStep(mode);
        EXPECT_EQ(student.nChooserAutos, 0) << "the chooser came back without a kind's dialog finishing";
        ExpectTheKernelsSolution();
    }

    std::string path;
    CQuarnoDoc* doc = nullptr;
    CStudent student;
};

TEST_P(Walk, GuidedFromTheFirstStepToTheLast)
{
    Run(MODE_EXAMPLE);
}

TEST_P(Walk, ExerciseFromTheFirstStepToTheLast)
{
    Run(MODE_EXERCISE);
}

INSTANTIATE_TEST_SUITE_P(EachElementType, Walk,
                         ::testing::Values("plate_tri3.gen", "plate_tri6.gen", "plate_qu4.gen", "plate_qu8.gen",
                                           "plate_qu9.gen"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             std::string name = info.param;
                             return name.substr(0, name.find('.'));
                         });
