#include "StringTable.h"

const CStringEntry g_stringsSteps[] = {
    {0, nullptr},
};
