/*
 * Pages through a force vector six rows at a time. The constructor takes the cell rectangles from
 * hidden controls, and painting fills them with text worked out from nOffset, the number of
 * entries above the visible rows. Scrolling changes nOffset and asks for a repaint, so no cell
 * text is stored.
 */
#include "ElemForceVectorDlg.h"

#include "DetailRules.h"

#include <wx/dcclient.h>
#include <wx/scrolbar.h>
#include <wx/settings.h>
#include <wx/statbox.h>

namespace {
const int kIndexCells[6] = {250, 292, 326, 330, 334, 338};
const int kValueCells[6] = {247, 293, 327, 331, 335, 339};
}

CElemForceVectorDlg::CElemForceVectorDlg(CVector f, wxWindow* parent)
    : CDetailDlg(parent, IDD, wxString::FromUTF8("Vector de fuerzas del elemento"), wxSize(161, 92)), vecF(f),
      n(f.nCount)
{
    new wxStaticBox(this, DETAIL_ID_FRAME, wxString(), At(0, 1), Units(88, 91));
    for (int r = 0; r < 6; ++r) {
        // The hidden area turns dialog units into pixels; the cell is its rectangle less one pixel
        // on each side.
        cells[r][0] = AddArea(kIndexCells[r], 4, 6 + 13 * r, 18, 13)->GetRect().Deflate(1);
        cells[r][1] = AddArea(kValueCells[r], 22, 6 + 13 * r, 52, 13)->GetRect().Deflate(1);
    }
    bar = new wxScrollBar(this, 325, At(74, 6), Units(10, 77), wxSB_VERTICAL);
    // A thumb of 1 in a range of n - 5 gives positions 0 to n - 6: for n = 16 the last is 10,
    // which shows entries 11 to 16.
    bar->SetScrollbar(0, 1, std::max(1, n - 6 + 1), 1);
    if (n <= 6)
        bar->Disable();
    AddButtons(false);
    Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
        wxPaintDC dc(this);
        DrawCells(dc);
    });
    auto onScroll = [this](wxScrollEvent& e) { Scroll(ScrollCommand(e.GetEventType()), e.GetPosition()); };
    Bind(wxEVT_SCROLL_LINEUP, onScroll);
    Bind(wxEVT_SCROLL_LINEDOWN, onScroll);
    Bind(wxEVT_SCROLL_PAGEUP, onScroll);
    Bind(wxEVT_SCROLL_PAGEDOWN, onScroll);
    Bind(wxEVT_SCROLL_THUMBTRACK, onScroll);
    Bind(wxEVT_SCROLL_THUMBRELEASE, onScroll);
    Bind(wxEVT_SCROLL_TOP, onScroll);
    Bind(wxEVT_SCROLL_BOTTOM, onScroll);
}

void CElemForceVectorDlg::Scroll(int code, int thumb)
{
    const int next = ScrollOffset(code, nOffset, thumb, n - 6);
    // At either end of the vector the offset stays put, and the repaint is spared.
    if (next == nOffset)
        return;
    nOffset = next;
    bar->SetThumbPosition(nOffset);
    Refresh();
}

std::string CElemForceVectorDlg::IndexText(int r) const
{
    return std::to_string(nOffset + r + 1);
}

std::string CElemForceVectorDlg::ValueText(int r) const
{
    const int k = nOffset + r + 1;
    // Rows past the end stay blank beside their index: with n = 4, rows 5 and 6 have a number but
    // no value.
    return k >= 1 && k <= n ? FormatForceEntry(vecF.pValues[k - 1]) : std::string();
}

void CElemForceVectorDlg::DrawCells(wxDC& dc)
{
    dc.SetBackgroundMode(wxTRANSPARENT);
    dc.SetTextForeground(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNTEXT));
    dc.SetPen(*wxBLACK_PEN);
    for (int r = 0; r < 6; ++r) {
        dc.SetBrush(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE)));
        dc.DrawRectangle(cells[r][0]);
        dc.DrawLabel(wxString::FromUTF8(IndexText(r)), cells[r][0], wxALIGN_CENTRE);
        dc.SetBrush(*wxWHITE_BRUSH);
        dc.DrawRectangle(cells[r][1]);
        dc.DrawLabel(wxString::FromUTF8(ValueText(r)), cells[r][1], wxALIGN_CENTRE);
    }
}
