// The button bar (dialog bar 125, window ID_VIEW_BUTTONBAR): the 16 buttons on which the
// drawing application's button menus show their labels. A press is the view's
// command ID_BAR_FIRST + index.
#pragma once

#include <wx/panel.h>

#include <string>

class wxButton;

class CButtonBar : public wxPanel {
public:
    explicit CButtonBar(wxWindow* parent);
    // Button index (0-based) shown with the text, or hidden; indices beyond
    // the bar are ignored.
    void ShowButton(int index, const std::string& text);
    void HideButton(int index);
    wxButton* GetButton(int index) const;

    static constexpr int BUTTONS = 16;

private:
    wxButton* buttons[BUTTONS] = {};
};
