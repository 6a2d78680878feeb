// Screenshots of open windows for a look by eye: with QD_SHOTS set to a
// folder, the window is captured there as name.png; without it nothing
// happens.
#pragma once

#include <wx/string.h>
#include <wx/utils.h>
#include <wx/window.h>

#include <cstdlib>
#include <string>

inline void SnapWindow(wxWindow& w, const char* name)
{
    const char* dir = std::getenv("QD_SHOTS");
    if (!dir)
        return;
    // Let the window be mapped and painted before the screen is read.
    w.Refresh();
    for (int k = 0; k < 15; ++k) {
        wxYield();
        wxMilliSleep(20);
    }
    // The X server's own picture of the screen (a screen DC of the toolkit
    // may return an old copy).
    const wxRect r = w.GetScreenRect();
    const wxString geometry = wxString::Format("%dx%d+%d+%d", r.width, r.height, r.x, r.y);
    const wxString path = wxString(dir) + "/" + name + ".png";
    const char* argv[] = {"import", "-window", "root", "-crop", nullptr, nullptr, nullptr};
    const std::string g = geometry.utf8_string(), f = path.utf8_string();
    argv[4] = g.c_str();
    argv[5] = f.c_str();
    // Windows stay enabled meanwhile, so that they are captured as they look.
    wxExecute(const_cast<char**>(argv), wxEXEC_SYNC | wxEXEC_NODISABLE);
}

// Shows the window in front, captures it and hides it again, so that it
// covers no window captured after it.
inline void SnapShown(wxWindow& w, const char* name)
{
    w.Show();
    w.Raise();
    SnapWindow(w, name);
    w.Hide();
}
