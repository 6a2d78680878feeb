#include "StringTable.h"

const CStringEntry g_stringsShell[] = {
    {0, nullptr},
};
