/*
 * Shows a window of 5 rows by 3 columns onto a stiffness matrix, with heads that number the
 * visible rows and columns. The constructor lays out the cells, then fits the scroll bars, the
 * frame and the dialog's height around them, each step measuring the one before. Events of both
 * bars end in Scroll, which moves one offset and asks for a repaint; DrawCells then works out each
 * text from the two offsets.
 */
#include "ElemMatrixDlg.h"

#include "DetailRules.h"

#include <wx/dcclient.h>
#include <wx/scrolbar.h>
#include <wx/settings.h>
#include <wx/statbox.h>

namespace {

// Ids of the template's cells, [row][column]; row 0 the column heads,
// column 0 the row heads.
const int kCells[6][4] = {
    {0, 247, 248, 249},
    {292, 293, 294, 295},
    {326, 327, 328, 329},
    {330, 331, 332, 333},
    {334, 335, 336, 337},
    {338, 339, 340, 341},
};

} // namespace

// The column count n also limits the vertical scrolling, so K is taken to be square.
CElemMatrixDlg::CElemMatrixDlg(CMatrix K, wxWindow* parent)
    : CDetailDlg(parent, IDD, wxString::FromUTF8("Matriz del elemento"), wxSize(238, 92)), matK(K),
      n(K.GetCols())
{
    new wxStaticBox(this, DETAIL_ID_FRAME, wxString(), At(0, 1), Units(179, 91));
    for (int a = 0; a < 6; ++a)
        for (int c = 0; c < 4; ++c) {
            if (a == 0 && c == 0)
                continue;
            // The row heads take units 3 to 16, and the three value columns follow without a gap
            // at 16, 67 and 118.
            const int x = c == 0 ? 3 : 16 + 51 * (c - 1);
            const int w = c == 0 ? 13 : 51;
            wxWindow* area = AddArea(kCells[a][c], x, 3 + 13 * a, w, 13);
            cells[a][c] = area->GetRect().Deflate(1);
        }
    // Both bars start at their first position; a bar's position is its offset.
    barH = new wxScrollBar(this, 324, At(1, 80), Units(168, 11), wxSB_HORIZONTAL);
    barV = new wxScrollBar(this, 325, At(168, 2), Units(10, 78), wxSB_VERTICAL);
    // Each bar gets one position per offset: for n = 16, 0 to 13 across and 0 to 11 down.
    barH->SetScrollbar(0, 1, std::max(1, n - 3 + 1), 1);
    barV->SetScrollbar(0, 1, std::max(1, n - 5 + 1), 1);
    // The toolkit's bars are thicker than the template's 11 units: they stand
    // beside the last row and column, and the dialog grows to hold them.
    const wxRect lastRow = FindWindow(kCells[5][3])->GetRect();
    const int thickH = std::max(barH->GetBestSize().y, barH->GetSize().y);
    const int thickV = std::max(barV->GetBestSize().x, barV->GetSize().x);
    const int top = barV->GetPosition().y;
    // GetRight and GetBottom give the last pixel inside a rectangle, so adding 1 sets the bar
    // against the cells without covering them.
    barV->SetSize(lastRow.GetRight() + 1, top, thickV, lastRow.GetBottom() + 1 - top);
    barH->SetSize(barH->GetPosition().x, lastRow.GetBottom() + 1, lastRow.GetRight() + 1 - barH->GetPosition().x,
                  thickH);
    if (wxWindow* frame = FindWindow(DETAIL_ID_FRAME)) {
        const wxRect f = frame->GetRect();
        // The frame only grows, to end at least one pixel beyond each bar.
        frame->SetSize(f.x, f.y, std::max(f.width, barV->GetRect().GetRight() + 2 - f.x),
                       std::max(f.height, barH->GetRect().GetBottom() + 2 - f.y));
    }
    const wxSize client = GetClientSize();
    // Only the height may grow here. AddButtons places its column from the template's size, so the
    // buttons do not depend on this change.
    SetClientSize(client.x, std::max(client.y, FindWindow(DETAIL_ID_FRAME)->GetRect().GetBottom() + 1));
    AddButtons(false);
    Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
        wxPaintDC dc(this);
        DrawCells(dc);
    });
    Bind(wxEVT_SCROLL_LINEUP, &CElemMatrixDlg::OnScroll, this);
    Bind(wxEVT_SCROLL_LINEDOWN, &CElemMatrixDlg::OnScroll, this);
    Bind(wxEVT_SCROLL_PAGEUP, &CElemMatrixDlg::OnScroll, this);
    Bind(wxEVT_SCROLL_PAGEDOWN, &CElemMatrixDlg::OnScroll, this);
    Bind(wxEVT_SCROLL_THUMBTRACK, &CElemMatrixDlg::OnScroll, this);
    Bind(wxEVT_SCROLL_THUMBRELEASE, &CElemMatrixDlg::OnScroll, this);
    Bind(wxEVT_SCROLL_TOP, &CElemMatrixDlg::OnScroll, this);
    Bind(wxEVT_SCROLL_BOTTOM, &CElemMatrixDlg::OnScroll, this);
}

void CElemMatrixDlg::OnScroll(wxScrollEvent& e)
{
    // One handler serves both bars, and the event's orientation tells which offset to move.
    Scroll(e.GetOrientation() == wxHORIZONTAL, ScrollCommand(e.GetEventType()), e.GetPosition());
}

void CElemMatrixDlg::Scroll(bool horizontal, int code, int thumb)
{
    // A reference, so that the assignment below updates the member of the chosen direction.
    int& offset = horizontal ? nHOffset : nVOffset;
    const int last = horizontal ? n - 3 : n - 5;
    const int next = ScrollOffset(code, offset, thumb, last);
    if (next == offset)
        return;
    offset = next;
    (horizontal ? barH : barV)->SetThumbPosition(offset);
    Refresh();
}

std::string CElemMatrixDlg::CellText(int a, int c) const
{
    if (a == 0 && c == 0)
        return std::string();
    if (a == 0)
        return std::to_string(c + nHOffset);
    if (c == 0)
        return std::to_string(a + nVOffset);
    // With nVOffset = 3 and nHOffset = 6, cell (2, 1) shows K(5, 7), under the heads 5 and 7.
    return FormatMatrixEntry(matK(a + nVOffset, c + nHOffset));
}

void CElemMatrixDlg::DrawCells(wxDC& dc)
{
    dc.SetBackgroundMode(wxTRANSPARENT);
    dc.SetTextForeground(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNTEXT));
    dc.SetPen(*wxBLACK_PEN);
    for (int a = 0; a < 6; ++a)
        for (int c = 0; c < 4; ++c) {
            if (a == 0 && c == 0)
                continue;
            const bool head = a == 0 || c == 0;
            dc.SetBrush(head ? wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE)) : *wxWHITE_BRUSH);
            // The rectangle goes first because its fill would cover the text.
            dc.DrawRectangle(cells[a][c]);
            dc.DrawLabel(wxString::FromUTF8(CellText(a, c)), cells[a][c], wxALIGN_CENTRE);
        }
}
