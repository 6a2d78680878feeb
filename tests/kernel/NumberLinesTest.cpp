// The results writers' own number formatting against printf in the C locale,
// byte for byte, for every conversion they use.
#include "NumberLines.h"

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

// What CNumberLines writes for the values, one conversion for all.
template <class Put>
std::string Written(Put put)
{
    char* text = nullptr;
    size_t size = 0;
    std::FILE* file = open_memstream(&text, &size);
    {
        CNumberLines lines(file);
        put(lines);
    }
    std::fclose(file);
    std::string result(text, size);
    std::free(text);
    return result;
}

std::string Printed(const char* format, const std::vector<double>& values)
{
    std::string result;
    char buffer[512];
    for (double v : values) {
        std::snprintf(buffer, sizeof buffer, format, v);
        result += buffer;
    }
    return result;
}

// Values that reach every path of a conversion: magnitudes from subnormal to
// the largest, exact decimal ties (which printf rounds to even), values that
// round up into a new decade, signed zeros, infinities and NaNs, and random
// bit patterns.
std::vector<double> Values()
{
    std::vector<double> v = {0.0, -0.0, 1.0, -1.0, 0.5, 1.5, 2.5, 0.125, 0.0625, 1.000005, 9.999995,
                             9.9999951, 99999.5, 999999.5, 1.25e-7, 0.00000005, -0.00000005, 0.0005,
                             -0.0004999, 123456789.0, 1e22, 1e-300, 5e-324, DBL_MIN, DBL_MAX, -DBL_MAX,
                             2.0 / 3.0, 1.0 / 3.0, 0.1, 0.2, 0.3, 1e15, 1e16, 1e17, 12.5, 0.0000125,
                             std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity(),
                             std::numeric_limits<double>::quiet_NaN(),
                             -std::numeric_limits<double>::quiet_NaN()};
    // Exact ties at the fifth and seventh decimals of mantissas and
    // fractions: k / 2^m written with few binary digits.
    for (int k = 1; k < 4000; k += 7) {
        v.push_back(k / 64.0);
        v.push_back(-k / 1024.0);
        v.push_back(k * 0.0000005);
        v.push_back(k / 128.0 * 1e-3);
    }
    std::mt19937_64 random(12345);
    std::uniform_real_distribution<double> exponent(-40.0, 40.0);
    std::uniform_real_distribution<double> mantissa(-10.0, 10.0);
    for (int k = 0; k < 20000; ++k)
        v.push_back(mantissa(random) * std::pow(10.0, exponent(random)));
    for (int k = 0; k < 5000; ++k) {
        const unsigned long long bits = random();
        double d;
        std::memcpy(&d, &bits, sizeof d);
        v.push_back(d);
    }
    return v;
}

TEST(NumberLinesTest, EveryConversionAsPrintfWritesIt)
{
    const std::vector<double> values = Values();
    struct Case {
        const char* format;
        bool exponent;
        int width;
        int precision;
    };
    for (const Case& c : {Case{"%16.5E", true, 16, 5}, Case{"%15.6E", true, 15, 6}, Case{"%15.7f", false, 15, 7},
                          Case{"%15.3f", false, 15, 3}, Case{"%3.1E", true, 3, 1}, Case{"%1.0f", false, 1, 0}}) {
        const std::string ours = Written([&](CNumberLines& lines) {
            for (double v : values) {
                if (c.exponent)
                    lines.Exponent(v, c.width, c.precision);
                else
                    lines.Fixed(v, c.width, c.precision);
            }
        });
        EXPECT_TRUE(ours == Printed(c.format, values)) << c.format;
    }
}

TEST(NumberLinesTest, IntegersAndLineEndsAsPrintfWritesThem)
{
    const std::vector<int> values = {0, 1, -1, 9, 10, 99999, 100000, -99999, 123456789, 2147483647, -2147483647 - 1};
    std::string expected;
    char buffer[64];
    for (int width : {5, 8, 11, 0}) {
        for (int v : values) {
            std::snprintf(buffer, sizeof buffer, "%*d\n", width, v);
            expected += buffer;
        }
    }
    const std::string ours = Written([&](CNumberLines& lines) {
        for (int width : {5, 8, 11, 0})
            for (int v : values) {
                lines.Integer(v, width);
                lines.LineEnd();
            }
    });
    EXPECT_EQ(ours, expected);
}

// Far more text than the buffer holds comes out whole and in order.
TEST(NumberLinesTest, LongTextComesOutWholeAndInOrder)
{
    std::string expected;
    char buffer[64];
    for (int k = 0; k < 100000; ++k) {
        std::snprintf(buffer, sizeof buffer, "%5d%16.5E\n", k, k * 1.5e-3);
        expected += buffer;
    }
    const std::string ours = Written([](CNumberLines& lines) {
        for (int k = 0; k < 100000; ++k) {
            lines.Integer(k, 5);
            lines.Exponent(k * 1.5e-3, 16, 5);
            lines.LineEnd();
        }
    });
    EXPECT_TRUE(ours == expected);
}

} // namespace
