#include "PreviewFrame.h"

CPreviewFrame::CPreviewFrame(wxPrintPreviewBase* preview, wxWindow* parent, const wxString& title)
    : wxPreviewFrame(preview, parent, title)
{
    Bind(wxEVT_SHOW, [this](wxShowEvent& event) {
        event.Skip();
        // On GTK a request to the window manager to activate the window,
        // not only a change of the stacking order.
        if (event.IsShown())
            Raise();
    });
}
