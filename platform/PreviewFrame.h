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
#pragma once

#include <wx/prntbase.h>

class CPreviewFrame : public wxPreviewFrame {
public:
    // Takes ownership of preview, as the toolkit's frame does.
    CPreviewFrame(wxPrintPreviewBase* preview, wxWindow* parent, const wxString& title);
};
