// Quarnoview's pictures (splash 154, icon 128, tool-bar buttons by command
// number), registered by number for LoadPicture.
#pragma once

void RegisterViewerPictures();
