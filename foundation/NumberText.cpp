#include "NumberText.h"

#include "NumericLocale.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// One printf conversion of a double, taken apart.
struct CConversion {
    const char* prefix = nullptr;  // text before '%'
    size_t prefixLength = 0;
    const char* suffix = nullptr;  // text after the conversion letter
    bool left = false, plus = false, space = false, zero = false;
    int width = 0;
    int precision = -1;            // -1: none given
    char letter = 0;               // f, e or g (lower case)
    bool upper = false;
};

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// False when the format is not one this file writes by itself.
bool Parse(const char* format, CConversion& c)
{
    const char* p = std::strchr(format, '%');
    if (!p)
        return false;
    c.prefix = format;
    c.prefixLength = static_cast<size_t>(p - format);
    ++p;
    for (;; ++p) {
        if (*p == '-')
            c.left = true;
        else if (*p == '+')
            c.plus = true;
        else if (*p == ' ')
            c.space = true;
        else if (*p == '0')
            c.zero = true;
        else
            break;
    }
    for (; IsDigit(*p); ++p) {
        c.width = c.width * 10 + (*p - '0');
        if (c.width > 4096)
            return false;
    }
    if (*p == '.') {
        ++p;
        c.precision = 0;
        for (; IsDigit(*p); ++p) {
            c.precision = c.precision * 10 + (*p - '0');
            if (c.precision > 4096)
                return false;
        }
    }
    switch (*p) {
    case 'f': case 'e': case 'g': c.letter = *p; break;
    case 'F': case 'E': case 'G': c.letter = static_cast<char>(*p - 'A' + 'a'); c.upper = true; break;
    default: return false;
    }
    c.suffix = p + 1;
    // A second conversion ("%%" included) is printf's business.
    return std::strchr(c.suffix, '%') == nullptr && std::strchr(format + c.prefixLength + 1, '%') == nullptr;
}

// The digits of the number (sign included) as printf writes them; false
// when they do not fit the buffer.
bool Digits(double value, char letter, bool upper, int precision, char* first, char* last, size_t& length)
{
    char* end = WritePrintfDigits(first, last, value, upper ? static_cast<char>(letter - 'a' + 'A') : letter,
                                  precision);
    if (!end)
        return false;
    length = static_cast<size_t>(end - first);
    return true;
}

void AppendPadded(std::string& out, const CConversion& c, const char* digits, size_t length)
{
    const bool negative = length > 0 && digits[0] == '-';
    const char* body = negative ? digits + 1 : digits;
    const size_t bodyLength = negative ? length - 1 : length;
    const char sign = negative ? '-' : c.plus ? '+' : c.space ? ' ' : 0;
    const size_t used = bodyLength + (sign ? 1 : 0);
    const size_t pad = c.width > 0 && static_cast<size_t>(c.width) > used ? static_cast<size_t>(c.width) - used : 0;
    out.append(c.prefix, c.prefixLength);
    if (!c.left && !c.zero)
        out.append(pad, ' ');
    if (sign)
        out.push_back(sign);
    if (!c.left && c.zero)
        out.append(pad, '0');
    out.append(body, bodyLength);
    if (c.left)
        out.append(pad, ' ');
    out.append(c.suffix);
}

void AppendWithPrintf(std::string& out, double value, const char* format)
{
    CNumericLocaleScope cLocale;
    char small[512];
    const int n = std::snprintf(small, sizeof small, format, value);
    if (n < 0)
        return;
    if (static_cast<size_t>(n) < sizeof small) {
        out.append(small, static_cast<size_t>(n));
        return;
    }
    std::vector<char> big(static_cast<size_t>(n) + 1);
    std::snprintf(big.data(), big.size(), format, value);
    out.append(big.data(), static_cast<size_t>(n));
}

// Enough for any double in fixed notation with 340 decimals.
constexpr size_t kDigitsSize = 720;

// Appends the conversion c of value; false when it needs printf.
bool AppendConversion(std::string& out, double value, const CConversion& c)
{
    // printf pads "inf" and "nan" with blanks even under the '0' flag.
    if (!std::isfinite(value) && c.zero)
        return false;
    char digits[kDigitsSize];
    size_t length = 0;
    if (!Digits(value, c.letter, c.upper, c.precision, digits, digits + sizeof digits, length))
        return false;
    AppendPadded(out, c, digits, length);
    return true;
}

// Whether the number in text (blanks before it, anything after it) reads as
// value.
bool ReadsAs(const char* text, size_t length, double value)
{
    const char* first = text;
    const char* last = text + length;
    while (first < last && *first == ' ')
        ++first;
    if (first < last && *first == '+')
        ++first;
    double read = 0.0;
    const std::from_chars_result r = std::from_chars(first, last, read);
    return r.ec == std::errc() && read == value;
}

// The fewest digits that can read back as value: decimals in fixed
// notation ('f'), significant digits otherwise. No rounding to fewer digits
// reads back, so a search for the digits that do may start here.
int ShortestDigits(double value, char letter)
{
    char text[kDigitsSize];
    const std::to_chars_result r = std::to_chars(text, text + sizeof text, value,
                                                 letter == 'f' ? std::chars_format::fixed
                                                               : std::chars_format::scientific);
    if (r.ec != std::errc())
        return 0;
    int digits = 0;
    if (letter == 'f') {
        const char* dot = static_cast<const char*>(std::memchr(text, '.', static_cast<size_t>(r.ptr - text)));
        return dot ? static_cast<int>(r.ptr - dot - 1) : 0;
    }
    for (const char* p = text; p < r.ptr && *p != 'e'; ++p)
        digits += IsDigit(*p) ? 1 : 0;
    return digits;
}

} // namespace

char* WritePrintfDigits(char* first, char* last, double value, char letter, int precision)
{
    const bool upper = letter >= 'A' && letter <= 'Z';
    const char lower = upper ? static_cast<char>(letter - 'A' + 'a') : letter;
    const std::chars_format style = lower == 'f'   ? std::chars_format::fixed
                                    : lower == 'e' ? std::chars_format::scientific
                                                   : std::chars_format::general;
    const std::to_chars_result r = std::to_chars(first, last, value, style, precision < 0 ? 6 : precision);
    if (r.ec != std::errc())
        return nullptr;
    // to_chars spells exponents and non-finite values in lower case; the
    // upper-case conversions spell them in capitals.
    if (upper)
        for (char* p = first; p != r.ptr; ++p)
            if (*p >= 'a' && *p <= 'z')
                *p = static_cast<char>(*p - 'a' + 'A');
    return r.ptr;
}

void AppendPrintfInt(std::string& out, long long value, int width)
{
    char digits[24];
    const std::to_chars_result r = std::to_chars(digits, digits + sizeof digits, value);
    const size_t length = static_cast<size_t>(r.ptr - digits);
    if (width > 0 && static_cast<size_t>(width) > length)
        out.append(static_cast<size_t>(width) - length, ' ');
    out.append(digits, length);
}

std::string FormatKeepingValue(double value, const char* format)
{
    std::string text;
    CConversion c;
    if (!Parse(format, c)) {
        AppendWithPrintf(text, value, format);
        return text;
    }
    if (!AppendConversion(text, value, c)) {
        AppendWithPrintf(text, value, format);
        return text;
    }
    if (!std::isfinite(value))
        return text;  // "inf" and "nan" stay as they are with any number of digits
    auto readsBack = [&](const std::string& t) {
        return ReadsAs(t.c_str() + c.prefixLength, t.size() - c.prefixLength, value);
    };
    if (readsBack(text))
        return text;
    // Fixed notation keeps its look with more decimals; %e and %g need at
    // most 17 significant digits for any double.
    const int most = c.letter == 'f' ? 340 : 17;
    for (int digits = std::max(7, ShortestDigits(value, c.letter)); digits <= most; ++digits) {
        CConversion wider = c;
        wider.precision = c.letter == 'e' ? digits - 1 : digits;
        text.clear();
        if (!AppendConversion(text, value, wider))
            break;
        if (readsBack(text))
            break;
    }
    return text;
}
