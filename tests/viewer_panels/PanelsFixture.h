// Shared by the window tests of Quarnoview's panels and dialogs: a frame to
// own them, a prompt that records the boxes, a model read from files written
// in a scratch folder, and small helpers to press buttons and read pixels.
#pragma once

#include "Contours.h"
#include "DrawlibView.h"
#include "Modelo.h"
#include "ResultsReader.h"
#include "ResultsTestSupport.h"
#include "MeshReader.h"
#include "ScriptedPrompt.h"
#include "TextFile.h"
#include "ViewerStrings.h"
#include "ViewerTestSupport.h"
#include "ViewerUtil.h"
#include "drawlib.h"
#include "drawlib_wx.h"
#include "vdevice.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/bitmap.h>
#include <wx/dialog.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/settings.h>
#include <wx/utils.h>

#include <string>

class PanelsFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        prompt.SetTable(ViewerString);
        delete_modelo();
        create_modelo();
        viewer_hooks() = ViewerHooks();
        frame = new wxFrame(nullptr, wxID_ANY, "Quarnoview", wxPoint(0, 0), wxSize(800, 600));
        frame->Show();
        Settle();
    }
    void TearDown() override
    {
        if (!frame)
            return;  // skipped before the frame was made
        if (vdevice.initialised)
            gexit();
        mswin_free();
        frame->Destroy();
        Settle();
        delete_modelo();
        viewer_hooks() = ViewerHooks();
    }

    static void Settle(int turns = 10)
    {
        for (int i = 0; i < turns; ++i) {
            wxYield();
            wxMilliSleep(5);
        }
    }

    // The window device open on a view of the frame, with a colour scale of
    // 8 colours, so that the colour map holds colours.
    void OpenDevice()
    {
        auto* view = new CDrawlibView(frame, wxID_ANY, wxPoint(0, 0), wxSize(400, 300));
        mswin_attach(view);
        mswin_setwindow(frame);
        vinit("mswin");
        winopen("");
        define_colores(8);
        while (vdevice.dev.checkkey() == REDRAW) {
        }
    }

    // Loads the mesh and results texts as a model with its results.
    void Load(const std::string& mesh, const std::string& results)
    {
        const std::string path = folder.File("mesh.dat");
        WriteText(path, mesh);
        ASSERT_EQ(open_model(path), 254);
        const std::string res = folder.File("mesh.res");
        WriteText(res, results);
        load_results(res);
        ASSERT_EQ(modelo->results_loaded, 1);
    }

    // Sends a button press (or a check box or radio click) of control id.
    static void Press(wxWindow& window, int id, wxEventType type = wxEVT_BUTTON)
    {
        wxCommandEvent event(type, id);
        event.SetEventObject(&window);
        if (type == wxEVT_CHECKBOX || type == wxEVT_RADIOBUTTON)
            event.SetInt(1);
        window.GetEventHandler()->ProcessEvent(event);
    }

    static wxColour Pixel(const wxBitmap& bitmap, int x, int y)
    {
        const wxImage image = bitmap.ConvertToImage();
        return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
    }
    static wxColour Face() { return wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE); }
    static bool Same(const wxColour& a, const wxColour& b)
    {
        return a.Red() == b.Red() && a.Green() == b.Green() && a.Blue() == b.Blue();
    }

    CScriptedPrompt prompt;
    CScratchFolder folder;
    wxFrame* frame = nullptr;
};
