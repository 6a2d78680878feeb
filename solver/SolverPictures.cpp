#include "SolverPictures.h"

#include "EmbeddedPictures.h"
#include "Pictures.h"

#include <cstring>

void RegisterSolverPictures()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    for (const CEmbeddedPicture* p = g_solverPictures; p->id != 0; ++p) {
        const char* svg = p->svg;
        if (std::strncmp(p->meaning, "cursor", 6) == 0) {
            RegisterCursor(p->id, [svg] { return CursorFromSvg(svg); });
        } else if (!HasPicture(p->id)) {
            RegisterSvgPicture(p->id, svg, SvgPixelSize(svg));
        }
    }
}
