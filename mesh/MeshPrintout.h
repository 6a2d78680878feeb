// One page with the view's picture: the client rectangle scaled into the
// printable rectangle, keeping its aspect; the rulers drawn last.
#pragma once

#include "PagePrintout.h"

class CQuarnomeshView;

class CMeshPrintout : public CPagePrintout {
public:
    explicit CMeshPrintout(CQuarnomeshView* view);

protected:
    wxSize PictureSize() const override;
    void DrawPicture(wxDC& dc) override;

private:
    CQuarnomeshView* pView;
};
