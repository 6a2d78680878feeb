// The document's step actions and dialog factories, with recording dialogs
// in place of the step dialogs: which dialog is made for which element type,
// what the repeat questions and the offers to go on do, and the load step's
// loop over the load-type chooser.
#include "AppSettings.h"
#include "CalcFlow.h"
#include "ElementTypes.h"
#include "FemElement.h"
#include "FemProblem.h"
#include "LoadTracker.h"
#include "ShellFixture.h"
#include "StepDialogs.h"
#include "StepMaps.h"

#include <wx/dialog.h>

#include <algorithm>
#include <deque>
#include <map>
#include <string>
#include <vector>

namespace {

// What a recording dialog saw when it was made and run.
struct CRecord {
    EStepFamily family;
    int classIndex;
    int number;
    int side;
    std::vector<int> pending;  // choosers: the tracker's kinds 1..4 and sides 1..4 when run
};

class CRecordingDialog : public wxDialog {
public:
    CRecordingDialog(std::vector<CRecord>& log, CRecord record, int result, const CStepDialogArgs& args)
        : wxDialog(nullptr, wxID_ANY, "recording"), log(log), record(std::move(record)), nResult(result),
          args(args)
    {
    }

    int ShowModal() override
    {
        if (args.pTracker) {
            for (int k = 1; k <= 4; ++k)
                record.pending.push_back(args.pTracker->IsKindPending(k));
            for (int s = 1; s <= 4; ++s)
                record.pending.push_back(args.pTracker->IsSidePending(s));
        }
        if (args.pChosenSide && args.pSideList)
            *args.pChosenSide = args.pSideList[1];  // the second loaded side
        log.push_back(record);
        return nResult;
    }

    std::vector<CRecord>& log;
    CRecord record;
    int nResult;
    CStepDialogArgs args;
};

// The flow's prompts (the flow diagram of each step) stay out of these tests;
// they only count.
class CQuietDoc : public CQuarnoDoc {
public:
    void PromptNextStep() override { ++nPrompts; }
    int nPrompts = 0;
};

class StepActions : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        settings.nMode = MODE_EXAMPLE;
        SetAppSettings(&settings);
        prompt.SetTable(&SolverString);
        for (int f = 0; f < FAMILY_COUNT; ++f)
            for (int c = 0; c < CLASS_COUNT; ++c)
                SetStepDialogMaker(static_cast<EStepFamily>(f), c, [this, f, c](const CStepDialogArgs& a) {
                    std::deque<int>& script = results[static_cast<EStepFamily>(f)];
                    int result = IDCANCEL;
                    if (!script.empty()) {
                        result = script.front();
                        script.pop_front();
                    }
                    return new CRecordingDialog(log, {static_cast<EStepFamily>(f), c, a.nNumber, a.nSide, {}},
                                                result, a);
                });
    }

    void TearDown() override
    {
        ResetStepDialogMakers();
        SetAppSettings(nullptr);
        ShellTest::TearDown();
    }

    void Open(const std::string& faceLoads = std::string())
    {
        ASSERT_TRUE(doc.OnOpenDocument(Problem("strip.gen", StripProblem(true, "PLANE_STRESS", "", faceLoads))))
            << app->strReadMessage.GetText() << ShownTexts().size() << (ShownTexts().empty() ? "" : ShownTexts()[0]);
        ASSERT_NE(doc.pFlow, nullptr);
        doc.pFlow->nStep = STEP_STIFFNESS;
        prompt.shown.clear();
    }

    std::vector<EStepFamily> Families() const
    {
        std::vector<EStepFamily> f;
        for (const CRecord& r : log)
            f.push_back(r.family);
        return f;
    }

    CAppSettings settings;
    CQuietDoc doc;
    std::vector<CRecord> log;
    std::map<EStepFamily, std::deque<int>> results;
};

} // namespace

TEST(StepFactories, EachTypeCodeGetsItsClassAndUnknownCodesTheFallback)
{
    const EStepFamily quFour[] = {FAMILY_LOAD_ASSEMBLY, FAMILY_STRESS, FAMILY_STRAIN};
    for (int f = 0; f < FAMILY_COUNT; ++f) {
        EStepFamily family = static_cast<EStepFamily>(f);
        EXPECT_EQ(StepClassIndex(family, ELEM_TRI3), CLASS_TRI3);
        EXPECT_EQ(StepClassIndex(family, ELEM_TRI6), CLASS_TRI6);
        EXPECT_EQ(StepClassIndex(family, ELEM_QU4), CLASS_QU4);
        EXPECT_EQ(StepClassIndex(family, ELEM_QU8), CLASS_QU8);
        EXPECT_EQ(StepClassIndex(family, ELEM_QU9), CLASS_QU9);
        bool four = std::find(std::begin(quFour), std::end(quFour), family) != std::end(quFour);
        for (int code : {0, 1, 9999, 10005, -3})
            EXPECT_EQ(StepClassIndex(family, code), four ? CLASS_QU4 : CLASS_QU8) << f << " " << code;
    }
}

// The document's factories, through the element's type code: an 8-node
// quadrilateral and an unknown code.
TEST_F(StepActions, FactoriesMakeTheClassOfTheElementsType)
{
    Open();
    for (int code : {int(ELEM_QU8), 12345}) {
        doc.pProblem->elements[0]->nType = code;
        log.clear();
        delete doc.CreateStiffnessDialog(1);
        delete doc.CreateAssemblyDialog(1);
        delete doc.CreateLoadAssemblyDialog(1);
        delete doc.CreatePointLoadDialog(1);
        delete doc.CreateSelfWeightDialog(1);
        delete doc.CreateSideLoadDialog(1, 7);
        delete doc.CreateStressDialog(1);
        delete doc.CreateStrainDialog(1);
        EXPECT_TRUE(log.empty());  // made, never run
    }
    // Run them to read what they were made with.
    doc.pProblem->elements[0]->nType = 12345;
    wxDialog* made[] = {doc.CreateStiffnessDialog(1), doc.CreateAssemblyDialog(1),
                        doc.CreateLoadAssemblyDialog(1), doc.CreatePointLoadDialog(1),
                        doc.CreateSelfWeightDialog(1), doc.CreateSideLoadDialog(1, 7),
                        doc.CreateStressDialog(1), doc.CreateStrainDialog(1)};
    for (wxDialog* d : made) {
        d->ShowModal();
        delete d;
    }
    const int expected[] = {CLASS_QU8, CLASS_QU8, CLASS_QU4, CLASS_QU8, CLASS_QU8, CLASS_QU8, CLASS_QU4, CLASS_QU4};
    ASSERT_EQ(log.size(), 8u);
    for (int k = 0; k < 8; ++k) {
        EXPECT_EQ(log[k].classIndex, expected[k]) << k;
        EXPECT_EQ(log[k].number, 1);
    }
    EXPECT_EQ(log[5].side, 7);
    // The strip's own elements are 4-node quadrilaterals.
    log.clear();
    wxDialog* d = doc.CreateStiffnessDialog(2);
    d->ShowModal();
    delete d;
    EXPECT_EQ(log[0].classIndex, CLASS_QU4);
}

TEST_F(StepActions, StiffnessStepRunsTheAssemblyOnlyAfterAnAcceptedDialog)
{
    Open();
    doc.DoStiffnessStep(0);  // nothing picked: only a beep
    EXPECT_TRUE(log.empty());

    // Cancelled stiffness dialog: no assembly, nothing recorded.
    doc.DoStiffnessStep(1);
    EXPECT_EQ(Families(), std::vector<EStepFamily>{FAMILY_STIFFNESS});
    EXPECT_FALSE(doc.pFlow->IsStiffnessDone(1));

    // Accepted, then the assembly cancelled: nothing recorded.
    log.clear();
    results[FAMILY_STIFFNESS] = {111};
    results[FAMILY_ASSEMBLY] = {IDCANCEL};
    doc.DoStiffnessStep(1);
    EXPECT_EQ(Families(), (std::vector<EStepFamily>{FAMILY_STIFFNESS, FAMILY_ASSEMBLY}));
    EXPECT_FALSE(doc.pFlow->IsStiffnessDone(1));

    // Both accepted: recorded; one element left, so no offer yet.
    results[FAMILY_STIFFNESS] = {111};
    results[FAMILY_ASSEMBLY] = {IDOK};
    doc.DoStiffnessStep(1);
    EXPECT_TRUE(doc.pFlow->IsStiffnessDone(1));
    EXPECT_TRUE(prompt.shown.empty());

    // Element 1 again: the repeat question; No stops before any dialog.
    log.clear();
    prompt.Answer(IDNO);
    doc.DoStiffnessStep(1);
    EXPECT_TRUE(log.empty());
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(prompt.shown[0].text, "Elemento calculado\nDesea repetir el cálculo ?");
    EXPECT_EQ(prompt.shown[0].style, unsigned(MB_YESNO | MB_ICONQUESTION | MB_TASKMODAL));

    // The last element: the offer to go on; OK moves to the loads.
    prompt.shown.clear();
    results[FAMILY_STIFFNESS] = {111};
    results[FAMILY_ASSEMBLY] = {IDOK};
    prompt.Answer(IDOK);
    doc.DoStiffnessStep(2);
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(prompt.shown[0].text,
              "Todos los elementos han sido calculados y ensamblados.\nQuiere pasar a la fase siguiente ?");
    EXPECT_EQ(prompt.shown[0].style, unsigned(MB_OKCANCEL | MB_ICONINFORMATION | MB_TASKMODAL));
    EXPECT_EQ(doc.pFlow->nStep, STEP_LOADS);
    EXPECT_EQ(doc.nPrompts, 1);
}

TEST_F(StepActions, ExerciseModeOffersNothingAndTheAcceptCodeMustBe111)
{
    Open();
    settings.nMode = MODE_EXERCISE;
    results[FAMILY_STIFFNESS] = {IDOK, 111, 111};  // IDOK is not the stiffness dialog's accept
    results[FAMILY_ASSEMBLY] = {IDOK, IDOK};
    doc.DoStiffnessStep(1);
    EXPECT_EQ(Families(), std::vector<EStepFamily>{FAMILY_STIFFNESS});
    doc.DoStiffnessStep(1);
    doc.DoStiffnessStep(2);
    EXPECT_TRUE(doc.pFlow->AllStiffnessDone());
    EXPECT_TRUE(prompt.shown.empty());
    EXPECT_EQ(doc.pFlow->nStep, STEP_STIFFNESS);
}

// Element 2 of the strip carries the point load at node 5: the chooser leads
// to the point-load dialog, then to the force assembly, whose marks are
// committed.
TEST_F(StepActions, LoadStepLoopsOverTheChooserUntilTheAssembly)
{
    Open();
    doc.DoLoadStep(1);  // no load acts on element 1
    EXPECT_TRUE(log.empty());
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(prompt.shown[0].text, "No actua ninguna fuerza sobre el elemento");
    EXPECT_EQ(prompt.shown[0].style & MB_ICONMASK, unsigned(MB_ICONWARNING));

    results[FAMILY_LOAD_TYPE] = {193, 195, 111};
    results[FAMILY_POINT_LOAD] = {IDOK};
    results[FAMILY_LOAD_ASSEMBLY] = {IDOK};
    doc.loadMap(9) = ASM_NEW_NONZERO;
    doc.loadMap(10) = ASM_NEW_ZERO;
    doc.DoLoadStep(2);
    EXPECT_EQ(Families(), (std::vector<EStepFamily>{FAMILY_LOAD_TYPE, FAMILY_POINT_LOAD, FAMILY_LOAD_TYPE,
                                                    FAMILY_LOAD_TYPE, FAMILY_LOAD_ASSEMBLY}));
    EXPECT_EQ(log[0].pending, (std::vector<int>{1, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(log[2].pending, (std::vector<int>{0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(doc.pFlow->IsLoadDone(2));
    EXPECT_EQ(doc.loadMap(9), ASM_DONE_NONZERO);
    EXPECT_EQ(doc.loadMap(10), ASM_DONE_ZERO);

    // Again: the repeat question, then Cancelar in the chooser ends the step.
    log.clear();
    prompt.shown.clear();
    prompt.Answer(IDYES);
    results[FAMILY_LOAD_TYPE] = {IDCANCEL};
    doc.DoLoadStep(2);
    EXPECT_EQ(Families(), std::vector<EStepFamily>{FAMILY_LOAD_TYPE});
    EXPECT_EQ(prompt.shown.size(), 1u);
}

// Two loaded sides on element 2: the side chooser is asked, its choice runs
// the side-load dialog for that side and clears it by its position.
TEST_F(StepActions, TwoLoadedSidesGoThroughTheSideChooser)
{
    Open(" ELEM 2 NODES 5 6 0 GLOBAL FX 0 FY -100\n FX 0 FY -100\n"
         " ELEM 2 NODES 6 4 0 GLOBAL FX 0 FY -100\n FX 0 FY -100\n");
    ASSERT_EQ(doc.pProblem->nLoadedSides, 2);
    results[FAMILY_LOAD_TYPE] = {196, 196, IDCANCEL};
    results[FAMILY_LOADED_SIDE] = {IDCANCEL, IDOK};
    results[FAMILY_SIDE_LOAD] = {IDOK};
    doc.DoLoadStep(2);
    EXPECT_EQ(Families(), (std::vector<EStepFamily>{FAMILY_LOAD_TYPE, FAMILY_LOADED_SIDE, FAMILY_LOAD_TYPE,
                                                    FAMILY_LOADED_SIDE, FAMILY_SIDE_LOAD, FAMILY_LOAD_TYPE}));
    // Kinds: point loads (node 5 is on element 2) and sides; both sides pending.
    EXPECT_EQ(log[0].pending, (std::vector<int>{1, 0, 0, 1, 1, 1, 0, 0}));
    EXPECT_EQ(log[4].side, 2);  // the chooser picked the second loaded side
    EXPECT_EQ(log[5].pending, (std::vector<int>{1, 0, 0, 1, 1, 0, 0, 0}));
    EXPECT_FALSE(doc.pFlow->IsLoadDone(2));
}

// A kind is cleared only when its dialog ends with IDOK: cancelled point
// loads and self weight stay pending in the next chooser.
TEST_F(StepActions, CancelledLoadDialogsLeaveTheirKindPending)
{
    Open();
    doc.pProblem->loadFlags(2) = 1;  // self weight on every element
    results[FAMILY_LOAD_TYPE] = {193, 194, 193, 194, IDCANCEL};
    results[FAMILY_POINT_LOAD] = {IDCANCEL, IDOK};
    results[FAMILY_SELF_WEIGHT] = {IDCANCEL, IDOK};
    doc.DoLoadStep(2);
    std::vector<std::vector<int>> pending;
    for (const CRecord& r : log)
        if (r.family == FAMILY_LOAD_TYPE)
            pending.push_back(std::vector<int>(r.pending.begin(), r.pending.begin() + 4));
    EXPECT_EQ(pending, (std::vector<std::vector<int>>{
                           {1, 1, 0, 0}, {1, 1, 0, 0}, {1, 1, 0, 0}, {0, 1, 0, 0}, {0, 0, 0, 0}}));
    EXPECT_FALSE(doc.pFlow->IsLoadDone(2));
}

// Point loads count for an element only where its own point-load table
// holds one: a load on node 3, shared by both elements, is shown by element 1,
// the first that holds the node; a zero load counts for none.
TEST_F(StepActions, PointLoadKindFollowsTheElementsLoadTable)
{
    Open();
    CIntVector kinds(4);
    EXPECT_EQ(doc.GetElementLoadKinds(2, kinds), 1);
    EXPECT_EQ(kinds(1), 1);
    doc.pProblem->pointLoadNodes(1) = 3;
    EXPECT_EQ(doc.GetElementLoadKinds(1, kinds), 1);
    EXPECT_EQ(kinds(1), 1);
    EXPECT_EQ(doc.GetElementLoadKinds(2, kinds), 0);
    EXPECT_EQ(kinds(1), 0);
    doc.pProblem->pointLoadValues(1, 2) = 0.0;
    EXPECT_EQ(doc.GetElementLoadKinds(1, kinds), 0);
}

// A quadrilateral loaded on all four of its sides: every side is pending, and
// the fourth is taken through the side chooser and cleared like the others.
TEST_F(StepActions, QuadrilateralWithFourLoadedSides)
{
    Open(" ELEM 2 NODES 3 5 0 GLOBAL FX 0 FY -100\n FX 0 FY -100\n"
         " ELEM 2 NODES 5 6 0 GLOBAL FX 0 FY -100\n FX 0 FY -100\n"
         " ELEM 2 NODES 6 4 0 GLOBAL FX 0 FY -100\n FX 0 FY -100\n"
         " ELEM 2 NODES 4 3 0 GLOBAL FX 0 FY -100\n FX 0 FY -100\n");
    ASSERT_EQ(doc.pProblem->nLoadedSides, 4);
    std::vector<int> lists;
    SetStepDialogMaker(FAMILY_LOADED_SIDE, 0, [this, &lists](const CStepDialogArgs& a) {
        for (int k = 0; k < 4; ++k)
            lists.push_back(a.pSideList[k]);
        auto* d = new CRecordingDialog(log, {FAMILY_LOADED_SIDE, 0, a.nNumber, 0, {}}, IDOK, a);
        *a.pChosenSide = a.pSideList[3];  // the fourth side
        d->args.pChosenSide = nullptr;
        return d;
    });
    results[FAMILY_LOAD_TYPE] = {196, IDCANCEL};
    results[FAMILY_SIDE_LOAD] = {IDOK};
    doc.DoLoadStep(2);
    EXPECT_EQ(Families(), (std::vector<EStepFamily>{FAMILY_LOAD_TYPE, FAMILY_LOADED_SIDE, FAMILY_SIDE_LOAD,
                                                    FAMILY_LOAD_TYPE}));
    EXPECT_EQ(lists, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(log[0].pending, (std::vector<int>{1, 0, 0, 1, 1, 1, 1, 1}));
    EXPECT_EQ(log[2].side, 4);
    EXPECT_EQ(log[3].pending, (std::vector<int>{1, 0, 0, 1, 1, 1, 1, 0}));
}

TEST_F(StepActions, NodeStepsWarnForFreeNodesAndRecordByMode)
{
    Open();
    doc.DoBoundaryStep(3);
    EXPECT_TRUE(log.empty());
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(prompt.shown[0].text, "Atención:\n\nEl nodo 3 no está prescrito\nSeleccione otro nodo");

    // Exercise mode: the boundary step still records, the reaction step never.
    settings.nMode = MODE_EXERCISE;
    results[FAMILY_BOUNDARY] = {IDOK};
    results[FAMILY_REACTIONS] = {IDOK};
    doc.DoBoundaryStep(2);
    EXPECT_EQ(log.back().number, 2);
    EXPECT_TRUE(doc.pFlow->IsBoundaryDone(2));
    doc.DoReactionStep(2);
    EXPECT_FALSE(doc.pFlow->IsReactionDone(2));

    // Guided: the boundary repeat question (STR_REPEAT_BOUNDARY).
    settings.nMode = MODE_EXAMPLE;
    prompt.shown.clear();
    prompt.Answer(IDNO);
    doc.DoBoundaryStep(2);
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(prompt.shown[0].text, "Condición de contorno eliminada\nDesea recalcular ?");

    // Guided reactions: both nodes done, then the offer (STR_ALL_REACTIONS_DONE).
    doc.pFlow->nStep = STEP_REACTIONS;
    prompt.shown.clear();
    results[FAMILY_REACTIONS] = {IDOK, IDOK};
    prompt.Answer(IDCANCEL);
    doc.DoReactionStep(1);
    doc.DoReactionStep(2);
    EXPECT_TRUE(doc.pFlow->AllReactionsDone());
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(prompt.shown[0].text, "Todos las reacciones han sido calculadas.\nQuiere pasar a la fase siguiente ?");
    EXPECT_EQ(doc.pFlow->nStep, STEP_REACTIONS);  // Cancel stays
}

TEST_F(StepActions, DisplacementQueryReadsTheNodesEntries)
{
    Open();
    doc.pProblem->u(5) = 0.0123;
    doc.pProblem->u(6) = -4.5e-7;
    doc.ShowNodeDisplacements(3);
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(prompt.shown[0].text, "Desplazamientos - Nodo 3\nx:       1.23\ny:   -4.5e-05");
    EXPECT_EQ(prompt.shown[0].style, unsigned(MB_ICONINFORMATION | MB_TASKMODAL));
}
