/*
 * Finds thin lines in an image by their colour against the pixels on both sides, then checks that
 * a scaled page still shows them. PageLines gives each line its drawn positions and contrast, and
 * LineKept uses these to probe the page. Both read pixels through At, which swaps the axes so that
 * the same loops serve columns and rows.
 */
#include "PageLines.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// The pixel at a position across and along lines that run one way, clamped
// to the image.
wxPoint At(const wxImage& image, bool vertical, int across, int along)
{
    const wxPoint p = vertical ? wxPoint(across, along) : wxPoint(along, across);
    return wxPoint(std::clamp(p.x, 0, image.GetWidth() - 1), std::clamp(p.y, 0, image.GetHeight() - 1));
}

int Distance(const wxImage& image, const wxPoint& p, const wxPoint& q)
{
    return std::abs(image.GetRed(p.x, p.y) - image.GetRed(q.x, q.y)) +
           std::abs(image.GetGreen(p.x, p.y) - image.GetGreen(q.x, q.y)) +
           std::abs(image.GetBlue(p.x, p.y) - image.GetBlue(q.x, q.y));
}

}  // namespace

std::vector<CPageLine> PageLines(const wxImage& picture, const wxSize& area, bool vertical, size_t minimum)
{
    const int across = vertical ? area.x : area.y;
    const int along = vertical ? area.y : area.x;
    std::vector<CPageLine> lines;
    for (int a = 3; a < across - 3; ++a) {
        CPageLine line;
        line.from = line.to = a;
        for (int b = 3; b < along - 3; ++b) {
            const wxPoint p = At(picture, vertical, a, b);
            const wxPoint before = At(picture, vertical, a - 1, b), after = At(picture, vertical, a + 1, b);
            const int contrast = std::min(Distance(picture, p, before), Distance(picture, p, after));
            // The edge of a plain fill, or a line two pixels thick, has a neighbour of its own
            // colour, so its contrast is 0; black on white gives 765 and passes.
            if (contrast > 200 && Distance(picture, before, after) < 60) {
                line.along.push_back(b);
                line.contrast = std::max(line.contrast, contrast);
            }
        }
        if (line.along.size() < minimum)
            continue;
        // A neighbouring column only widens the line: along and contrast stay those of its first
        // column.
        if (!lines.empty() && lines.back().to == a - 1)
            lines.back().to = a;
        else
            lines.push_back(line);
    }
    return lines;
}

bool LineKept(const wxImage& page, const CPageLine& line, double scale, bool vertical)
{
    // For column 10 at scale 0.5 the search covers 4 to 6, and is compared with 3 and 7.
    const int low = static_cast<int>(std::floor(line.from * scale)) - 1;
    const int high = static_cast<int>(std::floor((line.to + 1) * scale)) + 1;
    // A contrast of 765 at scale 0.5 needs 127; faint or much shrunk lines need 30.
    const int need = std::max(30, static_cast<int>(line.contrast * std::min(scale, 1.0) / 3));
    const int length = vertical ? page.GetHeight() : page.GetWidth();
    size_t lost = 0;
    for (const int b : line.along) {
        const int B = std::min(length - 1, static_cast<int>((b + 0.5) * scale));
        const wxPoint before = At(page, vertical, low - 1, B), after = At(page, vertical, high + 1, B);
        int strongest = 0;
        for (int a = low; a <= high; ++a) {
            const wxPoint p = At(page, vertical, a, B);
            strongest = std::max(strongest, std::min(Distance(page, p, before), Distance(page, p, after)));
        }
        if (strongest < need)
            ++lost;
    }
    // Of 30 drawn pixels 3 may be lost, but not 4.
    return lost * 10 <= line.along.size();
}
