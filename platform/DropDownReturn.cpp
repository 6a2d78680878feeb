#include "DropDownReturn.h"

#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/dialog.h>

namespace {

// The button that Return presses in dialog: its default item, else the
// button of its affirmative id; null when it has neither.
wxWindow* DefaultButton(wxDialog& dialog)
{
    if (wxWindow* item = dialog.GetDefaultItem())
        return item;
    return dialog.GetAffirmativeId() == wxID_NONE ? nullptr : dialog.FindWindow(dialog.GetAffirmativeId());
}

void OnListKey(wxKeyEvent& event)
{
    const int key = event.GetKeyCode();
    // dynamic_cast, not the toolkit's checked cast: that one casts
    // statically first, which is undefined for an object of another class.
    auto* list = dynamic_cast<wxWindow*>(event.GetEventObject());
    auto* dialog = list ? dynamic_cast<wxDialog*>(wxGetTopLevelParent(list)) : nullptr;
    // An editable box that asked for Return keeps it for itself.
    auto* editable = dynamic_cast<wxComboBox*>(list);
    wxWindow* button = dialog ? DefaultButton(*dialog) : nullptr;
    if ((key != WXK_RETURN && key != WXK_NUMPAD_ENTER) || event.HasModifiers() || !button ||
        (editable && editable->HasFlag(wxTE_PROCESS_ENTER))) {
        event.Skip();
        return;
    }
    if (!button->IsEnabled() || !button->IsShown())
        return;
    wxCommandEvent click(wxEVT_BUTTON, button->GetId());
    click.SetEventObject(button);
    button->ProcessWindowEvent(click);
}

void BindLists(wxWindow& parent)
{
    for (wxWindow* child : parent.GetChildren()) {
        if (dynamic_cast<wxChoice*>(child)) {
            child->Unbind(wxEVT_KEY_DOWN, &OnListKey);
            child->Bind(wxEVT_KEY_DOWN, &OnListKey);
        }
        BindLists(*child);
    }
}

} // namespace

void ReturnInDropDownsPressesDefault(wxDialog& dialog)
{
    BindLists(dialog);
}
