#include "StringTable.h"

const CStringEntry g_stringsModel[] = {
    {0, nullptr},
};
