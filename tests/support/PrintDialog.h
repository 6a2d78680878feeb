// GTK's own print dialog, which the toolkit's print command runs in a loop
// of GTK's inside the command, outside the toolkit's windows; and how a
// test answers it by the keyboard, from a timer that goes on ticking in that
// loop. GTK is reached through the symbols the program has loaded, as
// ModalScript.h reaches it.
#pragma once

#include "ModalScript.h"
#include "PageSetup.h"
#include "PreviewUp.h"
#include "ScratchFolder.h"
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

// While it lives, the run's print set-up prints to a file in /proc, where
// no file can be made, root or not, and the toolkit's messages come in its
// boxes, as in the programs (the tests write them on standard error): a
// print to a file fails, and a box says so.
class CPrintIntoNowhere {
public:
    CPrintIntoNowhere() : log(wxLog::SetActiveTarget(new wxLogGui)) { SetOutput("file:///proc/salida.pdf"); }
    ~CPrintIntoNowhere()
    {
        SetOutput(nullptr);
        delete wxLog::SetActiveTarget(log);
    }
    CPrintIntoNowhere(const CPrintIntoNowhere&) = delete;
    CPrintIntoNowhere& operator=(const CPrintIntoNowhere&) = delete;

private:
    // The file GTK's "Imprimir a un archivo" offers; null: the one in the
    // working folder.
    static void SetOutput(const char* uri)
    {
        using SetFn = void (*)(GtkPrintSettings*, const char*, const char*);
        static const auto set = reinterpret_cast<SetFn>(dlsym(RTLD_DEFAULT, "gtk_print_settings_set"));
        auto* native = dynamic_cast<wxGtkPrintNativeData*>(RunPageSetup().GetPrintData().GetNativeData());
        if (set && native && native->GetPrintConfig())
            set(native->GetPrintConfig(), "output-uri", uri);
    }

    wxLog* log;
};

// The steps of a timed script that answer the print dialog: up with the
// keyboard, answered, gone. Made where the script starts.
inline std::vector<TimedScript::Step> AnswerPrintDialog(const CPrintDialogAnswer& answer)
{
    std::vector<TimedScript::Step> steps = {
        {"GTK's print dialog up with the keyboard", [] { return PrintDialogShown(true) != nullptr; }},
    };
    if (answer.printed || answer.fails) {
        steps.push_back({"the first printer chosen", [] {
                             SendKey(XK_Down);
                             return true;
                         }});
        steps.push_back({"the print dialog ready to print", [] { return PrintDialogCanPrint(); }});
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
    // The toolkit's print command counts as a modal run until it returns,
    // after GTK's dialog has gone (and the page has been printed).
    const std::size_t depth = ModalRuns().Dialogs().size();
    steps.push_back({"the print dialog gone and its command over",
                     [depth] { return PrintDialogShown() == nullptr && ModalRuns().Dialogs().size() <= depth; }});
    return steps;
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
