// The mesh model drawn into an off-screen picture: construction lines in
// the grid colour, the inverting rubber band of a picking element, and a
// whole problem (set QD_SHOTS to a folder to keep its picture for a look).
#include "ConstructionDrawing.h"
#include "ElementFactory.h"
#include "LineHorz.h"
#include "MeshModel.h"
#include "Node.h"
#include "NumString.h"
#include "OffscreenPicture.h"
#include "Side.h"
#include "TestView.h"

#include <gtest/gtest.h>
#include <wx/imagpng.h>

#include <cstdlib>

namespace {

// Both bases get this one size, so a device point from the context is also a pixel position in the
// picture.
constexpr int kWidth = 480, kHeight = 320;

// The bases supply the device, the view and Picture(). Each test draws through the context,
// converts a world point to pixels the same way and reads the colour there, so no expected
// position depends on the zoom.
class MeshModelDrawing : public ::testing::Test, protected COffscreenPicture, protected CTestView {
protected:
    MeshModelDrawing() : COffscreenPicture(kWidth, kHeight), CTestView(kWidth, kHeight)
    {
        // A world of 14 by 6 units. The tests draw within x 0..12 and y 0..3, which leaves at
        // least one unit free on each side.
        context.SetWindow(CPoint3D(-1, -1, 0), CPoint3D(13, 5, 0));
        context.ptSavedMin = context.ptMin;
        context.ptSavedMax = context.ptMax;
        context.ResetZoom(0, 0, kWidth, kHeight);
        context.bReady = 1;
    }

    // An exact match with no tolerance, so the pixel tested must lie fully on the drawn line or
    // fill.
    static bool IsColour(const wxImage& img, int x, int y, const wxColour& c)
    {
        return img.GetRed(x, y) == c.Red() && img.GetGreen(x, y) == c.Green() && img.GetBlue(x, y) == c.Blue();
    }

    CDrawContext context;
};

TEST_F(MeshModelDrawing, ConstructionLinesTakeTheGridColourAcrossTheWholeView)
{
    CLineHorz line;
    // One point at x = 2 fixes the line, yet the pixels checked lie next to both picture edges:
    // its length comes from the view, not from the point.
    line.AddPoint(wxPoint(0, 0), CPoint3D(2, 2, 0));
    const int y = context.WorldToDevice(CPoint3D(2, 2, 0)).y;
    const wxColour first(255, 0, 0), second(0, 0, 255);
    EXPECT_EQ(DrawConstruction(line, dc, view, context, wxPen(first, 1)), 1);
    wxImage img = Picture();
    EXPECT_TRUE(IsColour(img, 1, y, first));
    EXPECT_TRUE(IsColour(img, kWidth - 2, y, first));
    // Drawn over the first line: the new pen's colour must replace the old one, not combine with
    // it.
    EXPECT_EQ(DrawConstruction(line, dc, view, context, wxPen(second, 1)), 1);
    img = Picture();
    EXPECT_TRUE(IsColour(img, kWidth / 2, y, second));

    CLineHorz unfinished;
    EXPECT_EQ(DrawConstruction(unfinished, dc, view, context, wxPen(first, 1)), 0);
}

TEST_F(MeshModelDrawing, RubberBandInvertsAndDrawingItTwiceErasesIt)
{
    CMeshModel model;
    // Declared after the model, so it is destroyed first, while the nodes it picked still exist in
    // m_nodes.
    auto picking = CreateElement(ELEM_QU4);
    EXPECT_EQ(picking->DrawRubberBand(dc, context, 100, 100, 1), 0);   // nothing stored yet
    picking->AddNode(FindOrAddNode(CPoint3D(0, 0, 0), model.m_nodes), model.m_nodes);
    const wxPoint a = context.WorldToDevice(CPoint3D(0, 0, 0));
    // Same y as the node, so the band is horizontal and its middle, 50 pixels along, lies exactly
    // on it.
    const wxPoint cursor(a.x + 100, a.y);
    EXPECT_EQ(picking->DrawRubberBand(dc, context, cursor.x, cursor.y, 0), 1);
    wxImage img = Picture();
    EXPECT_TRUE(IsColour(img, a.x + 50, a.y, *wxBLACK));   // one line, node 1 to the cursor
    EXPECT_TRUE(IsColour(img, a.x + 50, a.y - 5, *wxWHITE));
    // The position (0, 0) passed here differs from the cursor drawn to; a band inverted towards it
    // would leave the first line black.
    EXPECT_EQ(picking->DrawRubberBand(dc, context, 0, 0, 1), 1);   // erase: at the stored cursor
    img = Picture();
    EXPECT_TRUE(IsColour(img, a.x + 50, a.y, *wxWHITE));
}

TEST_F(MeshModelDrawing, AProblemWithEveryElementTypeDraws)
{
    CMeshModel model;
    CMeshDrawSettings settings;
    settings.bColorMaterial = 1;
    settings.bDrawCurves = 1;
    model.SetDrawSettings(&settings);
    model.m_problem.bSelfWeight = 1;
    model.SetDrawingSize(14);
    // Corners at an occupied place reuse its node, as (2, 0) does for the triangle and the first
    // quadrilateral. The number is taken before the element joins the list, so the first gets 1.
    // Callers keep the returned pointer, since e ends with the lambda.
    auto pick = [&](int type, std::initializer_list<std::pair<double, double>> corners) {
        auto e = CreateElement(type);
        for (const auto& c : corners)
            e->AddNode(FindOrAddNode(CPoint3D(c.first, c.second, 0), model.m_nodes), model.m_nodes);
        e->SetNumber(static_cast<int>(model.m_elements.size()) + 1);
        e->SetMaterial(model.m_materials.front().get());
        return model.AddPickedElement(*e);
    };
    pick(ELEM_TRI3, {{0, 0}, {2, 0}, {0, 2}});
    CElemTri3* quad = pick(ELEM_QU4, {{2, 0}, {4, 0}, {4, 2}, {2, 2}});
    pick(ELEM_TRI6, {{4, 0}, {6, 0}, {4, 2}});
    CElemTri3* qu8 = pick(ELEM_QU8, {{7, 0}, {9, 0}, {9, 3}, {7, 3}});
    pick(ELEM_QU9, {{10, 0}, {12, 0}, {12, 2}, {10, 2}});
    // The middle node of the right side moves from x = 9 to 9.4, still short of the next element
    // at x = 10.
    qu8->GetNode(4)->dX = 9.4;   // a curved side
    ASSERT_EQ(model.m_elements.size(), 5u);
    auto side = std::make_unique<CSide>(quad, 2);
    // From 4 to -4 along the side, so the load passes through zero half-way.
    side->dNormal1 = 4;
    side->dNormal2 = -4;
    model.m_sides.push_back(std::move(side));
    side = std::make_unique<CSide>(qu8, 3);
    // A side with a middle node takes three values, one for each of its nodes.
    side->dTangential1 = side->dTangential2 = side->dTangential3 = 2;
    model.m_sides.push_back(std::move(side));
    // The sides went straight into the list with their loads already set, so the maximum is
    // brought up to date before anything is drawn.
    model.RecomputeMaxSideLoad();
    for (auto& n : model.m_nodes) {
        // Exact comparison works because these coordinates are small whole numbers, stored without
        // rounding.
        if (n->dX == 0 && n->dY == 0)
            n->bFixX = n->bFixY = 1;
        if (n->dX == 12 && n->dY == 2)
            n->dFx = 3;
    }

    dc.SetPen(*wxBLACK_PEN);
    dc.SetBrush(*wxLIGHT_GREY_BRUSH);
    for (const auto& e : model.m_elements)
        EXPECT_EQ(e->Draw(&dc, context, model), 1);
    for (const auto& s : model.m_sides)
        EXPECT_TRUE(s->Draw(&dc, context, model));
    // Nodes come last, over the fills and loads, with white in place of the elements' grey.
    dc.SetBrush(*wxWHITE_BRUSH);
    for (const auto& n : model.m_nodes)
        n->Draw(&dc, context, model);
    const wxImage img = Picture();
    // The first material's colour fills the triangle.
    const wxPoint inside = context.WorldToDevice(CPoint3D(0.4, 0.3, 0));
    // The point is inside the triangle, as 0.4 + 0.3 is below 2. Light grey here would mean the
    // material's colour was not used.
    EXPECT_TRUE(IsColour(img, inside.x, inside.y, wxColour(0, 0, 127)));
    if (const char* shots = std::getenv("QD_SHOTS")) {
        // The handler is added only if none is registered; wxImage then owns it and deletes it.
        if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
            wxImage::AddHandler(new wxPNGHandler);
        img.SaveFile(std::string(shots) + "/mesh_model.png", wxBITMAP_TYPE_PNG);
    }
}

} // namespace
