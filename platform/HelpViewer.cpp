#include "HelpViewer.h"

#include "OuterRect.h"
#include "WorkArea.h"

#include <wx/accel.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/cursor.h>
#include <wx/dialog.h>
#include <wx/eventfilter.h>
#include <wx/frame.h>
#include <wx/modalhook.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>
#include <wx/toolbar.h>
#include <wx/utils.h>
#include <wx/weakref.h>

#include <gtk/gtk.h>

#include <cstdio>

namespace {

wxFrame* g_viewer = nullptr;
wxTextCtrl* g_text = nullptr;
// The help of a modal dialog while it is up (a modal window of its own).
wxDialog* g_dialogHelp = nullptr;

// Both help windows carry it: F1 in them asks for no further help.
const char* const kHelpWindowName = "qd-help";

// The dialog that runs modally now, the innermost where runs nest (a box
// over a step dialog), or null. The windows stand in the list in the order
// they were made, and a run nested in another comes from a window made later.
wxDialog* ActiveModalDialog()
{
    wxDialog* innermost = nullptr;
    for (wxWindow* w : wxTopLevelWindows)
        if (auto* dialog = dynamic_cast<wxDialog*>(w))
            if (dialog->IsModal() && dialog->IsShown())
                innermost = dialog;
    return innermost;
}

// Moves window beside other (to its right, else to its left), or keeps its
// place, and then wholly onto the work area of the screen there; frames
// included.
void PlaceOnScreen(wxTopLevelWindow& window, wxWindow* other)
{
    wxPoint at = OuterRect(window).GetPosition();
    auto* owner = other ? dynamic_cast<wxTopLevelWindow*>(wxGetTopLevelParent(other)) : nullptr;
    if (owner) {
        const wxRect o = OuterRect(*owner);
        const wxRect area = WorkAreaOf(*owner);
        const int width = OuterSize(window).x;
        at.x = o.GetRight() + 8 + width <= area.GetRight() ? o.GetRight() + 8 : o.x - 8 - width;
        at.y = o.y;
    }
    MoveInsideWorkArea(window, at);
}

class CContextHelpMode;
CContextHelpMode& ContextHelpMode();

// Runs the command that frame's accelerator table gives the key; false, and
// nothing done, when it gives none.
bool RunKeyOf(wxFrame* frame, const wxKeyEvent& event);

// The context-help mode: the pointer is a question mark over every window of
// the program until the next press of a mouse button or of a key, wherever it
// lands. A left click asks for the topic of the window clicked, whatever
// top-level window it stands in (a panel's, a floating bar's); any other
// press only ends the mode. The mode watches the program's events from an
// event filter and runs no loop of its own and takes no hold of the pointer:
// the menus, the main window's close box and its keys (Ctrl+Q) go on
// answering all along, and a menu that opens (by a click on the menu bar or
// by Alt and a letter, which GTK hands to the menu while it is open) ends the
// mode as it opens. Escape only ends it; any other key ends it and then does
// what it always does. A drop-down list (GTK's combo box) takes its press on
// the GTK side, where the toolkit makes no event of it: the mode takes it
// there, and the drop-down asks for its topic, as any window clicked, its
// list left closed.
// A modal dialog or box that the program raises meanwhile (a question at
// activation) ends the mode too: its buttons answer the first click.
class CContextHelpMode : public wxEventFilter {
public:
    void Begin(const std::string& caption, const std::function<unsigned(int)>& topicOf)
    {
        if (!installed) {
            wxEvtHandler::AddFilter(this);
            installed = true;
        }
        active = true;
        releaseToEat = wxEVT_NULL;
        strCaption = caption;
        fnTopicOf = topicOf;
        for (wxWindow* top : wxTopLevelWindows)
            WatchDropDowns(top);
        wxSetCursor(wxCursor(wxCURSOR_QUESTION_ARROW));
    }

    bool Active() const { return active; }

    // Ends the mode without an answer, as a press that asks nothing.
    void Leave()
    {
        if (active)
            End();
    }

    int FilterEvent(wxEvent& event) override
    {
        const wxEventType type = event.GetEventType();
        // The release of the press that ended the mode goes with it: the
        // window under it never saw the press.
        if (releaseToEat != wxEVT_NULL && IsButtonRelease(type)) {
            const bool eaten = type == releaseToEat;
            releaseToEat = wxEVT_NULL;
            LeaveWhenIdle();
            return eaten ? Event_Processed : Event_Skip;
        }
        if (!active)
            return Event_Skip;
        if (const wxEventType release = ReleaseOf(type); release != wxEVT_NULL) {
            End();
            releaseToEat = release;
            if (type == wxEVT_LEFT_DOWN || type == wxEVT_LEFT_DCLICK)
                AskFor(dynamic_cast<wxWindow*>(event.GetEventObject()));
            return Event_Processed;
        }
        if (type == wxEVT_CHAR_HOOK || type == wxEVT_KEY_DOWN) {
            const int key = static_cast<wxKeyEvent&>(event).GetKeyCode();
            if (IsModifier(key))
                return Event_Skip;
            End();
            return key == WXK_ESCAPE ? Event_Processed : Event_Skip;
        }
        // A tool of GTK's own tool bar takes its press itself: its command
        // is the click, and a press on a drop-down tool's arrow is the
        // command that opens the tool's menu, which then stays closed.
        if (type == wxEVT_TOOL || type == wxEVT_TOOL_DROPDOWN) {
            if (wxToolBarBase* bar = ToolBarOf(event)) {
                End();
                AskFor(bar);
                return Event_Processed;
            }
        }
        if (type == wxEVT_MENU_OPEN || type == wxEVT_CLOSE_WINDOW)
            End();
        // A window that comes meanwhile (a bar floated into a window of its
        // own as the mode began) has its lists watched as it shows.
        if (type == wxEVT_SHOW && static_cast<wxShowEvent&>(event).IsShown())
            if (auto* shown = dynamic_cast<wxWindow*>(event.GetEventObject()))
                WatchDropDowns(shown);
        return Event_Skip;
    }

private:
    // The tool bar whose tool sent event, or null. The toolkit sends the
    // drop-down command of a tool without saying from where: then the bar
    // of a frame that holds a tool of that id.
    static wxToolBarBase* ToolBarOf(const wxEvent& event)
    {
        if (auto* bar = dynamic_cast<wxToolBarBase*>(event.GetEventObject()))
            return bar;
        if (event.GetEventType() != wxEVT_TOOL_DROPDOWN || event.GetEventObject())
            return nullptr;
        for (wxWindow* top : wxTopLevelWindows)
            if (auto* frame = dynamic_cast<wxFrame*>(top))
                if (wxToolBar* bar = frame->GetToolBar(); bar && bar->FindById(event.GetId()))
                    return bar;
        return nullptr;
    }

    // The press on each drop-down list under window comes to the mode
    // first: GTK's combo box opens its list from its inner button's own
    // handler, which no event of the toolkit precedes. Connected once for
    // each widget's life.
    // The list's opening itself is watched too: whatever road a press
    // takes to the list (inner widgets that GTK made anew, a bar that has
    // just floated into a window of its own), a list that opens while the
    // mode is on closes again and asks for its topic.
    static void WatchDropDowns(wxWindow* window)
    {
        if (auto* list = dynamic_cast<wxChoice*>(window); list && GTK_IS_COMBO_BOX(list->GetHandle())) {
            GObject* combo = G_OBJECT(list->GetHandle());
            if (!g_object_get_data(combo, kWatchedOpening)) {
                g_object_set_data(combo, kWatchedOpening, GINT_TO_POINTER(1));
                g_signal_connect(combo, "notify::popup-shown", G_CALLBACK(&CContextHelpMode::OnListOpening),
                                 nullptr);
            }
            WatchPresses(list->GetHandle(), nullptr);
        }
        for (wxWindow* child : window->GetChildren())
            WatchDropDowns(child);
    }

    static void OnListOpening(GObject* combo, GParamSpec*, gpointer)
    {
        CContextHelpMode& mode = ContextHelpMode();
        gboolean shown = FALSE;
        g_object_get(combo, "popup-shown", &shown, nullptr);
        if (!mode.active || !shown)
            return;
        wxWindow* list = nullptr;
        for (wxWindow* top : wxTopLevelWindows)
            if (!list)
                list = WindowOf(top, GTK_WIDGET(combo));
        mode.End();
        mode.AskFor(list);
        // Closed once GTK has finished opening it (and taken its hold of
        // the pointer, which the closing gives back).
        if (list && wxTheApp)
            wxTheApp->CallAfter([weak = wxWeakRef<wxWindow>(list)] {
                if (weak && GTK_IS_COMBO_BOX(weak->GetHandle()))
                    gtk_combo_box_popdown(GTK_COMBO_BOX(weak->GetHandle()));
            });
    }

    static void WatchPresses(GtkWidget* widget, gpointer)
    {
        GObject* object = G_OBJECT(widget);
        if (!g_object_get_data(object, kWatched)) {
            g_object_set_data(object, kWatched, GINT_TO_POINTER(1));
            g_signal_connect(object, "event", G_CALLBACK(&CContextHelpMode::OnDropDownEvent), nullptr);
        }
        // The inner children too (the button, the entry of an editable one).
        if (GTK_IS_CONTAINER(widget))
            gtk_container_forall(GTK_CONTAINER(widget), &CContextHelpMode::WatchPresses, nullptr);
    }

    // The program's window whose widget is widget, under window, or null.
    static wxWindow* WindowOf(wxWindow* window, GtkWidget* widget)
    {
        if (window->GetHandle() == widget)
            return window;
        for (wxWindow* child : window->GetChildren())
            if (wxWindow* found = WindowOf(child, widget))
                return found;
        return nullptr;
    }

    // A press on a drop-down while the mode is on is the mode's, as any
    // other: the list stays closed.
    static gboolean OnDropDownEvent(GtkWidget* widget, GdkEvent* event, gpointer)
    {
        CContextHelpMode& mode = ContextHelpMode();
        const GdkEventType type = event->type;
        if (!mode.active || (type != GDK_BUTTON_PRESS && type != GDK_2BUTTON_PRESS && type != GDK_3BUTTON_PRESS))
            return FALSE;
        GtkWidget* combo = widget;
        while (combo && !GTK_IS_COMBO_BOX(combo))
            combo = gtk_widget_get_parent(combo);
        wxWindow* list = nullptr;
        for (wxWindow* top : wxTopLevelWindows)
            if (!list && combo)
                list = WindowOf(top, combo);
        mode.End();
        if (event->button.button == 1)
            mode.AskFor(list);
        return TRUE;
    }

    static wxEventType ReleaseOf(wxEventType type)
    {
        if (type == wxEVT_LEFT_DOWN || type == wxEVT_LEFT_DCLICK)
            return wxEVT_LEFT_UP;
        if (type == wxEVT_RIGHT_DOWN || type == wxEVT_RIGHT_DCLICK)
            return wxEVT_RIGHT_UP;
        if (type == wxEVT_MIDDLE_DOWN || type == wxEVT_MIDDLE_DCLICK)
            return wxEVT_MIDDLE_UP;
        if (type == wxEVT_AUX1_DOWN || type == wxEVT_AUX1_DCLICK)
            return wxEVT_AUX1_UP;
        if (type == wxEVT_AUX2_DOWN || type == wxEVT_AUX2_DCLICK)
            return wxEVT_AUX2_UP;
        return wxEVT_NULL;
    }

    static bool IsButtonRelease(wxEventType type)
    {
        return type == wxEVT_LEFT_UP || type == wxEVT_RIGHT_UP || type == wxEVT_MIDDLE_UP ||
               type == wxEVT_AUX1_UP || type == wxEVT_AUX2_UP;
    }

    static bool IsModifier(int key)
    {
        switch (key) {
        case WXK_SHIFT:
        case WXK_CONTROL:
        case WXK_ALT:
        case WXK_WINDOWS_LEFT:
        case WXK_WINDOWS_RIGHT:
        case WXK_WINDOWS_MENU:
        case WXK_CAPITAL:
        case WXK_NUMLOCK:
        case WXK_SCROLL:
            return true;
        default:
            return false;
        }
    }

    void End()
    {
        active = false;
        wxSetCursor(wxNullCursor);
        LeaveWhenIdle();
    }

    // The topic is opened once the press has been dealt with: from a modal
    // dialog it runs a modal window of its own.
    void AskFor(wxWindow* window)
    {
        if (!window || !wxTheApp)
            return;
        wxTheApp->CallAfter([id = window->GetId(), caption = strCaption, topicOf = fnTopicOf] {
            ShowHelpTopic(topicOf(id), caption);
        });
    }

    // The filter leaves the program's list once it has nothing left to do;
    // not from inside its own call, where the list is being walked.
    void LeaveWhenIdle()
    {
        if (!installed || active || releaseToEat != wxEVT_NULL || leaving || !wxTheApp)
            return;
        leaving = true;
        wxTheApp->CallAfter([this] {
            leaving = false;
            if (installed && !active && releaseToEat == wxEVT_NULL) {
                wxEvtHandler::RemoveFilter(this);
                installed = false;
            }
        });
    }

    static constexpr const char* kWatched = "qd-context-help";
    static constexpr const char* kWatchedOpening = "qd-context-help-opening";

    bool installed = false;
    bool active = false;
    bool leaving = false;
    wxEventType releaseToEat = wxEVT_NULL;
    std::string strCaption;
    std::function<unsigned(int)> fnTopicOf;
};

// One for the process, never destroyed: it may still be in the toolkit's
// list of filters as the program ends.
CContextHelpMode& ContextHelpMode()
{
    static auto* mode = new CContextHelpMode;
    return *mode;
}

// A modal run that starts (a box or dialog, the toolkit's own included)
// ends the context help: it takes the pointer and the keys from the mode.
class CModalEndsContextHelp : public wxModalDialogHook {
public:
    CModalEndsContextHelp() { Register(); }

protected:
    int Enter(wxDialog*) override
    {
        ContextHelpMode().Leave();
        return wxID_NONE;
    }
    void Exit(wxDialog*) override {}
};

CModalEndsContextHelp g_modalEndsContextHelp;

void AskContextHelp(const std::string& caption, const std::function<unsigned(int)>& topicOf)
{
    // Shift+F1 pressed again meanwhile starts no second mode.
    if (!ContextHelpMode().Active())
        ContextHelpMode().Begin(caption, topicOf);
}

} // namespace

std::string HelpTopicText(unsigned topic, const std::string& caption)
{
    char number[32];
    std::snprintf(number, sizeof number, "0x%05X", topic);
    std::string text = "Tema de ayuda " + std::string(number);
    if (!caption.empty())
        text += "\n" + caption;
    text += "\n\nEl texto de este tema de ayuda no está disponible.";
    return text;
}

void ShowHelpTopic(unsigned topic, const std::string& caption)
{
    // A modal dialog holds the input of every other window: help asked from
    // it is a modal window of its own, beside it, that the student reads and
    // closes before going back to the dialog.
    if (wxDialog* modal = ActiveModalDialog()) {
        wxDialog help(modal, wxID_ANY, wxString::FromUTF8("Ayuda"), wxDefaultPosition, wxSize(420, 240),
                      wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER, kHelpWindowName);
        auto* text = new wxTextCtrl(&help, wxID_ANY, wxString::FromUTF8(HelpTopicText(topic, caption)),
                                    wxDefaultPosition, wxDefaultSize, wxTE_MULTILINE | wxTE_READONLY);
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(text, 1, wxEXPAND | wxALL, 6);
        sizer->Add(new wxButton(&help, wxID_OK, wxString::FromUTF8("Cerrar")), 0, wxALIGN_RIGHT | wxALL, 6);
        help.SetSizer(sizer);
        PlaceOnScreen(help, modal);
        wxDialog* const outer = g_dialogHelp;
        g_dialogHelp = &help;
        help.ShowModal();
        g_dialogHelp = outer;
        return;
    }
    if (!g_viewer) {
        // Owned by the program's main frame, so that it goes with it and
        // never keeps the program running on its own.
        wxFrame* owner = wxTheApp ? dynamic_cast<wxFrame*>(wxTheApp->GetTopWindow()) : nullptr;
        g_viewer = new wxFrame(owner, wxID_ANY, wxString::FromUTF8("Ayuda"), wxDefaultPosition,
                               wxSize(420, 240), wxDEFAULT_FRAME_STYLE, kHelpWindowName);
        auto* panel = new wxPanel(g_viewer);
        g_text = new wxTextCtrl(panel, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize,
                                wxTE_MULTILINE | wxTE_READONLY);
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(g_text, 1, wxEXPAND | wxALL, 6);
        panel->SetSizer(sizer);
        // Escape closes it as it closes the help of a dialog, whichever
        // of its windows has the keyboard.
        g_viewer->Bind(wxEVT_CHAR_HOOK, [](wxKeyEvent& e) {
            if (e.GetKeyCode() == WXK_ESCAPE && !e.HasAnyModifiers() && g_viewer)
                g_viewer->Close();
            else
                e.Skip();
        });
        g_viewer->Bind(wxEVT_DESTROY, [](wxWindowDestroyEvent& e) {
            if (e.GetEventObject() == g_viewer) {
                g_viewer = nullptr;
                g_text = nullptr;
            }
            e.Skip();
        });
    }
    g_text->SetValue(wxString::FromUTF8(HelpTopicText(topic, caption)));
    if (!g_viewer->IsShown())
        PlaceOnScreen(*g_viewer, g_viewer->GetParent());
    g_viewer->Show();
    g_viewer->Raise();
}

bool AskingContextHelp()
{
    return ContextHelpMode().Active();
}

wxFrame* GetHelpViewer()
{
    return g_viewer;
}

wxDialog* GetDialogHelp()
{
    return g_dialogHelp;
}

void CloseHelpViewer()
{
    if (g_viewer) {
        wxFrame* f = g_viewer;
        g_viewer = nullptr;
        g_text = nullptr;
        f->Destroy();
    }
}

void BindFrameHelp(wxFrame& frame, const CFrameHelpCommands& commands, const std::string& caption,
                   std::function<unsigned(int windowId)> topicOf, const std::vector<wxAcceleratorEntry>& otherKeys)
{
    frame.Bind(wxEVT_MENU, [caption](wxCommandEvent&) { ShowHelpTopic(0, caption); }, commands.index);
    frame.Bind(wxEVT_MENU, [&frame, caption, topicOf](wxCommandEvent&) { ShowHelpTopic(topicOf(frame.GetId()), caption); },
               commands.current);
    frame.Bind(wxEVT_MENU, [caption, topicOf](wxCommandEvent&) { AskContextHelp(caption, topicOf); },
               commands.context);
    std::vector<wxAcceleratorEntry> keys = {{wxACCEL_NORMAL, WXK_F1, commands.current},
                                            {wxACCEL_SHIFT, WXK_F1, commands.context}};
    keys.insert(keys.end(), otherKeys.begin(), otherKeys.end());
    frame.SetAcceleratorTable(wxAcceleratorTable(int(keys.size()), keys.data()));
}

bool RunFrameKey(wxWindow& window, const wxKeyEvent& event)
{
    return RunKeyOf(dynamic_cast<wxFrame*>(window.GetParent()), event);
}

namespace {

bool RunKeyOf(wxFrame* frame, const wxKeyEvent& event)
{
    const wxAcceleratorTable* keys = frame ? frame->GetAcceleratorTable() : nullptr;
    const int command = keys && keys->IsOk() ? keys->GetCommand(event) : -1;
    if (command == -1)
        return false;
    wxCommandEvent run(wxEVT_MENU, command);
    run.SetEventObject(frame);
    frame->HandleWindowEvent(run);
    return true;
}

// F1 in a dialog (HelpViewer.h tells which topic). The "Ayuda" button's
// command runs whether the button is greyed for the moment or not: a step
// dialog greys its buttons while it is inactive, which a key pressed as it
// comes back can overtake. The key is taken before any handler of the
// dialog sees it, and the help opens once the key has been dealt with: from
// a modal dialog the help is a modal window of its own.
class CDialogHelpKey : public wxEventFilter {
public:
    CDialogHelpKey() { wxEvtHandler::AddFilter(this); }

    int FilterEvent(wxEvent& event) override
    {
        if (event.GetEventType() != wxEVT_CHAR_HOOK)
            return Event_Skip;
        const auto& key = static_cast<const wxKeyEvent&>(event);
        if (key.GetKeyCode() != WXK_F1 || key.HasAnyModifiers() || !wxTheApp)
            return Event_Skip;
        auto* window = dynamic_cast<wxWindow*>(event.GetEventObject());
        auto* dialog = window ? dynamic_cast<wxDialog*>(wxGetTopLevelParent(window)) : nullptr;
        if (!dialog || dialog->GetName() == kHelpWindowName)
            return Event_Skip;
        if (wxWindow* button = dialog->FindWindow(wxID_HELP); button && button != dialog) {
            wxTheApp->CallAfter([weak = wxWeakRef<wxWindow>(button)] {
                if (!weak)
                    return;
                wxCommandEvent click(wxEVT_BUTTON, wxID_HELP);
                click.SetEventObject(weak.get());
                weak->GetEventHandler()->ProcessEvent(click);
            });
            return Event_Processed;
        }
        if (!dialog->IsModal())
            return Event_Skip;
        const int id = dialog->GetId();
        const std::string caption = dialog->GetTitle().utf8_string();
        wxKeyEvent copy(key);
        wxTheApp->CallAfter([id, caption, copy] {
            if (id > 0 && id < wxID_LOWEST)
                ShowHelpTopic(HelpTopicForTemplate(id), caption);
            else
                RunKeyOf(wxTheApp ? dynamic_cast<wxFrame*>(wxTheApp->GetTopWindow()) : nullptr, copy);
        });
        return Event_Processed;
    }
};

// One for the process, in the toolkit's list of filters from the start and
// never destroyed (the list may still hold it as the program ends).
CDialogHelpKey* const g_dialogHelpKey = new CDialogHelpKey;

} // namespace
