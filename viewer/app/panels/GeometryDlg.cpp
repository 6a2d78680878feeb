/*
 * Edits a copy of the geometry record: materials on or off, all or one of them, Gauss points, and
 * mesh or contour. The constructor sets the controls from rec, EnableMaterials keeps them
 * consistent after each change, and OnOK checks the input and writes it back. The caller should
 * read rec only after OK, since a refused number may already have changed it.
 */
#include "GeometryDlg.h"
#include "ViewerStringIds.h"

#include "UserPrompt.h"
#include "ViewerUtil.h"

#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/statbox.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <climits>

namespace {

// The leading digits of a text (after blanks) as a number; 0 when none.
int LeadingNumber(const std::string& text)
{
    // " 12ab" gives 12, while "ab" and "-3" give 0, because reading stops at the first character
    // that is not a digit.
    std::size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])))
        ++i;
    long value = 0;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i)
        value = std::min<long>(value * 10 + (text[i] - '0'), INT_MAX);
    return static_cast<int>(value);
}

} // namespace

CGeometryDlg::CGeometryDlg(wxWindow* parent, const GeometryRecord& record)
    : CViewerDialog(parent, IDD, "Geometría", 190, 110), rec(record)
{
    new wxStaticBox(this, wxID_ANY, Text("Materiales"), At(7, 4), Size(120, 50));
    boxMaterials = new wxCheckBox(this, IDC_MATERIALS, Text("Mostrar ma&teriales"), At(13, 15), Size(100, 10));
    // wxRB_GROUP starts a new set of radio buttons: all and selection exclude each other,
    // independently of mesh and contour below.
    radioAll = new wxRadioButton(this, IDC_ALL, Text("&Todos"), At(13, 28), Size(40, 10), wxRB_GROUP);
    radioSelection = new wxRadioButton(this, IDC_SELECTION, Text("&Selección"), At(13, 40), Size(50, 10));
    editMaterial = new wxTextCtrl(this, IDC_MATERIAL, wxString(), At(70, 38), Size(40, 12));
    boxGauss = new wxCheckBox(this, IDC_GAUSS, Text("Puntos de &Gauss"), At(13, 60), Size(100, 10));
    new wxStaticBox(this, wxID_ANY, Text("Dibujo"), At(7, 74), Size(120, 30));
    radioMesh = new wxRadioButton(this, IDC_MESH, Text("&Malla"), At(13, 87), Size(45, 10), wxRB_GROUP);
    radioContour = new wxRadioButton(this, IDC_CONTOUR, Text("&Contorno"), At(62, 87), Size(55, 10));
    AddButtons(133, 7);

    boxMaterials->SetValue(rec.bMaterials != 0);
    // Both ALL_MATERIALS and -1 stand for all materials; any other number selects that one and
    // fills the box.
    if (rec.bMaterials && rec.nMaterial != ALL_MATERIALS && rec.nMaterial != -1) {
        radioSelection->SetValue(true);
        editMaterial->ChangeValue(wxString::Format("%d", rec.nMaterial));
    } else {
        radioAll->SetValue(true);
    }
    EnableMaterials();
    boxGauss->SetValue(rec.bGauss != 0);
    (rec.bMesh ? radioMesh : radioContour)->SetValue(true);

    Bind(wxEVT_CHECKBOX, &CGeometryDlg::OnMaterials, this, IDC_MATERIALS);
    Bind(wxEVT_RADIOBUTTON, &CGeometryDlg::OnChoice, this, IDC_ALL);
    Bind(wxEVT_RADIOBUTTON, &CGeometryDlg::OnChoice, this, IDC_SELECTION);
    Bind(wxEVT_BUTTON, &CGeometryDlg::OnOK, this, wxID_OK);
}

void CGeometryDlg::EnableMaterials()
{
    const bool on = boxMaterials->GetValue();
    radioAll->Enable(on);
    radioSelection->Enable(on);
    // The number can be typed only while materials are shown and a selection is chosen.
    editMaterial->Enable(on && radioSelection->GetValue());
}

void CGeometryDlg::OnMaterials(wxCommandEvent&)
{
    EnableMaterials();
}

void CGeometryDlg::OnChoice(wxCommandEvent&)
{
    EnableMaterials();
}

void CGeometryDlg::OnOK(wxCommandEvent&)
{
    const bool materials = boxMaterials->GetValue();
    if (materials && radioSelection->GetValue()) {
        rec.nMaterial = LeadingNumber(std::string(editMaterial->GetValue().utf8_str()));
        // Zero accepts the number. Anything else is the id of the message, whose text serves as
        // the format for the number.
        const int refusal = check_material_choice(rec.nMaterial);
        if (refusal) {
            char text[160];
            std::snprintf(text, sizeof text, get_string(static_cast<unsigned>(refusal)).c_str(),
                          rec.nMaterial);
            AppMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
            editMaterial->ChangeValue(wxString());
            editMaterial->SetFocus();
            if (refusal == STR_NO_SUCH_MATERIAL)
                rec.nMaterial = 0;
            // The dialog stays open with an empty, focused box for another try.
            return;
        }
    }
    rec.bMaterials = materials ? 1 : 0;
    // Stores 0 with materials off and -1 for all; otherwise the number checked above stays.
    if (!materials)
        rec.nMaterial = 0;
    else if (radioAll->GetValue())
        rec.nMaterial = -1;
    rec.bGauss = boxGauss->GetValue() ? 1 : 0;
    rec.bMesh = radioMesh->GetValue() ? 1 : 0;
    Finish(wxID_OK);
}
