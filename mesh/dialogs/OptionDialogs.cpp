/*
 * Runs the dialogs for the drawing options, the drawing colours and the working folder. Each one
 * edits members of its own, and the colour dialog alone reads CMeshSettings on construction and
 * writes it back in OnOK. The OK handlers take the place of wxWidgets' own; where a check fails
 * they return without Finish and the dialog stays open. Arrays tie controls to values by position,
 * so their orders have to agree.
 */
#include "OptionDialogs.h"

#include "FileDialogs.h"
#include "FileNames.h"
#include "LogFont.h"
#include "MeshProgramStrings.h"
#include "MeshSettings.h"
#include "MeshText.h"
#include "Registry.h"
#include "UserPrompt.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/colordlg.h>
#include <wx/dcclient.h>
#include <wx/dirdlg.h>
#include <wx/listbox.h>
#include <wx/panel.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

// The colour entries of the dialog: all the settings colours but the text's.
const int kColorIndex[CColorsDlg::NUM_ENTRIES] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12};
// Runs parallel to kColorIndex: entry 10, "Rejilla", edits settings colour 11, because index 10 is
// left out.
const char* const kColorNames[CColorsDlg::NUM_ENTRIES] = {
    "Fondo de ventana", "Elementos", "Borde Elementos", "Nodos", "Borde Nodos", "Apoyos",
    "Fuerzas puntuales nodales", "Fuerzas distribuidas normales", "Fuerzas distribuidas tangenciales",
    "Fuerzas de peso propio", "Rejilla", "Ejes"};

// Without running settings the fallback is one static object, so colours accepted then are kept
// there for later calls that find none either.
CMeshSettings& Settings()
{
    static CMeshSettings defaults;
    CMeshSettings* s = GetMeshSettings();
    return s ? *s : defaults;
}

} // namespace

// ---- Drawing options ---------------------------------------------------------------

CDrawOptionsDlg::CDrawOptionsDlg(wxWindow* parent)
    : CMeshDialog(parent, IDD, "Opciones de dibujo", 270, 180)
{
    new wxStaticBox(this, wxID_ANY, " Coordenadas ", At(7, 4), Size(125, 70));
    const char* names[6] = {"Máxima x", "Máxima y", "Mínima x", "Mínima y", "Direc. x", "Direc. y"};
    const int ids[6] = {IDC_XMAX, IDC_YMAX, IDC_XMIN, IDC_YMIN, IDC_GRIDX, IDC_GRIDY};
    for (int i = 0; i < 6; ++i) {
        // The four limits get y 16, 30, 44 and 58 in the first box; the two grid distances restart
        // at 94 and 108 in the second.
        const int y = i < 4 ? 16 + 14 * i : 94 + 14 * (i - 4);
        new wxStaticText(this, wxID_ANY, wxString::FromUTF8(names[i]), At(14, y + 2), Size(40, 8));
        edits[i] = new wxTextCtrl(this, ids[i], wxString(), At(58, y), Size(68, 12));
    }
    new wxStaticBox(this, wxID_ANY, " Distancias en rejilla ", At(7, 82), Size(125, 44));
    struct Check { int id; const char* text; int x, y; };
    // The order is that of the SW_ values, since checks[i] and bSwitch[i] share the index. The two
    // "Nodos" differ by it: entry 0 is the numbering, entry 6 the drawing.
    const Check checksDef[NUM_SWITCHES] = {
        {164, "Nodos", 148, 16},       {165, "Elementos", 148, 28},  {161, "Puntuales", 148, 58},
        {162, "Peso propio", 148, 70}, {163, "Distribuidas", 148, 82}, {168, "Apoyos", 148, 112},
        {170, "Nodos", 148, 124},      {181, "Lados curvos", 148, 136}, {171, "Color según material", 14, 142},
    };
    new wxStaticBox(this, wxID_ANY, wxString::FromUTF8(" Numeración "), At(140, 4), Size(122, 38));
    new wxStaticBox(this, wxID_ANY, " Fuerzas ", At(140, 46), Size(122, 50));
    new wxStaticBox(this, wxID_ANY, " Dibujo ", At(140, 100), Size(122, 50));
    new wxStaticBox(this, wxID_ANY, " Materiales ", At(7, 130), Size(125, 26));
    for (int i = 0; i < NUM_SWITCHES; ++i)
        checks[i] = new wxCheckBox(this, checksDef[i].id, wxString::FromUTF8(checksDef[i].text),
                                   At(checksDef[i].x, checksDef[i].y), Size(100, 10));
    new wxButton(this, IDC_DEFAULTS, wxString::FromUTF8("Configuración por defecto"), At(7, 160), Size(100, 14));
    AddOkCancel(150, 160, 210, 160);
    Bind(wxEVT_BUTTON, &CDrawOptionsDlg::OnOK, this, wxID_OK);
    Bind(wxEVT_BUTTON, &CDrawOptionsDlg::OnDefaults, this, IDC_DEFAULTS);
}

bool CDrawOptionsDlg::TransferDataToWindow()
{
    // The order has to match the edits and the values in TransferDataFromWindow. Format writes in
    // the C locale, which is what ToCDouble reads there.
    const double values[6] = {dXMax, dYMax, dXMin, dYMin, dGridX, dGridY};
    for (int i = 0; i < 6; ++i)
        edits[i]->ChangeValue(Format("%.15g", values[i]));
    for (int i = 0; i < NUM_SWITCHES; ++i)
        checks[i]->SetValue(bSwitch[i] != 0);
    return true;
}

bool CDrawOptionsDlg::TransferDataFromWindow()
{
    // All six texts are parsed before a member changes, so a bad one leaves the old values whole.
    // ToCDouble wants the entire text to be a number with a decimal point: "1,5" and an empty
    // field are refused.
    double values[6];
    for (int i = 0; i < 6; ++i) {
        if (!edits[i]->GetValue().Strip(wxString::both).ToCDouble(&values[i])) {
            AppMessageBox("Introduzca un número.", MB_OK | MB_ICONEXCLAMATION);
            edits[i]->SetFocus();
            return false;
        }
    }
    dXMax = values[0];
    dYMax = values[1];
    dXMin = values[2];
    dYMin = values[3];
    dGridX = values[4];
    dGridY = values[5];
    for (int i = 0; i < NUM_SWITCHES; ++i)
        bSwitch[i] = checks[i]->GetValue();
    return true;
}

void CDrawOptionsDlg::OnOK(wxCommandEvent&)
{
    if (!TransferDataFromWindow())
        return;
    // The members already hold the typed values here, so a refusal leaves them changed and the
    // dialog open. Written as negations, the tests refuse a NaN too; equal limits such as 10 and
    // 10 give 0 and are refused.
    if (!(dXMax - dXMin > 0) || !(dYMax - dYMin > 0)) {
        AppMessageBox(MeshText(MSTR_BAD_LIMITS), MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    if (!(dGridX > 0) || !(dGridY > 0)) {
        AppMessageBox(MeshText(MSTR_BAD_GRID), MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    Finish(wxID_OK);
}

void CDrawOptionsDlg::OnDefaults(wxCommandEvent&)
{
    // Reading the window first keeps the limits just typed, as the last call writes every field
    // again. A text that is no number stops the reset.
    if (!TransferDataFromWindow())
        return;
    dGridX = dGridY = 3.0;
    for (int i = 0; i < NUM_SWITCHES; ++i)
        bSwitch[i] = i != SW_CURVES && i != SW_MATERIAL_COLOR;
    TransferDataToWindow();
}

// ---- Colours ----------------------------------------------------------------------------

CColorsDlg::CColorsDlg(wxWindow* parent) : CMeshDialog(parent, IDD, "Colores", 220, 120)
{
    CMeshSettings& s = Settings();
    for (int i = 0; i < NUM_ENTRIES; ++i)
        colors[i] = *s.ColorByIndex(kColorIndex[i]);
    crSwatch = colors[0];
    list = new wxListBox(this, IDC_LIST, At(7, 7), Size(130, 106));
    for (const char* name : kColorNames)
        list->Append(wxString::FromUTF8(name));
    new wxStaticBox(this, wxID_ANY, wxString(), At(145, 4), Size(68, 30));
    swatch = new wxPanel(this, IDC_SWATCH, At(150, 12), Size(58, 18));
    // The handler reads crSwatch at paint time, so a colour change needs just the new value and
    // Refresh.
    swatch->Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
        wxPaintDC dc(swatch);
        dc.SetBrush(wxBrush(ColourFromRef(crSwatch)));
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.DrawRectangle(swatch->GetClientRect());
    });
    new wxButton(this, IDC_EDIT, wxString::FromUTF8("Edición"), At(155, 40), Size(50, 14));
    AddOkCancel(155, 80, 155, 98);
    list->Bind(wxEVT_LISTBOX, [this](wxCommandEvent& e) { Select(e.GetSelection()); });
    Bind(wxEVT_BUTTON, &CColorsDlg::OnEdit, this, IDC_EDIT);
    Bind(wxEVT_BUTTON, &CColorsDlg::OnOK, this, wxID_OK);
    // Has to come last: it uses the list, the swatch and the copied colours.
    Select(0);
}

void CColorsDlg::Select(int entry)
{
    if (entry < 0 || entry >= NUM_ENTRIES)
        return;
    list->SetSelection(entry);
    crSwatch = colors[entry];
    swatch->Refresh();
}

void CColorsDlg::SetEntryColor(int entry, COLORREF c)
{
    // OnEdit passes the list's selection straight on; with none selected it is wxNOT_FOUND, -1,
    // and nothing changes. The settings stay as they are until OnOK.
    if (entry < 0 || entry >= NUM_ENTRIES)
        return;
    colors[entry] = c;
    crSwatch = c;
    swatch->Refresh();
}

void CColorsDlg::OnEdit(wxCommandEvent&)
{
    wxColourData data;
    data.SetColour(ColourFromRef(crSwatch));
    wxColourDialog dlg(this, &data);
    if (dlg.ShowModal() == wxID_OK)
        SetEntryColor(list->GetSelection(), RefFromColour(dlg.GetColourData().GetColour()));
}

void CColorsDlg::OnOK(wxCommandEvent&)
{
    CMeshSettings& s = Settings();
    for (int i = 0; i < NUM_ENTRIES; ++i)
        *s.ColorByIndex(kColorIndex[i]) = colors[i];
    Finish(wxID_OK);
}

// ---- Working folder ----------------------------------------------------------------------

CWorkFolderDlg::CWorkFolderDlg(wxWindow* parent, const std::string& path)
    : CMeshDialog(parent, IDD, "Configuración de la carpeta de trabajo", 260, 70), strPath(path), strGiven(path)
{
    new wxStaticText(this, wxID_ANY, "Ruta de acceso:", At(7, 9), Size(55, 8));
    // The box shows the display form of the path, so strGiven keeps the path as given and
    // FolderInBox gets both to work out the folder.
    editPath = new wxTextCtrl(this, IDC_PATH, DisplayFileName(path), At(65, 7), Size(165, 12));
    DotsButton(IDC_BROWSE, At(234, 7), Size(19, 12));
    new wxButton(this, IDC_CURRENT, "Usar la carpeta actual como carpeta predeterminada", At(7, 26), Size(200, 14));
    AddOkCancel(70, 50, 140, 50);
    Bind(wxEVT_BUTTON, &CWorkFolderDlg::OnUseCurrent, this, IDC_CURRENT);
    Bind(wxEVT_BUTTON, &CWorkFolderDlg::OnBrowse, this, IDC_BROWSE);
    Bind(wxEVT_BUTTON, &CWorkFolderDlg::OnOK, this, wxID_OK);
}

void CWorkFolderDlg::OnUseCurrent(wxCommandEvent&)
{
    if (TakeCurrentFolder(strPath, MB_OK | MB_ICONWARNING))
        editPath->ChangeValue(wxString::FromUTF8(strPath));
}

void CWorkFolderDlg::OnBrowse(wxCommandEvent&)
{
    wxDirDialog dlg(this, wxString::FromUTF8(MeshText(MSTR_CHOOSE_FOLDER)));
    // The folder dialog works on a local copy, so cancelling it leaves strPath and the box as they
    // were.
    std::string folder = FolderInBox(editPath->GetValue().utf8_string(), strGiven);
    if (RunFolderDialog(dlg, folder)) {
        strPath = folder;
        editPath->ChangeValue(wxString::FromUTF8(folder));
    }
}

void CWorkFolderDlg::OnOK(wxCommandEvent&)
{
    // The box decides: what the other two buttons put in strPath is replaced by it. The assignment
    // comes before the check, so strPath counts for the caller only after wxID_OK.
    strPath = FolderInBox(editPath->GetValue().utf8_string(), strGiven);
    if (!CheckTypedFolder(strPath, MeshText(MSTR_NO_SUCH_FOLDER), MB_OK | MB_ICONWARNING))
        return;
    Finish(wxID_OK);
}
