/*
 * Builds a modal-style dialog whose controls are the only store of the choice: the constructor
 * fills them from the given font and colour, and the two getters read them back. A change in a
 * control runs UpdateSample, which goes through those same getters, so the sample shows what a
 * caller would receive. The starting face name is the one value kept beside the controls.
 */
#include "FontChooserDlg.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/clrpicker.h>
#include <wx/fontenum.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>

namespace {

wxStaticText* Label(wxWindow* parent, const char* text)
{
    return new wxStaticText(parent, wxID_ANY, wxString::FromUTF8(text));
}

} // namespace

CFontChooserDlg::CFontChooserDlg(wxWindow* parent, const wxFont& font, const wxColour& colour)
    : wxDialog(parent, wxID_ANY, wxString::FromUTF8("Fuente"))
{
    // An invalid font would give no usable face, weight or size, so the toolkit's normal font
    // stands in.
    const wxFont start = font.IsOk() ? font : *wxNORMAL_FONT;
    strFace = start.GetFaceName();

    wxArrayString faces = wxFontEnumerator::GetFacenames();
    faces.Sort();
    listFaces = new wxListBox(this, wxID_ANY, wxDefaultPosition, FromDIP(wxSize(200, 180)), faces);
    const int face = listFaces->FindString(strFace);
    if (face != wxNOT_FOUND) {
        listFaces->SetSelection(face);
        listFaces->EnsureVisible(face);
    }

    const wxString styles[] = {"Normal", "Cursiva", "Negrita", "Negrita cursiva"};
    choiceStyle = new wxChoice(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, 4, styles);
    // Four entries cannot hold every weight or slant: anything heavier than bold comes back as
    // plain bold, a weight below bold as normal, and a slanted font as italic.
    const bool bold = start.GetWeight() >= wxFONTWEIGHT_BOLD;
    const bool italic = start.GetStyle() != wxFONTSTYLE_NORMAL;
    // The index adds 2 for bold and 1 for italic, so bold italic selects 3, "Negrita cursiva".
    // GetChosenFont undoes this sum, so the order of styles must stay in step with both.
    choiceStyle->SetSelection((bold ? 2 : 0) + (italic ? 1 : 0));
    // A font without a positive point size starts at 10.
    const int points = start.GetPointSize() > 0 ? start.GetPointSize() : 10;
    spinSize = new wxSpinCtrl(this, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, wxSP_ARROW_KEYS, 4, 96,
                              points);
    checkStrike = new wxCheckBox(this, wxID_ANY, wxString::FromUTF8("Tachado"));
    checkStrike->SetValue(start.GetStrikethrough());
    checkUnderline = new wxCheckBox(this, wxID_ANY, wxString::FromUTF8("Subrayado"));
    checkUnderline->SetValue(start.GetUnderlined());
    pickColour = new wxColourPickerCtrl(this, wxID_ANY, colour.IsOk() ? colour : *wxBLACK);
    // Without wxST_NO_AUTORESIZE the label would resize itself as its font changes; a 96-point
    // sample is cut off instead.
    textSample = new wxStaticText(this, wxID_ANY, "AaBbYyZz 123", wxDefaultPosition, FromDIP(wxSize(220, 50)),
                                  wxALIGN_CENTRE_HORIZONTAL | wxST_NO_AUTORESIZE | wxBORDER_SUNKEN);

    auto* right = new wxBoxSizer(wxVERTICAL);
    right->Add(Label(this, "Estilo:"));
    right->Add(choiceStyle, 0, wxEXPAND | wxBOTTOM, 6);
    right->Add(Label(this, "Tamaño:"));
    right->Add(spinSize, 0, wxEXPAND | wxBOTTOM, 6);
    auto* effects = new wxStaticBoxSizer(wxVERTICAL, this, wxString::FromUTF8("Efectos"));
    effects->Add(checkStrike, 0, wxALL, 2);
    effects->Add(checkUnderline, 0, wxALL, 2);
    effects->Add(Label(this, "Color:"), 0, wxLEFT | wxTOP, 2);
    effects->Add(pickColour, 0, wxALL, 2);
    right->Add(effects, 0, wxEXPAND);

    auto* left = new wxBoxSizer(wxVERTICAL);
    left->Add(Label(this, "Fuente:"));
    left->Add(listFaces, 1, wxEXPAND);

    auto* top = new wxBoxSizer(wxHORIZONTAL);
    top->Add(left, 1, wxEXPAND | wxRIGHT, 10);
    top->Add(right, 0, wxEXPAND);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->AddStretchSpacer();
    buttons->Add(new wxButton(this, wxID_OK, wxString::FromUTF8("Aceptar")), 0, wxRIGHT, 6);
    buttons->Add(new wxButton(this, wxID_CANCEL, wxString::FromUTF8("Cancelar")));

    auto* all = new wxBoxSizer(wxVERTICAL);
    all->Add(top, 1, wxEXPAND | wxALL, 10);
    all->Add(Label(this, "Muestra:"), 0, wxLEFT | wxRIGHT, 10);
    all->Add(textSample, 0, wxEXPAND | wxLEFT | wxRIGHT, 10);
    all->Add(buttons, 0, wxEXPAND | wxALL, 10);
    SetSizerAndFit(all);
    SetEscapeId(wxID_CANCEL);
    // When the dialog has no default item, DefaultButton in DropDownReturn.cpp finds "Aceptar" by
    // this id.
    SetAffirmativeId(wxID_OK);

    auto update = [this](wxEvent& e) {
        UpdateSample();
        // Skipped so that other handlers of the same change still run.
        e.Skip();
    };
    listFaces->Bind(wxEVT_LISTBOX, update);
    choiceStyle->Bind(wxEVT_CHOICE, update);
    spinSize->Bind(wxEVT_SPINCTRL, update);
    checkStrike->Bind(wxEVT_CHECKBOX, update);
    checkUnderline->Bind(wxEVT_CHECKBOX, update);
    pickColour->Bind(wxEVT_COLOURPICKER_CHANGED, update);
    // Setting values from code does not run the handlers above for every control, so the first
    // sample is drawn here, once all the controls exist.
    UpdateSample();
}

wxFont CFontChooserDlg::GetChosenFont() const
{
    const int style = choiceStyle->GetSelection();
    const int face = listFaces->GetSelection();
    wxFontInfo info(spinSize->GetValue());
    // Index 3 passes both style tests, 2 only bold, 1 only italic.
    info.FaceName(face != wxNOT_FOUND ? listFaces->GetString(face) : strFace)
        .Bold(style >= 2)
        .Italic(style == 1 || style == 3)
        .Underlined(checkUnderline->GetValue())
        .Strikethrough(checkStrike->GetValue());
    return wxFont(info);
}

wxColour CFontChooserDlg::GetColour() const
{
    return pickColour->GetColour();
}

void CFontChooserDlg::UpdateSample()
{
    textSample->SetFont(GetChosenFont());
    textSample->SetForegroundColour(GetColour());
    textSample->Refresh();
}
