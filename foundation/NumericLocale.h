// Scope in which the calling thread formats and parses numbers in the C
// locale ('.' as the decimal point), whatever locale the toolkit or the user
// set for the process. Files and the texts built for them depend on it.
#pragma once

#include <locale.h>

class CNumericLocaleScope {
public:
    CNumericLocaleScope();
    ~CNumericLocaleScope();
    CNumericLocaleScope(const CNumericLocaleScope&) = delete;
    CNumericLocaleScope& operator=(const CNumericLocaleScope&) = delete;

private:
    locale_t previous;
};
