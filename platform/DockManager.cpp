#include "DockManager.h"

#include <wx/window.h>
#include <wx/wupdlock.h>

CDockManager::CDockManager()
{
    // Bound handlers run before the manager's own table, whose size handler
    // would paint at once.
    Bind(wxEVT_SIZE, &CDockManager::OnManagedWindowSize, this);
}

void CDockManager::OnManagedWindowSize(wxSizeEvent& event)
{
    wxWindow* window = GetManagedWindow();
    // A docked tool bar updates its window as it takes its size, which
    // would paint every pane invalidated so far at its old size.
    wxWindowUpdateLocker deferred(window);
    if (window) {
        DoFrameLayout();
        window->Refresh();
    }
    // The window's own size handlers still run, as after the manager's; the
    // event counts as handled here so that the manager's handler does not.
    if (wxEvtHandler* next = GetNextHandler())
        next->ProcessEventLocally(event);
    event.Skip(false);
}
