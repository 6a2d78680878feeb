// Pictures of the splash window (321, 400 x 250 pixels) and of the welcome
// dialog (365, 217 x 47; 366, 178 x 123) as SVG text. Plain data.
#pragma once

extern const char* const g_svgSplash;
extern const char* const g_svgWelcomeTop;
extern const char* const g_svgWelcomeCorner;
