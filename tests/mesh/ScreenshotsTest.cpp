// Pictures of the window with a mesh, rulers, grid and axes, and of each
// dialog, for a person to look at: written to the folder named by
// QD_SHOTS (the screenshots target).
#include "MeshViewFixture.h"
#include "ShotFolder.h"

#include "MeshDialogs.h"

#include "Side.h"

#include <wx/app.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/utils.h>

#include <cstdlib>

namespace {

// Builds small loaded models through the fixture's view and saves what the windows look like as
// PNG files in one folder. Both capture methods show the window, let pending events run and then
// copy pixels into a bitmap: one reads the window's own device context, the other the stretch of
// screen under it. No image is compared with anything, so a wrong picture does not fail a test.
class MeshShots : public MeshViewFixture {
protected:
    void SetUp() override
    {
        folder = ShotFolder();
        // A fatal failure here leaves SetUp before the window is built, and GoogleTest then skips
        // the test body.
        ASSERT_FALSE(folder.empty());
        MeshViewFixture::SetUp();
        wxInitAllImageHandlers();
    }

    void Settle()
    {
        // Painting and resizing arrive as events, so one yield is not enough: 40 rounds with 10 ms
        // pauses give them at least 0.4 s.
        for (int i = 0; i < 40; ++i) {
            wxYield();
            wxMilliSleep(10);
        }
    }

    // A dialog's own pixels, read from its window rather than the screen.
    void CaptureOwn(wxWindow* w, const std::string& name)
    {
        w->Show();
        Settle();
        const wxSize size = w->GetSize();
        wxWindowDC own(w);
        wxBitmap bitmap(size.x, size.y, 24);
        wxMemoryDC mem(bitmap);
        mem.Blit(0, 0, size.x, size.y, &own, 0, 0);
        // The bitmap has to be released from the memory DC before it is saved.
        mem.SelectObject(wxNullBitmap);
        bitmap.SaveFile(folder + "/" + name + ".png", wxBITMAP_TYPE_PNG);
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
        // The source is in screen coordinates, so whatever covers the window is copied with it;
        // hence the Raise above.
        mem.Blit(0, 0, r.width, r.height, &screen, r.x, r.y);
        mem.SelectObject(wxNullBitmap);
        bitmap.SaveFile(folder + "/" + name + ".png", wxBITMAP_TYPE_PNG);
    }

    std::string folder;
};

TEST_F(MeshShots, WindowWithAMesh)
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
    // Corners (6, 0) and (6, 6) are clicked again, so the triangle stands on the square's right
    // edge.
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
    // The flag is set directly instead of through OnToggleRulers, so the band width is set by hand
    // too.
    view->nRulerWidth = view->nCaptionHeight;
    view->bAxes = 1;
    view->OnRedraw();
    Capture(frame, "window");
}

// Without a window manager a window shown later is not always stacked
// above the frame, so the frame is hidden while the dialogs are taken.
TEST_F(MeshShots, EachDialog)
{
    ElementType("TRI3");
    Mode(MODE_ELEMENT);
    for (auto [x, y] : {std::pair{0.0, 0.0}, {6.0, 0.0}, {0.0, 6.0}})
        Click(x, y);
    CNode* node = NodeAt(6, 0);
    node->dFy = -1000;
    auto side = std::make_unique<CSide>(model.m_elements.front().get(), 1);
    side->dNormal1 = side->dNormal2 = side->dNormal3 = -50;
    // Taken before the move, which leaves side null; the side-force dialog needs the pointer
    // later.
    CSide* pSide = side.get();
    view->AddSide(std::move(side));
    frame->Hide();
    const wxPoint place(300, 200);
    std::vector<std::pair<wxDialog*, std::string>> dialogs = {
        {new CMeshAboutDlg(frame), "about"},
        {new CMaterialLibraryDlg(frame, model, 0), "materials"},
        {new CElementTypeDlg(frame), "element-type"},
        {new CProblemDataDlg(frame, model.m_problem), "problem"},
        {new CNodeEditDlg(frame, node, place), "node"},
        {new CPointForceDlg(frame, node, place), "point-force"},
        {new CSideForceDlg(frame, pSide, place), "side-force"},
        {new CDrawOptionsDlg(frame), "draw-options"},
        {new CColorsDlg(frame), "colours"},
        {new CWorkFolderDlg(frame, "/tmp"), "work-folder"},
        {new CUnitConvertDlg(frame, UNITS_YOUNG, 2.1), "units-young"},
        {new CUnitSystemDlg(frame), "unit-system"},
        {new CCoordinateEditDlg(frame, 1.5f, 2.0f, place), "coordinates"},
        {new CMaterialNameDlg(frame, "Acero"), "material-name"},
    };
    for (auto& [dlg, name] : dialogs) {
        // Overrides the place some dialogs were given.
        dlg->Move(20, 20);
        CaptureOwn(dlg, "dialog-" + name);
        dlg->Hide();
        // Destroy may delete the dialog only later, in idle time, so the pointer left in the list
        // must not be used again.
        dlg->Destroy();
    }
}

} // namespace
