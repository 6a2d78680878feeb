// GTK's own print dialog, which the toolkit's print command runs in a loop
// of GTK's inside the command, outside the toolkit's windows; and how a
// test answers it by the keyboard, from a timer that goes on ticking in that
// loop. GTK is reached through the symbols the program has loaded, as
// ModalScript.h reaches it.
#pragma once

#include "ModalScript.h"
#include "PageSetup.h"
#include "PrintDialogParts.h"
#include "PreviewUp.h"
#include "ScratchFolder.h"
#include "ScriptedPrompt.h"
#include "StderrCapture.h"
#include "TimedScript.h"
#include "WaitUntil.h"

#include <gtest/gtest.h>

#include <wx/gtk/print.h>
#include <wx/log.h>

#include <X11/keysym.h>

#include <dlfcn.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// GTK's window of the type named (GtkPrintUnixDialog, GtkMessageDialog) of
// this program while it is shown, or null; with withKeys, only while it
// holds the keyboard.
inline void* GtkWindowShown(const char* type, bool withKeys = false)
{
    struct List {
        void* data;
        List* next;
        List* prev;
    };
    using ToplevelsFn = List* (*)();
    using NameFn = const char* (*)(void*);
    using TestFn = int (*)(void*);
    using FreeFn = void (*)(List*);
    static const auto toplevels = reinterpret_cast<ToplevelsFn>(dlsym(RTLD_DEFAULT, "gtk_window_list_toplevels"));
    static const auto typeName = reinterpret_cast<NameFn>(dlsym(RTLD_DEFAULT, "g_type_name_from_instance"));
    static const auto visible = reinterpret_cast<TestFn>(dlsym(RTLD_DEFAULT, "gtk_widget_get_visible"));
    static const auto active = reinterpret_cast<TestFn>(dlsym(RTLD_DEFAULT, "gtk_window_is_active"));
    static const auto release = reinterpret_cast<FreeFn>(dlsym(RTLD_DEFAULT, "g_list_free"));
    if (!toplevels || !typeName || !visible || !active || !release)
        return nullptr;
    List* windows = toplevels();
    void* shown = nullptr;
    for (List* w = windows; w; w = w->next) {
        const char* name = typeName(w->data);
        if (name && std::strcmp(name, type) == 0 && visible(w->data) && (!withKeys || active(w->data)))
            shown = w->data;
    }
    release(windows);
    return shown;
}

// GTK's print dialog of this program while it is shown, or null; with
// withKeys, only while it holds the keyboard.
inline void* PrintDialogShown(bool withKeys = false)
{
    return GtkWindowShown("GtkPrintUnixDialog", withKeys);
}

// Whether the print dialog's "Imprimir" button can be pressed: a printer
// is chosen and ready.
inline bool PrintDialogCanPrint()
{
    using ButtonFn = void* (*)(void*, int);
    using TestFn = int (*)(void*);
    static const auto button = reinterpret_cast<ButtonFn>(dlsym(RTLD_DEFAULT, "gtk_dialog_get_widget_for_response"));
    static const auto sensitive = reinterpret_cast<TestFn>(dlsym(RTLD_DEFAULT, "gtk_widget_is_sensitive"));
    constexpr int kResponseOk = -5;  // GTK_RESPONSE_OK
    void* dialog = PrintDialogShown(true);
    void* print = dialog && button ? button(dialog, kResponseOk) : nullptr;
    return print && sensitive && sensitive(print);
}

// The type of the widget that has the keyboard inside GTK's print dialog
// ("GtkTreeView" for its printer list), or empty while the dialog is not
// up with the keyboard.
inline std::string PrintDialogFocusType()
{
    using FocusFn = void* (*)(void*);
    using NameFn = const char* (*)(void*);
    static const auto focus = reinterpret_cast<FocusFn>(dlsym(RTLD_DEFAULT, "gtk_window_get_focus"));
    static const auto typeName = reinterpret_cast<NameFn>(dlsym(RTLD_DEFAULT, "g_type_name_from_instance"));
    void* dialog = PrintDialogShown(true);
    void* widget = dialog && focus && typeName ? focus(dialog) : nullptr;
    const char* name = widget ? typeName(widget) : nullptr;
    return name ? name : "";
}

// A way to leave the print dialog by the keyboard: Esc cancels it; Down
// picks the first printer of the list, "Imprimir a un archivo" where no
// other printer is set up, and Return prints on it once it can, into a PDF
// file in the program's working folder ("salida.pdf", named in GTK's
// language). Printed into a folder where no file can be made
// (CPrintIntoNowhere), the print fails, and Return answers the box that
// says so.
struct CPrintDialogAnswer {
    const char* what;
    bool printed;  // a page came out
    bool fails;    // printed into a folder where no file can be made
};

inline const std::vector<CPrintDialogAnswer>& PrintDialogAnswers()
{
    static const std::vector<CPrintDialogAnswer> answers = {
        {"cancelled", false, false}, {"failed to print", false, true}, {"printed to a file", true, false}};
    return answers;
}

// The file that GTK's "Imprimir a un archivo" offers in the run's print
// set-up; null: the one in the working folder. A print to a file keeps the
// file it printed into for the next.
inline void SetPrintOutput(const char* uri)
{
    using SetFn = void (*)(GtkPrintSettings*, const char*, const char*);
    static const auto set = reinterpret_cast<SetFn>(dlsym(RTLD_DEFAULT, "gtk_print_settings_set"));
    auto* native = dynamic_cast<wxGtkPrintNativeData*>(RunPageSetup().GetPrintData().GetNativeData());
    if (set && native && native->GetPrintConfig())
        set(native->GetPrintConfig(), "output-uri", uri);
}

// While it lives, the run's print set-up prints to a file in /proc, where
// no file can be made, root or not, and the toolkit's messages come in its
// boxes, as in the programs (the tests write them on standard error): a
// print to a file fails, and a box says so.
class CPrintIntoNowhere {
public:
    CPrintIntoNowhere() : log(wxLog::SetActiveTarget(new wxLogGui)) { SetPrintOutput("file:///proc/salida.pdf"); }
    ~CPrintIntoNowhere()
    {
        SetPrintOutput(nullptr);
        delete wxLog::SetActiveTarget(log);
    }
    CPrintIntoNowhere(const CPrintIntoNowhere&) = delete;
    CPrintIntoNowhere& operator=(const CPrintIntoNowhere&) = delete;

private:
    wxLog* log;
};

// Down chooses the first printer of the dialog's list, "Imprimir a un
// archivo" where no other printer is set up, and the dialog can print.
inline std::vector<TimedScript::Step> ChooseTheFirstPrinter()
{
    return {{"the first printer chosen",
             [] {
                 SendKey(XK_Down);
                 return true;
             }},
            {"the print dialog ready to print", [] { return PrintDialogCanPrint(); }}};
}

// The toolkit's print command counts as a modal run until it returns,
// after GTK's dialog has gone (and the page has been printed). Made where
// the script starts.
inline TimedScript::Step PrintCommandOver()
{
    const std::size_t depth = ModalRuns().Dialogs().size();
    return {"the print dialog gone and its command over",
            [depth] { return PrintDialogShown() == nullptr && ModalRuns().Dialogs().size() <= depth; }};
}

// The steps of a timed script that answer the print dialog: up with the
// keyboard, answered, gone. Made where the script starts.
inline std::vector<TimedScript::Step> AnswerPrintDialog(const CPrintDialogAnswer& answer)
{
    std::vector<TimedScript::Step> steps = {
        {"GTK's print dialog up with the keyboard", [] { return PrintDialogShown(true) != nullptr; }},
    };
    if (answer.printed || answer.fails) {
        const std::vector<TimedScript::Step> choose = ChooseTheFirstPrinter();
        steps.insert(steps.end(), choose.begin(), choose.end());
        steps.push_back({"printed", [] {
                             SendKey(XK_Return);
                             return true;
                         }});
        if (answer.fails) {
            steps.push_back({"the box that says the print failed, with the keyboard",
                             [] { return GtkWindowShown("GtkMessageDialog", true) != nullptr; }});
            steps.push_back({"the box answered", [] {
                                 SendKey(XK_Return);
                                 return true;
                             }});
            steps.push_back({"the box gone", [] { return GtkWindowShown("GtkMessageDialog") == nullptr; }});
        }
    } else {
        steps.push_back({"cancelled", [] {
                             SendKey(XK_Escape);
                             return true;
                         }});
    }
    steps.push_back(PrintCommandOver());
    return steps;
}

// Ways to leave the print dialog's printer list without a printer chosen,
// as a user can, by real keys and clicks: each is a step that acts once
// what it points at is on the screen. The list's search, started by its key
// binding (Ctrl+F) or by a typed text, dropped the chosen printer, and with
// it the printer's options, which the "Páginas por hoja" of the tab
// "Configuración de página" still used: its next change ended the program.
// A Ctrl+click on the chosen printer and a click below the printers leave it
// chosen on the GTK of today; Ctrl+Space and Shift+Ctrl+A too, and are not
// tried again here.
struct CPrinterUnchoosing {
    const char* what;
    std::function<bool()> act;  // true once done
};

inline const std::vector<CPrinterUnchoosing>& WaysToUnchooseThePrinter()
{
    static const std::vector<CPrinterUnchoosing> ways = {
        // A text that names no printer; Escape closes the search.
        {"Ctrl+F, a text and Escape",
         [] {
             SendKey(XK_f, {XK_Control_L});
             TypeKeys("zz");
             SendKey(XK_Escape);
             return true;
         }},
        {"a text typed in the list and Escape",
         [] {
             TypeKeys("zz");
             SendKey(XK_Escape);
             return true;
         }},
        {"Ctrl+click on the printer",
         [] {
             const wxRect row = PrintDialogChosenRow();
             if (row.IsEmpty())
                 return false;
             ClickHolding(wxPoint(row.x + row.width / 4, row.y + row.height / 2), {XK_Control_L});
             return true;
         }},
        {"a click in the list below its printers",
         [] {
             const wxRect space = PrintDialogListSpace();
             if (space.height < 8)
                 return false;
             ClickAt(wxPoint(space.x + space.width / 2, space.y + space.height / 2));
             return true;
         }},
    };
    return ways;
}

// From GTK's print dialog coming up with the keys: Down chooses the first
// printer, then the way to unchoose it; the printer is still chosen once
// the program has handled the way's input. Then a click on the tab
// "Configuración de página" gives the keys to its "Páginas por hoja",
// where Down and Up change the pages per sheet, twice; the dialog is still
// up, and Escape cancels it. Made where the script starts.
inline std::vector<TimedScript::Step> UnchoosingThePrinterThenPagesPerSheet(const CPrinterUnchoosing& way)
{
    const std::string what = way.what;
    std::vector<TimedScript::Step> steps = {
        {"GTK's print dialog up with the keyboard", [] { return PrintDialogShown(true) != nullptr; }},
    };
    const std::vector<TimedScript::Step> choose = ChooseTheFirstPrinter();
    steps.insert(steps.end(), choose.begin(), choose.end());
    steps.push_back({"the keys on the printer list", [] { return PrintDialogFocusType() == "GtkTreeView"; }});
    steps.push_back({what, way.act});
    TimedScript::Step kept{"the printer still chosen after " + what,
                           [] { return InputHandled() && PrinterChosenInPrintDialog() && PrintDialogCanPrint(); }};
    kept.failure = [what] {
        if (!InputHandled() || PrinterChosenInPrintDialog())
            return std::string();
        // Out of the list's search, then out of the dialog: the script's
        // end cannot end GTK's run itself.
        SendKey(XK_Escape);
        SendKey(XK_Escape);
        return "no printer chosen after " + what;
    };
    steps.push_back(kept);
    steps.push_back({"the tab \"Configuración de página\" clicked", [] {
                         const wxRect tab = PrintDialogTab(1);
                         if (tab.IsEmpty())
                             return false;
                         ClickAt(wxPoint(tab.x + tab.width / 2, tab.y + tab.height / 2));
                         return true;
                     }});
    steps.push_back({"\"Páginas por hoja\" with the keys", [] {
                         return PrintDialogPageShown() == 1 && PrintDialogDropDownHasTheKeys();
                     }});
    steps.push_back({"the pages per sheet changed", [] {
                         for (unsigned long key : {XK_Down, XK_Up, XK_Down, XK_Up})
                             SendKey(key);
                         return true;
                     }});
    steps.push_back({"the print dialog still up", [] { return InputHandled() && PrintDialogShown(true) != nullptr; }});
    steps.push_back({"cancelled", [] {
                         SendKey(XK_Escape);
                         return true;
                     }});
    steps.push_back(PrintCommandOver());
    return steps;
}

// Each way to unchoose the printer, in GTK's print dialog that open brings
// up each time (a key to which the program answers with it): the printer
// stays chosen and the program goes on running
// (UnchoosingThePrinterThenPagesPerSheet). In a loop as the program's own.
inline void ExpectNoWayUnchoosesThePrinter(const std::function<void()>& open)
{
    for (const CPrinterUnchoosing& way : WaysToUnchooseThePrinter()) {
        SCOPED_TRACE(way.what);
        TimedScript script(UnchoosingThePrinterThenPagesPerSheet(way));
        script.Start();
        open();
        EXPECT_TRUE(LoopUntil([&] { return script.Done(); }));
        EXPECT_EQ(script.failed, "");
    }
}

// How many PDF files folder holds.
inline int PdfFilesIn(const std::string& folder)
{
    std::error_code ignored;
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ignored))
        count += entry.path().extension() == ".pdf";
    return count;
}

// From a preview up with the keys on its own print button: Return presses
// the button, GTK's print dialog is answered (and the box of a print that
// failed), and the keys come back to the preview, not to the main window
// that it keeps disabled; the preview then
// closes by the keys (Esc, or its "Cerrar" by Alt+C after a print), having
// printed a page into the working folder (a scratch folder meanwhile) only
// when the dialog printed. keysAt names the window that holds the keys, for
// a failure.
inline void ExpectThePrintButtonGivesTheKeysBack(wxPreviewFrame* preview, const CPrintDialogAnswer& answer,
                                                 const std::function<std::string()>& keysAt = {})
{
    wxWindow* focus = wxWindow::FindFocus();
    ASSERT_TRUE(focus && focus->GetId() == wxID_PREVIEW_PRINT) << "the print button has not the keys";
    CScratchFolder folder;
    const std::filesystem::path cwd = std::filesystem::current_path();
    std::filesystem::current_path(folder.path);
    {
        std::unique_ptr<CPrintIntoNowhere> nowhere(answer.fails ? new CPrintIntoNowhere : nullptr);
        TimedScript script(AnswerPrintDialog(answer));
        script.Start();
        SendKey(XK_Return);
        // In a loop as the program's own, where the toolkit shows its
        // messages at idle time, not in a yield, where it holds them.
        EXPECT_TRUE(LoopUntil([&] { return script.Done(); }));
        EXPECT_EQ(script.failed, "");
        EXPECT_TRUE(LoopUntil([&] { return PreviewUp() == preview && preview->IsActive(); }))
            << "the keys did not come back to the preview" << (keysAt ? " (they are in " + keysAt() + ")" : "");
    }
    if (answer.printed)
        SendKey(XK_c, {XK_Alt_L});
    else
        SendKey(XK_Escape);
    EXPECT_TRUE(WaitUntil([] { return PreviewUp() == nullptr; })) << "the preview did not close by the keys";
    EXPECT_EQ(PdfFilesIn(folder.path), answer.printed ? 1 : 0);
    std::filesystem::current_path(cwd);
}

// A page range typed in the print dialog's "Páginas:" for a page of one
// page: printed, or refused by the program's box (PageRangeRefusal), and
// nothing written. An empty field restricts nothing; GTK dropped the pages
// of a range past the last page, and the toolkit, counting the pages of an
// empty one, handed GTK none (a critical message of GTK's): nothing came
// out, and nothing said why.
struct CPageRangeCase {
    const char* range;
    bool printed;
};

inline const std::vector<CPageRangeCase>& PageRangeCases()
{
    static const std::vector<CPageRangeCase> cases = {
        {"", true}, {"1-3", true}, {"5", false}, {"2-", false}, {"3,7-9", false}};
    return cases;
}

// From GTK's print dialog coming up with the keys: the first printer
// chosen, "Páginas:" clicked, its field emptied and range typed in it, and
// Return pressed there, which prints. Made where the script starts.
inline std::vector<TimedScript::Step> PrintPageRange(const std::string& range)
{
    std::vector<TimedScript::Step> steps = {
        {"GTK's print dialog up with the keyboard", [] { return PrintDialogShown(true) != nullptr; }},
    };
    const std::vector<TimedScript::Step> choose = ChooseTheFirstPrinter();
    steps.insert(steps.end(), choose.begin(), choose.end());
    steps.push_back({"\"Páginas:\" clicked", [] {
                         const wxRect choice = PrintDialogPagesChoice();
                         if (choice.IsEmpty())
                             return false;
                         ClickAt(wxPoint(choice.x + choice.height / 2, choice.y + choice.height / 2));
                         return true;
                     }});
    steps.push_back({"the keys on the field of \"Páginas:\"", [] { return PrintDialogPageRangeHasTheKeys(); }});
    steps.push_back({"the range typed", [range] {
                         SendKey(XK_a, {XK_Control_L});
                         SendKey(XK_BackSpace);
                         TypeKeys(range);
                         return true;
                     }});
    steps.push_back({"the range in the field", [range] { return InputHandled() && PrintDialogPageRange() == range; }});
    steps.push_back({"printed", [] {
                         SendKey(XK_Return);
                         return true;
                     }});
    steps.push_back(PrintCommandOver());
    return steps;
}

// Each page range of PageRangeCases typed in GTK's print dialog, which open
// brings up each time (a key to which the program answers with it, or the
// print call itself), printing to a file in the working folder (a scratch
// folder meanwhile): a page printed, else one box of prompt's with
// PageRangeRefusal and no file; and GTK wrote nothing on standard error of
// pages to print. In a loop as the program's own.
inline void ExpectEachPageRangePrintsOrIsTold(CScriptedPrompt& prompt, const std::function<void()>& open)
{
    CScratchFolder folder;
    const std::filesystem::path cwd = std::filesystem::current_path();
    std::filesystem::current_path(folder.path);
    SetPrintOutput(nullptr);
    for (const CPageRangeCase& c : PageRangeCases()) {
        SCOPED_TRACE(std::string("\"Páginas: ") + c.range + "\"");
        prompt.shown.clear();
        StderrCapture errors;
        TimedScript script(PrintPageRange(c.range));
        script.Start();
        open();
        EXPECT_TRUE(LoopUntil([&] { return script.Done(); }));
        EXPECT_EQ(script.failed, "");
        const std::string written = errors.Text();
        EXPECT_EQ(written.find("set_n_pages"), std::string::npos) << written;
        EXPECT_EQ(written.find("no pages to print"), std::string::npos) << written;
        EXPECT_EQ(PdfFilesIn(folder.path), c.printed ? 1 : 0);
        EXPECT_EQ(prompt.shown.size(), c.printed ? 0u : 1u);
        if (!c.printed && prompt.shown.size() == 1) {
            EXPECT_EQ(prompt.shown[0].text, PageRangeRefusal());
        }
        std::error_code ignored;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path, ignored))
            std::filesystem::remove(entry.path(), ignored);
    }
    SetPrintOutput(nullptr);
    std::filesystem::current_path(cwd);
}
