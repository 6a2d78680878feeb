#include "PageSetup.h"

#include "UserPrompt.h"

#include <gtk/gtk.h>
#include <gtk/gtkunixprint.h>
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
// printer is chosen in its printer list, while the drop-downs of its page
// set-up tab (pages per sheet) stay tied to the options of the last one: a
// change of one then looks an option up on nothing, and the program ends on
// a fault. More than one road leads the list to no choice: its search,
// begun by a typed text or by its key binding (Ctrl+F, whatever
// "enable-search" says), drops the choice before it looks for a printer
// that the text names, and keeps none when it names none; a printer that
// goes away takes its row along; a click or a key of another GTK may take
// the chosen row out. So the state itself is guarded, not the roads, and
// the list keeps its search: once a printer has been chosen in the list,
// the list is never left without one. When its choice becomes empty, the
// printer chosen last is chosen again (the first printer of the list when
// that one has gone), before the dialog's own handler of the change runs:
// the dialog sees no change at all and keeps its printer and its options.
//
// The list is known by what GTK builds: a tree view inside the dialog, one
// of whose columns holds the printer of each row (as a plain object: the
// dialog's model does not say it holds printers). A GTK whose dialog is laid
// out otherwise (no tree view, or none whose rows hold printers) gets no
// guard, and its dialog is as GTK makes it.

// Known by their names: GTK registers the types as the first print dialog
// is made, and the program links no part of GTK's printing on its own.
GType PrintDialogType()
{
    return g_type_from_name("GtkPrintUnixDialog");
}

GType PrinterType()
{
    return g_type_from_name("GtkPrinter");
}

// On a tree view of a print dialog: guarded.
constexpr const char* kGuarded = "quarnodel-printer-list";
// On a guarded list, once a printer has been chosen in it: the printer's
// column plus one, and the printer chosen last (a reference held).
constexpr const char* kPrinterColumn = "quarnodel-printer-column";
constexpr const char* kChosenPrinter = "quarnodel-chosen-printer";

// The printer of model's row, with its column; null when no column of the
// row holds one. The printer comes with a reference.
GObject* PrinterOf(GtkTreeModel* model, GtkTreeIter& row, int& column)
{
    const GType printer = PrinterType();
    for (int c = 0; printer && c < gtk_tree_model_get_n_columns(model); ++c) {
        if (!g_type_is_a(gtk_tree_model_get_column_type(model, c), G_TYPE_OBJECT))
            continue;
        gpointer object = nullptr;
        gtk_tree_model_get(model, &row, c, &object, -1);
        if (object && G_TYPE_CHECK_INSTANCE_TYPE(object, printer)) {
            column = c;
            return G_OBJECT(object);
        }
        if (object)
            g_object_unref(object);
    }
    return nullptr;
}

// Remembers the printer chosen in a guarded list now, if any. True when a
// row is chosen.
bool NoteChosen(GtkTreeView* view)
{
    GtkTreeModel* model = nullptr;
    GtkTreeIter row;
    if (!gtk_tree_selection_get_selected(gtk_tree_view_get_selection(view), &model, &row))
        return false;
    int column = -1;
    if (GObject* printer = PrinterOf(model, row, column)) {
        g_object_set_data(G_OBJECT(view), kPrinterColumn, GINT_TO_POINTER(column + 1));
        g_object_set_data_full(G_OBJECT(view), kChosenPrinter, printer, g_object_unref);
    }
    return true;
}

// The row of printer (in column) in model, else its first row; false when
// it has none.
bool RowToChoose(GtkTreeModel* model, int column, gpointer printer, GtkTreeIter& found)
{
    GtkTreeIter row;
    if (!gtk_tree_model_get_iter_first(model, &row))
        return false;
    found = row;
    do {
        gpointer here = nullptr;
        gtk_tree_model_get(model, &row, column, &here, -1);
        if (here)
            g_object_unref(here);
        if (here == printer) {
            found = row;
            return true;
        }
    } while (gtk_tree_model_iter_next(model, &row));
    return true;
}

// The object that emits the signal an emission hook is given, or null.
GObject* Emitter(guint count, const GValue* values)
{
    return count > 0 && G_VALUE_HOLDS_OBJECT(&values[0]) ? G_OBJECT(g_value_get_object(&values[0])) : nullptr;
}

// Every change of choice of every tree view while a print call runs; only
// the guarded lists are acted on. An emission hook runs before the
// handlers connected to the change, the dialog's own among them.
gboolean OnSelectionChanged(GSignalInvocationHint*, guint count, const GValue* values, gpointer)
{
    GObject* object = Emitter(count, values);
    GtkTreeView* view = object && GTK_IS_TREE_SELECTION(object)
                            ? gtk_tree_selection_get_tree_view(GTK_TREE_SELECTION(object))
                            : nullptr;
    if (!view || !g_object_get_data(G_OBJECT(view), kGuarded) || gtk_widget_in_destruction(GTK_WIDGET(view)) ||
        NoteChosen(view))
        return TRUE;
    const int column = GPOINTER_TO_INT(g_object_get_data(G_OBJECT(view), kPrinterColumn)) - 1;
    gpointer chosen = g_object_get_data(G_OBJECT(view), kChosenPrinter);
    GtkTreeModel* model = gtk_tree_view_get_model(view);
    GtkTreeIter row;
    // Chosen again, this hook (and the dialog's handler) runs once more
    // inside: the choice is the one the dialog holds, which it keeps.
    if (chosen && column >= 0 && model && RowToChoose(model, column, chosen, row))
        gtk_tree_selection_select_iter(GTK_TREE_SELECTION(object), &row);
    return TRUE;
}

// Guards the tree views inside widget, remembering their choice.
void GuardPrinterList(GtkWidget* widget, gpointer)
{
    if (GTK_IS_TREE_VIEW(widget)) {
        g_object_set_data(G_OBJECT(widget), kGuarded, GINT_TO_POINTER(1));
        NoteChosen(GTK_TREE_VIEW(widget));
    } else if (GTK_IS_CONTAINER(widget)) {
        gtk_container_forall(GTK_CONTAINER(widget), GuardPrinterList, nullptr);
    }
}

gboolean OnWidgetMapped(GSignalInvocationHint*, guint count, const GValue* values, gpointer)
{
    const GType printDialog = PrintDialogType();
    GObject* widget = Emitter(count, values);
    if (widget && printDialog && G_TYPE_CHECK_INSTANCE_TYPE(widget, printDialog))
        GuardPrinterList(GTK_WIDGET(widget), nullptr);
    return TRUE;
}

// Each print dialog shown while it lives keeps a printer chosen.
class CPrinterListGuard {
public:
    CPrinterListGuard()
        : selectionClass(g_type_class_ref(GTK_TYPE_TREE_SELECTION)),
          mapSignal(g_signal_lookup("map", GTK_TYPE_WIDGET)),
          changedSignal(g_signal_lookup("changed", GTK_TYPE_TREE_SELECTION))
    {
        mapHook = g_signal_add_emission_hook(mapSignal, 0, OnWidgetMapped, nullptr, nullptr);
        changedHook = g_signal_add_emission_hook(changedSignal, 0, OnSelectionChanged, nullptr, nullptr);
    }
    ~CPrinterListGuard()
    {
        g_signal_remove_emission_hook(mapSignal, mapHook);
        g_signal_remove_emission_hook(changedSignal, changedHook);
        g_type_class_unref(selectionClass);
    }
    CPrinterListGuard(const CPrinterListGuard&) = delete;
    CPrinterListGuard& operator=(const CPrinterListGuard&) = delete;

private:
    gpointer selectionClass;  // its signals exist only while it is held
    guint mapSignal;
    guint changedSignal;
    gulong mapHook;
    gulong changedHook;
};

// The page range of GTK's print dialog against the pages of the printout.
// Left to GTK and the toolkit, two ranges print nothing and tell only
// standard error: "Páginas:" chosen with its field left empty, which GTK
// takes as no page at all (and the toolkit, counting the pages of that
// range, hands GTK a count of 0, which GTK refuses with a critical
// message), and a range of pages past the printout's last, which GTK drops
// as it paginates. Both are settled as the dialog is answered, before GTK
// or the toolkit reads its choice: an empty field restricts nothing, and
// the dialog is set to print all pages; a range that holds none of the
// printout's pages is noted, so that a box can say why nothing came out
// (GTK then ends the print before it writes a byte).
class CPageRangeCheck {
public:
    explicit CPageRangeCheck(wxPrintout& printout)
        : dialogClass(g_type_class_ref(GTK_TYPE_DIALOG)),
          responseSignal(g_signal_lookup("response", GTK_TYPE_DIALOG))
    {
        // Asked before the printout is prepared: the programs' printouts
        // have their pages whatever the printer.
        int from = 0, to = 0;
        printout.GetPageInfo(&first, &last, &from, &to);
        hook = g_signal_add_emission_hook(responseSignal, 0, OnResponse, this, nullptr);
    }
    ~CPageRangeCheck()
    {
        g_signal_remove_emission_hook(responseSignal, hook);
        g_type_class_unref(dialogClass);
    }
    CPageRangeCheck(const CPageRangeCheck&) = delete;
    CPageRangeCheck& operator=(const CPageRangeCheck&) = delete;

    // The dialog was last answered with a range that holds no page.
    bool HeldNoPage() const { return heldNoPage; }

private:
    // Every answer of every dialog while a print call runs; only the print
    // dialog's printing answers are acted on. An emission hook runs before
    // the handlers of the answer: GTK's own, which may still keep the
    // dialog up (a file that would be replaced), and the print's, which
    // reads the choice.
    static gboolean OnResponse(GSignalInvocationHint*, guint count, const GValue* values, gpointer data)
    {
        auto* check = static_cast<CPageRangeCheck*>(data);
        GObject* object = Emitter(count, values);
        if (!object || !GTK_IS_PRINT_UNIX_DIALOG(object))
            return TRUE;
        check->heldNoPage = false;
        const int response =
            count > 1 && G_VALUE_HOLDS_INT(&values[1]) ? g_value_get_int(&values[1]) : GTK_RESPONSE_NONE;
        // "Imprimir", and GTK's own preview, which prints the same range.
        if (response == GTK_RESPONSE_OK || response == GTK_RESPONSE_APPLY)
            check->Settle(GTK_PRINT_UNIX_DIALOG(object));
        return TRUE;
    }

    void Settle(GtkPrintUnixDialog* dialog)
    {
        GtkPrintSettings* settings = gtk_print_unix_dialog_get_settings(dialog);
        if (gtk_print_settings_get_print_pages(settings) == GTK_PRINT_PAGES_RANGES) {
            int count = 0;
            GtkPageRange* ranges = gtk_print_settings_get_page_ranges(settings, &count);
            if (count <= 0) {
                // Given without its printer, the dialog keeps the printer
                // chosen and that printer's options (the file to print into).
                gtk_print_settings_set_print_pages(settings, GTK_PRINT_PAGES_ALL);
                gtk_print_settings_set_printer(settings, nullptr);
                gtk_print_unix_dialog_set_settings(dialog, settings);
            } else {
                heldNoPage = true;
                // Pages count from 0 here; an end of -1 runs to the last page.
                for (int i = 0; i < count; ++i)
                    if (ranges[i].start + 1 <= last && (ranges[i].end < 0 || ranges[i].end + 1 >= first))
                        heldNoPage = false;
            }
            g_free(ranges);
        }
        g_object_unref(settings);
    }

    gpointer dialogClass;  // its signals exist only while it is held
    guint responseSignal;
    gulong hook = 0;
    int first = 1, last = 1;
    bool heldNoPage = false;
};

}  // namespace

const char* PageRangeRefusal()
{
    return "El intervalo de páginas elegido no contiene ninguna página: no se ha impreso nada.";
}

bool PrintWithRunSetup(wxWindow* parent, wxPrintout& printout)
{
    wxPrintDialogData data(RunPageSetup().GetPrintData());
    wxPrinter printer(&data);
    const CPrinterListGuard guard;
    const CPageRangeCheck range(printout);
    const bool printed = printer.Print(parent, &printout, true);
    if (range.HeldNoPage()) {
        AppMessageBox(PageRangeRefusal(), MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    if (!printed)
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
