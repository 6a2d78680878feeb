#include "PageSetup.h"

#include <wx/frame.h>
#include <wx/log.h>
#include <wx/printdlg.h>

wxPageSetupDialogData& RunPageSetup()
{
    static wxPageSetupDialogData data;
    return data;
}

bool PrintWithRunSetup(wxWindow* parent, wxPrintout& printout)
{
    wxPrintDialogData data(RunPageSetup().GetPrintData());
    wxPrinter printer(&data);
    if (!printer.Print(parent, &printout, true))
        return false;
    RunPageSetup().SetPrintData(printer.GetPrintDialogData().GetPrintData());
    return true;
}

namespace {

// The preview's own print button prints on the run's page set-up and keeps
// what the dialog returns, as the programs' print command does.
class CRunPreview : public wxPrintPreview {
public:
    using wxPrintPreview::wxPrintPreview;

    bool Print(bool) override
    {
        wxPrintout* printout = GetPrintoutForPrinting();
        const bool printed = printout && PrintWithRunSetup(GetFrame(), *printout);
        // A print that failed is told by a box the toolkit keeps for its next
        // idle time: shown now, so that it has come and gone before the
        // preview takes the keyboard back, not after.
        wxLog::FlushActive();
        // As GTK's print dialog goes, and again as the box goes, the window
        // manager hands the keyboard to the window it falls back on, passing
        // over the preview (a window kept out of the task bar): the main
        // window, which the preview keeps disabled. The preview asks for it
        // back, printed or not.
        if (wxFrame* frame = GetFrame(); frame && frame->IsShown())
            frame->Raise();
        return printed;
    }
};

}  // namespace

wxPrintPreview* NewRunPreview(wxPrintout* preview, wxPrintout* print)
{
    wxPrintDialogData data(RunPageSetup().GetPrintData());
    auto* result = new CRunPreview(preview, print, &data);
    if (!result->IsOk()) {
        delete result;
        return nullptr;
    }
    return result;
}

bool RunPrinterSetup(wxWindow* parent)
{
    wxPageSetupDialog dialog(parent, &RunPageSetup());
    if (dialog.ShowModal() != wxID_OK)
        return false;
    RunPageSetup() = dialog.GetPageSetupData();
    return true;
}
