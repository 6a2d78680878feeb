#include "NumString.h"

#include "NumericLocale.h"
#include "UserPrompt.h"

#include <cerrno>
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// vsnprintf into a 512-byte buffer on the stack; a longer result is formatted
// again into a buffer of its own size, so nothing is cut and nothing is
// written past a buffer. Returns the number of characters, or -1 when the
// format itself fails.
int FormatInto(std::string& out, const char* format, va_list args)
{
    CNumericLocaleScope cLocale;
    char buffer[512];
    va_list again;
    va_copy(again, args);
    int n = std::vsnprintf(buffer, sizeof buffer, format, args);
    if (n < 0) {
        va_end(again);
        return n;
    }
    if (static_cast<size_t>(n) < sizeof buffer) {
        out.append(buffer, static_cast<size_t>(n));
    } else {
        std::vector<char> big(static_cast<size_t>(n) + 1);
        std::vsnprintf(big.data(), big.size(), format, again);
        out.append(big.data(), static_cast<size_t>(n));
    }
    va_end(again);
    return n;
}

int AppendFixed(std::string& out, double value, int decimals)
{
    CNumericLocaleScope cLocale;
    char buffer[512];
    int n = std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    if (n < 0)
        return n;
    if (static_cast<size_t>(n) < sizeof buffer) {
        out.append(buffer, static_cast<size_t>(n));
    } else {
        // Huge values or many decimals: 1e300 has 301 digits before the point.
        std::vector<char> big(static_cast<size_t>(n) + 1);
        std::snprintf(big.data(), big.size(), "%.*f", decimals, value);
        out.append(big.data(), static_cast<size_t>(n));
    }
    return n;
}

} // namespace

CNumString::CNumString() : nDecimals(DefaultDecimals()) {}

CNumString::CNumString(const std::string& text) : strText(text), nDecimals(DefaultDecimals()) {}

CNumString::CNumString(const char* text)
    : strText(text ? text : ""), nDecimals(DefaultDecimals())
{
}

CNumString::CNumString(unsigned id) : strText(LoadResourceString(id)), nDecimals(DefaultDecimals())
{
}

CNumString::CNumString(const CNumString& other) = default;

CNumString& CNumString::operator=(const std::string& text)
{
    strText = text;
    return *this;
}

CNumString& CNumString::operator=(const char* text)
{
    strText = text ? text : "";
    return *this;
}

CNumString& CNumString::operator=(const CNumString& other) = default;

int CNumString::Format(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    int n = FormatInto(strText, format, args);
    va_end(args);
    return n;
}

int CNumString::SetDouble(double value, int decimals)
{
    return AppendFixed(strText, value, decimals < 0 ? nDecimals : decimals);
}

int CNumString::SetFloat(float value, int decimals)
{
    return SetDouble(static_cast<double>(value), decimals);
}

int CNumString::SetDecimals(int decimals)
{
    int previous = nDecimals;
    if (decimals >= 0)
        nDecimals = decimals;
    return previous;
}

CNumString CNumString::GetToken(int n, const char* delimiters) const
{
    CNumString result;
    if (n < 1)
        return result;
    if (!delimiters)
        delimiters = "";
    // The text ends at its first zero character, as a C string does.
    const char* p = strText.c_str();
    int found = 0;
    for (;;) {
        p += std::strspn(p, delimiters);
        if (*p == '\0')
            return result;
        size_t length = std::strcspn(p, delimiters);
        if (++found == n) {
            result.strText.assign(p, length);
            return result;
        }
        p += length;
    }
}

int CNumString::GetTokenInt(int n, const char* delimiters) const
{
    CNumString token = GetToken(n, delimiters);
    errno = 0;
    long value = std::strtol(token.c_str(), nullptr, 10);
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return static_cast<int>(value);
}

double CNumString::GetTokenDouble(int n, const char* delimiters) const
{
    CNumString token = GetToken(n, delimiters);
    CNumericLocaleScope cLocale;
    return std::strtod(token.c_str(), nullptr);
}

int MessageBoxPrintf(const char* format, ...)
{
    std::string text;
    va_list args;
    va_start(args, format);
    int n = FormatInto(text, format, args);
    va_end(args);
    AppMessageBox(text, MB_OK);
    return n;
}

int MessageBoxResource(unsigned id)
{
    return AppMessageBox(LoadResourceString(id), MB_OK);
}
