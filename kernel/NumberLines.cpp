#include "NumberLines.h"

#include "NumberText.h"

#include <algorithm>
#include <charconv>
#include <cstring>

char* CNumberLines::Room(int width)
{
    const std::size_t need = static_cast<std::size_t>(std::max(width, 0)) + LONGEST;
    if (SIZE - nUsed < need)
        Flush();
    return aText + nUsed;
}

void CNumberLines::Align(char* at, std::size_t count, int width)
{
    const std::size_t field = static_cast<std::size_t>(std::max(width, 0));
    if (count < field) {
        const std::size_t pad = field - count;
        std::memmove(at + pad, at, count);
        std::memset(at, ' ', pad);
        count = field;
    }
    nUsed += count;
}

void CNumberLines::Integer(int value, int width)
{
    char* at = Room(width);
    const std::to_chars_result r = std::to_chars(at, at + LONGEST, value);
    Align(at, static_cast<std::size_t>(r.ptr - at), width);
}

void CNumberLines::Exponent(double value, int width, int precision)
{
    char* at = Room(width);
    const char* end = WritePrintfDigits(at, at + LONGEST, value, 'E', std::min(precision, 17));
    // LONGEST holds any double at these precisions.
    Align(at, static_cast<std::size_t>(end - at), width);
}

void CNumberLines::Fixed(double value, int width, int precision)
{
    char* at = Room(width);
    const char* end = WritePrintfDigits(at, at + LONGEST, value, 'f', std::min(precision, 17));
    // LONGEST holds any double at these precisions.
    Align(at, static_cast<std::size_t>(end - at), width);
}

void CNumberLines::Flush()
{
    if (nUsed > 0 && pFile)
        std::fwrite(aText, 1, nUsed, pFile);
    nUsed = 0;
}
