// The one-pixel lines of a picture (a mesh's element sides) and whether a
// smaller print of it still shows each of them: the preview shows the page
// smaller than the view, and a line that falls between the pixels it keeps
// must not vanish.
#pragma once

#include <wx/gdicmn.h>
#include <wx/image.h>

#include <vector>

// A line of the picture: the columns (or rows) it covers, the pixels along
// it that are drawn, and how far its colour lies from what is on both sides
// of it (the sum of the red, green and blue differences, at most 765).
struct CPageLine {
    int from = 0, to = 0;
    std::vector<int> along;
    int contrast = 0;
};

// The lines of the picture drawn at scale 1 in the area's top-left (area:
// its size in the picture's pixels): columns, or rows, with at least
// minimum pixels that stand out from both their neighbours across the line,
// which are alike (a dark line on white paper, a light one inside an
// element's fill; not the edge of a fill); neighbours make one line. The
// picture's edges are left out.
std::vector<CPageLine> PageLines(const wxImage& picture, const wxSize& area, bool vertical, size_t minimum = 30);

// True when the line printed at scale from page's top-left corner shows at
// nine in ten of its drawn pixels: within a device pixel of where it falls,
// a pixel that stands out from the page on both sides of it by at least a
// third of the line's contrast averaged over the device pixel that holds it
// (its contrast times the scale, when the page is shrunk).
bool LineKept(const wxImage& page, const CPageLine& line, double scale, bool vertical);
