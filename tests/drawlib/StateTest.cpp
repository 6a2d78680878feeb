// Library state: the error routine and its messages, device selection, the
// device stack and the attribute stack.
#include "DrawlibFixture.h"

#include <cstdlib>
#include <cstring>
#include <functional>

using ::testing::ExitedWithCode;

namespace {

// The message is a regular expression that the death test searches for in stderr, so it need not
// be the whole output.
struct Uninitialised {
    const char* message;
    std::function<void()> call;
};

}  // namespace

// Every checked call made before winopen stops with its own message.
TEST(DrawlibUninitialisedDeathTest, EachCallStopsWithItsMessage)
{
    // A device left open by an earlier test would make the calls below succeed instead of
    // stopping, so this ends the test at once.
    ASSERT_FALSE(vdevice.initialised);
    // The text need not carry the name of the routine called: rectf is expected to report as rect,
    // and unqdevice as qdevice.
    const Uninitialised cases[] = {
        {"pushattributes:  drawlib not initialised", [] { pushattributes(); }},
        {"popattributes: drawlib not initialised", [] { popattributes(); }},
        {"backbuffer: drawlib not initialised.", [] { backbuffer(1); }},
        {"frontbuffer: drawlib not initialised.", [] { frontbuffer(1); }},
        {"swapbuffers: drawlib not initialised.", [] { swapbuffers(); }},
        {"gexit: drawlib not initialised", [] { gexit(); }},
        {"clear: drawlib not initialised", [] { clear(); }},
        {"color: drawlib not initialised", [] { color(1); }},
        {"mapcolor: drawlib not initialised", [] { mapcolor(1, 2, 3, 4); }},
        {"vflush: drawlib not initialised", [] { vflush(); }},
        {"move2: drawlib not initialised", [] { move2(0, 0); }},
        {"draw: drawlib not initialised", [] { draw(0, 0, 0); }},
        {"polymode: drawlib not initialised", [] { polymode(0); }},
        {"pclos: drawlib not initialised", [] { pclos(); }},
        {"rect: drawlib not initialised", [] { rectf(0, 0, 1, 1); }},
        {"setlinestyle: drawlib not initialised", [] { setlinestyle(0); }},
        {"font: drawlib not initialised", [] { font(0); }},
        {"charstr: drawlib not initialized", [] { charstr("x"); }},
        {"getheight: drawlib not initialized", [] { getheight(); }},
        {"ortho2: drawlib not initialised", [] { ortho2(0, 1, 0, 1); }},
        {"viewport: drawlib not initialised", [] { viewport(0, 1, 0, 1); }},
        {"popviewport: drawlib not initialised", [] { popviewport(); }},
        {"makeobj: drawlib not initialised", [] { makeobj(1); }},
        {"callobj: drawlib not initialised", [] { callobj(1); }},
        {"getvaluator: drawlib not initialised", [] { getvaluator(1); }},
        {"qdevice: drawlib not initialised", [] { unqdevice(1); }},
        {"qread: drawlib not initialised", [] {
             short v;
             qread(&v);
         }},
        {"qtest: drawlib not initialised", [] { qtest(); }},
    };
    // Each call exits the process, so EXPECT_EXIT runs it in a child and the loop goes on to the
    // next case. The streamed message tells which case failed.
    for (const Uninitialised& c : cases)
        EXPECT_EXIT(c.call(), ExitedWithCode(1), c.message) << c.message;
}

TEST(DrawlibSelectionDeathTest, NoDeviceNamedListsTheFileDevices)
{
    // With VDEVICE set, winopen could take a device from the environment and not reach the
    // message.
    unsetenv("VDEVICE");
    vinit("");
    // The names are matched as one run of text, so a change in their order or a name put between
    // them fails here.
    EXPECT_EXIT(winopen(""), ExitedWithCode(1),
                "expected the enviroment variable VDEVICE to be set to the desired device.\n"
                "postscript\nppostscript\ncps\npcps\n");
    // vinit is called inside the statement, so the bad name is set in the child process only.
    EXPECT_EXIT(
        {
            vinit("plotter");
            winopen("");
        },
        ExitedWithCode(1), "drawlib: plotter is an invalid device type");
}

TEST(DrawlibSelection, NamesAreComparedOverTheTableNameOnly)
{
    // The comparison stops at the length of the table's name: "cpsfoo" agrees with "cps" over 3
    // characters, and "recordings" below with "record" over 6.
    vinit("cpsfoo");
    voutput((::testing::TempDir() + "names.cps").c_str());
    winopen("");
    EXPECT_STREQ("cps", vdevice.dev.devname);
    gexit();
    // No vinit comes before the second winopen, so the device has to come from VDEVICE.
    setenv("VDEVICE", "recordings", 1);
    winopen("");
    EXPECT_STREQ("record", vdevice.dev.devname);
    gexit();
    // The environment outlives the test, and later tests would otherwise find this device name in
    // it.
    unsetenv("VDEVICE");
}

// The tests below that draw without calling Open rely on the fixture having a recording device
// open already.
class StateTest : public CRecordFixture {};

TEST_F(StateTest, WinopenSetsUpTheWholeSurfaceAndTheSmallFont)
{
    Open(300, 200);
    short l, r, b, t;
    getviewport(&l, &r, &b, &t);
    // Pixels count from 0, so a surface 300 wide and 200 high ends at 299 and 199.
    EXPECT_EQ(299, r);
    EXPECT_EQ(199, t);
    EXPECT_EQ(8, vdevice.char_width);
    EXPECT_EQ(0xFFFF, vdevice.attr_top->ls);
    EXPECT_EQ(1, vdevice.attr_top->lw);
}

TEST_F(StateTest, ColourInsideAnObjectOnlyRecords)
{
    color(2);
    // Drops the call made by color(2), so that any colour call found at the end must come from
    // inside the object.
    record_clear();
    makeobj(1);
    color(5);
    closeobj();
    // The current colour must stay 2 as well: color(5) goes into the object without touching the
    // attributes.
    EXPECT_EQ(2, vdevice.attr_top->color);
    EXPECT_TRUE(Calls("color").empty());
}

TEST_F(StateTest, PoppingAttributesGivesThemBackToTheDevice)
{
    color(3);
    font(1);
    pushattributes();
    color(4);
    font(0);
    setlinestyle(0);
    record_clear();
    popattributes();
    // The comparison covers order and count. The line width is sent again although nothing changed
    // it after the push.
    EXPECT_EQ((std::vector<std::string>{"font large", "setls ffff", "setlw 1", "color 3"}),
              record_calls());
    EXPECT_EQ(1, vdevice.attr_top->fontnum);
}

TEST_F(StateTest, APushedDeviceStartsCleanAndTheFirstGetsItsStateBack)
{
    viewport(10, 309, 20, 219);
    color(5);
    font(1);
    ortho2(0, 640, 0, 480);
    Matrix before;
    std::memcpy(before, vdevice.matrix_top->m, sizeof before);
    // The size has to be set before pushdev, which opens the second device with it; the first one
    // keeps 640 by 480.
    record_setsize(1000, 800);
    pushdev("record");
    EXPECT_EQ(1000, vdevice.size_sx);
    // The viewport's fractions are applied to the new surface.
    EXPECT_EQ(16, vdevice.vp_left);
    // The edges are rounded to the nearest pixel: 309 / 640 * 1000 = 482.8 gives 483, and 20 / 480
    // * 800 = 33.3 gives 33.
    EXPECT_EQ(483, vdevice.vp_right);
    EXPECT_EQ(33, vdevice.vp_bottom);
    EXPECT_EQ(365, vdevice.vp_top);
    // Whatever the second device does to the shared stacks...
    color(1);
    font(0);
    viewport(0, 999, 0, 799);
    ortho2(-5, 5, -5, 5);
    record_clear();
    popdev();
    // ...the first gets its viewport, matrix, font, style, width and colour.
    EXPECT_EQ(640, vdevice.size_sx);
    EXPECT_EQ(10, vdevice.vp_left);
    EXPECT_EQ(309, vdevice.vp_right);
    EXPECT_EQ(20, vdevice.vp_bottom);
    EXPECT_EQ(219, vdevice.vp_top);
    // The second device must exit before the first one's attributes are sent, or they would go to
    // the device being closed.
    EXPECT_EQ((std::vector<std::string>{"exit", "font large", "setls ffff", "setlw 1", "color 5"}),
              record_calls());
    // The bytes are compared, so the matrix has to come back exactly and not merely close to what
    // it was.
    EXPECT_EQ(0, std::memcmp(before, vdevice.matrix_top->m, sizeof before)) << "the matrix of pushdev";
    ortho2(0, 640, 0, 480);
}

TEST_F(StateTest, DeviceStackLimitsStopTheProgram)
{
    // The fixture's device is the only one open, and popdev must refuse to remove it.
    EXPECT_EXIT(popdev(), ExitedWithCode(1), "drawlib: popdev: Device stack underflow");
    EXPECT_EXIT(
        {
            for (int i = 0; i < 9; ++i)
                pushdev("record");
        },
        ExitedWithCode(1), "drawlib: pushdev: Device stack overflow");
    // Nothing was pushed, so the attributes in use are the last entry and may not be popped.
    EXPECT_EXIT(popattributes(), ExitedWithCode(1), "popattributes: attribute stack is empty");
}

TEST_F(StateTest, FileDevicesHaveNoDoubleBuffering)
{
    // The file device is pushed over the recording one in the child, so backbuffer acts on the
    // file device while the parent's stack stays as it was.
    EXPECT_EXIT(
        {
            voutput("/dev/null");
            pushdev("postscript");
            backbuffer(1);
        },
        ExitedWithCode(1), "device doesn't support double buffering");
    EXPECT_EXIT(
        {
            voutput("/dev/null");
            pushdev("cps");
            swapbuffers();
        },
        ExitedWithCode(1), "swapbuffers device doesn't support double buffering");
}

TEST_F(StateTest, PrefsizeRefusesNegativeSizes)
{
    // The other argument is valid in each call, so the message shows which dimension was refused.
    EXPECT_EXIT(prefsize(-1, 10), ExitedWithCode(1), "prefsize: bad x value");
    EXPECT_EXIT(prefsize(10, -1), ExitedWithCode(1), "prefsize: bad y value");
}
