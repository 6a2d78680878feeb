#include "ToolkitGrabs.h"

#include <gtk/gtk.h>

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

}  // namespace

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
