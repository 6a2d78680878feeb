// A program begun as the suite's programs begin (their main, their handler
// of the toolkit's failed assertions) and reduced to one window, for the
// tests of what a test that runs a whole program reports. With "--assert" it
// trips one of the toolkit's own checks once its loop runs, as a fault in a
// program would, and goes on until its window is closed.
#include "CommandLine.h"

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/image.h>

namespace {

class CAssertingApp : public wxApp {
public:
    // The toolkit's own parsing of the command line is left out: it would
    // refuse the switch.
    bool OnInit() override
    {
        (new wxFrame(nullptr, wxID_ANY, "Prueba"))->Show();
        if (argc > 1 && argv[1] == "--assert")
            CallAfter([] { wxImage().GetWidth(); });
        return true;
    }
};

}  // namespace

QD_IMPLEMENT_PROGRAM(CAssertingApp, "Prueba")
