#include "StringTable.h"

const CStringEntry g_stringsKeyword[] = {
    {0, nullptr},
};
