// Screenshots of windows for a look by eye: with QD_SHOTS naming a folder,
// SnapWindow lets the window be mapped and painted, then saves the X
// server's picture of its screen rectangle there as name.png. Without
// QD_SHOTS it does nothing.
#pragma once

#include <wx/app.h>
#include <wx/utils.h>
#include <wx/window.h>

#include <cstdlib>
#include <string>

inline void SnapWindow(wxWindow& w, const char* name)
{
    const char* dir = std::getenv("QD_SHOTS");
    if (!dir)
        return;
    w.Refresh();
    for (int k = 0; k < 15; ++k) {
        wxYield();
        wxMilliSleep(20);
    }
    // The X server's own picture of the screen (a screen DC of the toolkit
    // may return an old copy).
    const wxRect r = w.GetScreenRect();
    const std::string geometry = wxString::Format("%dx%d+%d+%d", r.width, r.height, r.x, r.y).utf8_string();
    const std::string path = std::string(dir) + "/" + name + ".png";
    const char* argv[] = {"import", "-window", "root", "-crop", geometry.c_str(), path.c_str(), nullptr};
    wxExecute(const_cast<char**>(argv), wxEXEC_SYNC);
}
