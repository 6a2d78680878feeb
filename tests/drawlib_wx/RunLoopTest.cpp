// The run loop: during a long redraw only paint, timers and size changes are
// pumped; a command waits for the event queue's next wait, and a close
// request makes the rest of the drawing a no-op and reaches the quit handler
// at that wait. Both run inside a running main loop, as the program does.
#include "MswinFixture.h"

#include <wx/timer.h>
#include <wx/utils.h>

#include <string>
#include <vector>

#include <dlfcn.h>

namespace {

const int kPicture = 7;
const int kLines = 3000;

// A picture of many lines across the view, from the bottom row upwards.
void RecordLongPicture()
{
    makeobj(kPicture);
    color(0);
    for (int i = 0; i < kLines; ++i) {
        float y = static_cast<float>(i * 100 / kLines);
        move2(0, y);
        draw2(199, y);
    }
    closeobj();
}

// The window manager's close button: a delete request to the frame, from the
// toolkit that the window library has loaded.
void CloseButton(wxWindow* frame)
{
    using Close = void (*)(void*);
    auto close = reinterpret_cast<Close>(dlsym(RTLD_DEFAULT, "gtk_window_close"));
    ASSERT_NE(nullptr, close);
    close(frame->GetHandle());
}

std::vector<std::string> g_log;
int g_quits = 0;
void RecordQuit()
{
    ++g_quits;
    g_log.push_back("quit");
}

}  // namespace

class RunLoopTest : public CMswinFixture {
protected:
    void SetUp() override
    {
        CMswinFixture::SetUp();
        frame->Show();
        g_log.clear();
        g_quits = 0;
        mswin_setquit(RecordQuit);
        frame->Bind(wxEVT_MENU, [](wxCommandEvent&) {
            g_log.push_back("command");
            // A command that replaces the picture: safe, since it runs
            // between replays, never inside one.
            delobj(kPicture);
            makeobj(kPicture);
            color(1);
            move2(0, 0);
            draw2(10, 0);
            closeobj();
        });
        frame->Bind(wxEVT_CLOSE_WINDOW, [](wxCloseEvent& e) {
            g_log.push_back("close");
            mswin_requestclose();
            e.Veto();
        });
        RecordLongPicture();
        qdevice(LEFTMOUSE);
        qdevice(REDRAW);
        qreset();   // a wait: whatever the set-up left is dispatched, then forgotten
        g_log.clear();
    }
    void CommandDuringRedraw();
    void CloseDuringRedraw();
};

TEST_F(RunLoopTest, ACommandWaitsForTheQueueWhileTimersRunInsideTheRedraw)
{
    InMainLoop([&] { CommandDuringRedraw(); });
}

void RunLoopTest::CommandDuringRedraw()
{
    wxQueueEvent(frame, new wxCommandEvent(wxEVT_MENU, 32771));
    wxTimer timer(frame);
    int ticks = 0;
    frame->Bind(wxEVT_TIMER, [&](wxTimerEvent&) { ++ticks; });
    timer.Start(1);
    wxMilliSleep(25);   // a tick is due, and the first line pumps
    callobj(kPicture);
    g_log.push_back("redraw done");
    timer.Stop();
    EXPECT_GT(ticks, 0) << "timers run inside the redraw";
    EXPECT_EQ((std::vector<std::string>{"redraw done"}), g_log) << "the command waits";
    EXPECT_EQ(*wxBLACK, At(Picture(), 100, 0)) << "the whole picture was drawn";

    qtest();   // the wait: the command runs here
    EXPECT_EQ((std::vector<std::string>{"redraw done", "command"}), g_log);

    // The command re-recorded the picture: one red line on the bottom row.
    clear();
    callobj(kPicture);
    EXPECT_EQ(*wxRED, At(Picture(), 5, 99));
}

TEST_F(RunLoopTest, ACloseDuringARedrawSkipsTheRestAndQuitsAtTheNextWait)
{
    InMainLoop([&] { CloseDuringRedraw(); });
}

void RunLoopTest::CloseDuringRedraw()
{
    clear();
    CloseButton(frame);
    wxMilliSleep(25);   // past the pump interval: the first line pumps
    callobj(kPicture);
    g_log.push_back("redraw done");
    EXPECT_EQ((std::vector<std::string>{"close", "redraw done"}), g_log);
    EXPECT_TRUE(mswin_closing());
    EXPECT_EQ(0, g_quits) << "no quit inside a drawing";
    wxImage pic = Picture();
    EXPECT_EQ(*wxBLACK, At(pic, 100, 99)) << "the line drawn before the close";
    EXPECT_EQ(*wxWHITE, At(pic, 100, 50)) << "nothing drawn after it";
    EXPECT_EQ(*wxWHITE, At(pic, 100, 0));

    short v = 0;
    // The wait hands over to the quit handler. It returned (the user stayed),
    // so the picture skipped is to be drawn again.
    EXPECT_EQ(REDRAW, qread(&v));
    EXPECT_EQ(1, v);
    EXPECT_EQ(1, g_quits);
    EXPECT_FALSE(mswin_closing());
    EXPECT_TRUE(frame->IsShown());
}
