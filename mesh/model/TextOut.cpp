#include "TextOut.h"

#include "NumberText.h"
#include "NumericLocale.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

void CTextOut::Format(const char* format, ...)
{
    CNumericLocaleScope cLocale;
    va_list args, again;
    va_start(args, format);
    va_copy(again, args);
    char small[256];
    const int n = std::vsnprintf(small, sizeof small, format, args);
    if (n >= 0 && static_cast<size_t>(n) < sizeof small) {
        strText.append(small, static_cast<size_t>(n));
    } else if (n >= 0) {
        std::vector<char> big(static_cast<size_t>(n) + 1);
        std::vsnprintf(big.data(), big.size(), format, again);
        strText.append(big.data(), static_cast<size_t>(n));
    }
    va_end(again);
    va_end(args);
}

void CTextOut::WriteInt(int value, int width)
{
    AppendPrintfInt(strText, value, width);
}

void CTextOut::WriteFormatted(double value, const char* format)
{
    strText += FormatKeepingValue(value, format);
}
