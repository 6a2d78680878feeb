#include "PagePrintout.h"

#include <wx/dcgraph.h>
#include <wx/dcprint.h>

#include <algorithm>
#include <memory>

CPagePrintout::CPagePrintout(const wxString& title) : wxPrintout(title) {}

void CPagePrintout::GetPageInfo(int* minPage, int* maxPage, int* selFrom, int* selTo)
{
    *minPage = *maxPage = *selFrom = *selTo = 1;
}

bool CPagePrintout::OnPrintPage(int page)
{
    wxDC* dc = GetDC();
    if (!dc || page != 1)
        return false;
    const wxSize picture = PictureSize();
    std::unique_ptr<wxGCDC> graphics;
    if (auto* printer = dynamic_cast<wxPrinterDC*>(dc))
        graphics = std::make_unique<wxGCDC>(*printer);
    wxDC& target = graphics && graphics->IsOk() ? *graphics : *dc;
    // The printout fits the picture on the device it holds: it holds the
    // graphics context while the page is drawn.
    SetDC(&target);
    FitThisSizeToPage(wxSize(std::max(1, picture.x), std::max(1, picture.y)));
    DrawPicture(target);
    SetDC(dc);
    return true;
}
