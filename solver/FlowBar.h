// CFlowBar: the dockable tool bar "Flujo de cálculo" of the main frame:
// "Anterior", "Teoría", "Siguiente", the list of the seven steps (ID_FLOW_COMBO,
// 250 pixels wide) and "Diagrama". Docked on the left or the right side it
// stands vertically without the list and the separator after it; docked at
// the top or the bottom, or floating, it lies horizontally with the list.
// Its commands and the list's selection go to the document.
#pragma once

#include <wx/aui/auibar.h>

class wxChoice;

class CFlowBar : public wxAuiToolBar {
public:
    // Modes of CalcDynamicLayout, bits.
    enum {
        LM_STRETCH = 0x01,   // as long as the dock (unused: the bar keeps its length)
        LM_HORZ = 0x02,      // a horizontal arrangement is asked for
        LM_MRUWIDTH = 0x04,  // floating at its last width
        LM_HORZDOCK = 0x08,  // docked at the top or the bottom
        LM_VERTDOCK = 0x10,  // docked on the left or the right
        LM_LENGTHY = 0x20,   // length is a height
        LM_COMMIT = 0x40,    // the arrangement asked for becomes the bar's
    };
    enum { LIST_WIDTH = 250, LIST_DROP_HEIGHT = 150 };

    CFlowBar() = default;
    // Creates the bar on parent with its buttons and the list, horizontal and
    // with the list shown; false when a window cannot be created.
    bool Create(wxWindow* parent);

    // Puts the seven step texts into the list.
    void FillStepCombo();
    // The horizontal arrangement, with the list; returns 1.
    int ShowCombo();
    // The vertical arrangement, without the list and its separator; returns 1.
    int HideCombo();
    // The bar's size in pixels for mode; with LM_COMMIT the arrangement is
    // kept: vertical when docked vertically, horizontal otherwise. Without it
    // the bar only measures the arrangement asked for and stays as it was.
    // length (the dock's length) is not used.
    wxSize CalcDynamicLayout(int length, int mode);

    wxChoice* wndStepCombo = nullptr;  // the step list; owned by the bar
    int bComboHidden = 0;              // 1 while arranged without the list

private:
    void Rebuild();

    wxSize szLayout;  // the size of the present arrangement, pixels
};
