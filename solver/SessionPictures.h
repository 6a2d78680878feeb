// The pictures of the splash window and the welcome dialog, registered by
// number with the program's pictures on first use.
#pragma once

enum {
    PICTURE_SPLASH = 321,         // 400 x 250 pixels
    PICTURE_WELCOME_TOP = 365,    // 217 x 47
    PICTURE_WELCOME_CORNER = 366, // 178 x 123
};
constexpr int SPLASH_WIDTH = 400;
constexpr int SPLASH_HEIGHT = 250;

void RegisterSessionPictures();
