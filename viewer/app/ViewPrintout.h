// Printing and print preview of the view: one page, the picture drawn on
// white with its legend column and information strip.
#pragma once

#include <wx/cmndata.h>
#include <wx/print.h>

class CMainFrame;
class CQuarnoviewView;

class CViewPrintout : public wxPrintout {
public:
    explicit CViewPrintout(CQuarnoviewView& view);
    bool OnPrintPage(int page) override;
    bool HasPage(int page) override { return page == 1; }
    void GetPageInfo(int* minPage, int* maxPage, int* selFrom, int* selTo) override;

private:
    CQuarnoviewView& view;
};

// The page set-up of the run (printer, paper, orientation).
wxPageSetupDialogData& ViewPageSetupData();
void RunViewPrint(CMainFrame& frame, CQuarnoviewView& view);
// The preview window; the values panel steps aside while it is open.
void ShowViewPreview(CMainFrame& frame, CQuarnoviewView& view);
// The help window on the program's index.
void ShowViewerHelp();
