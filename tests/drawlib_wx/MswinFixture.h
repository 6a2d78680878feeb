// The window device on a view of the given client size in a frame of its
// own, the library open on it with one world unit per pixel.
#pragma once

#include "DrawlibView.h"
#include "drawlib.h"
#include "drawlib_wx.h"
#include "vdevice.h"

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/dcmemory.h>
#include <wx/evtloop.h>
#include <wx/frame.h>
#include <wx/image.h>

class CMswinFixture : public ::testing::Test {
protected:
    void Open(int width, int height)
    {
        frame = new wxFrame(nullptr, wxID_ANY, "drawlib");
        view = new CDrawlibView(frame, wxID_ANY, wxPoint(0, 0), wxSize(width, height));
        frame->SetClientSize(width, height);
        view->SetSize(0, 0, width, height);
        mswin_windowcolor(*wxWHITE);
        mswin_attach(view);
        mswin_setwindow(frame);
        vinit("mswin");
        winopen("");
        // One world unit per pixel, the pixel centres on whole numbers.
        viewport(0, width - 1, 0, height - 1);
        ortho2(0, width - 1, 0, height - 1);
        pending();   // the size and colour changes above report a redraw
    }
    void SetUp() override { Open(200, 100); }
    void TearDown() override
    {
        if (vdevice.initialised)
            gexit();
        mswin_setquit(nullptr);
        mswin_free();
        frame->Destroy();
        wxTheApp->ProcessPendingEvents();
    }

    // Runs body inside a running event loop, as the drawing application
    // runs inside the program's main loop.
    template <class F> static void InMainLoop(F body)
    {
        wxGUIEventLoop loop;
        wxTheApp->CallAfter([&] {
            body();
            loop.Exit();
        });
        loop.Run();
    }

    // Drains what the device has to report (redraw events, held keys).
    static void pending()
    {
        while (vdevice.dev.checkkey() == REDRAW) {
        }
    }

    // What the device's bitmap holds now.
    wxImage Picture()
    {
        wxSize s = view->GetClientSize();
        wxBitmap copy(vdevice.size_sx, vdevice.size_sy, 24);
        {
            wxMemoryDC dc(copy);
            mswin_blit(dc);
        }
        (void)s;
        return copy.ConvertToImage();
    }
    static wxColour At(const wxImage& img, int x, int y)
    {
        return wxColour(img.GetRed(x, y), img.GetGreen(x, y), img.GetBlue(x, y));
    }

    wxFrame* frame = nullptr;
    CDrawlibView* view = nullptr;
};
