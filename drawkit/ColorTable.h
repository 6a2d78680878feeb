// The drawing kit's 37 colours: entries 0 to 20 a ramp from dark violet
// through blue, cyan, green and yellow to red (the shading and result
// colours), entries 21 to 36 fixed colours.
#pragma once

#include "ColorRef.h"

constexpr int COLOR_TABLE_SIZE = 37;

// Red, green and blue of each entry.
extern const int g_colorTable[COLOR_TABLE_SIZE][3];

// The COLORREF of entry index; black for an index outside the table.
COLORREF TableColor(int index);
