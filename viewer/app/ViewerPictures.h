// Quarnoview's pictures (VPIC_SPLASH, VPIC_PROGRAM_ICON, tool-bar buttons by
// command number), registered by number for LoadPicture.
#pragma once

void RegisterViewerPictures();
