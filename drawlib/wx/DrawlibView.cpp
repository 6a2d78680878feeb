#include "DrawlibView.h"

#include "drawlib_wx.h"

#include <wx/dcclient.h>

CDrawlibView::CDrawlibView(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size)
    : wxWindow(parent, id, pos, size, wxWANTS_CHARS | wxFULL_REPAINT_ON_RESIZE)
{
    // The paint handler covers every pixel: no background erase, no flicker.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &CDrawlibView::OnPaint, this);
    Bind(wxEVT_SIZE, &CDrawlibView::OnSize, this);
    Bind(wxEVT_MOTION, &CDrawlibView::OnMouse, this);
    // A pointer that jumps into the view (or out of it) need not move there:
    // crossing the edge tells where it is.
    Bind(wxEVT_ENTER_WINDOW, &CDrawlibView::OnMouse, this);
    Bind(wxEVT_LEAVE_WINDOW, &CDrawlibView::OnMouse, this);
    Bind(wxEVT_LEFT_DOWN, &CDrawlibView::OnMouse, this);
    Bind(wxEVT_LEFT_UP, &CDrawlibView::OnMouse, this);
    Bind(wxEVT_MIDDLE_DOWN, &CDrawlibView::OnMouse, this);
    Bind(wxEVT_MIDDLE_UP, &CDrawlibView::OnMouse, this);
    Bind(wxEVT_RIGHT_DOWN, &CDrawlibView::OnMouse, this);
    Bind(wxEVT_RIGHT_UP, &CDrawlibView::OnMouse, this);
    // The toolkit gives the second press of a double click as a double
    // click only: it is a press all the same (a corner picked twice).
    Bind(wxEVT_LEFT_DCLICK, &CDrawlibView::OnMouse, this);
    Bind(wxEVT_MIDDLE_DCLICK, &CDrawlibView::OnMouse, this);
    Bind(wxEVT_RIGHT_DCLICK, &CDrawlibView::OnMouse, this);
    Bind(wxEVT_CHAR, &CDrawlibView::OnChar, this);
    Bind(wxEVT_KEY_UP, &CDrawlibView::OnKeyUp, this);
    Bind(wxEVT_KILL_FOCUS, [](wxFocusEvent& event) {
        mswin_releasekeys();
        event.Skip();
    });
}

void CDrawlibView::Resized(int width, int height)
{
    mswin_resize(this, width, height);
}

void CDrawlibView::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    // Around a bitmap smaller than the window (before the size change
    // arrives), the window colour.
    dc.SetBackground(wxBrush(mswin_colortable()[16]));
    dc.Clear();
    mswin_paint(dc);
}

void CDrawlibView::OnSize(wxSizeEvent& event)
{
    wxSize s = GetClientSize();
    Resized(s.x, s.y);
    event.Skip();
}

void CDrawlibView::OnMouse(wxMouseEvent& event)
{
    mswin_mousemove(event.GetX(), event.GetY());
    wxEventType t = event.GetEventType();
    if (t == wxEVT_LEFT_DOWN || t == wxEVT_LEFT_DCLICK)
        mswin_leftdown();
    else if (t == wxEVT_LEFT_UP)
        mswin_leftup();
    else if (t == wxEVT_MIDDLE_DOWN || t == wxEVT_MIDDLE_DCLICK)
        mswin_middledown();
    else if (t == wxEVT_MIDDLE_UP)
        mswin_middleup();
    else if (t == wxEVT_RIGHT_DOWN || t == wxEVT_RIGHT_DCLICK)
        mswin_rightdown();
    else if (t == wxEVT_RIGHT_UP)
        mswin_rightup();
    if (t == wxEVT_LEFT_DOWN || t == wxEVT_LEFT_DCLICK)
        SetFocus();
    event.Skip();
}

void CDrawlibView::OnChar(wxKeyEvent& event)
{
    int c = event.GetUnicodeKey();
    if (c == WXK_NONE)
        c = event.GetKeyCode();
    if (c > 0 && c < 256)
        mswin_keydown(c);
    event.Skip();
}

void CDrawlibView::OnKeyUp(wxKeyEvent& event)
{
    mswin_keyup(event.GetKeyCode());
    event.Skip();
}
