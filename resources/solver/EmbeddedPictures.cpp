#include "EmbeddedPictures.h"

const CEmbeddedPicture* FindSolverPicture(int id)
{
    for (const CEmbeddedPicture* p = g_solverPictures; p->id != 0; ++p)
        if (p->id == id)
            return p;
    return nullptr;
}
