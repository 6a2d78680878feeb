/*
 * Turns mouse, key and focus events into the pressed and focus state of a button and into
 * wxEVT_BUTTON. A left press starts tracking with the mouse captured, motion updates bPressed, and
 * the release ends tracking and clicks only if it falls inside. Changes of state call Refresh, and
 * the later paint event passes the state at that moment to the subclass's DrawItem.
 */
#include "OwnerDrawButton.h"

#include <wx/dcbuffer.h>

bool COwnerDrawButton::Create(wxWindow* parent, wxWindowID id, const wxString& label,
                              const wxPoint& pos, const wxSize& size)
{
    // wxAutoBufferedPaintDC in OnPaint requires this style, which also keeps the system from
    // erasing the background first.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    if (!wxControl::Create(parent, id, pos, size, wxBORDER_NONE | wxWANTS_CHARS))
        return false;
    SetLabel(label);
    Bind(wxEVT_PAINT, &COwnerDrawButton::OnPaint, this);
    Bind(wxEVT_LEFT_DOWN, &COwnerDrawButton::OnLeftDown, this);
    // The second press of a fast pair arrives as a double click, not as a left down; without this
    // binding it would be lost.
    Bind(wxEVT_LEFT_DCLICK, &COwnerDrawButton::OnLeftDown, this);
    Bind(wxEVT_LEFT_UP, &COwnerDrawButton::OnLeftUp, this);
    Bind(wxEVT_MOTION, &COwnerDrawButton::OnMotion, this);
    Bind(wxEVT_MOUSE_CAPTURE_LOST, &COwnerDrawButton::OnCaptureLost, this);
    Bind(wxEVT_KEY_DOWN, &COwnerDrawButton::OnKey, this);
    Bind(wxEVT_SET_FOCUS, [this](wxFocusEvent& e) { Refresh(); e.Skip(); });
    Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& e) { Refresh(); e.Skip(); });
    return true;
}

unsigned COwnerDrawButton::GetItemState() const
{
    // Disabled excludes the other bits, so a disabled button shows neither pressed nor focused.
    // Otherwise they combine: pressed with focus is 0x0011.
    if (!IsEnabled())
        return ODS_DISABLED;
    unsigned s = 0;
    if (bPressed)
        s |= ODS_SELECTED;
    if (HasFocus())
        s |= ODS_FOCUS;
    return s;
}

void COwnerDrawButton::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    EraseBackground(dc);
    DrawItem(dc, GetClientRect(), GetItemState());
}

void COwnerDrawButton::OnLeftDown(wxMouseEvent&)
{
    if (!IsEnabled())
        return;
    SetFocus();
    // The capture brings motion and release here even when the pointer has left the button.
    if (!HasCapture())
        CaptureMouse();
    bTracking = bPressed = true;
    Refresh();
}

void COwnerDrawButton::OnLeftUp(wxMouseEvent& e)
{
    if (!bTracking)
        return;
    bTracking = false;
    if (HasCapture())
        ReleaseMouse();
    bool inside = GetClientRect().Contains(e.GetPosition());
    bPressed = false;
    Refresh();
    // The click comes last, so the handler finds tracking, capture and pressed state already
    // ended.
    if (inside)
        Click();
}

void COwnerDrawButton::OnMotion(wxMouseEvent& e)
{
    if (!bTracking)
        return;
    bool inside = GetClientRect().Contains(e.GetPosition());
    // Repaints only when the pointer crosses the edge, not on each motion.
    if (inside != bPressed) {
        bPressed = inside;
        Refresh();
    }
}

// The system has already taken the capture away, so there is nothing to release, and the press is
// dropped without a click.
void COwnerDrawButton::OnCaptureLost(wxMouseCaptureLostEvent&)
{
    bTracking = bPressed = false;
    Refresh();
}

void COwnerDrawButton::OnKey(wxKeyEvent& e)
{
    if (e.GetKeyCode() == WXK_SPACE || e.GetKeyCode() == WXK_RETURN)
        Click();
    else
        e.Skip();
}

void COwnerDrawButton::Click()
{
    wxCommandEvent event(wxEVT_BUTTON, GetId());
    event.SetEventObject(this);
    ProcessWindowEvent(event);
}
