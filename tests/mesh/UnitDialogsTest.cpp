// The unit dialogs: conversions, the number check of the length dialog, the
// unit system's SI button and the typed coordinates.
#include "Node.h"
#include "ObjectDialogs.h"
#include "ScriptedPrompt.h"
#include "UnitDialogs.h"

#include <gtest/gtest.h>
#include <wx/choice.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

TEST(MeshUnitConversion, FactorsOfEachDialog)
{
    struct Case { UnitConversionKind kind; double value; int first, second; double expected; };
    const Case cases[] = {
        {UNITS_YOUNG, 2.1, 2, 1, 2.1e8},          // t / cm2
        {UNITS_DENSITY, 7.85, 1, 0, 7850},        // t / m3
        {UNITS_DENSITY, 1, 0, 1, 1e6},            // kg / cm3
        {UNITS_SIDE_FORCE, 5, 1, 1, 5000},        // kg / cm
        {UNITS_LENGTH, 25, -1, 2, 0.025},         // mm
        {UNITS_FORCE, 3, -1, 2, 30000},           // t
    };
    for (const Case& c : cases)
        EXPECT_NEAR(ConvertUnits(UnitConversion(c.kind), c.value, c.first, c.second), c.expected,
                    std::abs(c.expected) * 1e-12);
}

class UnitDialogs : public ::testing::Test {
protected:
    CScriptedPrompt prompt;
};

TEST_F(UnitDialogs, YoungModulusInTonnesPerSquareCentimetre)
{
    CUnitConvertDlg dlg(nullptr, UNITS_YOUNG, 2.1);
    EXPECT_EQ(dlg.GetTitle(), wxString::FromUTF8("Cambio unidades del módulo de Young"));
    dlg.boxFirst->SetSelection(2);
    dlg.boxSecond->SetSelection(1);
    dlg.UpdateResult();
    EXPECT_EQ(dlg.labelResult->GetLabel(), "E = 2.1e+08 N / m2");
    wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
    dlg.OnOK(ok);
    EXPECT_EQ(dlg.GetReturnCode(), wxID_OK);
    EXPECT_NEAR(dlg.dValue, 2.1e8, 1e-4);
}

TEST_F(UnitDialogs, SideLoadInKilogramsPerCentimetreAndDecimalComma)
{
    CUnitConvertDlg dlg(nullptr, UNITS_SIDE_FORCE, 5);
    dlg.boxFirst->SetSelection(1);
    dlg.boxSecond->SetSelection(1);
    dlg.UpdateResult();
    EXPECT_EQ(dlg.labelResult->GetLabel(), "s = 5000 N / m");
    // A decimal comma ends the number.
    dlg.editValue->ChangeValue("2,5");
    wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
    dlg.OnOK(ok);
    EXPECT_DOUBLE_EQ(dlg.dValue, 2000);
}

TEST_F(UnitDialogs, LengthRefusesWhatIsNoNumber)
{
    CUnitConvertDlg dlg(nullptr, UNITS_LENGTH, 25);
    dlg.boxSecond->SetSelection(2);
    EXPECT_TRUE(dlg.UpdateResult());
    EXPECT_EQ(dlg.labelResult->GetLabel(), "l = 0.025 m");
    dlg.editValue->ChangeValue("-");
    EXPECT_FALSE(dlg.UpdateResult());
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(prompt.shown[0].text, "Introduzca un número.");
    EXPECT_EQ(dlg.editValue->GetValue(), "25");
}

TEST_F(UnitDialogs, SystemOfUnitsAndCoordinates)
{
    CUnitSystemDlg units(nullptr);
    units.nForce = 2;
    units.nSurface = 1;
    units.nDisplacement = 2;
    units.nReaction = 1;
    units.TransferDataToWindow();
    EXPECT_EQ(units.boxes[0]->GetSelection(), 2);
    wxCommandEvent si(wxEVT_BUTTON, CUnitSystemDlg::IDC_SI);
    units.OnSI(si);
    for (wxChoice* box : units.boxes)
        EXPECT_EQ(box->GetSelection(), 0);

    // A horizontal construction line: only y may be typed.
    CCoordinateEditDlg coords(nullptr, 1.5f, 2.0f, wxPoint(100, 100));
    coords.bXEditable = 0;
    coords.PrepareFields();
    EXPECT_FALSE(coords.editX->IsEnabled());
    EXPECT_TRUE(coords.editY->IsEnabled());
    coords.editY->ChangeValue("0.1");
    ASSERT_TRUE(coords.TransferDataFromWindow());
    EXPECT_EQ(coords.fY, 0.1f);
    EXPECT_EQ(coords.fX, 1.5f);
}

// Not a number, an infinity or a value no mesh can hold is refused where it
// is typed, in the coordinate dialog and in the node's own dialog; the
// dialog stays open with the point unchanged.
TEST_F(UnitDialogs, CoordinatesNoMeshCanHoldAreRefused)
{
    struct Case {
        const char* x;
        const char* y;
        bool taken;
    };
    const Case cases[] = {
        {"nan", "0", false},   {"0", "inf", false},    {"-inf", "1", false},
        {"1e300", "0", false}, {"0", "-1e16", false},  {"1e15", "-1e15", true},
        {"2.5", "-3", true},
    };
    CNode node;
    node.nNumber = 4;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.x) + ", " + c.y);
        prompt.shown.clear();
        CCoordinateEditDlg coords(nullptr, 1.5f, 2.0f, wxPoint(100, 100));
        coords.editX->ChangeValue(c.x);
        coords.editY->ChangeValue(c.y);
        EXPECT_EQ(coords.TransferDataFromWindow(), c.taken);
        if (!c.taken) {
            EXPECT_EQ(coords.fX, 1.5f);
            EXPECT_EQ(coords.fY, 2.0f);
        }
        CNodeEditDlg edit(nullptr, &node, wxPoint(100, 100));
        edit.editX->ChangeValue(c.x);
        edit.editY->ChangeValue(c.y);
        EXPECT_EQ(edit.TransferDataFromWindow(), c.taken);
        EXPECT_EQ(prompt.shown.size(), c.taken ? 0u : 2u);
        for (const auto& shown : prompt.shown)
            EXPECT_EQ(shown.text.rfind("Coordenada fuera de rango", 0), 0u) << shown.text;
    }
}

} // namespace

namespace {

// No list or one-line label of the unit dialogs is narrower than its text, and all
// of them lie inside the dialog.
TEST_F(UnitDialogs, ListsAndLabelsShowTheirWholeText)
{
    std::vector<wxDialog*> dialogs = {new CUnitSystemDlg(nullptr)};
    for (UnitConversionKind kind : {UNITS_YOUNG, UNITS_LENGTH, UNITS_DENSITY, UNITS_FORCE, UNITS_SIDE_FORCE})
        dialogs.push_back(new CUnitConvertDlg(nullptr, kind, 1.0));
    for (wxDialog* d : dialogs) {
        const wxRect client(wxPoint(0, 0), d->GetClientSize());
        for (wxWindow* child : d->GetChildren()) {
            if (!child->IsShown() || (!dynamic_cast<wxChoice*>(child) && !dynamic_cast<wxStaticText*>(child)))
                continue;
            const wxString text = dynamic_cast<wxChoice*>(child) ? dynamic_cast<wxChoice*>(child)->GetString(0)
                                                                  : child->GetLabel();
            if (text.Contains("\n"))   // a paragraph, wrapped in its box
                continue;
            child->InvalidateBestSize();
            EXPECT_GE(child->GetSize().x, child->GetBestSize().x) << d->GetTitle() << ": " << text;
            EXPECT_TRUE(client.Contains(child->GetRect())) << d->GetTitle() << ": " << text;
        }
        d->Destroy();
    }
}

} // namespace
