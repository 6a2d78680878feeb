// Numbers read from the words of a problem file. atof takes "nan", "inf",
// "1e999" or "2.0x" as some number, which the next save would write back
// changed: these readers refuse what is not a whole finite number.
#pragma once

#include <string>

class CNumString;

// value = the number that the whole of word spells, read in the C locale;
// false for a word that is empty, no number, has more after it, or is not
// finite (nan, inf, beyond the range of a double).
bool ReadFiniteNumber(const std::string& word, double& value);

// The same for token n (from 1) of a fixed-column line, its words split at
// " \n\t,:=". A missing token reads 0.0, as the solver reads it.
bool ReadFiniteToken(const CNumString& line, int n, double& value);
