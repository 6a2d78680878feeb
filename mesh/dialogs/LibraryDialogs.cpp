/*
 * Runs two dialogs: one edits the material sets directly in the model, the other picks the element
 * type kept in the settings. In the material dialog, typed text waits in the edit fields until the
 * selection changes or OK is pressed; only then does it reach the shown set. Adding, renaming and
 * deleting change the model at once, and Cancel does not undo them. Both OK and Cancel check every
 * set and keep the dialog open while one fails. The type dialog writes its choice only on OK.
 */
#include "LibraryDialogs.h"

#include "ElementBib.h"
#include "MeshModel.h"
#include "MeshPictureIds.h"
#include "MeshProgramStrings.h"
#include "MeshSettings.h"
#include "MeshStrings.h"
#include "MeshText.h"
#include "ModalRun.h"
#include "Pictures.h"
#include "UnitDialogs.h"
#include "UserPrompt.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <cstdio>
#include <cstdlib>

namespace {

// Index i here is also row i of the edit fields, their remembered texts and the constructor's
// label, unit and id arrays. A change of order must be made in all of them, or values land in the
// wrong property.
double CElementBib::*const kValues[5] = {&CElementBib::dYoung, &CElementBib::dPoisson, &CElementBib::dThickness,
                                         &CElementBib::dDensity, &CElementBib::dFifth};

struct TypeRow {
    unsigned text;
    int picture, nodes, gauss, sideNodes;
};
// The row position doubles as the choice box index and as the index exchanged with
// ElementTypeIndex and ElementTypeName, so the rows must keep the order those two use.
const TypeRow kTypes[NUM_ELEMENT_TYPES] = {
    {IDS_MESH_TRI3_NAME, MPIC_ELEMENT_TRI3, 3, 1, 2}, {IDS_MESH_TRI6_NAME, MPIC_ELEMENT_TRI6, 6, 3, 3},
    {MSTR_QU4, MPIC_ELEMENT_QU4, 4, 4, 2},            {MSTR_QU8, MPIC_ELEMENT_QU8, 8, 9, 3},
    {MSTR_QU9, MPIC_ELEMENT_QU9, 9, 9, 3},
};

} // namespace

namespace {

// A refused value as the message shows it: with two decimals, or with the
// digits it takes where two decimals would round it onto a value that
// passes (0.501 is no "0.50").
std::string RefusedValueText(double value, bool (*passes)(double))
{
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", value);
    // For -0.001, two decimals give "-0.00", which reads back as a passing zero, so the loop goes
    // on to "-0.001", which fails as the real value does, and stops. A plain 0.5 refused in plane
    // strain stays "0.50". Seventeen digits are enough to tell any double from its neighbours.
    for (int digits = 3; digits <= 17 && passes(std::atof(text)); ++digits)
        std::snprintf(text, sizeof text, "%.*g", digits, value);
    return text;
}

// Poisson's ratio 0.5 (incompressible) is computable in plane stress only:
// plane strain divides by 1 - 2 nu.
bool PoissonPassesInPlaneStress(double nu)
{
    return nu >= 0 && nu <= 0.5;
}
bool PoissonPassesInPlaneStrain(double nu)
{
    return nu >= 0 && nu < 0.5;
}

} // namespace

std::string MaterialValidationText(const CMeshModel& model)
{
    // Only problem type 2 takes the stricter limit; any other value is checked as plane stress.
    const bool strain = model.m_problem.nProblemType == 2;
    const auto passes = strain ? &PoissonPassesInPlaneStrain : &PoissonPassesInPlaneStress;
    std::string lines;
    for (const auto& m : model.m_materials) {
        char buffer[256];
        // Written as a negated comparison so that NaN is refused too, which a test for <= 0 would
        // let through.
        if (!(m->dYoung > 0)) {
            std::snprintf(buffer, sizeof buffer, "%s M. Young: %.2f: debe ser positivo\n", m->m_name.c_str(), m->dYoung);
            lines += buffer;
        }
        if (!passes(m->dPoisson)) {
            const std::string value = RefusedValueText(m->dPoisson, passes);
            // In plane strain, exactly 0.5 gets a message of its own, apart from negative or
            // larger ratios. Whichever format is chosen receives two strings, the name and then
            // the value, so a changed text must keep both placeholders in that order.
            const std::string format = !strain ? MeshText(MSTR_POISSON_STRESS)
                                       : m->dPoisson == 0.5 ? MeshText(MSTR_POISSON_STRAIN)
                                                            : "%s Coef. Poisson: %s: debe ser positivo y < 0.5\n";
            std::snprintf(buffer, sizeof buffer, format.c_str(), m->m_name.c_str(), value.c_str());
            lines += buffer;
        }
    }
    return lines.empty() ? lines : "Errores en los materiales introducidos:\n" + lines;
}

CMaterialLibraryDlg::CMaterialLibraryDlg(wxWindow* parent, CMeshModel& m, int index)
    : CMeshDialog(parent, IDD, "Biblioteca de materiales", 250, 160), model(m)
{
    new wxStaticText(this, wxID_ANY, "Material:", At(7, 9), Size(40, 8));
    box = new wxChoice(this, IDC_BOX, At(50, 7), ChoiceSize(130));
    new wxButton(this, IDC_RENAME, "Material", At(186, 7), Size(57, 14));
    const char* labels[5] = {"M. Young", "Coef. Poisson", "Espesor", "Densidad", "Propiedad - 5"};
    const char* units[5] = {"N / m2", "", "m", "kg / m3", ""};
    const int ids[5] = {IDC_YOUNG, IDC_POISSON, IDC_THICKNESS, IDC_DENSITY, IDC_FIFTH};
    // A zero marks a row without a unit button; its entry in kinds is then never read.
    const int unitButtons[5] = {IDC_YOUNG_UNITS, 0, IDC_THICKNESS_UNITS, IDC_DENSITY_UNITS, 0};
    const UnitConversionKind kinds[5] = {UNITS_YOUNG, UNITS_YOUNG, UNITS_LENGTH, UNITS_DENSITY, UNITS_YOUNG};
    for (int i = 0; i < 5; ++i) {
        const int y = 30 + 18 * i;
        auto* label = new wxStaticText(this, i == 4 ? 113 : wxID_ANY, labels[i], At(7, y + 2), Size(55, 8));
        edits[i] = new wxTextCtrl(this, ids[i], wxString(), At(65, y), Size(80, 12));
        new wxStaticText(this, wxID_ANY, units[i], At(170, y + 2), Size(40, 8));
        if (unitButtons[i]) {
            DotsButton(unitButtons[i], At(148, y), Size(16, 12));
            // The handler runs long after this loop has ended, so it captures copies of the row
            // and kind, not the loop variable.
            const int k = i;
            const UnitConversionKind kind = kinds[i];
            Bind(wxEVT_BUTTON, [this, k, kind](wxCommandEvent&) {
                wxString text = edits[k]->GetValue();
                if (RunUnitConversion(this, kind, text))
                    edits[k]->ChangeValue(text);
            }, unitButtons[i]);
        }
        // The fifth property is hidden but its controls exist, so the loops over five rows need no
        // special case. Its text is never edited by the user, so the stored value stays as it was.
        if (i == 4) {
            label->Hide();
            edits[i]->Hide();
        }
    }
    new wxButton(this, IDC_NEW, "Nuevo", At(7, 140), Size(50, 14));
    new wxButton(this, IDC_DELETE, "Borrar", At(62, 140), Size(50, 14));
    AddOkCancel(137, 140, 193, 140, "Validar");
    box->Bind(wxEVT_CHOICE, [this](wxCommandEvent& e) { OnSelect(e.GetSelection()); });
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnNew(); }, IDC_NEW);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnRename(); }, IDC_RENAME);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnDelete(); }, IDC_DELETE);
    Bind(wxEVT_BUTTON, &CMaterialLibraryDlg::OnOK, this, wxID_OK);
    Bind(wxEVT_BUTTON, &CMaterialLibraryDlg::OnCancel, this, wxID_CANCEL);
    // Closing the window takes the same path as Cancel, so the check of the sets cannot be
    // bypassed that way.
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) {
        wxCommandEvent e;
        OnCancel(e);
    });

    RefillBox();
    int shownIndex = 0;
    // The set is looked up by its number, index + 1, and not by its place in the list. When none
    // matches, the first one is shown.
    for (size_t i = 0; i < model.m_materials.size(); ++i) {
        if (model.m_materials[i] && model.m_materials[i]->nNumber == index + 1) {
            shownIndex = int(i);
            break;
        }
    }
    ShowSet(shownIndex);
    ShiftFromTemplatePlace();
}

void CMaterialLibraryDlg::RefillBox()
{
    box->Clear();
    for (const auto& m : model.m_materials)
        box->Append(wxString::FromUTF8(m->m_name.GetText()));
}

void CMaterialLibraryDlg::ShowSet(int index)
{
    if (model.m_materials.empty())
        return;
    // An index out of range falls back to the first set, so nIndex is valid whenever the list is
    // not empty.
    if (index < 0 || index >= int(model.m_materials.size()))
        index = 0;
    nIndex = index;
    box->SetSelection(index);
    const CElementBib& m = *model.m_materials[size_t(index)];
    for (int i = 0; i < 5; ++i) {
        // The same text goes into the field and into shown, so any later difference between them
        // means an edit. ChangeValue sets it without sending a text event.
        shown[i] = Format("%.2f", m.*kValues[i]);
        edits[i]->ChangeValue(shown[i]);
    }
}

void CMaterialLibraryDlg::StoreShown()
{
    if (nIndex < 0 || nIndex >= int(model.m_materials.size()))
        return;
    CElementBib& m = *model.m_materials[size_t(nIndex)];
    for (int i = 0; i < 5; ++i) {
        const wxString text = edits[i]->GetValue();
        // A value of 2.499 appears as "2.50" and stays 2.499 unless the text changes. Remembering
        // the new text afterwards makes a second call store nothing.
        if (text != shown[i]) {
            m.*kValues[i] = FirstTokenValue(text);
            shown[i] = text;
        }
    }
}

void CMaterialLibraryDlg::OnSelect(int index)
{
    // Must come first: ShowSet moves nIndex and overwrites the fields, and the typed values would
    // be lost.
    StoreShown();
    ShowSet(index);
}

void CMaterialLibraryDlg::OnNew()
{
    auto m = std::make_unique<CElementBib>();
    // Count plus one keeps the rule that a set's number is its 1-based position, since the set is
    // appended at the end.
    m->nNumber = int(model.m_materials.size()) + 1;
    char name[64];
    std::snprintf(name, sizeof name, MeshText(IDS_MESH_MATERIAL_N).c_str(), m->nNumber);
    m->m_name = name;
    model.m_materials.push_back(std::move(m));
    box->Append(wxString::FromUTF8(name));
    // The new set has to be the shown one before OnRename, which works on nIndex. Cancelling the
    // name dialog leaves the set in the list under its default name.
    ShowSet(int(model.m_materials.size()) - 1);
    OnRename();
}

void CMaterialLibraryDlg::OnRename()
{
    if (nIndex < 0 || nIndex >= int(model.m_materials.size()))
        return;
    CElementBib& m = *model.m_materials[size_t(nIndex)];
    CMaterialNameDlg dlg(this, m.m_name.GetText());
    if (RunModal(dlg) != wxID_OK)
        return;
    m.m_name = dlg.strName;
    box->SetString(unsigned(nIndex), wxString::FromUTF8(dlg.strName));
    box->SetSelection(nIndex);
}

void CMaterialLibraryDlg::OnDelete()
{
    if (model.m_materials.empty()) {
        AppMessageBox(MeshText(MSTR_EMPTY_LIST), MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    const size_t at = size_t(nIndex);
    // The flags are brought up to date first: a set that an element still
    // points to must never go.
    model.MarkUsedMaterials();
    if (model.m_materials[at]->bUsed) {
        AppMessageBox(MeshText(MSTR_MATERIAL_IN_USE), MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    if (model.m_materials.size() == 1) {
        AppMessageBox(MeshText(MSTR_LAST_MATERIAL), MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    model.m_materials.erase(model.m_materials.begin() + long(at));
    // Every set keeps its 1-based position as its number, so that element
    // lines keep naming the right SET block.
    for (size_t i = 0; i < model.m_materials.size(); ++i)
        model.m_materials[i]->nNumber = int(i) + 1;
    if (model.nCurrentMaterial > int(model.m_materials.size()))
        model.nCurrentMaterial = int(model.m_materials.size());
    RefillBox();
    // ShowSet is called directly, not through OnSelect: the fields still hold the removed set's
    // texts, and storing them would write into the set that took its place. After removing the
    // last in the list, the first is shown.
    ShowSet(at < model.m_materials.size() ? int(at) : 0);
}

bool CMaterialLibraryDlg::ValidateAll()
{
    const std::string text = MaterialValidationText(model);
    if (text.empty())
        return true;
    AppMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
    return false;
}

void CMaterialLibraryDlg::OnOK(wxCommandEvent&)
{
    StoreShown();
    const bool valid = ValidateAll();
    // Set even when the check fails, because StoreShown may already have written to the model
    // while the dialog stays open.
    model.SetModifiedFlag(true);
    if (valid)
        Finish(wxID_OK);
}

void CMaterialLibraryDlg::OnCancel(wxCommandEvent&)
{
    // Text still pending in the fields is dropped, but values stored by earlier selection changes
    // remain in the model, so they are checked here as well.
    if (ValidateAll())
        Finish(wxID_CANCEL);
}

// ---- Element type -----------------------------------------------------------------

CElementTypeDlg::CElementTypeDlg(wxWindow* parent)
    : CMeshDialog(parent, IDD, "Selección del tipo de elemento", 230, 150)
{
    box = new wxChoice(this, IDC_TYPE, At(7, 7), ChoiceSize(120));
    for (const TypeRow& t : kTypes)
        box->Append(wxString::FromUTF8(MeshText(t.text)));
    picture = new wxStaticBitmap(this, IDC_PICTURE, wxBitmap(), At(7, 26));
    labels[0] = new wxStaticText(this, IDC_NODES, wxString(), At(140, 30), Size(85, 8));
    labels[1] = new wxStaticText(this, IDC_GAUSS, wxString(), At(140, 44), Size(85, 8));
    labels[2] = new wxStaticText(this, IDC_SIDE, wxString(), At(140, 58), Size(85, 8));
    AddOkCancel(140, 110, 140, 128);
    CMeshSettings* s = GetMeshSettings();
    box->SetSelection(s ? ElementTypeIndex(s->m_elementType) : wxNOT_FOUND);
    // SetSelection sends no choice event, so the first display has to be filled by hand.
    UpdateType();
    box->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { UpdateType(); });
    Bind(wxEVT_BUTTON, &CElementTypeDlg::OnOK, this, wxID_OK);
    ShiftFromTemplatePlace();
}

void CElementTypeDlg::UpdateType()
{
    const int sel = box->GetSelection();
    // Without a selection the row is null; the figures then show 0 and the picture is cleared with
    // an empty bitmap.
    const TypeRow* row = sel >= 0 && sel < NUM_ELEMENT_TYPES ? &kTypes[sel] : nullptr;
    const int figures[3] = {row ? row->nodes : 0, row ? row->gauss : 0, row ? row->sideNodes : 0};
    const unsigned formats[3] = {MSTR_NODES_FMT, MSTR_GAUSS_FMT, MSTR_SIDE_NODES_FMT};
    for (int i = 0; i < 3; ++i)
        labels[i]->SetLabel(wxString::Format(wxString::FromUTF8(MeshText(formats[i])), figures[i]));
    nPictureId = row ? row->picture : 0;
    wxBitmap bitmap = row && HasPicture(nPictureId) ? LoadMappedPicture(nPictureId) : wxBitmap();
    picture->SetBitmap(bitmap);
    if (bitmap.IsOk())
        picture->SetSize(bitmap.GetSize());
    picture->Refresh();
}

void CElementTypeDlg::OnOK(wxCommandEvent&)
{
    const int sel = box->GetSelection();
    CMeshSettings* s = GetMeshSettings();
    // With no settings or no selection the dialog still closes with OK, and nothing is changed.
    if (s && sel >= 0 && sel < NUM_ELEMENT_TYPES)
        s->m_elementType = ElementTypeName(sel);
    Finish(wxID_OK);
}
