// Printing and print preview of the view: one page, the picture drawn on
// white with its legend column and information strip.
#pragma once

#include "PagePrintout.h"

class CMainFrame;
class CQuarnoviewView;

class CViewPrintout : public CPagePrintout {
public:
    explicit CViewPrintout(CQuarnoviewView& view);

protected:
    wxSize PictureSize() const override;
    void DrawPicture(wxDC& dc) override;

private:
    CQuarnoviewView& view;
};

void RunViewPrint(CMainFrame& frame, CQuarnoviewView& view);
// The preview window; the values panel steps aside while it is open.
void ShowViewPreview(CMainFrame& frame, CQuarnoviewView& view);
