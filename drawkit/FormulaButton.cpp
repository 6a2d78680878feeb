/*
 * Draws a formula picture with number texts over it. DrawItem paints from back to front: frame,
 * second frame, picture, labels. DrawFrame reports through offset how far a pressed look moves the
 * picture, while the labels keep their places, which are fractions of the client size. Frames,
 * centring and labels all measure with ClientSize; the item rectangle only sets the size of a
 * stretched picture.
 */
#include "FormulaButton.h"

#include "CrispDrawing.h"
#include "Pictures.h"

#include <wx/dc.h>
#include <wx/settings.h>

void CFormulaButton::AddLabel(const CNumString& text, double u, double v)
{
    // The match is exact on both doubles, so pass the same constants when updating a number: a
    // label stored at 0.3 is not found with 0.1 + 0.2, and a second text would be drawn over the
    // first.
    for (auto& label : arrLabels) {
        if (label->u == u && label->v == v) {
            label->strText = text;
            return;
        }
    }
    arrLabels.push_back(std::make_unique<CFormulaLabel>(text, u, v));
}

void CFormulaButton::RemoveAllLabels()
{
    arrLabels.clear();
}

wxSize CFormulaButton::ClientSize(wxDC&) const
{
    return GetHandle() ? GetClientSize() : GetSize();
}

void CFormulaButton::EraseBackground(wxDC& dc)
{
    wxSize s = ClientSize(dc);
    const wxPen oldPen = dc.GetPen();
    const wxBrush oldBrush = dc.GetBrush();
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE)));
    dc.DrawRectangle(0, 0, s.x, s.y);
    dc.SetPen(oldPen.IsOk() ? oldPen : wxNullPen);
    dc.SetBrush(oldBrush.IsOk() ? oldBrush : wxNullBrush);
}

void CFormulaButton::DrawFrame(wxDC& dc, unsigned state, wxPoint& offset)
{
    // Without a picture there is no frame and offset stays as passed.
    if (nBitmapID == 0)
        return;
    const wxSize s = ClientSize(dc);
    const int W = s.x, H = s.y;
    const wxPen highlight(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNHIGHLIGHT));
    const wxPen shadow(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW));
    const wxPen black(*wxBLACK);
    const wxPen oldPen = dc.GetPen();
    const wxBrush oldBrush = dc.GetBrush();
    CCrispDrawing crisp(dc);

    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE)));
    dc.DrawRectangle(0, 0, W, H);
    // Polylines through the given corners; each leg includes its far end.
    auto chain = [&dc](const wxPen& pen, std::initializer_list<wxPoint> pts) {
        dc.SetPen(pen);
        std::vector<wxPoint> v(pts);
        dc.DrawLines(static_cast<int>(v.size()), v.data());
        dc.DrawPoint(v.back());
    };
    // Selected is tested before focus, so a pressed button that has the focus looks pressed. Later
    // chains win at shared corners: the highlight takes pixel (W - 1, 1) from the shadow.
    if (state & ODS_SELECTED) {
        chain(shadow, {{1, H - 1}, {1, 1}, {W - 1, 1}});
        chain(highlight, {{W - 1, 1}, {W - 1, H - 1}, {1, H - 1}});
        chain(black, {{0, H - 1}, {0, 0}, {W - 1, 0}});
        offset += wxPoint(2, 2);
    } else if (state & ODS_FOCUS) {
        chain(highlight, {{1, H - 1}, {1, 1}, {W - 2, 1}});
        chain(shadow, {{W - 2, 1}, {W - 2, H - 2}, {0, H - 2}});
        dc.SetPen(black);
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        dc.DrawRectangle(0, 0, W, H);
    } else {
        chain(highlight, {{0, H - 1}, {0, 0}, {W - 2, 0}});
        chain(shadow, {{W - 2, 0}, {W - 2, H - 2}, {0, H - 2}});
        chain(black, {{W - 1, 0}, {W - 1, H - 1}, {0, H - 1}});
    }
    dc.SetPen(oldPen.IsOk() ? oldPen : wxNullPen);
    dc.SetBrush(oldBrush.IsOk() ? oldBrush : wxNullBrush);
}

void CFormulaButton::DrawLabel(wxDC& dc, const CNumString& text, double u, double v)
{
    const wxSize s = ClientSize(dc);
    // Fractions are dropped: with a width of 101 and u = 0.5 the centre is 50, and a text 21
    // pixels wide starts at 50 - 10 = 40.
    const wxPoint at(static_cast<int>(s.x * u), static_cast<int>(s.y * v));
    const wxString t = wxString::FromUTF8(text.GetText());
    const wxSize ext = dc.GetTextExtent(t);
    dc.DrawText(t, at.x - ext.x / 2, at.y - ext.y / 2);
}

void CFormulaButton::DrawItem(wxDC& dc, const wxRect& rect, unsigned state)
{
    wxPoint offset(0, 0);
    if (bFrame)
        DrawFrame(dc, state, offset);
    // This frame fills the whole face again and so covers the first, but the first one's shift
    // stays in offset. With bFrame 0 the picture does not move when pressed.
    if (bFixedFrame) {
        wxPoint ignored;
        DrawFrame(dc, bFixedPressed ? ODS_SELECTED : state, ignored);
    }
    if (nBitmapID != 0) {
        int id = nDisabledBitmapID && (state & ODS_DISABLED) ? nDisabledBitmapID : nBitmapID;
        wxBitmap bmp = LoadPicture(id);
        if (bmp.IsOk()) {
            const wxSize s = ClientSize(dc);
            wxPoint at = offset + wxPoint((s.x - bmp.GetWidth()) / 2, (s.y - bmp.GetHeight()) / 2);
            wxImage img = bmp.ConvertToImage();
            if (bStretch && rect.width > 0 && rect.height > 0)
                img.Rescale(rect.width, rect.height, wxIMAGE_QUALITY_NEAREST);
            // Combined by AND: white leaves what lies under the picture.
            img.SetMaskColour(255, 255, 255);
            dc.DrawBitmap(wxBitmap(img), at, true);
        }
    }
    // The font must be set before the labels, since DrawLabel measures each text to centre it.
    dc.SetFont(GetFont());
    for (const auto& label : arrLabels)
        DrawLabel(dc, label->strText, label->u, label->v);
}
