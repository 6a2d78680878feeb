// What the program's help window says while it is on the screen.
#pragma once

#include "HelpViewer.h"

#include <wx/frame.h>
#include <wx/textctrl.h>

#include <string>

// The help window's text, or empty while no help window is on the screen.
inline std::string HelpShown()
{
    wxFrame* viewer = GetHelpViewer();
    if (!viewer || !viewer->IsShownOnScreen())
        return std::string();
    for (wxWindow* panel : viewer->GetChildren())
        for (wxWindow* w : panel->GetChildren())
            if (auto* text = dynamic_cast<wxTextCtrl*>(w))
                return text->GetValue().utf8_string();
    return std::string();
}
