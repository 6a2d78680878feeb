/*
 * Paints the legend of a contour picture: coloured lines or bands in the bar and the level values
 * beside it. DrawLegend fetches one height range from legend_bar_range and hands it to the bar and
 * label methods, which turn world heights into pixel rows. The old drawing is cleared before the
 * new one, and a single Refresh at the end brings both to the screen.
 */
#include "ValuesPanel.h"
#include "ViewerStringIds.h"

#include "Contours.h"
#include "Panels.h"
#include "ViewerUtil.h"

#include <wx/stattext.h>

#include <algorithm>

CValuesPanel::CValuesPanel(wxWindow* parent)
    : CPanelWindow(parent, IDD, "Valores numéricos", 79, 120, PLACE_BOTTOM_RIGHT),
      strMax(get_string(STR_MAX)), strMin(get_string(STR_MIN))
{
    textMin = new wxStaticText(this, IDC_MIN, wxString::FromUTF8(strMin),
                               ConvertDialogToPixels(wxPoint(5, 3)));
    textMax = new wxStaticText(this, IDC_MAX, wxString::FromUTF8(strMax),
                               ConvertDialogToPixels(wxPoint(5, 13)));
    // Both rectangles start 25 dialog units down and are 90 high, so a level falls on the same row
    // in the bar and in the label column.
    rcBar = wxRect(ConvertDialogToPixels(wxPoint(5, 25)), ConvertDialogToPixels(wxSize(15, 90)));
    rcLabels = wxRect(ConvertDialogToPixels(wxPoint(25, 25)), ConvertDialogToPixels(wxSize(48, 90)));
}

void CValuesPanel::ClearBar()
{
    ClearRect(rcBar);
}

void CValuesPanel::Line(float y, float Y0, float Y1)
{
    // Row H, the bottom level's, lies just under the bar and is drawn there.
    const int row = legend_row(y, Y0, Y1, rcBar.height);
    if (row < 0 || row > rcBar.height)
        return;
    FillRect(wxRect(rcBar.x, rcBar.y + row, rcBar.width, 1), false);
}

void CValuesPanel::Band(float y, float y2, float Y0, float Y1)
{
    int top = 0, bottom = 0;
    legend_band_rows(y, y2, Y0, Y1, rcBar.height, top, bottom);
    // Cuts the band to the bar. With a bar of 200 rows, rows -5 to 20 become 0 to 20; a band
    // wholly outside ends with bottom <= top and is not drawn.
    top = std::max(top, 0);
    bottom = std::min(bottom, rcBar.height);
    if (bottom > top)
        FillRect(wxRect(rcBar.x, rcBar.y + top, rcBar.width, bottom - top), false);
}

void CValuesPanel::ClearLabels()
{
    ClearRect(rcLabels);
}

void CValuesPanel::Label(float y, float Y0, float Y1, const std::string& text)
{
    const int row = legend_row(y, Y0, Y1, rcLabels.height);
    if (!legend_label_shown(row, rcLabels.height))
        return;
    DrawText(text, rcLabels.x, rcLabels.y + row, true);
}

void CValuesPanel::SetTexts(const std::string& title, const std::string& min,
                            const std::string& max)
{
    strMin = min;
    strMax = max;
    textMin->SetLabel(wxString::FromUTF8(strMin));
    textMax->SetLabel(wxString::FromUTF8(strMax));
    SetTitle(wxString::FromUTF8(title));
    FitTitle(wxString::FromUTF8(title));
}

void CValuesPanel::DrawLegend(const Legend& legend)
{
    float Y0 = 0, Y1 = 0;
    legend_bar_range(Y0, Y1);
    ClearBar();
    for (const LegendBar& bar : legend.bars) {
        // Line and Band take no colour, so it has to be set before either is called.
        SetFillColour(bar.colour);
        if (legend.isolines)
            Line(bar.y0, Y0, Y1);
        else
            Band(bar.y0, bar.y1, Y0, Y1);
    }
    ClearLabels();
    for (const LegendLabel& label : legend.labels)
        Label(label.y, Y0, Y1, label.text);
    Refresh(false);
}
