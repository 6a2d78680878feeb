/*
 * Feeds the view's page to the printing and preview code. CViewPrintout passes size and drawing
 * requests to the view, whose picture must already be prepared, and the preview window tells the
 * panels and the view when it closes.
 */
#include "ViewPrintout.h"

#include "FrameHooks.h"
#include "MainFrame.h"
#include "PageSetup.h"
#include "PreviewFrame.h"
#include "QuarnoviewView.h"

CViewPrintout::CViewPrintout(CQuarnoviewView& v) : CPagePrintout(wxString::FromUTF8("Quarnodel PostProceso")), view(v)
{
}

wxSize CViewPrintout::PictureSize() const
{
    return view.PrintSize();
}

void CViewPrintout::DrawPicture(wxDC& dc)
{
    view.PrintPage(dc);
}

void RunViewPrint(CMainFrame& frame, CQuarnoviewView& view)
{
    CViewPrintout printout(view);
    PrintWithRunSetup(&frame, printout);
}

namespace {

// The preview window: the values panel steps aside while it is open.
class CViewPreviewFrame : public CPreviewFrame {
public:
    CViewPreviewFrame(wxPrintPreview* preview, CMainFrame& f)
        : CPreviewFrame(preview, &f, wxString::FromUTF8("Presentación preliminar")), frame(f)
    {
        PanelsPreview(frame, true);
    }
    ~CViewPreviewFrame() override
    {
        PanelsPreview(frame, false);
        // The view may be gone by now, hence the test.
        if (CQuarnoviewView* view = frame.GetView())
            view->bPreview = 0;
    }

private:
    CMainFrame& frame;
};

}  // namespace

void ShowViewPreview(CMainFrame& frame, CQuarnoviewView& view)
{
    // wxPrintPreview takes two printouts, one to show and one to print.
    wxPrintPreview* preview = NewRunPreview(new CViewPrintout(view), new CViewPrintout(view));
    if (!preview) {
        // Undoes OnPrint's flag, or Resized would go on ignoring sizes.
        view.bPreview = 0;
        return;
    }
    auto* window = new CViewPreviewFrame(preview, frame);
    window->Initialize();
    window->Show();
}
