// Quarnoview's pictures, compiled in from their SVG files (pictures/): the
// splash, the program's icon and the tool-bar buttons numbered by their
// command. Plain data.
#pragma once

#include "../solver/EmbeddedPictures.h"

// In file-name order, closed by an entry numbered 0.
extern const CEmbeddedPicture g_viewerPictures[];
