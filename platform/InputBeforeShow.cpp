#include "InputBeforeShow.h"

#include "QueuedEvents.h"

#include <wx/dialog.h>

#include <algorithm>
#include <list>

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

// Whether a press waits in the display's queue: nothing does while the
// toolkit's own queue, where the yield put back what it held, is empty.
bool PressWaiting()
{
    GdkDisplay* display = gdk_display_get_default();
    if (!display)
        return false;
    if (GdkEvent* first = gdk_display_peek_event(display))
        gdk_event_free(first);
    else
        return false;
    bool press = false;
    VisitQueuedEvents(display, [&press](GdkEvent* event) { press = press || IsPress(event); });
    return press;
}

struct CUnshown {
    wxDialog* dialog;
    // The window that drops, until it is mapped: the dialog's own, or the
    // one that the toolkit's box builds inside its run; null while that box
    // has built none yet. Cleared by GLib should the window go away.
    GtkWidget* window;
    gulong mapped;   // its map-event handler
    gulong pressed;  // its event handler
    // Presses up to upTo (X server time) are dropped; every press when the
    // display could not tell the time.
    bool everything;
    guint32 upTo;
};

// Modal runs begun, dialogs not yet mapped. A list: GLib keeps the address
// of an entry's window pointer, which must not move.
std::list<CUnshown> g_unshown;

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
    if (!window && dialog && GTK_IS_WINDOW(dialog))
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

std::list<CUnshown>::iterator Find(wxDialog* dialog)
{
    return std::find_if(g_unshown.begin(), g_unshown.end(), [dialog](const CUnshown& u) { return u.dialog == dialog; });
}

// The "show" emission hook that hands a toolkit box's window to its entry,
// while an entry waits for one.
guint g_showSignal = 0;
gulong g_showHook = 0;

void WatchShowsWhileAwaited();

void Forget(wxDialog& dialog)
{
    auto found = Find(&dialog);
    if (found == g_unshown.end())
        return;
    if (GtkWidget* window = found->window) {
        g_object_remove_weak_pointer(G_OBJECT(window), reinterpret_cast<gpointer*>(&found->window));
        // Gone from the screen already, the window may have lost its handlers.
        for (gulong handler : {found->mapped, found->pressed})
            if (g_signal_handler_is_connected(window, handler))
                g_signal_handler_disconnect(window, handler);
    }
    g_unshown.erase(found);
    WatchShowsWhileAwaited();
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

// The entry's window drops from now until it is mapped.
void DropAt(CUnshown& unshown, GtkWidget* window)
{
    unshown.window = window;
    // Taken off before the entry goes.
    g_object_add_weak_pointer(G_OBJECT(window), reinterpret_cast<gpointer*>(&unshown.window));
    unshown.mapped = g_signal_connect(window, "map-event", G_CALLBACK(&OnMapped), unshown.dialog);
    unshown.pressed = g_signal_connect(window, "event", G_CALLBACK(&OnEvent), unshown.dialog);
}

// A widget is shown while a run waits for its window: the dialog's own
// window, or the first of GTK's own dialogs shown since the run began, which
// is the window of a toolkit box that builds it inside its run. (The
// toolkit's own top-level windows are plain GTK windows, never GTK
// dialogs.) Shown, it holds the grab and is on its way to the display, but
// not yet mapped there: the run shows it before its loop handles any event.
gboolean OnShown(GSignalInvocationHint*, guint count, const GValue* values, gpointer)
{
    GObject* object = count > 0 && G_VALUE_HOLDS_OBJECT(&values[0]) ? G_OBJECT(g_value_get_object(&values[0])) : nullptr;
    if (!object || !GTK_IS_WINDOW(object))
        return TRUE;
    const bool gtkDialog =
        GTK_IS_DIALOG(object) && gtk_window_get_window_type(GTK_WINDOW(object)) == GTK_WINDOW_TOPLEVEL;
    auto waiting = std::find_if(g_unshown.rbegin(), g_unshown.rend(), [object, gtkDialog](const CUnshown& u) {
        return !u.window && (gtkDialog || u.dialog->GetHandle() == static_cast<void*>(object));
    });
    if (waiting != g_unshown.rend())
        DropAt(*waiting, GTK_WIDGET(object));
    WatchShowsWhileAwaited();
    return TRUE;
}

// The show hook is in place exactly while an entry waits for its window.
void WatchShowsWhileAwaited()
{
    const bool awaited = std::any_of(g_unshown.begin(), g_unshown.end(), [](const CUnshown& u) { return !u.window; });
    if (awaited && !g_showHook) {
        g_showSignal = g_signal_lookup("show", GTK_TYPE_WIDGET);
        g_showHook = g_signal_add_emission_hook(g_showSignal, 0, &OnShown, nullptr, nullptr);
    } else if (!awaited && g_showHook) {
        g_signal_remove_emission_hook(g_showSignal, g_showHook);
        g_showHook = 0;
    }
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
    // A dialog made modal while it is on the screen already.
    GdkWindow* window = widget ? gtk_widget_get_window(widget) : nullptr;
    if (widget && gtk_widget_get_mapped(widget) && window && gdk_window_is_viewable(window))
        return;
    CUnshown unshown{&dialog, nullptr, 0, 0, true, 0};
    unshown.everything = !ServerTimeNow(widget, unshown.upTo);
    g_unshown.push_back(unshown);
    // Shown already, on its way to the display. Else its run shows it, or,
    // for a toolkit box that builds its window inside its run (GTK's print
    // and page set-up dialogs, its message boxes), the window it builds:
    // the toolkit's own window of such a box, where it has one, is never
    // shown.
    if (widget && gtk_widget_get_visible(widget))
        DropAt(g_unshown.back(), widget);
    WatchShowsWhileAwaited();
}

void StopDroppingInputFor(wxDialog& dialog)
{
    Forget(dialog);
}
