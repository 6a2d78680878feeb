// Pictures and cursors by resource number. Each program registers its own
// at start-up (drawn in code, or SVG text); the drawing kit and the buttons
// load them by number.
#pragma once

#include "ColorRef.h"

#include <wx/bitmap.h>
#include <wx/cursor.h>
#include <wx/image.h>

#include <functional>
#include <vector>

struct CColorMapEntry {
    COLORREF from;
    COLORREF to;
};

void RegisterPicture(int id, std::function<wxBitmap()> make);
// svg: the picture's SVG text (kept by pointer: static storage); size in pixels.
void RegisterSvgPicture(int id, const char* svg, const wxSize& size);
bool HasPicture(int id);
// The pixel size an SVG text asks for: the width and height attributes of its
// root element (plain numbers or "px"); (0, 0) when they are missing.
wxSize SvgPixelSize(const char* svg);
// A cursor drawn from SVG text at its own pixel size, hot spot in the centre.
wxCursor CursorFromSvg(const char* svg);

// The picture as drawn; an invalid bitmap when none has that number.
wxBitmap LoadPicture(int id);

// The picture with its greys following the system colours: black, dark grey
// (128), light grey (192) and white become the colours of button text,
// button shadow, button face and button highlight. With a map of its own,
// only the colours of that map are replaced.
wxBitmap LoadMappedPicture(int id, const std::vector<CColorMapEntry>* map = nullptr);
std::vector<CColorMapEntry> StandardColorMap();
wxImage MapColors(const wxImage& image, const std::vector<CColorMapEntry>& map);

// A system colour (wxSYS_COLOUR_*) as a COLORREF.
COLORREF SysColor(int index);

void RegisterCursor(int id, std::function<wxCursor()> make);
// The registered cursor, or the standard arrow for an unknown number.
wxCursor LoadAppCursor(int id);
