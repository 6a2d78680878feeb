/*
 * Converts stored colours and font descriptions to the toolkit's objects and back. The way back is
 * lossy: a colour's alpha is dropped, and of a font only size, weight, style flags and face name
 * return.
 */
#include "LogFont.h"

#include <algorithm>
#include <cstdlib>

wxColour ColourFromRef(COLORREF c)
{
    return wxColour(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

COLORREF RefFromColour(const wxColour& c)
{
    return MakeRGB(c.Red(), c.Green(), c.Blue());
}

bool CLogFont::operator==(const CLogFont& o) const
{
    return lfHeight == o.lfHeight && lfWidth == o.lfWidth && lfEscapement == o.lfEscapement &&
           lfOrientation == o.lfOrientation && lfWeight == o.lfWeight &&
           lfItalic == o.lfItalic && lfUnderline == o.lfUnderline &&
           lfStrikeOut == o.lfStrikeOut && lfCharSet == o.lfCharSet &&
           lfOutPrecision == o.lfOutPrecision && lfClipPrecision == o.lfClipPrecision &&
           lfQuality == o.lfQuality && lfPitchAndFamily == o.lfPitchAndFamily &&
           lfFaceName == o.lfFaceName;
}

wxFont FontFromLogFont(const CLogFont& lf)
{
    // The sign is dropped here, so -13 and 13 both give 13 pixels; zero falls back to 14.
    int height = std::abs(lf.lfHeight);
    if (height == 0)
        height = 14;
    wxFontInfo info(wxSize(0, height));
    if (!lf.lfFaceName.empty())
        info.FaceName(lf.lfFaceName);
    // Zero or a negative weight means normal; anything above 1000 is cut to 1000.
    info.Weight(lf.lfWeight > 0 ? std::min(lf.lfWeight, 1000) : int(wxFONTWEIGHT_NORMAL));
    info.Italic(lf.lfItalic != 0).Underlined(lf.lfUnderline != 0).Strikethrough(lf.lfStrikeOut != 0);
    return wxFont(info);
}

CLogFont LogFontFromFont(const wxFont& font)
{
    CLogFont lf;
    if (!font.IsOk())
        return lf;
    wxSize px = font.GetPixelSize();
    // Stored as a positive height, so a description that held -13 compares unequal after a round
    // trip.
    lf.lfHeight = px.y > 0 ? px.y : 14;
    lf.lfWeight = font.GetNumericWeight();
    // A slanted style counts as italic too.
    lf.lfItalic = font.GetStyle() != wxFONTSTYLE_NORMAL;
    lf.lfUnderline = font.GetUnderlined();
    lf.lfStrikeOut = font.GetStrikethrough();
    lf.lfFaceName = font.GetFaceName().ToStdString();
    if (lf.lfFaceName.size() > 31)
        lf.lfFaceName.resize(31);
    return lf;
}

