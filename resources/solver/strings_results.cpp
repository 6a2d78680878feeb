#include "StringTable.h"

const CStringEntry g_stringsResults[] = {
    {0, nullptr},
};
