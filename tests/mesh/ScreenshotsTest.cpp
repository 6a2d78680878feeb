// A picture of the window with a mesh, rulers, grid and axes, for a person
// to look at: written to the folder named by QD_MESH_SHOTS, skipped without it.
#include "MeshViewFixture.h"

#include "Side.h"

#include <wx/app.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/utils.h>

#include <cstdlib>

namespace {

class Screenshots : public MeshViewFixture {
protected:
    void SetUp() override
    {
        const char* dir = std::getenv("QD_MESH_SHOTS");
        if (!dir)
            GTEST_SKIP() << "QD_MESH_SHOTS names no folder";
        folder = dir;
        MeshViewFixture::SetUp();
        wxInitAllImageHandlers();
    }

    void Settle()
    {
        for (int i = 0; i < 40; ++i) {
            wxYield();
            wxMilliSleep(10);
        }
    }

    void Capture(wxWindow* w, const std::string& name)
    {
        w->Show();
        w->Raise();
        Settle();
        const wxRect r = w->GetScreenRect();
        wxBitmap bitmap(r.width, r.height, 24);
        wxMemoryDC mem(bitmap);
        wxScreenDC screen;
        mem.Blit(0, 0, r.width, r.height, &screen, r.x, r.y);
        mem.SelectObject(wxNullBitmap);
        bitmap.SaveFile(folder + "/" + name + ".png", wxBITMAP_TYPE_PNG);
    }

    std::string folder;
};

TEST_F(Screenshots, WindowWithAMesh)
{
    frame->SetPosition(wxPoint(0, 0));
    settings.crBackground = MakeRGB(0, 0, 64);
    view->OnUpdate();
    view->bGrid = 1;
    ElementType("QU8");
    Mode(MODE_ELEMENT);
    for (auto [x, y] : {std::pair{0.0, 0.0}, {6.0, 0.0}, {6.0, 6.0}, {0.0, 6.0}})
        Click(x, y);
    ElementType("TRI6");
    for (auto [x, y] : {std::pair{6.0, 0.0}, {9.0, 3.0}, {6.0, 6.0}})
        Click(x, y);
    for (auto [x, y] : {std::pair{0.0, 0.0}, {0.0, 6.0}})
        NodeAt(x, y)->bFixX = NodeAt(x, y)->bFixY = 1;
    NodeAt(9, 3)->dFy = -1000;
    auto side = std::make_unique<CSide>(model.m_elements.front().get(), 3);
    side->dNormal1 = side->dNormal2 = side->dNormal3 = -50;
    view->AddSide(std::move(side));
    view->OnInitialUpdate();
    view->bRulers = 1;
    view->nRulerWidth = view->nCaptionHeight;
    view->bAxes = 1;
    view->OnRedraw();
    Capture(frame, "window");
}

} // namespace
