// The docking manager of a main window whose panes are slow to draw (a mesh
// of many thousand elements). The toolkit's own manager paints the whole
// window at once when the window takes a new size, before GTK has given the
// panes their new sizes: every pane is drawn at its old size and then again
// at its new one. This one lays the panes out and leaves the painting to the
// event loop, where each pane is drawn once, at its final size.
#pragma once

#include <wx/aui/framemanager.h>

class CDockManager : public wxAuiManager {
public:
    CDockManager();

private:
    void OnManagedWindowSize(wxSizeEvent& event);
};
