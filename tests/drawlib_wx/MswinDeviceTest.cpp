#include "MswinFixture.h"

#include <wx/dcmemory.h>
#include <wx/font.h>
#include <wx/graphics.h>

#include <cmath>
#include <cstring>
#include <vector>

class MswinDeviceTest : public CMswinFixture {};

TEST_F(MswinDeviceTest, LinesTurnDeviceYIntoClientY)
{
    color(1);
    move2(10, 10);
    draw2(20, 5);
    wxImage img = Picture();
    // Device (10, 10) and (20, 5) on a surface 100 high (rows 0 to 99):
    // client (10, 89) and (20, 94).
    EXPECT_EQ(*wxRED, At(img, 10, 89));
    EXPECT_EQ(*wxRED, At(img, 20, 94));
    EXPECT_EQ(*wxRED, At(img, 15, 91));
    EXPECT_EQ(*wxWHITE, At(img, 10, 90));
    EXPECT_EQ(*wxWHITE, At(img, 10, 10));
}

// Lines are gathered and stroked together, and a line's last pixel is drawn
// only where the next line does not go on from it: the picture is the one
// that one stroke and one end point per line make, but for a few pixels
// next to where lines meet (one stroke of both rasterises the sharp wedge
// of an arrowhead a little differently from two strokes).
TEST_F(MswinDeviceTest, GatheredLinesDifferFromOneStrokeEachOnlyWhereLinesMeet)
{
    struct Segment {
        int colour, x0, y0, x1, y1;
    };
    std::vector<Segment> segments;
    // A fan in every direction, polylines that turn sharply (arrowheads),
    // lines of no length, and colour changes inside a polyline.
    for (int k = 0; k < 24; ++k) {
        const double a = k * 3.14159265358979 / 12;
        segments.push_back({1 + k % 2, 100, 50, 100 + static_cast<int>(45 * std::cos(a)),
                            50 + static_cast<int>(45 * std::sin(a))});
    }
    for (int k = 0; k < 10; ++k) {
        const int x = 5 + 9 * k, y = 10 + 3 * k;
        segments.push_back({4, x, y, x + 7, y + 20});
        segments.push_back({4, x + 7, y + 20, x + 3, y + 15});
        segments.push_back({k % 3 == 0 ? 2 : 4, x + 3, y + 15, x + 3, y + 15});
    }
    for (const Segment& g : segments) {
        color(g.colour);
        move2(static_cast<float>(g.x0), static_cast<float>(g.y0));
        draw2(static_cast<float>(g.x1), static_cast<float>(g.y1));
    }
    const wxImage drawn = Picture();

    // The same lines, one stroke and one end point each, straight on a DC.
    wxBitmap reference(200, 100, 24);
    {
        wxMemoryDC dc(reference);
        wxGraphicsContext* gc = dc.GetGraphicsContext();
        ASSERT_TRUE(gc);
        gc->SetAntialiasMode(wxANTIALIAS_NONE);
        dc.SetBackground(wxBrush(mswin_colortable()[16]));
        dc.Clear();
        for (const Segment& g : segments) {
            dc.SetPen(wxPen(mswin_colortable()[g.colour], 1));
            const wxPoint a(g.x0, 99 - g.y0), b(g.x1, 99 - g.y1);
            dc.DrawLine(a, b);
            dc.DrawPoint(b);
        }
    }
    const wxImage expected = reference.ConvertToImage();
    auto nearAnEnd = [&segments](int x, int y) {
        for (const Segment& g : segments)
            for (const wxPoint& p : {wxPoint(g.x0, 99 - g.y0), wxPoint(g.x1, 99 - g.y1)})
                if (std::abs(p.x - x) <= 2 && std::abs(p.y - y) <= 2)
                    return true;
        return false;
    };
    int same = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x) {
            if (At(drawn, x, y) == At(expected, x, y))
                ++same;
            else
                EXPECT_TRUE(nearAnEnd(x, y)) << x << ", " << y << " drawn " << At(drawn, x, y).GetAsString().ToStdString() << " expected " << At(expected, x, y).GetAsString().ToStdString();
        }
    EXPECT_GT(same, 200 * 100 - 60);
}

TEST_F(MswinDeviceTest, FillsCoverThePolygonInTheCurrentColour)
{
    color(4);
    rectf(50, 20, 80, 40);
    wxImage img = Picture();
    EXPECT_EQ(*wxBLUE, At(img, 65, 69));
    EXPECT_EQ(*wxWHITE, At(img, 90, 69));
}

// A box filled over the whole picture repaints every pixel that lines drew,
// its bottom row and right column included: a redraw leaves nothing of the
// picture before it.
TEST_F(MswinDeviceTest, AFilledBoxRepaintsEveryPixelLinesDrewUnderIt)
{
    color(1);
    move2(0, 0);
    draw2(199, 0);
    draw2(199, 99);
    draw2(0, 99);
    draw2(0, 0);
    color(4);
    rectf(0, 0, 199, 99);
    const wxImage img = Picture();
    int left = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x)
            left += At(img, x, y) != *wxBLUE;
    EXPECT_EQ(0, left);
}

TEST_F(MswinDeviceTest, ClearUsesTheWindowColourWhateverTheCurrentColour)
{
    mapcolor(16, 10, 20, 30);   // the window colour, not 10, 20, 30
    EXPECT_EQ(*wxWHITE, mswin_colortable()[16]);
    color(1);
    clear();
    EXPECT_EQ(*wxWHITE, At(Picture(), 100, 50));

    mswin_windowcolor(wxColour(0, 128, 0));
    EXPECT_EQ(wxColour(0, 128, 0), mswin_colortable()[16]);
    EXPECT_EQ(REDRAW, vdevice.dev.checkkey());
    clear();
    EXPECT_EQ(wxColour(0, 128, 0), At(Picture(), 100, 50));
}

TEST_F(MswinDeviceTest, AResizeReportsOneRedrawThenTheHeldKey)
{
    mswin_keydown('q');
    mswin_resize(view, 300, 150);
    EXPECT_EQ(300, vdevice.size_sx);
    EXPECT_EQ(150, vdevice.size_sy);
    EXPECT_EQ(REDRAW, vdevice.dev.checkkey());
    EXPECT_EQ('q', vdevice.dev.checkkey());
    EXPECT_EQ('q', vdevice.dev.checkkey());   // held until released
    mswin_keyup(WXK_SHIFT);
    mswin_keyup(WXK_CONTROL);
    mswin_keyup(WXK_CAPITAL);
    EXPECT_EQ('q', vdevice.dev.checkkey());
    mswin_keyup('Q');
    EXPECT_EQ(0, vdevice.dev.checkkey());
}

// The toolkit may report a new size twice: the second report of the same
// size keeps the picture drawn meanwhile and asks for no redraw.
TEST_F(MswinDeviceTest, TheSameSizeAgainKeepsThePicture)
{
    mswin_resize(view, 300, 150);
    EXPECT_EQ(REDRAW, vdevice.dev.checkkey());
    color(4);
    rectf(50, 20, 80, 40);
    const wxImage drawn = Picture();
    mswin_resize(view, 300, 150);
    EXPECT_EQ(0, vdevice.dev.checkkey());
    const wxImage kept = Picture();
    ASSERT_EQ(kept.GetSize(), drawn.GetSize());
    EXPECT_EQ(0, std::memcmp(kept.GetData(), drawn.GetData(), 3 * 300 * 150));
    int blue = 0;
    for (int y = 0; y < 150; ++y)
        for (int x = 0; x < 300; ++x)
            blue += At(kept, x, y) == *wxBLUE;
    EXPECT_GT(blue, 0);
}

// The view's paints show the last finished picture: the one the program
// had drawn when it last waited, never the drawing under way, and after a
// size change the picture before it until the redraw at the new size is
// done (the pointer read in the same look at the queue shows nothing new).
TEST_F(MswinDeviceTest, PaintsShowTheLastFinishedPicture)
{
    auto painted = [](int width, int height) {
        wxBitmap copy(width, height, 24);
        {
            wxMemoryDC dc(copy);
            dc.SetBackground(*wxBLACK_BRUSH);
            dc.Clear();
            mswin_paint(dc);
        }
        return copy.ConvertToImage();
    };
    color(4);
    rectf(0, 0, 199, 99);
    vdevice.dev.checkkey();
    color(1);
    rectf(0, 0, 199, 99);
    EXPECT_EQ(*wxBLUE, At(painted(200, 100), 100, 50)) << "the drawing under way";
    vdevice.dev.checkkey();
    EXPECT_EQ(*wxRED, At(painted(200, 100), 100, 50));

    mswin_resize(view, 300, 150);
    wxImage shown = painted(300, 150);
    EXPECT_EQ(*wxRED, At(shown, 100, 50)) << "the picture before the size change";
    EXPECT_EQ(*wxBLACK, At(shown, 250, 120)) << "no bigger than it was";
    EXPECT_EQ(REDRAW, vdevice.dev.checkkey());
    int x = 0, y = 0;
    vdevice.dev.locator(&x, &y);
    EXPECT_EQ(*wxRED, At(painted(300, 150), 100, 50));
    viewport(0, 299, 0, 149);
    ortho2(0, 299, 0, 149);
    color(2);
    rectf(0, 0, 299, 149);
    EXPECT_EQ(*wxRED, At(painted(300, 150), 100, 50));
    vdevice.dev.checkkey();
    shown = painted(300, 150);
    EXPECT_EQ(*wxGREEN, At(shown, 100, 50));
    EXPECT_EQ(*wxGREEN, At(shown, 250, 120));
}

// Ctrl+F opens a dialog, which takes the keyboard and the key's release:
// the view's losing the keyboard lets the key go.
TEST_F(MswinDeviceTest, AKeyHeldWhenTheViewLosesTheKeyboardCountsAsReleased)
{
    mswin_keydown('f');
    EXPECT_EQ('f', vdevice.dev.checkkey());
    EXPECT_EQ('f', vdevice.dev.checkkey());
    wxFocusEvent lost(wxEVT_KILL_FOCUS, view->GetId());
    lost.SetEventObject(view);
    view->GetEventHandler()->ProcessEvent(lost);
    EXPECT_EQ(0, vdevice.dev.checkkey());
}

TEST_F(MswinDeviceTest, AResizeKeepsTheViewportFractions)
{
    viewport(0, 99, 0, 49);   // the left half, lower half
    mswin_resize(view, 400, 200);
    short l, r, b, t;
    getviewport(&l, &r, &b, &t);
    EXPECT_EQ(0, l);
    EXPECT_EQ(198, r);   // 99/200 of 400 pixels
    EXPECT_EQ(98, t);
}

TEST_F(MswinDeviceTest, UnknownFontNameKeepsTheCurrentFont)
{
    font(0);
    float w = vdevice.char_width;
    EXPECT_EQ(1, vdevice.dev.font("futura.l"));
    EXPECT_EQ(w, vdevice.char_width);
    font(1);
    EXPECT_GT(vdevice.char_height, 0);
}

TEST_F(MswinDeviceTest, TheLocatorMeasuresYFromTheBottom)
{
    mswin_mousemove(37, 0);
    EXPECT_EQ(37, getvaluator(1));
    EXPECT_EQ(99, getvaluator(2));   // the top row of a surface 100 high
    mswin_leftdown();
    int x, y;
    EXPECT_EQ(1, vdevice.dev.locator(&x, &y));
    mswin_rightdown();
    EXPECT_EQ(3, vdevice.dev.locator(&x, &y));
    mswin_leftup();
    mswin_rightup();
    EXPECT_EQ(0, vdevice.dev.locator(&x, &y));
}

// A press released before any wait looked (both arrive in one pump) is a
// click all the same: the event queue reports it once, value 1 then 0, and
// reading the pointer's position in between does not take it away.
TEST_F(MswinDeviceTest, APressReleasedBeforeAWaitLooksIsReportedOnce)
{
    qdevice(LEFTMOUSE);
    qdevice(RIGHTMOUSE);
    mswin_leftdown();
    mswin_leftup();
    getvaluator(1);
    getvaluator(2);
    short value = 0;
    ASSERT_EQ(1, qtest());
    EXPECT_EQ(LEFTMOUSE, qread(&value));
    EXPECT_EQ(1, value);
    EXPECT_EQ(LEFTMOUSE, qread(&value));
    EXPECT_EQ(0, value);
    EXPECT_EQ(0, qtest());
    // The same through qread's own wait, for the right button.
    mswin_rightdown();
    mswin_rightup();
    EXPECT_EQ(RIGHTMOUSE, qread(&value));
    EXPECT_EQ(1, value);
    EXPECT_EQ(RIGHTMOUSE, qread(&value));
    EXPECT_EQ(0, value);
    EXPECT_EQ(0, qtest());
}

// A press dragged on before the program looks: the press and the pointer
// read after it are at the point pressed; the next look follows the pointer.
TEST_F(MswinDeviceTest, APressIsReportedWhereItHappenedThoughThePointerMovedOn)
{
    qdevice(LEFTMOUSE);
    mswin_mousemove(30, 40);
    mswin_leftdown();
    mswin_mousemove(60, 70);
    mswin_mousemove(61, 72);   // a second press while held is not another one
    mswin_rightdown();
    mswin_rightup();
    short value = 0;
    ASSERT_EQ(1, qtest());
    EXPECT_EQ(LEFTMOUSE, qread(&value));
    EXPECT_EQ(30, getvaluator(1));
    EXPECT_EQ(99 - 40, getvaluator(2));
    EXPECT_EQ(LEFTMOUSE, qread(&value));
    EXPECT_EQ(0, value);
    // Still held: reported again, now where the pointer is.
    ASSERT_EQ(1, qtest());
    EXPECT_EQ(61, getvaluator(1));
    EXPECT_EQ(99 - 72, getvaluator(2));
    mswin_leftup();
    qread(&value);
    qread(&value);
    EXPECT_EQ(0, qtest());
    mswin_mousemove(10, 20);
    EXPECT_EQ(10, getvaluator(1));
    EXPECT_EQ(99 - 20, getvaluator(2));
}

// The pointer that comes into the view (or leaves it) without moving there:
// its position is where it crossed.
TEST_F(MswinDeviceTest, ThePointerIsWhereItEnteredOrLeftTheView)
{
    mswin_mousemove(5, 5);
    for (const wxEventType type : {wxEVT_ENTER_WINDOW, wxEVT_LEAVE_WINDOW}) {
        const int x = type == wxEVT_ENTER_WINDOW ? 45 : 120;
        wxMouseEvent crossing(type);
        crossing.SetEventObject(view);
        crossing.SetId(view->GetId());
        crossing.m_x = x;
        crossing.m_y = 30;
        view->GetEventHandler()->ProcessEvent(crossing);
        EXPECT_EQ(x, getvaluator(1));
        EXPECT_EQ(99 - 30, getvaluator(2));
    }
}

TEST_F(MswinDeviceTest, TextHangsBelowItsPosition)
{
    font(0);
    color(0);
    charmove2(20, 80);
    charstr("HH");
    wxImage img = Picture();
    // Black pixels only below client row 99 - 80 = 19.
    int first_row = -1;
    for (int y = 0; y < 100 && first_row < 0; ++y)
        for (int x = 20; x < 60; ++x)
            if (At(img, x, y) == *wxBLACK) {
                first_row = y;
                break;
            }
    EXPECT_GE(first_row, 19);
    EXPECT_LT(first_row, 19 + vdevice.char_height);
}
