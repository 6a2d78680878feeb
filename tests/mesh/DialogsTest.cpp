// The material library, element type, problem and drawing-options dialogs,
// and the view's fitting with its tick and grid steps.
#include "MeshViewFixture.h"

#include "ElementBib.h"
#include "FontChooserDlg.h"
#include "HelpViewer.h"
#include "MeshDialogs.h"
#include "MeshMainFrame.h"
#include "MeshPictureIds.h"
#include "MeshProgramStrings.h"
#include "MeshStrings.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/clrpicker.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <cstdlib>
#include <string>

namespace {

// These tests drive the dialogs and the view without a user. Most of them set up the fixture's
// model or settings, build a dialog on the frame, write into its controls and call its handler
// directly, so nothing runs modally. The outcome is read from the model or settings, from the
// dialog's return code and from prompt.shown, which collects the messages. Where the view opens
// the dialog itself, AnswerDialogs is given a function that fills it in, and this has to be
// registered before the view's command is called.
class MeshDialogs : public MeshViewFixture {
protected:
    // The count is the total wanted, not the number to add. The model starts with one material, so
    // AddMaterials(3) appends only M2 and M3, and number i always sits at position i - 1.
    void AddMaterials(int count)
    {
        for (int i = int(model.m_materials.size()) + 1; i <= count; ++i) {
            auto m = std::make_unique<CElementBib>();
            m->nNumber = i;
            m->m_name = "M" + std::to_string(i);
            model.m_materials.push_back(std::move(m));
        }
    }
};

TEST_F(MeshDialogs, DeletingAMaterialRenumbersTheRest)
{
    AddMaterials(3);
    model.nCurrentMaterial = 3;
    // The last argument is a position, not a material number: 1 opens on M2.
    CMaterialLibraryDlg dlg(frame, model, 1);
    EXPECT_EQ(dlg.nIndex, 1);
    dlg.OnDelete();
    ASSERT_EQ(model.m_materials.size(), 2u);
    EXPECT_EQ(model.m_materials[0]->nNumber, 1);
    EXPECT_EQ(model.m_materials[1]->nNumber, 2);
    EXPECT_EQ(model.m_materials[1]->m_name.GetText(), "M3");
    // The current material stays inside the list.
    EXPECT_EQ(model.nCurrentMaterial, 2);
    // Position 1 stays selected after the deletion and now holds M3.
    EXPECT_EQ(dlg.box->GetSelection(), 1);
}

TEST_F(MeshDialogs, AMaterialInUseAndTheLastOneStay)
{
    ElementType("TRI3");
    Mode(MODE_ELEMENT);
    Click(1, 1);
    Click(5, 1);
    Click(1, 5);
    {
        // This material is both in use and the only one, so the text expected here also fixes that
        // use is reported ahead of being the last.
        CMaterialLibraryDlg dlg(frame, model, 0);
        dlg.OnDelete();
        EXPECT_EQ(prompt.shown.back().text, MeshText(MSTR_MATERIAL_IN_USE));
    }
    model.m_elements.clear();
    model.m_nodes.clear();
    // Emptying the lists directly updates no marks, so use is worked out again before the next
    // deletion.
    model.MarkUsedMaterials();
    CMaterialLibraryDlg dlg(frame, model, 0);
    dlg.OnDelete();
    EXPECT_EQ(prompt.shown.back().text, MeshText(MSTR_LAST_MATERIAL));
    EXPECT_EQ(model.m_materials.size(), 1u);
}

TEST_F(MeshDialogs, MaterialValuesAreCheckedAndUntouchedValuesKeptWhole)
{
    model.m_materials[0]->m_name = "Material1";
    model.m_materials[0]->dThickness = 0.001;
    CMaterialLibraryDlg dlg(frame, model, 0);
    dlg.edits[0]->ChangeValue("0");
    dlg.edits[1]->ChangeValue("0.51");
    wxCommandEvent ok;
    dlg.OnOK(ok);
    ASSERT_EQ(prompt.shown.size(), 1u);
    // Both faults come in one message, a line for each, rather than one prompt per field.
    EXPECT_EQ(prompt.shown[0].text, "Errores en los materiales introducidos:\nMaterial1 M. Young: 0.00: debe ser "
                                    "positivo\nMaterial1 Coef. Poisson: 0.51: debe ser positivo y <= 0.5\n");
    EXPECT_NE(dlg.GetReturnCode(), wxID_OK);
    // The thickness, shown as 0.00, was not edited and keeps its value.
    EXPECT_EQ(model.m_materials[0]->dThickness, 0.001);
    // A refused OnOK leaves the dialog usable, so the same one is corrected and accepted.
    dlg.edits[0]->ChangeValue("2.1e8");
    dlg.edits[1]->ChangeValue("0.4999");
    dlg.OnOK(ok);
    EXPECT_EQ(dlg.GetReturnCode(), wxID_OK);
    EXPECT_EQ(model.m_materials[0]->dYoung, 2.1e8);
}

// Poisson's ratio 0.5 is computable in plane stress and taken there; plane
// strain refuses it, saying why. A ratio refused says the rule of the
// problem's type, with the digits that show why it fails. Changing the
// problem to plane strain with a material at 0.5 tells it too.
TEST_F(MeshDialogs, PoissonRefusalsSayTheRuleOfTheProblemType)
{
    model.m_materials[0]->m_name = "Goma";
    const std::string heading = "Errores en los materiales introducidos:\nGoma Coef. Poisson: ";
    // Type 1 is plane stress and 2 plane strain; an empty refusal means the ratio is accepted.
    // Values show two decimals unless that would hide the fault: 0.51 stays 0.51 and -0.2 becomes
    // -0.20, but 0.501 keeps three, since 0.50 would look allowed.
    struct Case {
        int type;
        const char* typed;
        std::string refusal;
    } cases[] = {
        {1, "0.5", ""},
        {1, "0", ""},
        {1, "0.51", heading + "0.51: debe ser positivo y <= 0.5\n"},
        {1, "0.501", heading + "0.501: debe ser positivo y <= 0.5\n"},
        {1, "-0.001", heading + "-0.001: debe ser positivo y <= 0.5\n"},
        {2, "0.4999", ""},
        {2, "0.5", heading + "0.50: en deformación plana debe ser < 0.5 (con 0.5 el material es incompresible)\n"},
        {2, "0.51", heading + "0.51: debe ser positivo y < 0.5\n"},
        {2, "-0.2", heading + "-0.20: debe ser positivo y < 0.5\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " " + c.typed);
        prompt.shown.clear();
        model.m_problem.SetProblemType(c.type);
        CMaterialLibraryDlg dlg(frame, model, 0);
        dlg.edits[1]->ChangeValue(c.typed);
        wxCommandEvent ok;
        dlg.OnOK(ok);
        // The typed ratio reaches the model even when it is refused; only the message and the
        // return code tell the two outcomes apart.
        EXPECT_EQ(model.m_materials[0]->dPoisson, std::atof(c.typed));
        if (c.refusal.empty()) {
            EXPECT_TRUE(prompt.shown.empty());
            EXPECT_EQ(dlg.GetReturnCode(), wxID_OK);
        } else {
            ASSERT_EQ(prompt.shown.size(), 1u);
            EXPECT_EQ(prompt.shown[0].text, c.refusal);
            EXPECT_NE(dlg.GetReturnCode(), wxID_OK);
        }
    }

    // Plane stress with the material at 0.5, then plane strain chosen.
    model.m_materials[0]->dPoisson = 0.5;
    // The last case left the problem in plane strain, so it goes back to plane stress to make the
    // coming choice a real change.
    model.m_problem.SetProblemType(1);
    prompt.shown.clear();
    // The box counts from 0, so selection 1 is problem type 2. The cast is unchecked and relies on
    // OnProblem opening a CProblemDataDlg.
    AnswerDialogs([](wxDialog& d) { static_cast<CProblemDataDlg&>(d).boxType->SetSelection(1); });
    view->OnProblem();
    EXPECT_EQ(model.m_problem.nProblemType, 2);
    ASSERT_EQ(prompt.shown.size(), 1u);
    CNumString told;
    // The warning lists the material by number and name, and does not stop the change of type.
    told.Format(MeshModelString(IDS_MESH_WARN_POISSON_STRAIN), "1 (Goma)");
    EXPECT_EQ(prompt.shown[0].text, told.GetText());
}

TEST_F(MeshDialogs, ElementTypeShowsItsFiguresAndBecomesCurrent)
{
    CElementTypeDlg dlg(frame);
    EXPECT_EQ(dlg.box->GetSelection(), 0);
    dlg.box->SetSelection(3);
    // Selecting from code sends no event, so the figures are refreshed by hand.
    dlg.UpdateType();
    EXPECT_EQ(dlg.labels[0]->GetLabel(), "Nodos: 8");
    EXPECT_EQ(dlg.labels[1]->GetLabel(), "Puntos Gauss: 9");
    EXPECT_EQ(dlg.labels[2]->GetLabel(), "Nodos por lado: 3");
    EXPECT_EQ(dlg.nPictureId, MPIC_ELEMENT_QU8);
    wxCommandEvent ok;
    dlg.OnOK(ok);
    EXPECT_EQ(settings.m_elementType.GetText(), "QU8");
}

TEST_F(MeshDialogs, ProblemGravityIsNormalisedOnRequest)
{
    model.m_problem.bSelfWeight = 1;
    model.m_problem.dGravityX = 0;
    model.m_problem.dGravityY = -2;
    CProblemDataDlg dlg(frame, model.m_problem);
    // The dialog is never shown, so the transfer that showing it would trigger is called here.
    dlg.TransferDataToWindow();
    EXPECT_TRUE(dlg.editGx->IsEnabled());
    prompt.Answer(IDYES);
    wxCommandEvent ok;
    dlg.OnOK(ok);
    // The first OnOK scales (0, -2) to (0, -1) and stays open to show it. The second finds unit
    // length and asks nothing, hence one prompt in all.
    EXPECT_NE(dlg.GetReturnCode(), wxID_OK);
    EXPECT_EQ(dlg.editGy->GetValue(), "-1");
    dlg.OnOK(ok);
    EXPECT_EQ(dlg.GetReturnCode(), wxID_OK);
    EXPECT_EQ(prompt.shown.size(), 1u);
}

TEST_F(MeshDialogs, DrawingOptionsRefuseEmptyWindowsAndGrids)
{
    CDrawOptionsDlg dlg(frame);
    dlg.dXMin = dlg.dXMax = 10;
    dlg.TransferDataToWindow();
    wxCommandEvent ok;
    dlg.OnOK(ok);
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(prompt.shown[0].text, MeshText(MSTR_BAD_LIMITS));
    // The limits must pass before the grid is looked at, so one edit mends the window and the
    // other puts a zero in the grid.
    dlg.edits[2]->ChangeValue("0");
    dlg.edits[4]->ChangeValue("0");
    dlg.OnOK(ok);
    EXPECT_EQ(prompt.shown.back().text, MeshText(MSTR_BAD_GRID));
    wxCommandEvent defaults;
    // The defaults replace the refused entries, so the last OnOK can succeed.
    dlg.OnDefaults(defaults);
    EXPECT_EQ(dlg.edits[4]->GetValue(), "3");
    EXPECT_FALSE(dlg.checks[CDrawOptionsDlg::SW_CURVES]->GetValue());
    EXPECT_TRUE(dlg.checks[CDrawOptionsDlg::SW_NODES]->GetValue());
    dlg.OnOK(ok);
    EXPECT_EQ(dlg.GetReturnCode(), wxID_OK);
}

TEST_F(MeshDialogs, FittingGivesTheTickAndGridSteps)
{
    // The empty document: window (0, 0)-(10, 10), tick 1, grid 3.
    EXPECT_EQ(view->ptMax.x, 10);
    EXPECT_EQ(view->dTickStep, 1);
    EXPECT_EQ(view->dGridX, 3);
    view->AddNodeAt(CPoint3D(0, 0, 0));
    view->AddNodeAt(CPoint3D(40, 5, 0));
    view->OnInitialUpdate();
    // The longer side, 40, sets both axes: ticks of 10 and a grid of three ticks, 30, the same
    // ratio as in the empty document.
    EXPECT_EQ(view->dTickStep, 10);
    EXPECT_EQ(view->dGridX, 30);
    EXPECT_EQ(view->dGridY, 30);
    // The size is the longer side, not the diagonal, which would be about 40.3.
    EXPECT_EQ(model.GetDrawingSize(), 40);
    // All nodes at one point: no extent, no ticks, and drawing does not hang.
    model.m_nodes.clear();
    view->AddNodeAt(CPoint3D(5, 5, 0));
    view->OnInitialUpdate();
    EXPECT_EQ(view->dTickStep, 0);
    // A step of 0 would never advance a loop along an axis, so everything drawn by steps is
    // switched on.
    view->bRulers = view->bGrid = view->bAxes = 1;
    view->Refresh();
    // Refresh only marks the window for painting; Update paints at once, inside the test.
    view->Update();
}

} // namespace

// "Fuente" sets the labels' colour with their font.
TEST_F(MeshDialogs, FontCarriesTheLabelColour)
{
    bool asked = false;
    AnswerDialogs([&](wxDialog& d) {
        auto* fonts = dynamic_cast<CFontChooserDlg*>(&d);
        ASSERT_NE(fonts, nullptr);
        // A failed ASSERT leaves only this function, not the test, so the flag proves that the
        // font dialog was reached.
        asked = true;
        fonts->pickColour->SetColour(wxColour(10, 20, 30));
        fonts->spinSize->SetValue(20);
    });
    view->OnFont();
    EXPECT_TRUE(asked);
    EXPECT_EQ(settings.crText, MakeRGB(10, 20, 30));
    EXPECT_EQ(settings.DrawingFont().GetPointSize(), 20);
}

TEST_F(MeshDialogs, AboutBoxShowsTheFileVersionAndItsFlags)
{
    struct Case {
        CFileVersion v;
        const char* line;
    };
    CFileVersion v1003{true, 1, 0, 0, 3};
    // The second and third numbers are printed with no point between them: 1 and 10 give 110, as 0
    // and 0 give 00 above.
    CFileVersion v21104{true, 2, 1, 10, 4};
    CFileVersion beta = v1003;
    beta.bPrerelease = true;
    CFileVersion both = v1003;
    both.bPrerelease = both.bDebug = true;
    CFileVersion none;
    const Case cases[] = {
        {v1003, "Versión 1.00.3"},
        {v21104, "Versión 2.110.4"},
        {beta, "Versión 1.00.3 Beta"},
        {both, "Versión 1.00.3 Beta Debug (Uso interno, no distribuir)"},
        {none, "Versión "},
    };
    CMeshAboutDlg dlg(frame);
    EXPECT_EQ(dlg.GetTitle().utf8_string(), "Acerca de Quarnodel Preproceso...");
    EXPECT_EQ(dlg.GetId(), CMeshAboutDlg::IDD);
    // One dialog takes every version in turn, so the final empty one also shows that the earlier
    // text is replaced.
    for (const Case& c : cases) {
        dlg.SetVersion(c.v);
        EXPECT_EQ(dlg.textVersion->GetLabel().utf8_string(), c.line);
        EXPECT_EQ(dlg.textVersion->GetId(), CMeshAboutDlg::IDC_VERSION);
    }
}

TEST(MeshHelp, ACommandAsksForItsOwnTopicAndAnyOtherWindowForTheMainOne)
{
    // A command's topic is 0x10000 plus its id. The ids are written as numbers so that renumbering
    // a command fails here.
    EXPECT_EQ(MeshHelpTopic(ID_ZOOM), 0x10000u + 32769);
    EXPECT_EQ(MeshHelpTopic(ID_RULERS), 0x10000u + 32774);
    // Ids that are not commands, such as -1 and 1, get the main window's topic instead of a sum.
    EXPECT_EQ(MeshHelpTopic(wxID_ANY), HelpTopicForTemplate(CMeshMainFrame::IDR_MAINFRAME));
    EXPECT_EQ(MeshHelpTopic(1), HelpTopicForTemplate(CMeshMainFrame::IDR_MAINFRAME));
}
