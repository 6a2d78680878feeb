#include "ViewPrintout.h"
#include "ViewerStringIds.h"

#include "FrameHooks.h"
#include "HelpViewer.h"
#include "MainFrame.h"
#include "PreviewFrame.h"
#include "QuarnoviewView.h"
#include "ViewerUtil.h"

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

wxPageSetupDialogData& ViewPageSetupData()
{
    static wxPageSetupDialogData data;
    return data;
}

void RunViewPrint(CMainFrame& frame, CQuarnoviewView& view)
{
    wxPrintDialogData data(ViewPageSetupData().GetPrintData());
    wxPrinter printer(&data);
    CViewPrintout printout(view);
    if (printer.Print(&frame, &printout, true))
        ViewPageSetupData().SetPrintData(printer.GetPrintDialogData().GetPrintData());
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
        if (CQuarnoviewView* view = frame.GetView())
            view->bPreview = 0;
    }

private:
    CMainFrame& frame;
};

}  // namespace

void ShowViewPreview(CMainFrame& frame, CQuarnoviewView& view)
{
    wxPrintDialogData data(ViewPageSetupData().GetPrintData());
    auto* preview = new wxPrintPreview(new CViewPrintout(view), new CViewPrintout(view), &data);
    if (!preview->IsOk()) {
        delete preview;
        view.bPreview = 0;
        return;
    }
    auto* window = new CViewPreviewFrame(preview, frame);
    window->Initialize();
    window->Show();
}

void ShowViewerHelp()
{
    ShowHelpTopic(0, get_string(STR_PROGRAM_TITLE));
}
