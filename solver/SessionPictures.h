// The pictures of the splash window and the welcome dialog, registered by
// number with the program's pictures on first use.
#pragma once

#include "SolverPictureIds.h"

constexpr int SPLASH_WIDTH = 400;
constexpr int SPLASH_HEIGHT = 250;

void RegisterSessionPictures();
