// The docking manager of a main window whose panes are slow to draw (a mesh
// of many thousand elements). The toolkit's own manager paints the whole
// window at once when the window takes a new size, before GTK has given the
// panes their new sizes: every pane is drawn at its old size and then again
// at its new one. This one lays the panes out and leaves the painting to the
// event loop, where each pane is drawn once, at its final size.
//
// A floating pane's window is a tool window owned by the main window, which
// a window manager keeps above the main window however often that window is
// clicked or activated again. It knows the owner only when the owner was
// mapped first: a pane that floats while the main window is being built (a
// saved layout) shows once the main window shows.
#pragma once

#include <wx/aui/framemanager.h>

class CDockManager : public wxAuiManager {
public:
    CDockManager();

protected:
    wxAuiFloatingFrame* CreateFloatingFrame(wxWindow* parent, const wxAuiPaneInfo& pane) override;

private:
    void OnManagedWindowSize(wxSizeEvent& event);
    void OnManagedWindowShow(wxShowEvent& event);
};
