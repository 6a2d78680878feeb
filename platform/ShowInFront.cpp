#include "ShowInFront.h"

#include <wx/toplevel.h>
#include <wx/window.h>

#include <gtk/gtk.h>

void ShowInFront(wxTopLevelWindow& window)
{
    window.Show();
    // On GTK a request to the window manager to activate the window, not
    // only a change of the stacking order.
    window.Raise();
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
