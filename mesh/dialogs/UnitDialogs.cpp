/*
 * Converts typed values to SI units through a table of factors, and holds the dialogs for the unit
 * system, typed coordinates and a material's name. RunUnitConversion turns a field's text into a
 * number, opens CUnitConvertDlg on it and writes the converted number back once accepted. In that
 * dialog UpdateResult recomputes the shown line on a change, and OnOK runs it once more before
 * converting dValue. The unit system dialog draws on the same unit lists but stores positions in
 * them, not factors.
 */
#include "UnitDialogs.h"

#include "MeshPictureIds.h"
#include "Pictures.h"
#include "UserPrompt.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <cstdio>

namespace {

// Factors to newtons, with a kilogram of force taken as 10 N and a tonne as 10000 N. The list has
// to stand before kConversions, which copies it during static initialisation in order of
// definition.
const std::vector<CUnitChoice> kForces = {
    {"N (Newton)", 1}, {"kg (kilogramos)", 10}, {"t (toneladas)", 10000}};

// UnitConversion indexes this table by kind, so the rows have to follow UnitConversionKind. The
// second factor is multiplied too, so for a unit below the fraction bar it is already inverted: 1
// N / cm2 is 10000 N / m2. Each result format takes exactly one double.
const CUnitConversion kConversions[] = {
    {136, "Cambio unidades del módulo de Young",
     "Módulo de Young en unidades del sistema internacional:", kForces,
     {{"m2 (metro cuadrado)", 1}, {"cm2 (centímetro cuadrado)", 10000},
      {"mm2 (milímetro cuadrado)", 1000000}},
     "E = %g N / m2", false},
    {2005, "Cambio unidades de longitud", "Unidad de longitud en el sistema internacional:", {},
     {{"m (metros)", 1}, {"cm (centímetros)", 0.01}, {"mm (milímetros)", 0.001}}, "l = %g m",
     true},
    {2006, "Cambio unidades de la densidad del material",
     "Densidad del material en unidades del sistema internacional:",
     {{"kg (kilogramos)", 1}, {"t (toneladas)", 1000}},
     {{"m3 (metro cúbico)", 1}, {"cm3 (centímetro cúbico)", 1000000},
      {"mm3 (milímetro cúbico)", 1000000000}},
     "d = %g kg / m3", false},
    {2007, "Cambio unidades de fuerzas", "Unidades de fuerzas en el sistema internacional:", {},
     {{"N (Newtons)", 1}, {"kg (kilogramos)", 10}, {"t (toneladas)", 10000}}, "f = %g N", false},
    {2008, "Cambio unidades del fuerzas repartidas en un lado",
     "Fuerzas repartidas en unidades del sistema internacional:", kForces,
     {{"m (metro)", 1}, {"cm (centímetro)", 100}, {"mm (milímetro)", 1000}}, "s = %g N / m",
     false},
};

// No selection or an empty list counts as 1, which leaves the product unchanged.
double Factor(const std::vector<CUnitChoice>& choices, int index)
{
    return index >= 0 && index < int(choices.size()) ? choices[size_t(index)].factor : 1.0;
}

wxChoice* MakeChoice(wxWindow* parent, int id, const wxPoint& at, const wxSize& size,
                     const std::vector<CUnitChoice>& items)
{
    // The toolkit's own height: the template's height counts the open list.
    auto* box = new wxChoice(parent, id, at, wxSize(size.x, -1));
    for (const CUnitChoice& c : items)
        box->Append(wxString::FromUTF8(c.text));
    // Never narrower than its longest unit ("m2 (metro cuadrado)").
    box->SetMinSize(wxDefaultSize);
    // The best size may be cached from before the items were added, so it is dropped and measured
    // again for the comparison with the wanted width.
    box->InvalidateBestSize();
    box->SetSize(wxSize(std::max(size.x, box->GetBestSize().x), -1));
    return box;
}

// The number check of a numeric field: the whole text must be a number.
bool ReadNumber(const wxString& text, double& value)
{
    // value keeps its old content when the text is refused. "12 kg" fails here, whereas
    // FirstTokenValue would read 12.
    double v = 0;
    if (!text.Strip(wxString::both).ToCDouble(&v))
        return false;
    value = v;
    return true;
}

const char* const kNotANumber = "Introduzca un número.";

} // namespace

const CUnitConversion& UnitConversion(UnitConversionKind kind)
{
    return kConversions[kind];
}

// A Young's modulus of 3 kg / cm2 is 3 * 10 * 10000 = 300000 N / m2. A length of 250 cm has no
// first list and gives 250 * 1 * 0.01 = 2.5 m.
double ConvertUnits(const CUnitConversion& c, double value, int first, int second)
{
    return value * Factor(c.first, first) * Factor(c.second, second);
}

CUnitConvertDlg::CUnitConvertDlg(wxWindow* parent, UnitConversionKind kind, double value)
    : CMeshDialog(parent, UnitConversion(kind).templateId, UnitConversion(kind).caption, 230, 92),
      dValue(value), conv(UnitConversion(kind))
{
    new wxStaticText(this, wxID_ANY, "Valor:", At(7, 9), Size(30, 8));
    editValue = new wxTextCtrl(this, IDC_VALUE, wxString(), At(40, 7), Size(60, 12));
    boxFirst = MakeChoice(this, IDC_FIRST, At(105, 7), Size(118, 60), conv.first);
    boxSecond = MakeChoice(this, IDC_SECOND, At(105, 23), Size(118, 60), conv.second);
    // A quantity with a single unit keeps its first box, hidden and without selection, so nFirst
    // stays wxNOT_FOUND and its factor is 1.
    if (conv.first.empty())
        boxFirst->Hide();
    boxFirst->SetSelection(conv.first.empty() ? wxNOT_FOUND : 0);
    boxSecond->SetSelection(0);
    new wxStaticText(this, wxID_ANY, wxString::FromUTF8(conv.quantity), At(7, 44), Size(216, 8));
    labelResult = new wxStaticText(this, 186, wxString(), At(7, 56), Size(216, 8));
    AddOkCancel(56, 72, 124, 72);
    FitClientToControls();

    // The first result needs its own call: ChangeValue sends no text event, and the handlers are
    // bound afterwards.
    editValue->ChangeValue(Format("%g", value));
    UpdateResult();
    editValue->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { UpdateResult(); });
    boxFirst->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { UpdateResult(); });
    boxSecond->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { UpdateResult(); });
    Bind(wxEVT_BUTTON, &CUnitConvertDlg::OnOK, this, wxID_OK);
}

// Refreshes nFirst, nSecond and the result line. A numeric quantity stores the typed number in
// dValue and answers false for a text that is no number, after restoring the last good one; the
// others read the first token and leave dValue to OnOK. A nested call returns true at once.
bool CUnitConvertDlg::UpdateResult()
{
    if (bUpdating)
        return true;
    nFirst = boxFirst->GetSelection();
    nSecond = boxSecond->GetSelection();
    double value = dValue;
    if (conv.bNumeric) {
        if (!ReadNumber(editValue->GetValue(), value)) {
            // The message box runs its own event loop, so another change could call this method
            // again before the text is restored; the flag stops that.
            bUpdating = true;
            AppMessageBox(kNotANumber, MB_OK | MB_ICONEXCLAMATION);
            editValue->ChangeValue(Format("%.15g", dValue));
            bUpdating = false;
            return false;
        }
        dValue = value;
    } else {
        value = FirstTokenValue(editValue->GetValue());
    }
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, conv.resultFormat, ConvertUnits(conv, value, nFirst, nSecond));
    labelResult->SetLabel(wxString::FromUTF8(buffer));
    return true;
}

void CUnitConvertDlg::OnOK(wxCommandEvent&)
{
    // Brings nFirst, nSecond and a numeric dValue up to date. Below, dValue changes its meaning
    // from the typed value to the SI result, so a force of 3 t becomes 30000.
    if (!UpdateResult())
        return;
    const double value = conv.bNumeric ? dValue : FirstTokenValue(editValue->GetValue());
    dValue = ConvertUnits(conv, value, nFirst, nSecond);
    Finish(wxID_OK);
}

bool RunUnitConversion(wxWindow* parent, UnitConversionKind kind, wxString& text)
{
    CUnitConvertDlg dlg(parent, kind, CMeshDialog::FirstTokenValue(text));
    if (dlg.ShowModal() != wxID_OK)
        return false;
    // text changes only on acceptance. "%g" keeps six significant digits, so 1234567 comes back as
    // "1.23457e+06".
    text = CMeshDialog::Format("%g", dlg.dValue);
    return true;
}

// ---- Unit system ------------------------------------------------------------

CUnitSystemDlg::CUnitSystemDlg(wxWindow* parent)
    : CMeshDialog(parent, IDD, "Sistema de unidades", 260, 150)
{
    if (HasPicture(MPIC_UNITS))
        new wxStaticBitmap(this, wxID_ANY, LoadPicture(MPIC_UNITS), At(7, 7));
    new wxStaticText(this, wxID_ANY,
                     wxString::FromUTF8("Seleccione el sistema de unidades a utilizar.\n\nEl sistema "
                                        "de unidades será el que utilizará Quarnodel para escribir "
                                        "los resultado en el archivo de postproceso."),
                     At(50, 7), Size(203, 48));
    const std::vector<CUnitChoice> surfaces = UnitConversion(UNITS_YOUNG).second;
    const std::vector<CUnitChoice> lengths = UnitConversion(UNITS_LENGTH).second;
    // The labels' column is as wide as its longest label, the boxes follow.
    auto* stressLabel = new wxStaticText(this, wxID_ANY, "Tensiones en ", At(7, 64));
    auto* displacementLabel = new wxStaticText(this, wxID_ANY, "Desplazamientos en ", At(7, 82));
    auto* reactionLabel = new wxStaticText(this, wxID_ANY, "Reacciones en ", At(7, 100));
    // At least 70 units, or the longer visible label plus 10; the reaction label is left out
    // because it is hidden below.
    const int column = std::max({At(70, 0).x, stressLabel->GetBestSize().x + At(10, 0).x,
                                 displacementLabel->GetBestSize().x + At(10, 0).x});
    boxes[0] = MakeChoice(this, IDC_FORCE, wxPoint(column, At(0, 62).y), Size(85, 60), kForces);
    // Placed from the real right edge of the first box, because MakeChoice can make it wider than
    // asked.
    auto* slash = new wxStaticText(this, wxID_ANY, "/", wxPoint(boxes[0]->GetRect().GetRight() + At(3, 0).x,
                                                                 At(0, 64).y));
    boxes[1] = MakeChoice(this, IDC_SURFACE, wxPoint(slash->GetRect().GetRight() + At(3, 0).x, At(0, 62).y),
                          Size(87, 60), surfaces);
    boxes[2] = MakeChoice(this, IDC_DISPLACEMENT, wxPoint(column, At(0, 80).y), Size(85, 60), lengths);
    boxes[3] = MakeChoice(this, IDC_REACTION, wxPoint(column, At(0, 98).y), Size(85, 60), kForces);
    reactionLabel->Hide();
    // Though hidden, this list still goes through both transfers and carries nReaction.
    boxes[3]->Hide();
    new wxButton(this, IDC_SI, "Sistema internacional de unidades (SI)", At(7, 128), Size(130, 14));
    AddOkCancel(145, 128, 203, 128);
    FitClientToControls();
    Bind(wxEVT_BUTTON, &CUnitSystemDlg::OnSI, this, IDC_SI);
}

bool CUnitSystemDlg::TransferDataToWindow()
{
    const int values[4] = {nForce, nSurface, nDisplacement, nReaction};
    // Each list has three units; another value selects nothing and is read back as wxNOT_FOUND.
    for (int i = 0; i < 4; ++i)
        boxes[i]->SetSelection(values[i] >= 0 && values[i] < 3 ? values[i] : wxNOT_FOUND);
    return true;
}

bool CUnitSystemDlg::TransferDataFromWindow()
{
    nForce = boxes[0]->GetSelection();
    nSurface = boxes[1]->GetSelection();
    nDisplacement = boxes[2]->GetSelection();
    nReaction = boxes[3]->GetSelection();
    return true;
}

void CUnitSystemDlg::OnSI(wxCommandEvent&)
{
    // Position 0 is the SI unit in each list: N, m2, m and N.
    nForce = nSurface = nDisplacement = nReaction = 0;
    TransferDataToWindow();
}

// ---- Typed coordinates --------------------------------------------------------

CCoordinateEditDlg::CCoordinateEditDlg(wxWindow* parent, float x, float y,
                                       const wxPoint& screenPoint)
    : CMeshDialog(parent, IDD, "Edición de coordenadas", 150, 66), fX(x), fY(y),
      ptScreen(screenPoint)
{
    new wxStaticText(this, wxID_ANY, "Coordenada x:", At(7, 9), Size(50, 8));
    editX = new wxTextCtrl(this, IDC_X, Format("%g", x), At(62, 7), Size(80, 12));
    new wxStaticText(this, wxID_ANY, "Coordenada y:", At(7, 26), Size(50, 8));
    editY = new wxTextCtrl(this, IDC_Y, Format("%g", y), At(62, 24), Size(80, 12));
    AddOkCancel(18, 46, 82, 46);
    Bind(wxEVT_BUTTON, &CCoordinateEditDlg::OnOK, this, wxID_OK);
    // Runs at opening, so the editable flags count as they stand then. Skipping the event lets the
    // normal initialisation follow.
    Bind(wxEVT_INIT_DIALOG, [this](wxInitDialogEvent& e) {
        PrepareFields();
        PlaceBelowPoint(ptScreen);
        e.Skip();
    });
}

void CCoordinateEditDlg::PrepareFields()
{
    editX->Enable(bXEditable != 0);
    editY->Enable(bYEditable != 0);
    if (bXEditable)
        editX->SetFocus();
    else
        editY->SetFocus();
}

bool CCoordinateEditDlg::TransferDataFromWindow()
{
    double x = 0, y = 0;
    // Both fields are checked, a disabled one too, and the range is tested on the doubles before
    // they narrow to float. fX and fY change only when everything passes.
    if (!ReadNumber(editX->GetValue(), x) || !ReadNumber(editY->GetValue(), y)) {
        AppMessageBox(kNotANumber, MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    if (!CheckCoordinates(x, y))
        return false;
    fX = static_cast<float>(x);
    fY = static_cast<float>(y);
    return true;
}

void CCoordinateEditDlg::OnOK(wxCommandEvent&)
{
    if (TransferDataFromWindow())
        Finish(wxID_OK);
}

// ---- Material name -------------------------------------------------------------

CMaterialNameDlg::CMaterialNameDlg(wxWindow* parent, const std::string& name)
    : CMeshDialog(parent, IDD, "Nombre del material", 180, 50), strName(name)
{
    new wxStaticText(this, wxID_ANY, "Nombre:", At(7, 9), Size(30, 8));
    editName = new wxTextCtrl(this, IDC_NAME, wxString::FromUTF8(name), At(40, 7), Size(133, 12));
    AddOkCancel(30, 30, 100, 30, "Validar");
}

// Called by wxWidgets' own handling of "Validar", which carries wxID_OK. The name is taken without
// a check, so an empty box gives an empty name.
bool CMaterialNameDlg::TransferDataFromWindow()
{
    strName = std::string(editName->GetValue().utf8_str());
    return true;
}
