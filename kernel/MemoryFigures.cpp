/*
 * Finds the fewest decimals at which two sizes print differently, by comparing the printed texts
 * themselves and not the numbers.
 */
#include "MemoryFigures.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace {

constexpr double kGigabyte = 1024.0 * 1024.0 * 1024.0;
constexpr int kMostDecimals = 3;

std::string Shown(double value, int decimals)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

} // namespace

CMemoryFigures MemoryFigures(double neededBytes, double availableBytes)
{
    const double needed = neededBytes / kGigabyte;
    const double available = availableBytes / kGigabyte;
    for (int decimals = 1; decimals <= kMostDecimals; ++decimals)
        if (Shown(needed, decimals) != Shown(available, decimals))
            return {decimals, needed, available};
    // Here both print alike to three decimals: 1.40012 and 1.40008 become 1.401 and 1.400.
    const double scale = std::pow(10.0, kMostDecimals);
    return {kMostDecimals, std::ceil(needed * scale) / scale, std::floor(available * scale) / scale};
}
