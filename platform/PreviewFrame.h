// The print preview window of the three programs: the toolkit's preview
// frame, which comes up in front with the keyboard, so that Esc closes it
// at once, as a user expects of a window that the command just opened.
//
// The toolkit makes its preview modal to the application and keeps it out
// of the task bar; a window manager that guards against windows stealing
// the focus (openbox) gives the keyboard to no such window of the normal
// kind as it maps: the preview would stay behind the active main window,
// which it has disabled, until clicked. It asks for the keyboard itself once
// it is up.
//
// As it closes, the window that had the keyboard as it opened (the main
// window's view), or else the main window, has it again.
//
// It is laid out only at sizes where its bar and the page's scroll bars
// fit, from its first showing on and however small the user drags it.
#pragma once

#include <wx/prntbase.h>
#include <wx/weakref.h>

class CPreviewFrame : public wxPreviewFrame {
public:
    // Takes ownership of preview, as the toolkit's frame does.
    CPreviewFrame(wxPrintPreviewBase* preview, wxWindow* parent, const wxString& title);

    // The toolkit's set-up, then the smallest client size: the bar's, with
    // room below it for the page's scroll bars.
    void Initialize() override;

protected:
    void DoSetSizeHints(int minW, int minH, int maxW, int maxH, int incW, int incH) override;

private:
    wxSize szMinClient = wxDefaultSize;  // set by Initialize
    wxWeakRef<wxWindow> focusBefore;     // the window the keyboard goes back to
};
