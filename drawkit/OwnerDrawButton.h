// COwnerDrawButton: a push button whose face its subclass draws. It behaves
// as a button (mouse, space key, focus) and sends wxEVT_BUTTON with its id;
// the face is drawn by DrawItem with the item state bits below.
#pragma once

#include <wx/control.h>

class wxDC;

// Item state bits passed to DrawItem.
enum : unsigned {
    ODS_SELECTED = 0x0001, // pressed
    ODS_GRAYED = 0x0002,
    ODS_DISABLED = 0x0004,
    ODS_CHECKED = 0x0008,
    ODS_FOCUS = 0x0010,
};

class COwnerDrawButton : public wxControl {
public:
    COwnerDrawButton() = default;
    bool Create(wxWindow* parent, wxWindowID id, const wxString& label = wxString(),
                const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize);

    // Draws the face into dc; rect is the client rectangle.
    virtual void DrawItem(wxDC& dc, const wxRect& rect, unsigned state) = 0;
    // Paints what lies under the face; nothing by default.
    virtual void EraseBackground(wxDC&) {}

    // The state the face shows now.
    unsigned GetItemState() const;
    bool AcceptsFocus() const override { return IsEnabled(); }

private:
    void OnPaint(wxPaintEvent&);
    void OnLeftDown(wxMouseEvent&);
    void OnLeftUp(wxMouseEvent&);
    void OnMotion(wxMouseEvent&);
    void OnCaptureLost(wxMouseCaptureLostEvent&);
    void OnKey(wxKeyEvent&);
    void Click();

    bool bPressed = false;
    bool bTracking = false;
};
