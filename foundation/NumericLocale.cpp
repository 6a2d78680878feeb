#include "NumericLocale.h"

namespace {

locale_t CLocale()
{
    // Made once and kept for the life of the process.
    static locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    return c;
}

} // namespace

CNumericLocaleScope::CNumericLocaleScope() : previous(static_cast<locale_t>(0))
{
    if (locale_t c = CLocale())
        previous = uselocale(c);
}

CNumericLocaleScope::~CNumericLocaleScope()
{
    if (previous)
        uselocale(previous);
}
