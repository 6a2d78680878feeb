#include "InputBeforeShow.h"

#include <wx/dialog.h>

#include <algorithm>
#include <cstddef>
#include <vector>

#include <gtk/gtk.h>
#ifdef GDK_WINDOWING_X11
#include <gdk/gdkx.h>
#endif

namespace {

// The iterations of the program's main context: every event loop of the
// program (the application's, a modal run's, a yield's) prepares its
// sources once an iteration, this counter among them, first of all.
guint64 g_iterations = 0;

gboolean CountIteration(GSource*, gint* timeout)
{
    ++g_iterations;
    *timeout = -1;
    return FALSE;
}

gboolean NeverReady(GSource*)
{
    return FALSE;
}

gboolean NeverDispatched(GSource*, GSourceFunc, gpointer)
{
    return G_SOURCE_CONTINUE;
}

GSourceFuncs g_counterFuncs = {&CountIteration, &NeverReady, &NeverDispatched, nullptr, nullptr, nullptr};

void CountIterations()
{
    static GSource* const counter = [] {
        GSource* source = g_source_new(&g_counterFuncs, sizeof(GSource));
        // Before every other source: a ready source of a higher priority
        // leaves those after it unprepared.
        g_source_set_priority(source, G_MININT);
        g_source_attach(source, nullptr);
        return source;
    }();
    (void)counter;
}

// Whether a partial yield held a press back, and the iteration count at the
// end of that yield: the rule is armed while the count has not moved since.
bool g_held = false;
guint64 g_heldAt = 0;

bool Armed()
{
    return g_held && g_iterations == g_heldAt;
}

bool IsPress(const GdkEvent* event)
{
    switch (event->type) {
    case GDK_KEY_PRESS:
    case GDK_BUTTON_PRESS:
    case GDK_2BUTTON_PRESS:
    case GDK_3BUTTON_PRESS:
    case GDK_TOUCH_BEGIN:
        return true;
    default:
        return false;
    }
}

// Whether a press waits in the display's queue. Its events are taken out in
// order and put back at its end in the same order, as the toolkit's yield
// has just put back what it held; a last pointer motion that the toolkit
// keeps for its next frame stays ahead of them, as after the yield itself.
bool PressWaiting()
{
    GdkDisplay* display = gdk_display_get_default();
    if (!display)
        return false;
    if (GdkEvent* first = gdk_display_peek_event(display))
        gdk_event_free(first);
    else
        return false;
    // Bounded: events may still come in while they are looked at.
    constexpr std::size_t kMostLooked = 4096;
    std::vector<GdkEvent*> queued;
    bool press = false;
    while (queued.size() < kMostLooked) {
        GdkEvent* event = gdk_display_get_event(display);
        if (!event)
            break;
        press = press || IsPress(event);
        queued.push_back(event);
    }
    for (GdkEvent* event : queued) {
        gdk_display_put_event(display, event);
        gdk_event_free(event);
    }
    return press;
}

struct CUnshown {
    wxDialog* dialog;
    gulong mapped;   // its map-event handler
    gulong pressed;  // its event handler
    // Presses up to upTo (X server time) are dropped; every press when the
    // display could not tell the time.
    bool everything;
    guint32 upTo;
};

std::vector<CUnshown> g_unshown;  // modal runs begun, dialogs not yet mapped

// Whether server time a is later than b (the times wrap around).
bool Later(guint32 a, guint32 b)
{
    return static_cast<gint32>(a - b) > 0;
}

// The display's window of a top-level window, null while it has none.
GdkWindow* Realized(GtkWidget* window)
{
    return window && gtk_widget_get_realized(window) ? gtk_widget_get_window(window) : nullptr;
}

// The X server's time now, asked through a window of the program's on the
// display: the dialog's own when it has been shown before, else its parent,
// else any. False when there is none or the display is not an X display.
bool ServerTimeNow(GtkWidget* dialog, guint32& now)
{
#ifdef GDK_WINDOWING_X11
    if (!GDK_IS_X11_DISPLAY(gdk_display_get_default()))
        return false;
    GdkWindow* window = Realized(dialog);
    if (!window && GTK_IS_WINDOW(dialog))
        window = Realized(GTK_WIDGET(gtk_window_get_transient_for(GTK_WINDOW(dialog))));
    GList* toplevels = gtk_window_list_toplevels();
    for (GList* t = toplevels; t && !window; t = t->next)
        if (gtk_window_get_window_type(GTK_WINDOW(t->data)) == GTK_WINDOW_TOPLEVEL)
            window = Realized(GTK_WIDGET(t->data));
    g_list_free(toplevels);
    if (!window)
        return false;
    now = gdk_x11_get_server_time(window);
    return true;
#else
    (void)dialog;
    (void)now;
    return false;
#endif
}

std::vector<CUnshown>::iterator Find(wxDialog* dialog)
{
    return std::find_if(g_unshown.begin(), g_unshown.end(), [dialog](const CUnshown& u) { return u.dialog == dialog; });
}

void Forget(wxDialog& dialog)
{
    auto found = Find(&dialog);
    if (found == g_unshown.end())
        return;
    if (void* widget = dialog.GetHandle()) {
        g_signal_handler_disconnect(widget, found->mapped);
        g_signal_handler_disconnect(widget, found->pressed);
    }
    g_unshown.erase(found);
}

gboolean OnMapped(GtkWidget*, GdkEvent*, gpointer dialog)
{
    Forget(*static_cast<wxDialog*>(dialog));
    return FALSE;
}

// Until the dialog is mapped, every key and pointer-button press that the
// program gets reaches the dialog's own window first: the toolkit's grab
// hands it those made at the program's other windows. Taken as handled
// here, a press reaches neither the dialog's controls nor the program's
// handlers (the toolkit's own file choosers included).
gboolean OnEvent(GtkWidget*, GdkEvent* event, gpointer dialog)
{
    if (!IsPress(event))
        return FALSE;
    auto found = Find(static_cast<wxDialog*>(dialog));
    if (found == g_unshown.end())
        return FALSE;
    return found->everything || !Later(gdk_event_get_time(event), found->upTo);
}

}  // namespace

void NoteInputHeldBack()
{
    CountIterations();
    if (!PressWaiting())
        return;
    g_held = true;
    g_heldAt = g_iterations;
}

void DropHeldInputUntilShown(wxDialog& dialog)
{
    // A run that starts inside another of the same dialog (a file dialog's
    // run enters twice) keeps what the first entry decided.
    if (Find(&dialog) != g_unshown.end())
        return;
    if (!Armed())
        return;
    // What was held back is dropped here, before this dialog shows: a later
    // box of the same command drops only what a later yield holds back.
    g_held = false;
    auto* widget = static_cast<GtkWidget*>(dialog.GetHandle());
    if (!widget)
        return;
    // A dialog made modal while it is on the screen already.
    GdkWindow* window = gtk_widget_get_window(widget);
    if (gtk_widget_get_mapped(widget) && window && gdk_window_is_viewable(window))
        return;
    CUnshown unshown{&dialog, 0, 0, true, 0};
    unshown.everything = !ServerTimeNow(widget, unshown.upTo);
    unshown.mapped = g_signal_connect(widget, "map-event", G_CALLBACK(&OnMapped), &dialog);
    unshown.pressed = g_signal_connect(widget, "event", G_CALLBACK(&OnEvent), &dialog);
    g_unshown.push_back(unshown);
}

void StopDroppingInputFor(wxDialog& dialog)
{
    Forget(dialog);
}
