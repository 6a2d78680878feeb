/*
 * Keeps two tables from resource number to a function that makes the picture or cursor.
 * Registering stores only the function, which runs again at each load. SVG pictures go through the
 * same table by way of a small lambda, and recoloured pictures start from the plain load and then
 * have their pixels replaced by exact colour match.
 */
#include "Pictures.h"

#include <wx/bmpbndl.h>
#include <wx/settings.h>

#include <cstdlib>
#include <cstring>
#include <map>

namespace {

// Built on the first call, so even a registration made during static initialisation finds the
// table ready.
std::map<int, std::function<wxBitmap()>>& PictureTable()
{
    static std::map<int, std::function<wxBitmap()>> table;
    return table;
}

std::map<int, std::function<wxCursor()>>& CursorTable()
{
    static std::map<int, std::function<wxCursor()>> table;
    return table;
}

} // namespace

void RegisterPicture(int id, std::function<wxBitmap()> make)
{
    PictureTable()[id] = std::move(make);
}

void RegisterSvgPicture(int id, const char* svg, const wxSize& size)
{
    RegisterPicture(id, [svg, size] { return wxBitmapBundle::FromSVG(svg, size).GetBitmap(size); });
}

wxSize SvgPixelSize(const char* svg)
{
    const char* root = svg ? std::strstr(svg, "<svg") : nullptr;
    if (!root)
        return wxSize(0, 0);
    // The search ends at the root's first ">", so a width on a child element is not taken for the
    // root's.
    const char* end = std::strchr(root, '>');
    // The number is read up to its first non-digit: width="24px" gives 24, an absent attribute 0.
    auto attribute = [&](const char* name) {
        for (const char* p = std::strstr(root, name); p && (!end || p < end); p = std::strstr(p + 1, name)) {
            // Whole attribute names only: "width" but not "stroke-width".
            if (p > root && (p[-1] == ' ' || p[-1] == '\n' || p[-1] == '\t') &&
                std::strncmp(p + std::strlen(name), "=\"", 2) == 0)
                return std::atoi(p + std::strlen(name) + 2);
        }
        return 0;
    };
    return wxSize(attribute("width"), attribute("height"));
}

wxCursor CursorFromSvg(const char* svg)
{
    wxSize size = SvgPixelSize(svg);
    wxImage image = wxBitmapBundle::FromSVG(svg, size).GetBitmap(size).ConvertToImage();
    // A 32 x 32 drawing gets its hot spot at (16, 16), set before the cursor is made from the
    // image.
    image.SetOption(wxIMAGE_OPTION_CUR_HOTSPOT_X, size.x / 2);
    image.SetOption(wxIMAGE_OPTION_CUR_HOTSPOT_Y, size.y / 2);
    return wxCursor(image);
}

bool HasPicture(int id)
{
    return PictureTable().count(id) != 0;
}

wxBitmap LoadPicture(int id)
{
    auto it = PictureTable().find(id);
    return it == PictureTable().end() ? wxBitmap() : it->second();
}

COLORREF SysColor(int index)
{
    wxColour c = wxSystemSettings::GetColour(static_cast<wxSystemColour>(index));
    return MakeRGB(c.Red(), c.Green(), c.Blue());
}

std::vector<CColorMapEntry> StandardColorMap()
{
    return {
        {MakeRGB(0, 0, 0), SysColor(wxSYS_COLOUR_BTNTEXT)},
        {MakeRGB(128, 128, 128), SysColor(wxSYS_COLOUR_BTNSHADOW)},
        {MakeRGB(192, 192, 192), SysColor(wxSYS_COLOUR_BTNFACE)},
        {MakeRGB(255, 255, 255), SysColor(wxSYS_COLOUR_BTNHIGHLIGHT)},
    };
}

wxImage MapColors(const wxImage& image, const std::vector<CColorMapEntry>& map)
{
    // Copies of a wxImage share their pixels, so a real copy is needed to leave the caller's image
    // unchanged.
    wxImage out = image.Copy();
    unsigned char* p = out.GetData();
    if (!p)
        return out;
    const long n = static_cast<long>(out.GetWidth()) * out.GetHeight();
    for (long i = 0; i < n; ++i, p += 3) {
        COLORREF c = MakeRGB(p[0], p[1], p[2]);
        // The pixel is compared as it was read and the first matching entry wins: black turned
        // into 192 grey is not mapped again as button face.
        for (const CColorMapEntry& e : map) {
            if (e.from == c) {
                p[0] = static_cast<unsigned char>(GetRValue(e.to));
                p[1] = static_cast<unsigned char>(GetGValue(e.to));
                p[2] = static_cast<unsigned char>(GetBValue(e.to));
                break;
            }
        }
    }
    return out;
}

wxBitmap LoadMappedPicture(int id, const std::vector<CColorMapEntry>* map)
{
    wxBitmap bmp = LoadPicture(id);
    if (!bmp.IsOk())
        return bmp;
    wxImage img = bmp.ConvertToImage();
    return wxBitmap(MapColors(img, map ? *map : StandardColorMap()));
}

void RegisterCursor(int id, std::function<wxCursor()> make)
{
    CursorTable()[id] = std::move(make);
}

wxCursor LoadAppCursor(int id)
{
    auto it = CursorTable().find(id);
    return it == CursorTable().end() ? wxCursor(wxCURSOR_ARROW) : it->second();
}
