// CEditBar: the dockable tool bar "Barra de edición": the material box and
// the element-type box (each 150 pixels wide) beside the buttons of the
// editing modes. Docked on the left or right it lays itself out vertically
// and hides both boxes and the separator after them.
#pragma once

#include <wx/aui/auibar.h>

class wxChoice;

class CEditBar : public wxAuiToolBar {
public:
    explicit CEditBar(wxWindow* parent);

    // Rebuilds the bar for the layout; nothing when it is in it already.
    void SetVerticalLayout(bool vertical);
    bool IsVerticalLayout() const { return bVertical != 0; }
    // Widens one of the boxes to its longest entry (never below 150
    // pixels); true when the bar was laid out again.
    bool FitBox(wxChoice* box);

    wxChoice* boxMaterial;
    wxChoice* boxType;

private:
    void Rebuild();
    int bVertical = -1;
};
