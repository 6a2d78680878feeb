#include "DockManager.h"

#include <wx/aui/floatpane.h>
#include <wx/window.h>
#include <wx/wupdlock.h>

namespace {

// A floating pane's window that does not show before its owner does.
class CFloatingFrame : public wxAuiFloatingFrame {
public:
    using wxAuiFloatingFrame::wxAuiFloatingFrame;

    bool Show(bool show = true) override
    {
        if (show && GetParent() && !GetParent()->IsShown())
            return false;
        return wxAuiFloatingFrame::Show(show);
    }
};

}  // namespace

CDockManager::CDockManager()
{
    // Bound handlers run before the manager's own table, whose size handler
    // would paint at once.
    Bind(wxEVT_SIZE, &CDockManager::OnManagedWindowSize, this);
    Bind(wxEVT_SHOW, &CDockManager::OnManagedWindowShow, this);
}

void CDockManager::OnManagedWindowSize(wxSizeEvent& event)
{
    wxWindow* window = GetManagedWindow();
    // A docked tool bar updates its window as it takes its size, which
    // would paint every pane invalidated so far at its old size.
    wxWindowUpdateLocker deferred(window);
    if (window) {
        DoFrameLayout();
        window->Refresh();
    }
    // The window's own size handlers still run, as after the manager's; the
    // event counts as handled here so that the manager's handler does not.
    if (wxEvtHandler* next = GetNextHandler())
        next->ProcessEventLocally(event);
    event.Skip(false);
}

void CDockManager::OnManagedWindowShow(wxShowEvent& event)
{
    event.Skip();
    // The main window's map request has gone out: the floating windows
    // that waited for it follow it.
    if (!event.IsShown() || event.GetEventObject() != GetManagedWindow())
        return;
    wxAuiPaneInfoArray& panes = GetAllPanes();
    for (size_t i = 0; i < panes.GetCount(); ++i) {
        const wxAuiPaneInfo& pane = panes.Item(i);
        if (pane.IsFloating() && pane.IsShown() && pane.frame && !pane.frame->IsShown())
            pane.frame->Show();
    }
}

wxAuiFloatingFrame* CDockManager::CreateFloatingFrame(wxWindow* parent, const wxAuiPaneInfo& pane)
{
    // The toolkit's own style, with the tool (utility) window type.
    const long style = wxRESIZE_BORDER | wxSYSTEM_MENU | wxCAPTION | wxFRAME_NO_TASKBAR |
                       wxFRAME_FLOAT_ON_PARENT | wxCLIP_CHILDREN | wxFRAME_TOOL_WINDOW;
    return new CFloatingFrame(parent, this, pane, wxID_ANY, style);
}
