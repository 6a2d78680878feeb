// Numbers written for files without printf: every text must be printf's own
// for the same conversion, and the value-keeping form must read back as the
// value with no more digits than needed.
#include "NumberText.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

std::string Printf(const char* format, double value)
{
    char text[2048];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// The values that matter to a file: ties at every precision, both zeros,
// the ends of the range, non-numbers, and many drawn at random over the
// whole exponent range.
std::vector<double> Values()
{
    std::vector<double> v = {0.0, -0.0, 1.0, -1.0, 0.5, 0.125, 0.375, 2.5, 1e-7, 0.1, 1.0 / 3.0,
                             2000000.0, 2.1e11, 1e21, 123456789.123, 9.9999995, 0.00000049999999,
                             999999.5, 1e15, -1e15, 1e16, 4.35e-5, DBL_MIN, DBL_TRUE_MIN, DBL_MAX,
                             -DBL_MAX, std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity(), std::nan("")};
    std::mt19937_64 random(20261214);
    std::uniform_real_distribution<double> mantissa(-10.0, 10.0);
    std::uniform_int_distribution<int> exponent(-30, 30);
    for (int i = 0; i < 3000; ++i)
        v.push_back(mantissa(random) * std::pow(10.0, exponent(random)));
    for (int i = 0; i < 1000; ++i)  // halves of the last printed digit
        v.push_back(std::round(mantissa(random) * 1e6) / 1e6 + 5e-7);
    return v;
}

// What the programs write: the digits of one conversion (the fixed-column
// files), and a whole format, flags, width and surrounding text included,
// whose printf text already reads the value back (the keyword files).
TEST(NumberText, WritesWhatPrintfWrites)
{
    const char* formats[] = {"%g",     "%g\n",   "%g ",   "%e ",   "%e",    "%15.6f", "%9.6f", "%f",
                             "%.0f",   "%.3e",   "%.12g", "%.0g",  "%-12.4f|", "%+g",  "% g",   "%012.3f",
                             "%E",     "%G",     "FX=%g /", "%.17g", "%.20f", "%012g"};
    for (double value : Values()) {
        for (char letter : {'f', 'e', 'g', 'E', 'G'}) {
            for (int precision : {0, 1, 3, 6, 12, 17}) {
                const std::string format = "%." + std::to_string(precision) + letter;
                char text[400];
                const char* end = WritePrintfDigits(text, text + sizeof text, value, letter, precision);
                ASSERT_NE(end, nullptr) << format;
                const std::string written(text, static_cast<std::size_t>(end - text));
                ASSERT_EQ(written, Printf(format.c_str(), value))
                    << format << " of " << Printf("%.17g", value);
            }
        }
        for (const char* format : formats) {
            const std::string printed = Printf(format, value);
            const char* number = printed.c_str() + (std::strchr(format, '%') - format);
            if (std::isnan(value) || std::strtod(number, nullptr) == value) {
                ASSERT_EQ(FormatKeepingValue(value, format), printed) << format << " of " << Printf("%.17g", value);
            }
        }
    }
}

TEST(NumberText, IntegersAlignLikePrintf)
{
    const long long values[] = {0, 7, -7, 123456, -2147483648LL, 9999999999LL};
    for (long long value : values) {
        for (int width : {-3, 0, 1, 5, 7, 9, 12}) {
            std::string text = "x";
            AppendPrintfInt(text, value, width);
            char expected[64];
            std::snprintf(expected, sizeof expected, "x%*lld", width < 0 ? 0 : width, value);
            EXPECT_EQ(text, expected) << value << " in " << width;
        }
    }
}

// The plain search: printf's text, then from 7 digits on until strtod
// reads the value back.
std::string KeepingByPrintf(double value, const char* head, char letter, const char* tail, int precision)
{
    auto with = [&](int p) {
        const std::string format = std::string(head) + "." + std::to_string(p) + letter + tail;
        return Printf(format.c_str(), value);
    };
    std::string text = with(precision);
    if (std::strtod(text.c_str(), nullptr) == value)
        return text;
    for (int digits = 7; digits <= (letter == 'f' ? 340 : 17); ++digits) {
        text = with(letter == 'e' ? digits - 1 : digits);
        if (std::strtod(text.c_str(), nullptr) == value)
            break;
    }
    return text;
}

TEST(NumberText, KeepsEveryValueWithTheFewestDigits)
{
    struct Case {
        const char* format;
        const char* head;
        char letter;
        const char* tail;
        int precision;
    };
    const Case cases[] = {{"%15.6f", "%15", 'f', "", 6}, {"%9.6f", "%9", 'f', "", 6},
                          {"%g", "%", 'g', "", 6},       {"%e ", "%", 'e', " ", 6},
                          {"%g\n", "%", 'g', "\n", 6}};
    for (double value : Values()) {
        if (std::isnan(value))
            continue;
        for (const Case& c : cases) {
            const std::string text = FormatKeepingValue(value, c.format);
            ASSERT_EQ(text, KeepingByPrintf(value, c.head, c.letter, c.tail, c.precision))
                << c.format << " of " << Printf("%.17g", value);
            if (std::isfinite(value)) {
                EXPECT_EQ(std::strtod(text.c_str(), nullptr), value) << text;
            }
        }
    }
    EXPECT_EQ(FormatKeepingValue(std::nan(""), "%15.6f"), Printf("%15.6f", std::nan("")));
}

} // namespace
