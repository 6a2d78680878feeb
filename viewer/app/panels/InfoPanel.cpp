/*
 * Rebuilds the panel's picture from a list of text lines, working on the bitmap held by the base
 * class, so lines set while the panel is hidden are there when it is next shown.
 */
#include "InfoPanel.h"

#include "Panels.h"

CInfoPanel::CInfoPanel(wxWindow* parent)
    : CPanelWindow(parent, IDD, "Información", 184, 50, PLACE_BOTTOM_LEFT)
{
}

void CInfoPanel::Clear()
{
    ClearRect(wxRect(ClientPixels()));
}

void CInfoPanel::Text(float a, float b, float c, const std::string& text)
{
    const int H = ClientPixels().y;
    const int row = info_row(a, b, c, H);
    if (row < 0 || row >= H)
        return;
    // With H = 80 the indent is 8 pixels.
    DrawText(text, H / 10, row, true);
}

void CInfoPanel::SetLines(const std::vector<std::string>& lines)
{
    aLines = lines;
    Clear();
    for (const InfoLine& line : info_layout(lines))
        Text(line.y, INFO_TOP, INFO_BOTTOM, line.text);
    if (IsShown())
        Refresh(false);
}
