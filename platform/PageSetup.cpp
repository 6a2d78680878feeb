#include "PageSetup.h"

#include <gtk/gtk.h>
#include <wx/frame.h>
#include <wx/log.h>
#include <wx/printdlg.h>

wxPageSetupDialogData& RunPageSetup()
{
    static wxPageSetupDialogData data;
    return data;
}

namespace {

// GTK's print dialog drops the options of its printer as soon as no
// printer is chosen in its list, while the drop-downs of its page set-up
// (pages per sheet) stay tied to the last printer's: a change of one then
// looks the options up on nothing, and the program ends on a fault. The
// list loses its choice to its own search: a text typed there drops the
// printer chosen before it looks for one the text names, and keeps none
// when it names none. While the dialog runs, its list has no search; a
// printer once chosen stays chosen until another is.
void WithoutListSearch(GtkWidget* widget, gpointer)
{
    if (GTK_IS_TREE_VIEW(widget))
        gtk_tree_view_set_enable_search(GTK_TREE_VIEW(widget), FALSE);
    else if (GTK_IS_CONTAINER(widget))
        gtk_container_forall(GTK_CONTAINER(widget), WithoutListSearch, nullptr);
}

gboolean OnWidgetMapped(GSignalInvocationHint*, guint count, const GValue* values, gpointer)
{
    // Known by its name: GTK registers the type as the first such dialog is made.
    const GType printDialog = g_type_from_name("GtkPrintUnixDialog");
    GObject* widget = count > 0 && G_VALUE_HOLDS_OBJECT(&values[0]) ? G_OBJECT(g_value_get_object(&values[0])) : nullptr;
    if (widget && printDialog && G_TYPE_CHECK_INSTANCE_TYPE(widget, printDialog))
        WithoutListSearch(GTK_WIDGET(widget), nullptr);
    return TRUE;
}

// Each print dialog shown while it lives gets a printer list without search.
class CPrinterListGuard {
public:
    CPrinterListGuard() : signal(g_signal_lookup("map", GTK_TYPE_WIDGET))
    {
        hook = g_signal_add_emission_hook(signal, 0, OnWidgetMapped, nullptr, nullptr);
    }
    ~CPrinterListGuard() { g_signal_remove_emission_hook(signal, hook); }
    CPrinterListGuard(const CPrinterListGuard&) = delete;
    CPrinterListGuard& operator=(const CPrinterListGuard&) = delete;

private:
    guint signal;
    gulong hook;
};

}  // namespace

bool PrintWithRunSetup(wxWindow* parent, wxPrintout& printout)
{
    wxPrintDialogData data(RunPageSetup().GetPrintData());
    wxPrinter printer(&data);
    const CPrinterListGuard guard;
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
