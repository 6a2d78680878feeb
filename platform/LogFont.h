// Colours and fonts as the settings store them: COLORREF values and the
// fourteen fields of a stored font description (CLogFont).
#pragma once

#include "ColorRef.h"

#include <wx/colour.h>
#include <wx/font.h>

#include <string>

// Colours are stored as COLORREF, 0x00BBGGRR.
wxColour ColourFromRef(COLORREF c);
COLORREF RefFromColour(const wxColour& c);

// The stored description of a font: fourteen fields, each one value of the
// settings file, which keeps them in this order.
// Heights and widths are in pixels; a negative height means character
// height, a positive one cell height (both are treated as pixel size here).
struct CLogFont {
    int lfHeight = 0;
    int lfWidth = 0;
    int lfEscapement = 0;   // tenths of a degree
    int lfOrientation = 0;  // tenths of a degree
    int lfWeight = 0;       // 0 = default, 400 normal, 700 bold
    unsigned char lfItalic = 0;
    unsigned char lfUnderline = 0;
    unsigned char lfStrikeOut = 0;
    unsigned char lfCharSet = 0;
    unsigned char lfOutPrecision = 0;
    unsigned char lfClipPrecision = 0;
    unsigned char lfQuality = 0;
    unsigned char lfPitchAndFamily = 0;
    std::string lfFaceName;  // at most 31 characters

    bool operator==(const CLogFont& o) const;
    bool operator!=(const CLogFont& o) const { return !(*this == o); }
};

// The font a CLogFont describes (pixel size from the height, at least 1),
// and back (the fields wx knows; the others stay 0).
wxFont FontFromLogFont(const CLogFont& lf);
CLogFont LogFontFromFont(const wxFont& font);

