/*
 * Looks into GTK's print dialog from inside the process, and clicks on the screen through the X
 * server's test extension. The dialog's parts are found by the kind of widget and its
 * surroundings, not by their labels, so the language does not matter. Each query searches again
 * from the active dialog and keeps no widget between calls; without that dialog it answers false,
 * -1, an empty string or an empty rectangle. OnScreen gives rectangles in the toolkit's pixels,
 * the unit that ClickHolding takes and scales for X. A click is only sent, so a caller that needs
 * its effect waits for InputHandled.
 */
#include "PrintDialogParts.h"

#include <gtk/gtk.h>
#include <gdk/gdkx.h>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <cstring>
#include <string>

namespace {

// GTK's print dialog while it is up with the keys, or null.
GtkWidget* PrintDialogWithKeys()
{
    GList* windows = gtk_window_list_toplevels();
    GtkWidget* found = nullptr;
    for (GList* w = windows; w; w = w->next)
        if (std::strcmp(G_OBJECT_TYPE_NAME(w->data), "GtkPrintUnixDialog") == 0 &&
            gtk_widget_get_visible(GTK_WIDGET(w->data)) && gtk_window_is_active(GTK_WINDOW(w->data)))
            found = GTK_WIDGET(w->data);
    // Frees the list's links only; the windows belong to GTK, so found outlives it.
    g_list_free(windows);
    return found;
}

// The first widget inside widget (itself included) that test accepts.
template <class Test>
GtkWidget* Inside(GtkWidget* widget, const Test& test)
{
    // A null widget comes straight back, so callers can pass PrintDialogWithKeys() unchecked. The
    // search goes depth first, a parent before its children, and stops at the first match.
    if (!widget || test(widget))
        return widget;
    GtkWidget* found = nullptr;
    if (GTK_IS_CONTAINER(widget)) {
        GList* children = gtk_container_get_children(GTK_CONTAINER(widget));
        for (GList* c = children; c && !found; c = c->next)
            found = Inside(GTK_WIDGET(c->data), test);
        g_list_free(children);
    }
    return found;
}

// The printer list: the tree view of the dialog whose rows hold objects
// (the printers; GTK's model says no more of them).
GtkTreeView* PrinterList()
{
    GtkWidget* list = Inside(PrintDialogWithKeys(), [](GtkWidget* w) {
        GtkTreeModel* model = GTK_IS_TREE_VIEW(w) ? gtk_tree_view_get_model(GTK_TREE_VIEW(w)) : nullptr;
        // A tree view without a model skips the loop and is refused.
        for (int c = 0; model && c < gtk_tree_model_get_n_columns(model); ++c)
            if (g_type_is_a(gtk_tree_model_get_column_type(model, c), G_TYPE_OBJECT))
                return true;
        return false;
    });
    return list ? GTK_TREE_VIEW(list) : nullptr;
}

GtkNotebook* Tabs()
{
    GtkWidget* tabs = Inside(PrintDialogWithKeys(), [](GtkWidget* w) { return GTK_IS_NOTEBOOK(w); });
    return tabs ? GTK_NOTEBOOK(tabs) : nullptr;
}

// The field of "Páginas:": the dialog's text field (not a number field) in a
// grid of choices, those of the page range.
GtkEntry* PageRangeField()
{
    GtkWidget* field = Inside(PrintDialogWithKeys(), [](GtkWidget* w) {
        GtkWidget* grid = gtk_widget_get_parent(w);
        // A number field is also a GtkEntry, so it has to be ruled out by name. The dialog itself
        // has no parent, and GTK_IS_GRID is false for null.
        if (!GTK_IS_ENTRY(w) || GTK_IS_SPIN_BUTTON(w) || !GTK_IS_GRID(grid))
            return false;
        GList* children = gtk_container_get_children(GTK_CONTAINER(grid));
        bool choices = false;
        for (GList* c = children; c; c = c->next)
            choices = choices || GTK_IS_RADIO_BUTTON(c->data);
        g_list_free(children);
        return choices;
    });
    return field ? GTK_ENTRY(field) : nullptr;
}

// The choice "Páginas:": the choice on the row of its field.
GtkWidget* PagesChoice()
{
    GtkEntry* field = PageRangeField();
    GtkWidget* grid = field ? gtk_widget_get_parent(GTK_WIDGET(field)) : nullptr;
    if (!grid)
        return nullptr;
    // The two starting values, -1 here and -2 below, differ so that rows that were never filled in
    // cannot match.
    int row = -1;
    gtk_container_child_get(GTK_CONTAINER(grid), GTK_WIDGET(field), "top-attach", &row, nullptr);
    GList* children = gtk_container_get_children(GTK_CONTAINER(grid));
    GtkWidget* found = nullptr;
    for (GList* c = children; c; c = c->next) {
        int top = -2;
        gtk_container_child_get(GTK_CONTAINER(grid), GTK_WIDGET(c->data), "top-attach", &top, nullptr);
        if (GTK_IS_RADIO_BUTTON(c->data) && top == row)
            found = GTK_WIDGET(c->data);
    }
    g_list_free(children);
    return found;
}

// The rectangle at (x, y) of widget's own coordinates on the screen.
wxRect OnScreen(GtkWidget* widget, int x, int y, int width, int height)
{
    GtkWidget* top = gtk_widget_get_toplevel(widget);
    GdkWindow* window = top ? gtk_widget_get_window(top) : nullptr;
    int inTop[2] = {0, 0}, origin[2] = {0, 0};
    // Coordinates go from the widget to its top-level window, then to the screen: (20, 40) in a
    // window whose origin is (100, 200) gives (120, 240). A widget not yet realized gives an empty
    // rectangle, which callers take as not ready.
    if (!window || !gtk_widget_translate_coordinates(widget, top, x, y, &inTop[0], &inTop[1]))
        return wxRect();
    gdk_window_get_origin(window, &origin[0], &origin[1]);
    return wxRect(origin[0] + inTop[0], origin[1] + inTop[1], width, height);
}

// The row of list at path, in list's own coordinates, across the list.
GdkRectangle RowArea(GtkTreeView* list, GtkTreePath* path)
{
    GdkRectangle row{};
    // Without a column GTK fills in only the row's vertical place and height, so the width comes
    // from the list below. The area is in the coordinates of the scrolled rows, which start under
    // any headers, hence the conversion.
    gtk_tree_view_get_background_area(list, path, nullptr, &row);
    gtk_tree_view_convert_bin_window_to_widget_coords(list, 0, row.y, &row.x, &row.y);
    row.width = gtk_widget_get_allocated_width(GTK_WIDGET(list));
    return row;
}

}  // namespace

bool PrinterChosenInPrintDialog()
{
    GtkTreeView* list = PrinterList();
    return list && gtk_tree_selection_count_selected_rows(gtk_tree_view_get_selection(list)) > 0;
}

wxRect PrintDialogChosenRow()
{
    GtkTreeView* list = PrinterList();
    GtkTreeModel* model = nullptr;
    GtkTreeIter chosen;
    if (!list || !gtk_tree_selection_get_selected(gtk_tree_view_get_selection(list), &model, &chosen))
        return wxRect();
    // The path is a new one that the caller must free, once RowArea has used it.
    GtkTreePath* path = gtk_tree_model_get_path(model, &chosen);
    const GdkRectangle row = RowArea(list, path);
    gtk_tree_path_free(path);
    return OnScreen(GTK_WIDGET(list), row.x, row.y, row.width, row.height);
}

wxRect PrintDialogListSpace()
{
    GtkTreeView* list = PrinterList();
    GtkTreeModel* model = list ? gtk_tree_view_get_model(list) : nullptr;
    if (!model)
        return wxRect();
    const int rows = gtk_tree_model_iter_n_children(model, nullptr);
    const int height = gtk_widget_get_allocated_height(GTK_WIDGET(list));
    const int width = gtk_widget_get_allocated_width(GTK_WIDGET(list));
    int top = 0;
    if (rows > 0) {
        // Paths count from 0 and -1 ends the indices. With the last row at 60 and 24 high in a
        // list 200 high, the free space starts at 84 and is 116 high.
        GtkTreePath* last = gtk_tree_path_new_from_indices(rows - 1, -1);
        const GdkRectangle row = RowArea(list, last);
        gtk_tree_path_free(last);
        top = row.y + row.height;
    } else {
        // With no rows, the space starts where the first row would, below any headers.
        gtk_tree_view_convert_bin_window_to_widget_coords(list, 0, 0, nullptr, &top);
    }
    // Rows that reach the bottom of the list leave no space, and the result is an empty rectangle.
    return top < height ? OnScreen(GTK_WIDGET(list), 0, top, width, height - top) : wxRect();
}

wxRect PrintDialogTab(int page)
{
    GtkNotebook* tabs = Tabs();
    GtkWidget* child = tabs ? gtk_notebook_get_nth_page(tabs, page) : nullptr;
    GtkWidget* label = child ? gtk_notebook_get_tab_label(tabs, child) : nullptr;
    // An unmapped label is not on the screen, so there is no place to click.
    if (!label || !gtk_widget_get_mapped(label))
        return wxRect();
    return OnScreen(label, 0, 0, gtk_widget_get_allocated_width(label), gtk_widget_get_allocated_height(label));
}

wxRect PrintDialogPagesChoice()
{
    GtkWidget* choice = PagesChoice();
    // The choice can exist while its tab is hidden; it is then unmapped and gives an empty
    // rectangle.
    if (!choice || !gtk_widget_get_mapped(choice))
        return wxRect();
    return OnScreen(choice, 0, 0, gtk_widget_get_allocated_width(choice), gtk_widget_get_allocated_height(choice));
}

bool PrintDialogPageRangeHasTheKeys()
{
    GtkEntry* field = PageRangeField();
    return field && gtk_widget_has_focus(GTK_WIDGET(field));
}

std::string PrintDialogPageRange()
{
    GtkEntry* field = PageRangeField();
    // A missing field and an empty one both give an empty string; PrintDialogPageRangeHasTheKeys
    // tells them apart.
    return field ? gtk_entry_get_text(field) : "";
}

int PrintDialogPageShown()
{
    GtkNotebook* tabs = Tabs();
    return tabs ? gtk_notebook_get_current_page(tabs) : -1;
}

bool PrintDialogDropDownHasTheKeys()
{
    GtkWidget* dialog = PrintDialogWithKeys();
    GtkWidget* focus = dialog ? gtk_window_get_focus(GTK_WINDOW(dialog)) : nullptr;
    // The keys may be on a widget inside the drop-down, so its ancestors are searched; the search
    // includes the focused widget itself.
    return focus && gtk_widget_get_ancestor(focus, GTK_TYPE_COMBO_BOX);
}

bool InputHandled()
{
    GdkDisplay* gdk = gdk_display_get_default();
    if (!gdk)
        return false;
    // Peeking returns a copy, which must be freed, and leaves the event in GDK's queue for the
    // loop to handle.
    if (GdkEvent* waiting = gdk_display_peek_event(gdk)) {
        gdk_event_free(waiting);
        return false;
    }
    // Events may also wait in Xlib's queue, before GDK has seen them, so both must be empty. On a
    // display other than X11 only GDK's queue counts.
    return !GDK_IS_X11_DISPLAY(gdk) || XPending(gdk_x11_display_get_xdisplay(gdk)) == 0;
}

void ClickHolding(const wxPoint& screen, const std::vector<unsigned long>& held)
{
    GdkDisplay* gdk = gdk_display_get_default();
    if (!gdk || !GDK_IS_X11_DISPLAY(gdk))
        return;
    Display* display = gdk_x11_display_get_xdisplay(gdk);
    // X counts device pixels; the toolkit, pixels of the screen's scale.
    const int scale = gdk_window_get_scale_factor(gdk_get_default_root_window());
    // The held keys go down before the click and come up after it, so that the click carries them
    // as modifiers. The test extension takes keycodes, hence the conversion from keysyms.
    for (unsigned long key : held)
        XTestFakeKeyEvent(display, XKeysymToKeycode(display, key), True, CurrentTime);
    // The pointer moves first because the button events carry no position: they land where the
    // pointer is.
    XTestFakeMotionEvent(display, -1, screen.x * scale, screen.y * scale, CurrentTime);
    XTestFakeButtonEvent(display, 1, True, CurrentTime);
    XTestFakeButtonEvent(display, 1, False, CurrentTime);
    for (unsigned long key : held)
        XTestFakeKeyEvent(display, XKeysymToKeycode(display, key), False, CurrentTime);
    // Waits until the server has processed the requests; False keeps the events already queued.
    // The toolkit's loop has not run yet, so the click is still to be handled.
    XSync(display, False);
}
