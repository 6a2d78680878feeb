// Quarnoview's pictures (the splash, the program icon and the tool-bar
// buttons, named VPIC_* in ViewerPictureIds.h), registered for LoadPicture.
#pragma once

void RegisterViewerPictures();
