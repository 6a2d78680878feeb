#include "TextOut.h"

#include "NumericLocale.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

std::string FormatV(const char* format, va_list args)
{
    CNumericLocaleScope cLocale;
    va_list again;
    va_copy(again, args);
    char small[256];
    const int n = std::vsnprintf(small, sizeof small, format, args);
    std::string text;
    if (n >= 0 && static_cast<size_t>(n) < sizeof small) {
        text.assign(small, static_cast<size_t>(n));
    } else if (n >= 0) {
        std::vector<char> big(static_cast<size_t>(n) + 1);
        std::vsnprintf(big.data(), big.size(), format, again);
        text.assign(big.data(), static_cast<size_t>(n));
    }
    va_end(again);
    return text;
}

std::string FormatText(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    std::string text = FormatV(format, args);
    va_end(args);
    return text;
}

double ReadBack(const std::string& text)
{
    CNumericLocaleScope cLocale;
    return std::strtod(text.c_str(), nullptr);
}

} // namespace

std::string FormatKeepingValue(double value, const char* format)
{
    const std::string spec(format);
    std::string text = FormatText(format, value);
    if (ReadBack(text) == value)
        return text;
    // Find the conversion: '%', flags and width, optional precision, letter.
    const size_t pct = spec.find('%');
    size_t conv = spec.find_first_of("feg", pct);
    if (pct == std::string::npos || conv == std::string::npos)
        return text;
    const size_t dot = spec.find('.', pct);
    const std::string head = spec.substr(0, dot != std::string::npos && dot < conv ? dot : conv);
    const std::string tail = spec.substr(conv + 1);
    const char letter = spec[conv];
    // Fixed notation keeps its look with more decimals; %e and %g need at
    // most 17 significant digits for any double.
    for (int digits = 7; digits <= (letter == 'f' ? 340 : 17); ++digits) {
        const std::string wider = head + "." + std::to_string(letter == 'e' ? digits - 1 : digits) + letter + tail;
        text = FormatText(wider.c_str(), value);
        if (ReadBack(text) == value)
            break;
    }
    return text;
}

void CTextOut::Format(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    strText += FormatV(format, args);
    va_end(args);
}

void CTextOut::WriteInt(int value, int width)
{
    Format("%*d", width < 0 ? 0 : width, value);
}

void CTextOut::WriteFormatted(double value, const char* format)
{
    strText += FormatKeepingValue(value, format);
}
