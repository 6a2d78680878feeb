#include "ChooserReturn.h"

#include <wx/dialog.h>

#include <cstring>

#include <gtk/gtk.h>

namespace {

const char* const kBound = "qd-chooser-return";

gboolean OnKey(GtkWidget* chooser, GdkEventKey* event, gpointer)
{
    const guint modifiers = event->state & gtk_accelerator_get_default_mod_mask();
    if ((event->keyval != GDK_KEY_Return && event->keyval != GDK_KEY_KP_Enter && event->keyval != GDK_KEY_ISO_Enter) ||
        modifiers != 0)
        return FALSE;
    // The name box is the chooser's own entry type; its search box is none.
    GtkWidget* focus = gtk_window_get_focus(GTK_WINDOW(chooser));
    if (!focus || !GTK_IS_ENTRY(focus) || std::strcmp(G_OBJECT_TYPE_NAME(focus), "GtkFileChooserEntry") != 0 ||
        gtk_entry_get_text_length(GTK_ENTRY(focus)) == 0)
        return FALSE;
    GtkWidget* accept = gtk_dialog_get_widget_for_response(GTK_DIALOG(chooser), GTK_RESPONSE_ACCEPT);
    if (accept && !gtk_widget_get_sensitive(accept))
        gtk_widget_set_sensitive(accept, TRUE);
    // The Return goes on to the name box, which presses the accept button.
    return FALSE;
}

}  // namespace

void ReturnInChooserNameAccepts(wxDialog& dialog)
{
    auto* widget = static_cast<GtkWidget*>(dialog.GetHandle());
    if (!widget || !GTK_IS_FILE_CHOOSER_DIALOG(widget) || g_object_get_data(G_OBJECT(widget), kBound))
        return;
    g_object_set_data(G_OBJECT(widget), kBound, widget);
    g_signal_connect(widget, "key-press-event", G_CALLBACK(&OnKey), nullptr);
}
