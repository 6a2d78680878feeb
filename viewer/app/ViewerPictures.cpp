/*
 * Walks the embedded table to its zero id, registering each picture once per run.
 */
#include "ViewerPictures.h"

#include "Pictures.h"
#include "EmbeddedPictures.h"

void RegisterViewerPictures()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    for (const CEmbeddedPicture* p = g_viewerPictures; p->id != 0; ++p)
        RegisterSvgPicture(p->id, p->svg, SvgPixelSize(p->svg));
}
