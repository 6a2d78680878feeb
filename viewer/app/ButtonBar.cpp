#include "ButtonBar.h"

#include "ViewCommands.h"

#include <wx/button.h>
#include <wx/sizer.h>

CButtonBar::CButtonBar(wxWindow* parent) : wxPanel(parent, ID_VIEW_BUTTONBAR)
{
    SetName(wxString::FromUTF8("Barra de botones"));
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    for (int i = 0; i < BUTTONS; ++i) {
        buttons[i] = new wxButton(this, ID_BAR_FIRST + i, wxString(), wxDefaultPosition,
                                  wxSize(150, -1));
        // A press leaves the keys with the view, where Esc ends a menu.
        buttons[i]->SetCanFocus(false);
        buttons[i]->Hide();
        sizer->Add(buttons[i], 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 2);
    }
    SetSizer(sizer);
    // The bar keeps its width while a menu shows few buttons or none.
    SetMinSize(wxSize(154, -1));
}

void CButtonBar::ShowButton(int index, const std::string& text)
{
    wxButton* button = GetButton(index);
    if (!button)
        return;
    const wxString label = wxString::FromUTF8(text);
    if (button->GetLabel() != label)
        button->SetLabel(label);
    if (!button->IsShown()) {
        button->Show();
        Layout();
    }
}

void CButtonBar::HideButton(int index)
{
    wxButton* button = GetButton(index);
    if (button && button->IsShown()) {
        button->Hide();
        Layout();
    }
}

wxButton* CButtonBar::GetButton(int index) const
{
    return index >= 0 && index < BUTTONS ? buttons[index] : nullptr;
}
