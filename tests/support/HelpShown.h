// What the program's help window says while it is on the screen.
#pragma once

#include "HelpViewer.h"
#include "ModalScript.h"

#include <wx/dialog.h>
#include <wx/frame.h>
#include <wx/textctrl.h>

#include <X11/keysym.h>

#include <string>
#include <vector>

// The text of the first text control under window, or empty.
inline std::string HelpTextUnder(wxWindow* window)
{
    for (wxWindow* w : window->GetChildren()) {
        if (auto* text = dynamic_cast<wxTextCtrl*>(w))
            return text->GetValue().utf8_string();
        if (std::string found = HelpTextUnder(w); !found.empty())
            return found;
    }
    return std::string();
}

// The help window's text (the main window's help, or the help of a modal
// dialog), or empty while no help window is on the screen.
inline std::string HelpShown()
{
    wxWindow* help = GetDialogHelp();
    if (!help)
        help = GetHelpViewer();
    if (!help || !help->IsShownOnScreen())
        return std::string();
    return HelpTextUnder(help);
}

// The steps after Shift+F1 of a click on a drop-down list (a wxChoice): the
// click, then either the list open (what the mode must not leave) or the
// help window, whose text goes to help; an open list is closed by Escape
// and the help window closed, so that the script ends either way.
inline std::vector<CModalScript::Step> ContextHelpClickOnAList(wxWindow* list, bool& listOpened, std::string& help)
{
    return {
        {"a click on the drop-down", [list] {
             const wxRect r = list->GetScreenRect();
             ClickPointer(wxPoint(r.x + r.width / 2, r.y + r.height / 2));
             return true;
         }},
        {"its list open or a help window", [list, &listOpened, &help] {
             listOpened = listOpened || ListOpen(list);
             help = HelpShown();
             return listOpened || !help.empty();
         }},
        {"the list closed by Escape, the help window closed", [list, escaped = false]() mutable {
             if (ListOpen(list)) {
                 if (!escaped)
                     SendKey(XK_Escape);
                 escaped = true;
                 return false;
             }
             CloseHelpViewer();
             return true;
         }},
    };
}
