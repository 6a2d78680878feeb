// "Valores numéricos": the colour bar and level values of the contour
// picture shown, with its minimum and maximum. Heights given to it are world
// heights of the graphics window's legend area, mapped with Y1 at the top of
// the bar and Y0 at its bottom.
#pragma once

#include "PanelWindow.h"

struct Legend;
class wxStaticText;

class CValuesPanel : public CPanelWindow {
public:
    enum { IDD = 137, IDC_LABELS = 1000, IDC_BAR = 1001, IDC_MIN = 1025, IDC_MAX = 1026 };

    explicit CValuesPanel(wxWindow* parent);

    void ClearBar();
    // A one-pixel line across the bar at height y, in the fill colour.
    void Line(float y, float Y0, float Y1);
    // The rows between heights y and y2 (either order), the lower row left out.
    void Band(float y, float y2, float Y0, float Y1);
    void ClearLabels();
    // text centred on the row of height y of the label column; left out when
    // that row lies outside the column.
    void Label(float y, float Y0, float Y1, const std::string& text);
    // The title (window title) and the "Min: " and "Max: " texts.
    void SetTexts(const std::string& title, const std::string& min, const std::string& max);
    // Bar and labels of a contour picture, in its own colours.
    void DrawLegend(const Legend& legend);

    wxRect rcBar;     // client pixels
    wxRect rcLabels;  // client pixels
    int bShown = 0;      // the panel should be visible
    int bKeepTitle = 0;  // a result title is current
    std::string strMax;
    std::string strMin;

private:
    wxStaticText* textMin;
    wxStaticText* textMax;
};
