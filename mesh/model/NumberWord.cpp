/*
 * Turns words of text into doubles under strict checks. ReadFiniteToken cuts one word out of a
 * line and hands it to ReadFiniteNumber, which parses in a scoped numeric locale.
 */
#include "NumberWord.h"

#include "NumString.h"
#include "NumericLocale.h"

#include <cmath>
#include <cstdlib>

bool ReadFiniteNumber(const std::string& word, double& value)
{
    if (word.empty())
        return false;
    CNumericLocaleScope numbers;
    const char* begin = word.c_str();
    char* end = nullptr;
    value = std::strtod(begin, &end);
    // Trailing text leaves end short of the word's end.
    return end == begin + word.size() && std::isfinite(value);
}

bool ReadFiniteToken(const CNumString& line, int n, double& value)
{
    const std::string word = line.GetToken(n, " \n\t,:=").GetText();
    if (word.empty()) {
        value = 0.0;
        return true;
    }
    return ReadFiniteNumber(word, value);
}
