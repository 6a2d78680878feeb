// The view over a crowded mesh: node circles, node numbers and element
// numbers that could not be read at the current scale are left out, and come
// back zoomed in.
#include "MeshViewFixture.h"

#include "GridProblem.h"

#include <wx/dcmemory.h>

#include <cstdio>
#include <fstream>
#include <unistd.h>

namespace {

class ViewLegibility : public MeshViewFixture {
protected:
    wxImage Render()
    {
        const wxSize size = view->GetClientSize();
        wxBitmap bitmap(size.x, size.y, 24);
        {
            wxMemoryDC dc(bitmap);
            dc.SetBackground(wxBrush(wxColour(0, 0, 255)));
            dc.Clear();
            view->OnDraw(dc, false);
        }
        return bitmap.ConvertToImage();
    }
};

// 40 x 40 elements in 300 x 300 pixels: nodes about 6 pixels apart. Labels
// and node outlines are drawn black on a blue mesh over a blue background.
TEST_F(ViewLegibility, CrowdedCirclesAndNumbersAreLeftOutUntilZoomedIn)
{
    char path[] = "/tmp/quarnomesh_grid_XXXXXX";
    const int fd = mkstemp(path);
    ASSERT_GE(fd, 0);
    close(fd);
    std::ofstream(path) << GridProblem(40);
    ASSERT_TRUE(model.LoadFile(path));
    std::remove(path);
    frame->SetClientSize(300, 300);
    view->SetSize(0, 0, 300, 300);
    view->bRulers = view->bGrid = view->bAxes = 0;
    settings.crBackground = settings.crElementBrush = settings.crElementPen = MakeRGB(0, 0, 255);
    settings.crText = settings.crNodePen = settings.crNodeBrush = MakeRGB(0, 0, 0);
    settings.bDrawBoundary = settings.bDrawPointLoads = settings.bDrawWeightLoad = 0;
    struct Case {
        const char* what;
        int* setting;
    } cases[] = {
        {"node circles", &settings.bDrawNodes},
        {"node numbers", &settings.bDrawNodeNumbers},
        {"element numbers", &settings.bDrawElementNumbers},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const Case& other : cases)
            *other.setting = &other == &c ? 1 : 0;
        view->OnUpdate();
        view->OnInitialUpdate();
        EXPECT_EQ(CountDarkPixels(Render()), 0);
        // Three elements across fill the view.
        const wxPoint a = At(0.0, 0.75), b = At(0.75, 0.0);
        ASSERT_TRUE(view->drawContext.ZoomToRect(a.x, a.y, b.x, b.y));
        EXPECT_GT(CountDarkPixels(Render()), 20);
    }
}

} // namespace
