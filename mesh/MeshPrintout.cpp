#include "MeshPrintout.h"

#include "QuarnomeshView.h"

CMeshPrintout::CMeshPrintout(CQuarnomeshView* view) : wxPrintout("Quarnomesh"), pView(view) {}

void CMeshPrintout::GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo)
{
    *minPage = *maxPage = *pageFrom = *pageTo = 1;
}

bool CMeshPrintout::OnPrintPage(int)
{
    wxDC* dc = GetDC();
    if (!dc || !pView)
        return false;
    FitThisSizeToPage(pView->GetClientSize());
    pView->OnDraw(*dc, true);
    return true;
}
