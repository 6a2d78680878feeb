// The post-processor's modal dialogs driven without a user: what each shows
// on opening, what it refuses, and what it hands back.
#include "PanelsFixture.h"

#include "FileDialogs.h"
#include "FolderDlg.h"
#include "GeometryDlg.h"
#include "LabelsDlg.h"
#include "LoadCaseDlg.h"
#include "OptionsDlg.h"
#include "PageSetupDlg.h"
#include "PostScriptDlg.h"
#include "ResultDlg.h"
#include "ValueDlg.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/display.h>
#include <wx/listbox.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include <filesystem>

namespace {

// Runs the modal dialogs without a modal loop: each test sets controls directly, sends the
// matching event with Press, then reads the dialog's fields and return code. A return code set to
// 0 beforehand tells a refusal, which leaves it at 0, from an acceptance. Message boxes go to
// prompt.shown, which grows during a test, so its indices count the boxes since the start. Dialogs
// that list load cases, results or materials work on the global modelo, so their tests load a
// model before constructing them.
class Dialogs : public PanelsFixture {
protected:
    // Two analyses: "Sismo" with two steps, "Viento" with one; each step a
    // nodal scalar, a nodal displacement vector and a Gauss-point tensor.
    void LoadTwoAnalyses()
    {
        std::string results = Header("Puntos de Gauss", "    0    1    1") + "1 1 0.5\n";
        const struct {
            const char* analysis;
            const char* step;
        } steps[] = {{"Sismo", "1"}, {"Sismo", "2"}, {"Viento", "1"}};
        for (const auto& s : steps) {
            // Each pass writes one step. The two "Sismo" passes share an analysis name and are
            // read as one analysis with two steps, so three passes give two analyses.
            const std::string at = std::string("    4 ") + s.step + " " + s.analysis;
            results += Header("Temperatura", at + "    1    1    0") + "1 1\n2 2\n3 3\n4 4\n" +
                       Header("Despl", at + "    2    1    0") + "1 1 0\n2 1 0\n3 1 0\n4 1 0\n" +
                       Header("Tensiones", at + "    3    2    0") + "1 1 2 3\n";
        }
        Load(OneQuadMesh(), results);
    }
};

TEST_F(Dialogs, FolderMustExist)
{
    CFolderDlg dlg(frame, "/no/such/folder");
    dlg.SetReturnCode(0);
    Press(dlg, wxID_OK);
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(prompt.shown[0].text,
              "La ruta de acceso que ha introducido no existe o el nombre es incorrecto.");
    EXPECT_EQ(dlg.GetReturnCode(), 0);  // the dialog stays
    // This button takes the process's current directory into strPath at once, with no press of OK.
    Press(dlg, CFolderDlg::IDC_CURRENT);
    EXPECT_EQ(dlg.strPath, std::filesystem::current_path().string());
    // A folder name longer than any fixed buffer is kept whole.
    const std::string deep = folder.File(std::string(200, 'a')) + "/" + std::string(200, 'b');
    // Two nested names of 200 bytes make a path of over 400, while each name stays under the 255
    // bytes that common file systems allow.
    std::filesystem::create_directories(deep);
    // ChangeValue, unlike SetValue, sends no text event, so it is the press that makes the dialog
    // act on the new text.
    dlg.editPath->ChangeValue(wxString::FromUTF8(deep));
    Press(dlg, wxID_OK);
    EXPECT_EQ(dlg.GetReturnCode(), wxID_OK);
    EXPECT_EQ(dlg.strPath, deep);

    // A folder named on a Latin-1 system, typed as the chooser shows it, is
    // refused as the chooser refuses it, and the box keeps the text.
    std::filesystem::create_directories(folder.File("dise\xf1o"));
    // The bytes ef bf bd are U+FFFD, the replacement character, put where the lone byte f1 could
    // not be decoded. That byte cannot be recovered from this text, so the text does not lead back
    // to the folder.
    const wxString shown = wxString::FromUTF8(folder.File("dise\xef\xbf\xbdo (codificaci\xc3\xb3n no v\xc3\xa1lida)"));
    dlg.editPath->ChangeValue(shown);
    dlg.SetReturnCode(0);
    Press(dlg, wxID_OK);
    ASSERT_EQ(prompt.shown.size(), 2u);
    EXPECT_EQ(prompt.shown[1].text, FolderNameRefusal());
    EXPECT_EQ(dlg.GetReturnCode(), 0);
    EXPECT_EQ(dlg.editPath->GetValue(), shown);

    // That folder as the working folder: the dialog shows it as Latin-1
    // text, "Usar la carpeta actual" is refused in the chooser's words, and
    // "Aceptar" with the box unchanged keeps the folder.
    const std::string latin1 = folder.File("dise\xf1o");
    CFolderDlg inLatin1(frame, latin1);
    // The same letter in UTF-8: the single Latin-1 byte f1 becomes c3 b1.
    const wxString readable = wxString::FromUTF8(folder.File("dise\xc3\xb1o"));
    EXPECT_EQ(inLatin1.editPath->GetValue(), readable);
    const std::filesystem::path cwd = std::filesystem::current_path();
    // The current directory belongs to the whole process. It is changed for this one press and put
    // back before the next ASSERT, which would leave the test early on failure and let later tests
    // run in the scratch folder.
    std::filesystem::current_path(latin1);
    Press(inLatin1, CFolderDlg::IDC_CURRENT);
    std::filesystem::current_path(cwd);
    ASSERT_EQ(prompt.shown.size(), 3u);
    EXPECT_EQ(prompt.shown[2].text, FolderNameRefusal());
    EXPECT_EQ(inLatin1.editPath->GetValue(), readable);
    inLatin1.SetReturnCode(0);
    Press(inLatin1, wxID_OK);
    EXPECT_EQ(prompt.shown.size(), 3u);
    EXPECT_EQ(inLatin1.GetReturnCode(), wxID_OK);
    // The path comes back with its original byte f1. Encoding the shown text as UTF-8 would give
    // c3 b1 instead, the name of a different folder.
    EXPECT_EQ(inLatin1.strPath, latin1);
}

TEST_F(Dialogs, PostScriptPrinterAndFile)
{
    CPostScriptDlg dlg(frame);
    EXPECT_TRUE(dlg.radioLaser->GetValue());
    Press(dlg, wxID_OK);
    EXPECT_EQ(dlg.nPrinter, 0);
    // Setting one radio button clears the others of its group, so the laser needs no explicit
    // change. OK turns the choice into nPrinter: 0 for the laser, 1 for the phaser.
    dlg.radioPhaser->SetValue(true);
    dlg.editFile->ChangeValue("dibujo.cps");
    Press(dlg, wxID_OK);
    EXPECT_EQ(dlg.nPrinter, 1);
    EXPECT_EQ(dlg.strFile, "dibujo.cps");
}

TEST_F(Dialogs, ValueDialogPlacesItselfAndRemembersWhere)
{
    const wxRect screen = wxDisplay(0u).GetGeometry();
    {
        // Off the desktop: it stays where the system put it and says so.
        CValueDlg dlg(frame, "Amplificación:", wxPoint(screen.GetRight() + 500, 100));
        // Stands in for the place the system would give the window. The stored point is 500 pixels
        // past the right edge, so the call keeps (200, 150) and writes it back into ptPos.
        dlg.Move(200, 150);
        dlg.PlaceAtStoredPosition();
        EXPECT_EQ(dlg.ptPos, dlg.GetPosition());
        EXPECT_EQ(dlg.GetPosition(), wxPoint(200, 150));
    }
    {
        // Partly on the desktop, by its bottom-right corner (kept from a
        // larger screen): wholly inside the work area, as near as it can.
        const wxRect area = wxDisplay(0u).GetClientArea();
        // With this stored corner a strip of only about 30 by 20 pixels would show. The dialog is
        // moved up and left just far enough for its bottom-right corner to meet that of the work
        // area.
        CValueDlg dlg(frame, "Amplificación:", area.GetBottomRight() - wxPoint(30, 20));
        dlg.PlaceAtStoredPosition();
        EXPECT_TRUE(area.Contains(dlg.GetRect()));
        EXPECT_EQ(dlg.GetRect().GetBottomRight(), area.GetBottomRight());
    }
    {
        // A stored place where the dialog fits is used exactly as it is.
        CValueDlg dlg(frame, "Amplificación:", wxPoint(300, 250));
        dlg.PlaceAtStoredPosition();
        EXPECT_EQ(dlg.GetPosition(), wxPoint(300, 250));
        // Texts of any length; Cancel remembers the place too.
        const std::string longText(400, '7');
        dlg.editValue->ChangeValue(longText);
        Press(dlg, wxID_OK);
        EXPECT_EQ(dlg.strValue, longText);
        dlg.Move(320, 260);
        Press(dlg, wxID_CANCEL);
        EXPECT_EQ(dlg.ptPos, wxPoint(320, 260));
        EXPECT_EQ(dlg.GetReturnCode(), wxID_CANCEL);
    }
}

TEST_F(Dialogs, LoadCaseListsStepsOfTheAnalysisChosen)
{
    LoadTwoAnalyses();
    CLoadCaseDlg dlg(frame);
    ASSERT_EQ(dlg.comboAnalyses->GetCount(), 2u);
    EXPECT_EQ(dlg.comboAnalyses->GetSelection(), 0);
    EXPECT_EQ(dlg.listSteps->GetCount(), 2u);
    EXPECT_EQ(dlg.listSteps->GetString(1), "2");
    dlg.comboAnalyses->SetSelection(1);
    // SetSelection sends no event, so the choice event is sent by hand to make the dialog refill
    // its steps. Going to the second analysis and back shows that the list is replaced, not added
    // to: 2 steps, then 1.
    Press(dlg, CLoadCaseDlg::IDC_ANALYSES, wxEVT_CHOICE);
    EXPECT_EQ(dlg.listSteps->GetCount(), 1u);
    dlg.comboAnalyses->SetSelection(0);
    Press(dlg, CLoadCaseDlg::IDC_ANALYSES, wxEVT_CHOICE);
    dlg.listSteps->SetSelection(1);
    // A double click on a step accepts the dialog as OK does. Analysis and step are stored
    // counting from 0, so the step named "2" becomes cur_step 1.
    Press(dlg, CLoadCaseDlg::IDC_STEPS, wxEVT_LISTBOX_DCLICK);
    EXPECT_EQ(dlg.GetReturnCode(), wxID_OK);
    EXPECT_EQ(modelo->cur_analysis, 0);
    EXPECT_EQ(modelo->cur_step, 1);
}

TEST_F(Dialogs, PageSetupExchangesItsFourFlags)
{
    CPageSetupDlg dlg(frame);
    dlg.bLegend = 1;
    dlg.bDate = 1;
    // InitDialog copies the fields into the boxes, so the flags have to be set before it;
    // TransferDataFromWindow later copies the boxes back.
    dlg.InitDialog();
    auto* box = static_cast<wxCheckBox*>(dlg.FindWindow(CPageSetupDlg::IDC_BLACK_WHITE));
    EXPECT_FALSE(box->GetValue());
    box->SetValue(true);
    static_cast<wxCheckBox*>(dlg.FindWindow(CPageSetupDlg::IDC_DATE))->SetValue(false);
    ASSERT_TRUE(dlg.TransferDataFromWindow());
    // The four flags cover each change: 0 to 1, 1 kept, 0 kept and 1 to 0.
    EXPECT_EQ(dlg.bBlackWhite, 1);
    EXPECT_EQ(dlg.bLegend, 1);
    EXPECT_EQ(dlg.bInfoBar, 0);
    EXPECT_EQ(dlg.bDate, 0);
}

TEST_F(Dialogs, OptionsRefuseCountsOutOfRangeEvenWithAFixedInterval)
{
    // What "Intervalos fijos" on the screen leaves: an interval, no counts.
    OptionsRecord fixed;
    fixed.fInterval = 3;
    COptionsDlg dlg(frame, fixed);
    // The interval alone does not tick the box: the record's fInterval is 3 while bFixed is off.
    EXPECT_FALSE(dlg.boxFixed->GetValue());
    EXPECT_FALSE(dlg.editInterval->IsEnabled());
    EXPECT_TRUE(dlg.editColours->IsEnabled());
    dlg.SetReturnCode(0);
    Press(dlg, wxID_OK);
    EXPECT_EQ(dlg.GetReturnCode(), 0);
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(prompt.shown[0].text, "Introduzca un número entero entre 1 y 228.");
    // Ticking the box reads the fields too, then swaps what is enabled.
    dlg.boxFixed->SetValue(true);
    Press(dlg, COptionsDlg::IDC_FIXED, wxEVT_CHECKBOX);
    // The second box comes from the tick itself. Its refusal does not stop the change of enabled
    // fields, checked next.
    EXPECT_EQ(prompt.shown.size(), 2u);
    EXPECT_TRUE(dlg.editInterval->IsEnabled());
    EXPECT_FALSE(dlg.editLines->IsEnabled());
    // The counts are checked even while the lines field is disabled, so OK is refused again.
    Press(dlg, wxID_OK);
    EXPECT_EQ(dlg.GetReturnCode(), 0);
    dlg.editColours->ChangeValue("228");
    // One above the limit for lines, while 228 is the highest count of colours allowed. The
    // message therefore names 226, showing that the colours passed.
    dlg.editLines->ChangeValue("227");
    Press(dlg, wxID_OK);
    EXPECT_EQ(prompt.shown.back().text, "Introduzca un número entero entre 1 y 226.");
    dlg.editLines->ChangeValue("226");
    // With both counts at their limits the check reaches the interval, which has to be a number.
    dlg.editInterval->ChangeValue("tres");
    Press(dlg, wxID_OK);
    EXPECT_EQ(prompt.shown.back().text, "Introduzca un número.");
    dlg.editInterval->ChangeValue("2.5");
    Press(dlg, wxID_OK);
    EXPECT_EQ(dlg.GetReturnCode(), wxID_OK);
    const OptionsRecord r = dlg.Record();
    EXPECT_EQ(r.bFixed, 1);
    EXPECT_FLOAT_EQ(r.fInterval, 2.5f);
    EXPECT_EQ(r.nColours, 228);
}

TEST_F(Dialogs, ResultDialogChoosesTheFirstLoadCaseAndSaysSo)
{
    LoadTwoAnalyses();
    // Loading results selects no analysis. The dialog's message depends on this state, so the test
    // stops here if it does not hold.
    ASSERT_EQ(modelo->cur_analysis, NONE_SELECTED);
    CResultDlg dlg(frame, false);
    dlg.InitDialog();
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(prompt.shown[0].text, "No se ha elegido un estado de carga o un paso. Se selecciona el primero por defecto.");
    EXPECT_EQ(modelo->cur_analysis, 0);
    EXPECT_EQ(modelo->cur_step, 0);
    // Nodal results only: the Gauss-point tensor is not listed.
    EXPECT_EQ(dlg.comboResults->GetCount(), 2u);
    EXPECT_FALSE(dlg.boxModulus->IsShown());
    for (unsigned i = 0; i < dlg.comboResults->GetCount(); ++i)
        EXPECT_EQ(dlg.comboResults->GetString(i).find("Tensiones"), wxString::npos);
}

TEST_F(Dialogs, ResultDialogInVectorModeWithATensor)
{
    LoadTwoAnalyses();
    // With an analysis already selected the dialog has nothing to choose by itself, so no box
    // appears.
    select_analysis(1);
    CResultDlg dlg(frame, true);
    dlg.InitDialog();
    EXPECT_TRUE(prompt.shown.empty());
    EXPECT_TRUE(dlg.boxModulus->IsShown());
    // Vector mode lists the displacement vector and the tensor and leaves out the scalar.
    ASSERT_EQ(dlg.comboResults->GetCount(), 2u);
    // The tensor's row is looked up by name, so the test does not depend on the list's order; with
    // two rows, 1 - tensor is the other one.
    int tensor = -1;
    for (unsigned i = 0; i < 2; ++i)
        if (dlg.comboResults->GetString(i).StartsWith("Tensiones"))
            tensor = static_cast<int>(i);
    ASSERT_GE(tensor, 0);
    dlg.comboResults->SetSelection(1 - tensor);
    Press(dlg, CResultDlg::IDC_RESULTS, wxEVT_CHOICE);
    EXPECT_EQ(dlg.listComponents->GetCount(), 3u);
    EXPECT_TRUE(dlg.listComponents->IsEnabled());
    dlg.listComponents->SetSelection(2);
    dlg.boxModulus->SetValue(true);
    Press(dlg, wxID_OK);
    EXPECT_EQ(dlg.nComponent, 2);
    EXPECT_EQ(dlg.bColourModulus, 1);
    // nResult is an index into the step's results, which also hold the scalar left out of the
    // list, so it need not equal the row chosen in the combo box.
    EXPECT_TRUE(current_step()->results[static_cast<std::size_t>(dlg.nResult)]->name.rfind("Despl", 0) == 0);

    dlg.comboResults->SetSelection(tensor);
    Press(dlg, CResultDlg::IDC_RESULTS, wxEVT_CHOICE);
    EXPECT_EQ(dlg.listComponents->GetCount(), 0u);
    EXPECT_FALSE(dlg.listComponents->IsEnabled());
    EXPECT_FALSE(dlg.boxModulus->IsEnabled());
    Press(dlg, wxID_OK);
    // A tensor offers no components, so the component goes back to 0 although 2 was chosen for the
    // vector before.
    EXPECT_EQ(dlg.nComponent, 0);
    EXPECT_EQ(current_step()->results[static_cast<std::size_t>(dlg.nResult)]->kind, KIND_MATRIX);
}

TEST_F(Dialogs, GeometryRefusesAMaterialThatNoElementHas)
{
    Load(TwoQuadsMesh(), Header("T", "    2    1    1    1    0") + "1 1\n2 2\n3 3\n4 4\n5 5\n6 6\n");
    GeometryRecord record;
    record.bMaterials = 1;
    // The value 255 opens the dialog on "all" with the material field disabled, rather than
    // showing 255 as a number.
    record.nMaterial = 255;
    record.bMesh = 1;
    CGeometryDlg dlg(frame, record);
    EXPECT_TRUE(dlg.boxMaterials->GetValue());
    EXPECT_TRUE(dlg.radioAll->GetValue());
    EXPECT_FALSE(dlg.editMaterial->IsEnabled());
    EXPECT_TRUE(dlg.radioMesh->GetValue());

    dlg.radioSelection->SetValue(true);
    Press(dlg, CGeometryDlg::IDC_SELECTION, wxEVT_RADIOBUTTON);
    EXPECT_TRUE(dlg.editMaterial->IsEnabled());
    dlg.SetReturnCode(0);
    const struct {
        const char* typed;
        const char* said;
    } refused[] = {{"0", "Entrada errónea para el material seleccionado"},
                   {"abc", "Entrada errónea para el material seleccionado"},
                   {"9", "El material: 9 no existe"}};
    // Two kinds of refusal: "0" and "abc" are not valid material numbers, while "9" is valid but
    // belongs to no element. Each one empties the field, so the next text starts from a blank box.
    for (const auto& r : refused) {
        dlg.editMaterial->ChangeValue(r.typed);
        Press(dlg, wxID_OK);
        EXPECT_EQ(prompt.shown.back().text, r.said) << r.typed;
        EXPECT_TRUE(dlg.editMaterial->GetValue().empty());
        EXPECT_EQ(dlg.GetReturnCode(), 0);
    }
    // A trailing space is accepted, and the text is read as 2.
    dlg.editMaterial->ChangeValue("2 ");
    dlg.boxGauss->SetValue(true);
    dlg.radioContour->SetValue(true);
    Press(dlg, wxID_OK);
    EXPECT_EQ(dlg.GetReturnCode(), wxID_OK);
    EXPECT_EQ(dlg.rec.nMaterial, 2);
    EXPECT_EQ(dlg.rec.bGauss, 1);
    // bMesh started at 1; choosing the contour button cleared the mesh button of the same group.
    EXPECT_EQ(dlg.rec.bMesh, 0);

    // Materials off: all three controls go grey and no material is kept.
    dlg.boxMaterials->SetValue(false);
    Press(dlg, CGeometryDlg::IDC_MATERIALS, wxEVT_CHECKBOX);
    EXPECT_FALSE(dlg.radioAll->IsEnabled());
    EXPECT_FALSE(dlg.editMaterial->IsEnabled());
    Press(dlg, wxID_OK);
    EXPECT_EQ(dlg.rec.bMaterials, 0);
    // The 2 accepted above is replaced by 0, so a material chosen earlier does not outlast the
    // switch.
    EXPECT_EQ(dlg.rec.nMaterial, 0);
}

TEST_F(Dialogs, LabelsEndCodes)
{
    // With the box ticked, the radio button decides the code. Unticked, the result is LABELS_NONE
    // whichever button is set, as the pairs with radio 3 and radio 0 show.
    const struct {
        bool use;
        int radio;  // 0..3
        int code;
    } cases[] = {{true, 0, LABELS_NODES}, {true, 1, LABELS_ELEMENTS}, {true, 2, LABELS_NODES_ELEMENTS},
                 {true, 3, LABELS_GAUSS}, {false, 3, LABELS_NONE}, {false, 0, LABELS_NONE}};
    for (const auto& c : cases) {
        // A new dialog for each case, so that the opening state is checked each time and no
        // earlier choice carries over.
        CLabelsDlg dlg(frame);
        EXPECT_TRUE(dlg.boxUse->GetValue());
        EXPECT_TRUE(dlg.radios[0]->GetValue());
        dlg.radios[c.radio]->SetValue(true);
        dlg.boxUse->SetValue(c.use);
        Press(dlg, CLabelsDlg::IDC_USE, wxEVT_CHECKBOX);
        EXPECT_EQ(dlg.radios[1]->IsEnabled(), c.use);
        Press(dlg, wxID_OK);
        // The return code carries the kind of labels itself, so a caller has to compare it with
        // the LABELS_ values and not with wxID_OK.
        EXPECT_EQ(dlg.GetReturnCode(), c.code) << c.use << " " << c.radio;
    }
}

} // namespace
