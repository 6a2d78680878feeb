#include "ToolkitState.h"

#include <gtk/gtk.h>

#include <chrono>
#include <deque>
#include <set>

namespace {

// "GtkEntry in GtkFileChooserDialog "Abrir", not on the screen".
std::string Described(GtkWidget* widget)
{
    std::string text = G_OBJECT_TYPE_NAME(widget);
    GtkWidget* top = gtk_widget_get_toplevel(widget);
    if (top && top != widget)
        text += std::string(" in ") + G_OBJECT_TYPE_NAME(top);
    if (GTK_IS_WINDOW(top)) {
        if (const char* title = gtk_window_get_title(GTK_WINDOW(top)))
            text += std::string(" \"") + title + "\"";
        if (gtk_window_get_window_type(GTK_WINDOW(top)) == GTK_WINDOW_POPUP)
            text += " (popup)";
    }
    return text + (top && gtk_widget_get_mapped(top) ? ", on the screen" : ", not on the screen");
}

// The toolkit's last steps with the keys, from StartToolkitKeyTrace on.
bool g_tracing = false;
std::deque<std::string> g_trace;
std::size_t g_noted = 0;
constexpr std::size_t kTraceLength = 40;

void Note(const std::string& what, bool input = true)
{
    static const auto start = std::chrono::steady_clock::now();
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
    if (input)
        ++g_noted;
    g_trace.push_back(std::to_string(ms) + " ms " + what);
    if (g_trace.size() > kTraceLength)
        g_trace.pop_front();
}

GtkWidget* WidgetOf(guint count, const GValue* values)
{
    if (count == 0 || !G_VALUE_HOLDS_OBJECT(&values[0]))
        return nullptr;
    GObject* object = G_OBJECT(g_value_get_object(&values[0]));
    return object && GTK_IS_WIDGET(object) ? GTK_WIDGET(object) : nullptr;
}

// The event of an event signal's emission, or null.
const GdkEvent* EventOf(guint count, const GValue* values)
{
    return count > 1 && G_VALUE_HOLDS_BOXED(&values[1]) ? static_cast<const GdkEvent*>(g_value_get_boxed(&values[1]))
                                                        : nullptr;
}

gboolean OnKeyPress(GSignalInvocationHint*, guint count, const GValue* values, gpointer)
{
    GtkWidget* widget = WidgetOf(count, values);
    const GdkEvent* event = EventOf(count, values);
    if (widget && event && event->type == GDK_KEY_PRESS) {
        const char* name = gdk_keyval_name(event->key.keyval);
        Note(std::string("key ") + (name ? name : "?") + " state " + std::to_string(event->key.state) + " to " +
             Described(widget));
    }
    return TRUE;
}

gboolean OnButtonPress(GSignalInvocationHint*, guint count, const GValue* values, gpointer)
{
    GtkWidget* widget = WidgetOf(count, values);
    const GdkEvent* event = EventOf(count, values);
    if (widget && event && event->type == GDK_BUTTON_PRESS)
        Note("button " + std::to_string(event->button.button) + " to " + Described(widget));
    return TRUE;
}

gboolean OnMnemonic(GSignalInvocationHint*, guint count, const GValue* values, gpointer)
{
    if (GtkWidget* widget = WidgetOf(count, values)) {
        std::string label;
        if (GTK_IS_MENU_ITEM(widget))
            if (const char* text = gtk_menu_item_get_label(GTK_MENU_ITEM(widget)))
                label = std::string(" \"") + text + "\"";
        Note("mnemonic" + label + " of " + Described(widget));
    }
    return TRUE;
}

// A menu bar's item that the toolkit makes insensitive or sensitive again:
// the letter of a menu whose item is insensitive opens nothing.
gboolean OnStateFlags(GSignalInvocationHint*, guint count, const GValue* values, gpointer)
{
    GtkWidget* widget = WidgetOf(count, values);
    if (!widget || !GTK_IS_MENU_ITEM(widget) || !GTK_IS_MENU_BAR(gtk_widget_get_parent(widget)) || count < 2)
        return TRUE;
    const auto before = static_cast<GtkStateFlags>(g_value_get_flags(&values[1]));
    const bool was = !(before & GTK_STATE_FLAG_INSENSITIVE), is = gtk_widget_is_sensitive(widget);
    if (was != is) {
        const char* text = gtk_menu_item_get_label(GTK_MENU_ITEM(widget));
        Note(std::string("menu bar's \"") + (text ? text : "?") + (is ? "\" sensitive" : "\" insensitive"), false);
    }
    return TRUE;
}

gboolean OnMap(GSignalInvocationHint*, guint count, const GValue* values, gpointer)
{
    if (GtkWidget* widget = WidgetOf(count, values)) {
        if (GTK_IS_MENU(widget))
            Note("menu mapped");
        else if (GTK_IS_WINDOW(widget) && gtk_window_get_window_type(GTK_WINDOW(widget)) == GTK_WINDOW_TOPLEVEL)
            Note("window mapped: " + Described(widget), false);
    }
    return TRUE;
}

// A top-level window that the display gives the keyboard to or takes it
// from: after a click, the window clicked should get it and keep it.
gboolean OnFocusChange(GSignalInvocationHint*, guint count, const GValue* values, gpointer)
{
    GtkWidget* widget = WidgetOf(count, values);
    const GdkEvent* event = EventOf(count, values);
    if (widget && event && event->type == GDK_FOCUS_CHANGE && GTK_IS_WINDOW(widget))
        Note(std::string(event->focus_change.in ? "keyboard to " : "keyboard away from ") + Described(widget),
             false);
    return TRUE;
}

}  // namespace

void StartToolkitKeyTrace()
{
    if (g_tracing)
        return;
    g_tracing = true;
    // The widget class must exist before its signals are looked up.
    g_type_class_unref(g_type_class_ref(GTK_TYPE_WIDGET));
    g_signal_add_emission_hook(g_signal_lookup("key-press-event", GTK_TYPE_WIDGET), 0, &OnKeyPress, nullptr,
                               nullptr);
    g_signal_add_emission_hook(g_signal_lookup("button-press-event", GTK_TYPE_WIDGET), 0, &OnButtonPress, nullptr,
                               nullptr);
    g_signal_add_emission_hook(g_signal_lookup("mnemonic-activate", GTK_TYPE_WIDGET), 0, &OnMnemonic, nullptr,
                               nullptr);
    g_signal_add_emission_hook(g_signal_lookup("map", GTK_TYPE_WIDGET), 0, &OnMap, nullptr, nullptr);
    g_signal_add_emission_hook(g_signal_lookup("state-flags-changed", GTK_TYPE_WIDGET), 0, &OnStateFlags, nullptr,
                               nullptr);
    for (const char* signal : {"focus-in-event", "focus-out-event"})
        g_signal_add_emission_hook(g_signal_lookup(signal, GTK_TYPE_WIDGET), 0, &OnFocusChange, nullptr, nullptr);
}

std::string ToolkitKeyTrace()
{
    if (!g_tracing)
        return std::string();
    std::string text;
    for (const std::string& step : g_trace)
        text += (text.empty() ? "" : "; ") + step;
    return "the toolkit's last steps with the keys: " + (text.empty() ? std::string("none") : text);
}

bool InputHandedOnSince(std::size_t& seen)
{
    if (g_noted == seen)
        return false;
    seen = g_noted;
    return true;
}

std::string ToolkitGrabsState()
{
    GdkDisplay* display = gdk_display_get_default();
    if (!display)
        return std::string();
    GdkSeat* seat = gdk_display_get_default_seat(display);
    GdkDevice* devices[] = {seat ? gdk_seat_get_keyboard(seat) : nullptr, seat ? gdk_seat_get_pointer(seat) : nullptr};
    GList* windows = gtk_window_list_toplevels();
    std::set<GtkWindowGroup*> groups;
    std::string grabs, popups;
    for (GList* w = windows; w; w = w->next) {
        GtkWindow* window = GTK_WINDOW(w->data);
        groups.insert(gtk_window_get_group(window));
        if (gtk_window_get_window_type(window) == GTK_WINDOW_POPUP && gtk_widget_get_mapped(GTK_WIDGET(window)))
            popups += (popups.empty() ? "" : "; ") + Described(GTK_WIDGET(window));
    }
    for (GtkWindowGroup* group : groups) {
        if (GtkWidget* grab = gtk_window_group_get_current_grab(group))
            grabs += (grabs.empty() ? "" : "; ") + Described(grab);
        for (GdkDevice* device : devices)
            if (device)
                if (GtkWidget* grab = gtk_window_group_get_current_device_grab(group, device))
                    grabs += (grabs.empty() ? "" : "; ") + std::string(gdk_device_get_name(device)) + " by " +
                             Described(grab);
    }
    g_list_free(windows);
    return "the toolkit's grabs: " + (grabs.empty() ? std::string("none") : grabs) +
           ", popups on the screen: " + (popups.empty() ? std::string("none") : popups);
}

void OnceKeyboardLeft(void* window, std::function<void()> done)
{
    struct Pending {
        std::function<void()> done;
        gulong handler = 0;
    };
    auto* pending = new Pending{std::move(done)};
    pending->handler = g_signal_connect_data(
        window, "focus-out-event", G_CALLBACK(+[](GtkWidget* widget, GdkEvent*, gpointer data) -> gboolean {
            auto* p = static_cast<Pending*>(data);
            g_signal_handler_disconnect(widget, p->handler);
            p->done();
            delete p;
            return FALSE;
        }),
        pending, nullptr, G_CONNECT_AFTER);
}

void TellMappedLate(void* window)
{
    GtkWidget* widget = GTK_WIDGET(window);
    GdkEvent* map = gdk_event_new(GDK_MAP);
    map->any.window = GDK_WINDOW(g_object_ref(gtk_widget_get_window(widget)));
    gboolean handled = FALSE;
    g_signal_emit_by_name(widget, "map-event", map, &handled);
    gdk_event_free(map);
}
