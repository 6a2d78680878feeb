// A program begun as the suite's programs begin (their main, their handler
// of the toolkit's failed assertions) and reduced to one window, for the
// tests of what a test that runs a whole program reports. With a switch it
// trips one check once its loop runs, as a fault in a program would, and
// goes on until its window is closed: "--assert" one of the toolkit's own,
// "--gtk" one of GTK's (a critical message), "--critical" a critical
// message of the program's own code, which names no domain.
#include "CommandLine.h"

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/image.h>

#include <gtk/gtk.h>

namespace {

class CAssertingApp : public wxApp {
public:
    // The toolkit's own parsing of the command line is left out: it would
    // refuse the switch.
    bool OnInit() override
    {
        (new wxFrame(nullptr, wxID_ANY, "Prueba"))->Show();
        const wxString trip = argc > 1 ? argv[1] : wxString();
        if (trip == "--assert")
            CallAfter([] { wxImage().GetWidth(); });
        else if (trip == "--gtk")
            CallAfter([] { gtk_widget_show(nullptr); });
        else if (trip == "--critical")
            CallAfter([] { g_critical("planted in the program"); });
        return true;
    }
};

}  // namespace

QD_IMPLEMENT_PROGRAM(CAssertingApp, "Prueba")
