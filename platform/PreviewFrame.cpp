#include "PreviewFrame.h"

#include "ShowInFront.h"

#include <wx/app.h>

#include <gtk/gtk.h>

#include <algorithm>

namespace {

// The smallest height GTK lays the scroll bars of window out at: the length
// of the vertical one and the thickness of the horizontal one below it. 0
// for a window that does not scroll.
int ScrollBarsHeight(wxWindow& window)
{
    auto* scrolled = GTK_IS_SCROLLED_WINDOW(window.GetHandle()) ? GTK_SCROLLED_WINDOW(window.GetHandle()) : nullptr;
    if (!scrolled)
        return 0;
    int total = 0;
    for (GtkWidget* bar : {gtk_scrolled_window_get_vscrollbar(scrolled), gtk_scrolled_window_get_hscrollbar(scrolled)}) {
        int minimum = 0;
        if (bar)
            gtk_widget_get_preferred_height(bar, &minimum, nullptr);
        total += std::max(0, minimum);
    }
    return total;
}

}  // namespace

CPreviewFrame::CPreviewFrame(wxPrintPreviewBase* preview, wxWindow* parent, const wxString& title)
    : wxPreviewFrame(preview, parent, title)
{
    // The first show waits for nothing: when the toolkit waits for the
    // window manager to tell the size of the frame's borders, it has made
    // the window at a stand-in size of 2 x 1 pixels, and GTK lays the frame
    // out at that size as it shows it (every preview but a run's first):
    // the bar's buttons get a few pixels and the status bar asks for the
    // repaint of a field of negative size, both reported on standard error.
    // The frame is shown at its own size and its borders are learnt from
    // the first configure instead.
    m_deferShow = false;
    // The window that had the keyboard as the preview opened (the main
    // window's view), or else the main window itself, has it again as the
    // preview closes: GTK gives it to none of the main window's, which the
    // preview kept disabled, and the main window's keys (F1) would answer
    // nothing until a click.
    // It is given back at once, as the toolkit's close enables the main
    // window again: a key already on its way (F1 typed right after Escape)
    // is handled before any idle time, and found no window to take it when
    // the keyboard came back only then. Given again once idle, as GTK may
    // move it while the preview goes.
    focusBefore = wxWindow::FindFocus();
    if (!focusBefore)
        focusBefore = parent;
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent& event) {
        const wxWeakRef<wxWindow> back = focusBefore;
        const auto giveBack = [back] {
            if (back && back->IsShownOnScreen() && back->IsEnabled())
                back->SetFocus();
        };
        // The toolkit's own close: enables the windows it disabled, then
        // destroys the preview.
        OnCloseWindow(event);
        giveBack();
        // Once idle only where no window came in front meanwhile (help
        // asked for by F1 typed right after Escape).
        if (wxTheApp)
            wxTheApp->CallAfter([back, giveBack] {
                if (back && !AnotherWindowInFront(*back))
                    giveBack();
            });
    });
    Bind(wxEVT_SHOW, [this](wxShowEvent& event) {
        event.Skip();
        // On GTK a request to the window manager to activate the window,
        // not only a change of the stacking order. A preview closed as it
        // opened stays down.
        if (event.IsShown() && ShownByToolkit(*this))
            Raise();
    });
}

void CPreviewFrame::Initialize()
{
    wxPreviewFrame::Initialize();
    const wxSize bar = m_controlBar->GetBestSize();
    szMinClient = wxSize(bar.x, bar.y + ScrollBarsHeight(*m_previewCanvas));
    SetMinClientSize(szMinClient);
}

void CPreviewFrame::DoSetSizeHints(int minW, int minH, int maxW, int maxH, int incW, int incH)
{
    // The toolkit keeps the smallest size of the whole frame, borders
    // included, and gives the window manager that size less the borders it
    // knows at each call: none before the first configure, the window
    // manager's once it has framed the window (it calls this again then,
    // with the size kept). The smallest client size is turned into the
    // frame's with the borders of the moment, so that the window manager
    // never gets a size too small by the title bar.
    if (szMinClient != wxDefaultSize) {
        const wxSize least = ClientToWindowSize(szMinClient);
        minW = std::max(minW, least.x);
        minH = std::max(minH, least.y);
    }
    wxPreviewFrame::DoSetSizeHints(minW, minH, maxW, maxH, incW, incH);
}
