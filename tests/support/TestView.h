// A window test's view: a panel of the given client size filling a frame of
// its own, destroyed with the object. Test fixtures derive from it.
#pragma once

#include <wx/frame.h>
#include <wx/panel.h>

class CTestView {
protected:
    CTestView(int width, int height)
    {
        frame = new wxFrame(nullptr, wxID_ANY, "view");
        view = new wxPanel(frame, wxID_ANY, wxPoint(0, 0), wxSize(width, height));
        frame->SetClientSize(width, height);
        view->SetSize(0, 0, width, height);
    }
    ~CTestView() { frame->Destroy(); }

    wxFrame* frame = nullptr;
    wxPanel* view = nullptr;
};
