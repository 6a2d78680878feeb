#include "InputBeforeShow.h"

#include <wx/dialog.h>
#include <wx/eventfilter.h>

#include <gtk/gtk.h>

#include <algorithm>
#include <vector>

namespace {

class CInputBeforeShow : public wxEventFilter {
public:
    // Never destroyed: a run may still wait for its map when the program
    // ends, and the toolkit's filter list must not hold a freed filter.
    static CInputBeforeShow& Instance()
    {
        static auto* instance = new CInputBeforeShow;
        return *instance;
    }

    void Add(wxDialog& dialog)
    {
        Remove(dialog);
        auto* widget = static_cast<GtkWidget*>(dialog.GetHandle());
        if (!widget)
            return;
        // A dialog made modal while it is on the screen already.
        GdkWindow* window = gtk_widget_get_window(widget);
        if (gtk_widget_get_mapped(widget) && window && gdk_window_is_viewable(window))
            return;
        const gulong handler = g_signal_connect(widget, "map-event", G_CALLBACK(&OnMapped), &dialog);
        if (waiting.empty())
            wxEvtHandler::AddFilter(this);
        waiting.push_back({&dialog, handler});
    }

    void Remove(wxDialog& dialog)
    {
        auto found = std::find_if(waiting.begin(), waiting.end(),
                                  [&dialog](const CUnshown& u) { return u.dialog == &dialog; });
        if (found == waiting.end())
            return;
        if (dialog.GetHandle())
            g_signal_handler_disconnect(dialog.GetHandle(), found->handler);
        waiting.erase(found);
        if (waiting.empty())
            wxEvtHandler::RemoveFilter(this);
    }

    int FilterEvent(wxEvent& event) override
    {
        // A key press reaches the program first as a hook event, then (when
        // the hook lets it go on) as a press and a character. Taken as
        // processed here, it goes neither to the program nor back to GTK,
        // whose default handling would press the focused button.
        static const wxEventType kPresses[] = {
            wxEVT_CHAR_HOOK,    wxEVT_KEY_DOWN,     wxEVT_CHAR,         wxEVT_LEFT_DOWN,   wxEVT_LEFT_DCLICK,
            wxEVT_MIDDLE_DOWN,  wxEVT_MIDDLE_DCLICK, wxEVT_RIGHT_DOWN,  wxEVT_RIGHT_DCLICK, wxEVT_AUX1_DOWN,
            wxEVT_AUX1_DCLICK,  wxEVT_AUX2_DOWN,    wxEVT_AUX2_DCLICK,
        };
        const wxEventType type = event.GetEventType();
        return std::find(std::begin(kPresses), std::end(kPresses), type) != std::end(kPresses) ? Event_Processed
                                                                                               : Event_Skip;
    }

private:
    struct CUnshown {
        wxDialog* dialog;
        gulong handler;  // its map-event handler
    };

    static gboolean OnMapped(GtkWidget*, GdkEvent*, gpointer dialog)
    {
        Instance().Remove(*static_cast<wxDialog*>(dialog));
        return FALSE;
    }

    std::vector<CUnshown> waiting;  // entered, not yet mapped
};

}  // namespace

void DropInputUntilShown(wxDialog& dialog)
{
    CInputBeforeShow::Instance().Add(dialog);
}

void StopDroppingInputFor(wxDialog& dialog)
{
    CInputBeforeShow::Instance().Remove(dialog);
}
