/*
 * Paints a button from a picture, a two-pixel bevel and up to three texts. Setup must run first:
 * it loads the normal and disabled pictures and works out ptBitmap, from which the text rectangles
 * are measured. DrawItem then calls DrawFace, which paints face, bevel, picture, texts and focus
 * mark in that order, or with bCached set DrawCached, which draws just the normal picture. The
 * placing uses the client size at the time of Setup, so call it again after a resize.
 */
#include "ImageButton.h"

#include "CrispDrawing.h"
#include "Pictures.h"

#include <wx/dc.h>
#include <wx/settings.h>

namespace {

wxColour ToColour(COLORREF c)
{
    return wxColour(static_cast<unsigned char>(GetRValue(c)), static_cast<unsigned char>(GetGValue(c)),
                    static_cast<unsigned char>(GetBValue(c)));
}

// Top and left edges in one colour, bottom and right in the other; w × h
// pixels from (x, y).
void Draw3dRect(wxDC& dc, int x, int y, int w, int h, COLORREF topLeft, COLORREF bottomRight)
{
    // With no pen, each rectangle fills exactly its own pixels. The second colour comes last and
    // owns both shared corners: for w = 10 at x = 0 the top edge covers x 0 to 8, and the right
    // edge takes column 9.
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(ToColour(topLeft)));
    dc.DrawRectangle(x, y, w - 1, 1);
    dc.DrawRectangle(x, y, 1, h - 1);
    dc.SetBrush(wxBrush(ToColour(bottomRight)));
    dc.DrawRectangle(x + w - 1, y, 1, h);
    dc.DrawRectangle(x, y + h - 1, w, 1);
}

// The colours of the disabled look, read once in the program's run.
const std::vector<CColorMapEntry>& DisabledMap()
{
    static const std::vector<CColorMapEntry> map = {
        {MakeRGB(0, 0, 0), SysColor(wxSYS_COLOUR_BTNSHADOW)},
        {MakeRGB(192, 192, 192), SysColor(wxSYS_COLOUR_BTNFACE)},
    };
    return map;
}

// The keyboard's mark: a dotted frame 3 pixels inside the face, every other
// pixel in the text colour, as a classic desktop draws a button's focus.
void DrawFocusMark(wxDC& dc, const wxRect& face, const wxColour& colour)
{
    const wxRect r = wxRect(face).Deflate(3);
    if (r.width < 2 || r.height < 2)
        return;
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(colour));
    for (int x = r.x; x <= r.GetRight(); x += 2) {
        dc.DrawRectangle(x, r.y, 1, 1);
        dc.DrawRectangle(x, r.GetBottom(), 1, 1);
    }
    // The rows above already cover the top and bottom lines, so the columns start two pixels down
    // and stop short of the bottom. A 20 × 12 face at (0, 0) gets column dots at y 5 and 7.
    for (int y = r.y + 2; y < r.GetBottom(); y += 2) {
        dc.DrawRectangle(r.x, y, 1, 1);
        dc.DrawRectangle(r.GetRight(), y, 1, 1);
    }
}

} // namespace

CImageButton::CImageButton()
    : nBitmapID(-1), nAlign(6), bShowCaption(0), bEqualMargins(1), bCached(0),
      crFace(SysColor(wxSYS_COLOUR_BTNFACE)), crShadow(SysColor(wxSYS_COLOUR_BTNSHADOW)),
      crHighlight(SysColor(wxSYS_COLOUR_BTNHIGHLIGHT)), crFrame(SysColor(wxSYS_COLOUR_WINDOWFRAME))
{
}

bool CImageButton::Setup(int, wxWindow*)
{
    if (nBitmapID == -1)
        return false;
    bmNormal = LoadMappedPicture(nBitmapID);
    bmDisabled = LoadMappedPicture(nBitmapID, &DisabledMap());
    // A picture that did not load counts as 0 × 0; placing still goes on and the result is true.
    szBitmap = bmNormal.IsOk() ? bmNormal.GetSize() : wxSize(0, 0);
    szButton = GetHandle() ? GetClientSize() : szBitmap;

    const int W = szButton.x, H = szButton.y, w = szBitmap.x, h = szBitmap.y;
    int x, y;
    if (nAlign == 0) {
        y = (H - h) / 2;
        // With H = 30 and h = 20, y is 5 and so is the left margin; with h = 28, y is 1 and the
        // margin stays at 2.
        x = bEqualMargins && y > 2 ? y : 2;
    } else if (nAlign == 2) {
        y = (H - h) / 2;
        // For W = 100, w = 20 and y = 5, x is 75, which leaves 5 pixels on the right; without
        // equal margins it is 77, which leaves 3.
        x = bEqualMargins ? W - std::max(y, 3) - w : W - w - 3;
    } else {
        x = (W - w) / 2;
        y = (H - h) / 2;
    }
    ptBitmap = wxPoint(x, y);
    return true;
}

void CImageButton::DrawItem(wxDC& dc, const wxRect& rect, unsigned state)
{
    if (bCached)
        DrawCached(dc, rect, state);
    else
        DrawFace(dc, rect, state);
}

wxRect CImageButton::GetCaptionRect(const wxRect& r, bool pressed) const
{
    // A wxRect built from two points includes both corners. The caption starts in the first column
    // after a left picture or ends two columns before a right one: a picture at x 75 gives a last
    // column of 73.
    wxRect c;
    if (nAlign == 0)
        c = wxRect(wxPoint(ptBitmap.x + szBitmap.x, r.y), wxPoint(r.GetRight() - 1, r.GetBottom()));
    else
        c = wxRect(wxPoint(r.x, r.y), wxPoint(ptBitmap.x - 2, r.GetBottom()));
    if (pressed)
        c.Offset(1, 1);
    return c;
}

wxRect CImageButton::GetSuperscriptRect(const wxRect& r, bool pressed) const
{
    wxRect s(wxPoint(ptBitmap.x + szBitmap.x, ptBitmap.y), wxPoint(r.GetRight(), r.GetBottom()));
    s.Offset(0, -5);
    if (pressed)
        s.Offset(1, 1);
    return s;
}

wxRect CImageButton::GetSubscriptRect(const wxRect& r, bool pressed) const
{
    // The bottom corner is the picture's last row, then moved down by 5: a picture at y 5 and 20
    // pixels high ends on row 24, and the text rests on row 29.
    wxRect s(wxPoint(ptBitmap.x + szBitmap.x, r.y), wxPoint(r.GetRight(), ptBitmap.y + szBitmap.y - 1));
    s.Offset(0, 5);
    if (pressed)
        s.Offset(1, 1);
    return s;
}

void CImageButton::DrawFace(wxDC& dc, const wxRect& r, unsigned state)
{
    const bool disabled = IsDisabledState(state);
    const bool pressed = IsPressedState(state);
    const wxPen oldPen = dc.GetPen();
    const wxBrush oldBrush = dc.GetBrush();
    const wxColour oldText = dc.GetTextForeground();
    const int oldMode = dc.GetBackgroundMode();
    CCrispDrawing crisp(dc);

    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(ToColour(crFace)));
    dc.DrawRectangle(r);
    if (pressed) {
        Draw3dRect(dc, r.x, r.y, r.width, r.height, crFrame, crHighlight);
        Draw3dRect(dc, r.x + 1, r.y + 1, r.width - 2, r.height - 2, crShadow, crFace);
    } else {
        Draw3dRect(dc, r.x, r.y, r.width, r.height, crHighlight, crFrame);
        Draw3dRect(dc, r.x + 1, r.y + 1, r.width - 2, r.height - 2, crFace, crShadow);
    }

    if (nBitmapID != -1 && bmNormal.IsOk()) {
        // Clipping is set only when the picture is larger than the space inside the bevel: at a
        // width of 24, a picture 22 wide is drawn unclipped and one 23 wide is cut to keep it off
        // the rims.
        bool clip = r.width - 2 < szBitmap.x || r.height - 2 < szBitmap.y;
        if (clip)
            dc.SetClippingRegion(wxRect(r).Deflate(2));
        if (disabled)
            dc.DrawBitmap(bmDisabled, ptBitmap, false);
        else
            dc.DrawBitmap(bmNormal, ptBitmap + (pressed ? wxPoint(1, 1) : wxPoint(0, 0)), false);
        if (clip)
            dc.DestroyClippingRegion();
    }

    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    dc.SetTextForeground(disabled ? ToColour(crShadow) : wxSystemSettings::GetColour(wxSYS_COLOUR_BTNTEXT));
    dc.SetFont(GetFont());
    if (bShowCaption && (nAlign == 0 || nAlign == 2))
        dc.DrawLabel(GetLabel(), GetCaptionRect(r, pressed), wxALIGN_CENTER);
    if (!strSuperscript.IsEmpty())
        dc.DrawLabel(wxString::FromUTF8(strSuperscript.GetText()), GetSuperscriptRect(r, pressed),
                     wxALIGN_LEFT | wxALIGN_TOP);
    if (!strSubscript.IsEmpty())
        dc.DrawLabel(wxString::FromUTF8(strSubscript.GetText()), GetSubscriptRect(r, pressed),
                     wxALIGN_LEFT | wxALIGN_BOTTOM);
    if (!disabled && (state & ODS_FOCUS))
        DrawFocusMark(dc, r, wxSystemSettings::GetColour(wxSYS_COLOUR_BTNTEXT));

    dc.SetPen(oldPen.IsOk() ? oldPen : wxNullPen);
    dc.SetBrush(oldBrush.IsOk() ? oldBrush : wxNullBrush);
    dc.SetTextForeground(oldText);
    dc.SetBackgroundMode(oldMode);
}

void CImageButton::DrawCached(wxDC& dc, const wxRect&, unsigned)
{
    if (bmNormal.IsOk())
        dc.DrawBitmap(bmNormal, 0, 0, false);
}

wxSize CImageButton::DoGetBestClientSize() const
{
    // Adds 8 pixels each way, so a 16 × 16 picture asks for 24 × 24, the same size as when none is
    // loaded.
    wxSize s = bmNormal.IsOk() ? bmNormal.GetSize() + wxSize(8, 8) : wxSize(24, 24);
    return s;
}
