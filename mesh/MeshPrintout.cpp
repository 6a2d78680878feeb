/*
 * Prints the view by giving CPagePrintout its client size and its own drawing routine.
 */
#include "MeshPrintout.h"

#include "QuarnomeshView.h"

CMeshPrintout::CMeshPrintout(CQuarnomeshView* view) : CPagePrintout("Quarnomesh"), pView(view) {}

wxSize CMeshPrintout::PictureSize() const
{
    return pView->GetClientSize();
}

void CMeshPrintout::DrawPicture(wxDC& dc)
{
    pView->OnDraw(dc, true);
}
