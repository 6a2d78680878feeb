/*
 * Measure fills a table of character widths, Extent adds them up for a number, and Draw turns that
 * size into the text's top left corner.
 */
#include "NumberLabels.h"

#include <algorithm>
#include <cstdio>

void CNumberLabels::Measure(wxDC& dc)
{
    const wxFont& current = dc.GetFont();
    // Two invalid fonts count as equal and are not compared further. The measured flag forces the
    // first pass, when the stored font is still invalid.
    if (measured && current.IsOk() == font.IsOk() && (!current.IsOk() || current == font))
        return;
    font = current;
    measured = true;
    height = 0;
    for (int d = 0; d < 10; ++d) {
        const wxSize size = dc.GetTextExtent(wxString(wxUniChar('0' + d)));
        digitWidth[d] = size.x;
        height = std::max(height, size.y);
    }
    minusWidth = dc.GetTextExtent("-").x;
}

wxSize CNumberLabels::Extent(long number) const
{
    // Room for a 64-bit long: at most 20 characters with the sign, and the terminator.
    char text[24];
    const int n = std::snprintf(text, sizeof text, "%ld", number);
    int width = 0;
    for (int i = 0; i < n; ++i)
        width += text[i] == '-' ? minusWidth : digitWidth[text[i] - '0'];
    return wxSize(width, height);
}

void CNumberLabels::Draw(wxDC& dc, long number, const wxRect& box) const
{
    const wxSize size = Extent(number);
    dc.DrawText(wxString::Format("%ld", number), box.x + (box.width - size.x) / 2,
                box.y + (box.height - size.y) / 2);
}
