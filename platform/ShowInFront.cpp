#include "ShowInFront.h"

#include "QueuedEvents.h"

#include <wx/toplevel.h>
#include <wx/window.h>

#include <set>

#include <gtk/gtk.h>
#ifdef GDK_WINDOWING_X11
#include <X11/Xlib.h>
#include <gdk/gdkx.h>
#endif

void ShowInFront(wxTopLevelWindow& window)
{
    window.Show();
    // On GTK a request to the window manager to activate the window, not
    // only a change of the stacking order.
    window.Raise();
}

bool ShownByToolkit(const wxWindow& window)
{
    const wxWindow* top = wxGetTopLevelParent(const_cast<wxWindow*>(&window));
    GtkWidget* own = top ? top->GetHandle() : nullptr;
    return own && gtk_widget_get_visible(own);
}

bool AnotherWindowInFront(const wxWindow& window)
{
    const wxWindow* top = wxGetTopLevelParent(const_cast<wxWindow*>(&window));
    GtkWidget* own = top ? top->GetHandle() : nullptr;
    if (own && GTK_IS_WINDOW(own) && gtk_window_is_active(GTK_WINDOW(own)))
        return false;
    // The toolkit's own dialogs (file chooser, print dialog) count as ours:
    // GTK's list of windows holds them too. Menus, drop-down lists and
    // tooltips are popups, which stand in front of nothing here.
    bool inFront = false;
    GList* windows = gtk_window_list_toplevels();
    for (GList* item = windows; item && !inFront; item = item->next) {
        GtkWindow* other = GTK_WINDOW(item->data);
        if (GTK_WIDGET(other) == own || gtk_window_get_window_type(other) != GTK_WINDOW_TOPLEVEL ||
            !gtk_widget_get_visible(GTK_WIDGET(other)))
            continue;
        inFront = gtk_window_is_active(other) || gtk_window_get_modal(other);
    }
    g_list_free(windows);
    return inFront;
}

#ifdef GDK_WINDOWING_X11
namespace {

// Whether the X input focus is on window or on a window inside it (GTK
// gives it to a child of its own when the window manager offers it).
bool HoldsInputFocus(Display* display, Window window)
{
    Window focus = None;
    int revert = 0;
    XGetInputFocus(display, &focus, &revert);
    for (int depth = 0; focus != None && focus != PointerRoot && depth < 64; ++depth) {
        if (focus == window)
            return true;
        Window root = None, parent = None, *children = nullptr;
        unsigned count = 0;
        if (!XQueryTree(display, focus, &root, &parent, &children, &count))
            return false;
        if (children)
            XFree(children);
        if (parent == root || parent == None)
            return false;
        focus = parent;
    }
    return false;
}

// The window of a top-level window of the program and that of the window it
// stands over, when that one is on the screen; false for other windows
// (menus, drop-down lists and tooltips are popups and stand over nothing).
bool OverOwnerOnScreen(GtkWidget* widget, GdkWindow*& own, GdkWindow*& under)
{
    GtkWindow* window = GTK_WINDOW(widget);
    GtkWindow* owner = gtk_window_get_transient_for(window);
    own = gtk_widget_get_window(widget);
    under = owner ? gtk_widget_get_window(GTK_WIDGET(owner)) : nullptr;
    return gtk_window_get_window_type(window) == GTK_WINDOW_TOPLEVEL && own && under &&
           gtk_widget_get_mapped(GTK_WIDGET(owner)) && GDK_IS_X11_WINDOW(own) && GDK_IS_X11_WINDOW(under) &&
           gdk_window_is_viewable(under);
}

// In place of the toolkit's own unmap of every window, before it: the
// focus request reaches the server ahead of the window's withdrawal.
void UnmapWindow(GtkWidget* widget, gpointer)
{
    GdkWindow* own = nullptr;
    GdkWindow* under = nullptr;
    if (gtk_widget_get_mapped(widget) && OverOwnerOnScreen(widget, own, under)) {
        GdkDisplay* gdkDisplay = gdk_window_get_display(own);
        Display* display = GDK_DISPLAY_XDISPLAY(gdkDisplay);
        // The window with the focus may be another client's, gone while it
        // is looked at, and the owner may have left the screen meanwhile
        // (the manager iconified it): X then refuses the request, which
        // changes nothing.
        gdk_x11_display_error_trap_push(gdkDisplay);
        if (HoldsInputFocus(display, GDK_WINDOW_XID(own)))
            XSetInputFocus(display, GDK_WINDOW_XID(under), RevertToParent, CurrentTime);
        gdk_x11_display_error_trap_pop_ignored(gdkDisplay);
    }
    g_signal_chain_from_overridden_handler(widget);
}

// In place of the toolkit's own unrealize of every window, before it, while
// the window is still there: keys typed ahead of a busy program, which the
// display sent to the window before the program came to the key that closed
// it, would be dropped with it. They came after that key and go where the
// keyboard went, a key's release with the press before it. Only a window
// that is being destroyed gets here: one that is hidden and shown again
// keeps its keys.
void UnrealizeWindow(GtkWidget* widget, gpointer)
{
    GdkWindow* own = nullptr;
    GdkWindow* under = nullptr;
    if (OverOwnerOnScreen(widget, own, under)) {
        // Every key the display sent to the window is in the queue once the
        // server has answered.
        GdkDisplay* gdkDisplay = gdk_window_get_display(own);
        XSync(GDK_DISPLAY_XDISPLAY(gdkDisplay), False);
        std::set<guint16> pressed;
        VisitQueuedEvents(gdkDisplay, [own, under, &pressed](GdkEvent* event) {
            if (event->type != GDK_KEY_PRESS && event->type != GDK_KEY_RELEASE)
                return;
            if (!event->key.window || gdk_window_get_toplevel(event->key.window) != own)
                return;
            if (event->type == GDK_KEY_PRESS)
                pressed.insert(event->key.hardware_keycode);
            else if (pressed.erase(event->key.hardware_keycode) == 0)
                return;
            g_object_unref(event->key.window);
            event->key.window = GDK_WINDOW(g_object_ref(under));
        });
    }
    g_signal_chain_from_overridden_handler(widget);
}

// Puts handler in place of GTK's own handler of signal for every window.
void OverrideForWindows(const char* signal, void (*handler)(GtkWidget*, gpointer))
{
    const guint id = g_signal_lookup(signal, GTK_TYPE_WIDGET);
    if (!id)
        return;
    GClosure* closure = g_cclosure_new(G_CALLBACK(handler), nullptr, nullptr);
    g_closure_set_marshal(closure, g_cclosure_marshal_VOID__VOID);
    g_signal_override_class_closure(id, GTK_TYPE_WINDOW, closure);
}

} // namespace
#endif

void KeyboardToOwnerAsWindowsGo()
{
#ifdef GDK_WINDOWING_X11
    static bool installed = false;
    if (installed || !GDK_IS_X11_DISPLAY(gdk_display_get_default()))
        return;
    installed = true;
    OverrideForWindows("unmap", &UnmapWindow);
    OverrideForWindows("unrealize", &UnrealizeWindow);
#endif
}
