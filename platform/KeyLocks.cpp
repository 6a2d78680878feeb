/*
 * Reads the lock keys' states and shows them at the right end of a status bar.
 * KeepCoordinatePaneWidths lays the bar out through SetLockPaneWidths, at once and on each size
 * event; ReadKeyLocks takes a snapshot that ShowKeyLocks turns into pane texts. Widths and texts
 * both follow the order of kKeyLockTexts.
 */
#include "KeyLocks.h"

#include <wx/dcclient.h>
#include <wx/settings.h>
#include <wx/statusbr.h>
#include <wx/utils.h>

#include <X11/XKBlib.h>

#include <algorithm>

CKeyLocks ReadKeyLocks()
{
    CKeyLocks locks;
    locks.caps = wxGetKeyState(WXK_CAPITAL);
    locks.num = wxGetKeyState(WXK_NUMLOCK);
    const wxDisplayInfo info = wxGetDisplayInfo();
    if (info.type != wxDisplayX11 || !info.dpy)
        return locks;
    Display* display = static_cast<Display*>(info.dpy);
    // True looks the atom up without creating it; None leaves scroll off.
    const Atom name = XInternAtom(display, "Scroll Lock", True);
    Bool on = False;
    if (name != None && XkbGetNamedIndicator(display, name, nullptr, &on, nullptr, nullptr))
        locks.scroll = on != False;
    return locks;
}

const char* const kKeyLockTexts[3] = {"MAY", "NUM", "SCRL"};

void SetLockPaneWidths(wxStatusBar* bar, std::vector<int> leading)
{
    wxClientDC dc(bar);
    dc.SetFont(bar->GetFont());
    // 12 px: the field's text margins and borders, with some air.
    for (const char* text : kKeyLockTexts)
        leading.push_back(dc.GetTextExtent(wxString::FromUTF8(text)).GetWidth() + 12);
    // The grip is a square as high as the bar.
    if (bar->HasFlag(wxSTB_SIZEGRIP))
        leading.back() += bar->GetSize().GetHeight();
    bar->SetStatusWidths(static_cast<int>(leading.size()), leading.data());
}

void KeepCoordinatePaneWidths(wxStatusBar* bar)
{
    const auto place = [bar] {
        // The floor of 60 also keeps clamp's upper bound from falling below its lower one. On a
        // 1920 px screen the cap is 240: a 1200 px bar gives panes of 200, an 1800 px bar 240.
        const int eighth = std::max(60, wxSystemSettings::GetMetric(wxSYS_SCREEN_X) / 8);
        const int pane = std::clamp(bar->GetSize().GetWidth() / 6, 60, eighth);
        SetLockPaneWidths(bar, {-1, pane, pane});
    };
    place();
    bar->Bind(wxEVT_SIZE, [place](wxSizeEvent& e) {
        e.Skip();
        place();
    });
}

void ShowKeyLocks(wxStatusBar* bar, const CKeyLocks& locks)
{
    const bool on[3] = {locks.caps, locks.num, locks.scroll};
    // Negative when the bar has fewer than three panes; the loop then writes nothing.
    const int first = bar->GetFieldsCount() - 3;
    for (int i = 0; i < 3 && first + i >= 0; ++i) {
        const wxString text = on[i] ? wxString::FromUTF8(kKeyLockTexts[i]) : wxString();
        if (bar->GetStatusText(first + i) != text)
            bar->SetStatusText(text, first + i);
    }
}
