// One page with the view's picture: the client rectangle scaled into the
// printable rectangle, keeping its aspect; the rulers drawn last.
#pragma once

#include <wx/print.h>

class CQuarnomeshView;

class CMeshPrintout : public wxPrintout {
public:
    explicit CMeshPrintout(CQuarnomeshView* view);
    bool OnPrintPage(int page) override;
    bool HasPage(int page) override { return page == 1; }
    void GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo) override;

private:
    CQuarnomeshView* pView;
};
