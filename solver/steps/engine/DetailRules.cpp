/*
 * Holds small rules shared by the detail windows: a clamped scroll offset, and number formatting
 * that goes through PrintNumbers, whose text DropZeroSigns rids of minus signs before zeros.
 */
#include "DetailRules.h"

#include <cmath>
#include <cstdarg>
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
    // With last 4 and offset 4 a line down asks for 5 and stays at 4; a thumb position is clamped
    // the same way.
    return next < 0 ? 0 : (next > last ? last : next);
}

std::string DropZeroSigns(std::string text)
{
    auto digit = [](char c) { return c >= '0' && c <= '9'; };
    for (std::size_t k = 0; k < text.size(); ++k) {
        // A minus after a digit, point or exponent letter belongs to what stands before it, so
        // 1e-05 keeps its sign.
        if (text[k] != '-' || (k > 0 && (digit(text[k - 1]) || text[k - 1] == '.' || text[k - 1] == 'e' ||
                                         text[k - 1] == 'E')))
            continue;
        // The mantissa after the sign: digits and one point, up to an exponent.
        std::size_t e = k + 1;
        bool digits = false, nonZero = false;
        while (e < text.size() && (digit(text[e]) || text[e] == '.')) {
            digits = digits || digit(text[e]);
            nonZero = nonZero || (digit(text[e]) && text[e] != '0');
            ++e;
        }
        // The text -0.50 keeps its sign because of the 5, and a minus with no digits after it
        // stays too.
        if (digits && !nonZero)
            text.erase(k, 1);
    }
    return text;
}

std::string PrintNumbers(const char* format, ...)
{
    // Text beyond 255 characters is cut off by vsnprintf.
    char text[256];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    return DropZeroSigns(text);
}

std::string FormatMatrixEntry(double v) { return PrintNumbers("%.0f", v); }
std::string FormatForceEntry(double v) { return PrintNumbers("%.4f", v); }
std::string FormatViewerEntry(double v) { return PrintNumbers("%5g", v); }
std::string FormatTractionEntry(double v) { return PrintNumbers("= %g", v); }

double TangentShown(double v)
{
    return std::fabs(v) < 1e-10 ? 0.0 : v;
}
