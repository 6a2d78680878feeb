// Where a step dialog puts a picture whose size its element type decides
// (the force-vector cells, the local block of an assembly): at the corner
// the template gives it, but never higher than the controls above it, so
// that every cell stays where a click reaches it; the dialog grows when the
// picture then runs past its bottom.
#pragma once

#include <wx/gdicmn.h>

class wxWindow;

// picture: the rectangle at the template's corner, in client pixels; top:
// the highest its top may be; margin: the room kept under it. Returns the
// rectangle the picture takes; the dialog's client height grows to hold it.
wxRect FitPictureInDialog(wxWindow& dialog, wxRect picture, int top, int margin);
