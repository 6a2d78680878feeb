// Quarnomesh's pictures, compiled in from their SVG files (pictures/): tool-bar
// buttons numbered by their command, cursors, element types, the unit
// picture and the splash. Plain data. The table entry is the same for every
// program.
#pragma once

#include "../solver/EmbeddedPictures.h"

// In file-name order, closed by an entry numbered 0.
extern const CEmbeddedPicture g_meshPictures[];
