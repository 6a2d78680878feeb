// Whole numbers centred in boxes, thousands to a picture (the node and
// element labels of the mesh views). The width of each digit and the line
// height of the DC's font are measured once, when the font changes, so that
// a label costs one DrawText and no text-extent query. Places the text as
// wxDC::DrawLabel with wxALIGN_CENTER does.
#pragma once

#include <wx/dc.h>
#include <wx/font.h>
#include <wx/gdicmn.h>

class CNumberLabels {
public:
    // Measures dc's current font unless it was the one measured last.
    void Measure(wxDC& dc);
    // The size of number's text in the measured font.
    wxSize Extent(long number) const;
    // number centred in box, in dc's current font and text colour. Measure
    // first with that font.
    void Draw(wxDC& dc, long number, const wxRect& box) const;

private:
    wxFont font;          // the font measured
    bool measured = false;
    int digitWidth[10] = {};
    int minusWidth = 0;
    int height = 0;
};
