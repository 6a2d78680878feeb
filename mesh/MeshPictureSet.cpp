/*
 * Walks the table of compiled-in pictures up to the entry with id 0 and registers each one by
 * number, as a cursor when its meaning begins with "cursor" and otherwise as an SVG picture. A
 * static flag makes later calls return at once.
 */
#include "MeshPictureSet.h"

#include "EmbeddedPictures.h"
#include "MeshPictureIds.h"
#include "Pictures.h"

#include <wx/bmpbndl.h>

#include <cstring>

namespace {

// Hot spots of the cursors (pixels from the top left of their 32 × 32).
wxPoint HotSpot(int id)
{
    switch (id) {
    case MPIC_CURSOR_ZOOM: return {4, 4};
    case MPIC_CURSOR_ERASE: return {5, 22};
    case MPIC_CURSOR_CROSS: return {16, 16};
    default: return {15, 15};
    }
}

} // namespace

void RegisterMeshPictures()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    for (const CEmbeddedPicture* p = g_meshPictures; p->id != 0; ++p) {
        const char* svg = p->svg;
        const int id = p->id;
        if (std::strncmp(p->meaning, "cursor", 6) == 0) {
            // The image is built when this function is called, so svg and id are captured by
            // value.
            RegisterCursor(id, [svg, id] {
                const wxSize size = SvgPixelSize(svg);
                wxImage image = wxBitmapBundle::FromSVG(svg, size).GetBitmap(size).ConvertToImage();
                image.SetOption(wxIMAGE_OPTION_CUR_HOTSPOT_X, HotSpot(id).x);
                image.SetOption(wxIMAGE_OPTION_CUR_HOTSPOT_Y, HotSpot(id).y);
                return wxCursor(image);
            });
        } else {
            RegisterSvgPicture(id, svg, SvgPixelSize(svg));
        }
    }
}
