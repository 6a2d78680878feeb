#include "DetailRules.h"

#include <cmath>
#include <cstdio>

int ScrollOffset(int code, int offset, int thumb, int last)
{
    if (last < 0)
        last = 0;
    int next = offset;
    switch (code) {
    case SB_LINEDOWN:
    case SB_PAGEDOWN: next = offset + 1; break;
    case SB_LINEUP:
    case SB_PAGEUP: next = offset - 1; break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: next = thumb; break;
    case SB_TOP: next = 0; break;
    case SB_BOTTOM: next = last; break;
    default: break;
    }
    return next < 0 ? 0 : (next > last ? last : next);
}

static std::string Format(const char* format, double v)
{
    char text[64];
    std::snprintf(text, sizeof text, format, v);
    return text;
}

std::string FormatMatrixEntry(double v) { return Format("%.0f", v); }
std::string FormatForceEntry(double v) { return Format("%.4f", v); }
std::string FormatViewerEntry(double v) { return Format("%5g", v); }
std::string FormatTractionEntry(double v) { return Format("= %g", v); }

double TangentShown(double v)
{
    return std::fabs(v) < 1e-10 ? 0.0 : v;
}
