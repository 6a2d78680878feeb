// What the pre-processor's view draws around and under the model: rulers
// along the four edges of the client area, a grid of crosses and the two
// axis arrows at the world origin. Each draws into any DC through the view's
// drawing context, so the screen and the printer share them.
#pragma once

#include "DrawContext.h"

#include <wx/gdicmn.h>

class wxDC;
class wxFont;
class wxPen;

struct CRulerStyle {
    int nWidth;         // band width in pixels (the caption height)
    double dTickStep;   // world units; 0 draws bands without ticks
    bool bLabels;       // major ticks of the bottom and left bands carry "%g"
    // On a page: the outer edges of the top and left bands, white in the
    // relief, are closed in the relief's grey. On the screen the view's
    // border closes them, outside the client area; on paper a white edge
    // does not show, and the bands would run out into the sheet.
    bool bOnPage = false;
};

// client: the client size W × H. Fills the bands, draws their relief and the
// ticks; the clip region is the caller's.
void DrawRulers(wxDC& dc, const CDrawContext& context, const wxSize& client, const CRulerStyle& style,
                const wxFont& font);

// margin: the ruler width while the rulers show, else 0. Crosses of half
// size cross (pixels) at the grid points inside the drawing area.
void DrawGrid(wxDC& dc, const CDrawContext& context, const wxSize& client, int margin, double gridX,
              double gridY, const wxPen& pen, int cross = 5);

// The x and y arrows, outlined, their lower left corner at the origin.
void DrawAxes(wxDC& dc, const CDrawContext& context, const wxPen& pen);
