#include "PageSetup.h"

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
        return printout && PrintWithRunSetup(GetFrame(), *printout);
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
