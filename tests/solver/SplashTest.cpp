// The splash window: shown once, hidden by its timer, a key or a click, and
// its going starts the session unless the session has started already.
#include "SettingsTestHome.h"

#include "SessionText.h"
#include "SplashWnd.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>

namespace {

class Splash : public SettingsHome {
protected:
    void SetUp() override
    {
        SettingsHome::SetUp();
        SetAppSettings(&settings);
        main = new wxFrame(nullptr, wxID_ANY, "Quarnodel");
        main->Bind(wxEVT_START_SESSION, [this](wxCommandEvent& e) {
            EXPECT_EQ(e.GetId(), WM_START_SESSION);
            EXPECT_EQ(CSplashWnd::GetSplashWnd(), nullptr);
            ++sessionStarts;
        });
        CSplashWnd::EnableSplash(true);
    }

    void TearDown() override
    {
        if (CSplashWnd* s = CSplashWnd::GetSplashWnd())
            s->Close();
        CSplashWnd::EnableSplash(false);
        OverrideProgramFileVersion(nullptr);
        main->Destroy();
        wxTheApp->ProcessIdle();
        SettingsHome::TearDown();
    }

    CSplashWnd* Show()
    {
        CSplashWnd::ShowSplash(main, [this] { return settings.bSessionStarted != 0; });
        return CSplashWnd::GetSplashWnd();
    }

    CAppSettings settings;
    wxFrame* main = nullptr;
    int sessionStarts = 0;
};

TEST_F(Splash, ShownOnceWhenEnabled)
{
    CSplashWnd::EnableSplash(false);
    EXPECT_EQ(Show(), nullptr);
    CSplashWnd::EnableSplash(true);
    CSplashWnd* splash = Show();
    ASSERT_NE(splash, nullptr);
    EXPECT_TRUE(splash->IsShown());
    EXPECT_EQ(splash->GetSize(), splash->bitmap.GetSize());
    EXPECT_TRUE(splash->Timer().IsRunning());
    EXPECT_EQ(splash->Timer().GetInterval(), CSplashWnd::SPLASH_MS);
    EXPECT_EQ(Show(), splash);
}

TEST_F(Splash, TimerHidesAndStartsTheSession)
{
    CSplashWnd* splash = Show();
    ASSERT_NE(splash, nullptr);
    splash->Timer().Notify();
    EXPECT_EQ(CSplashWnd::GetSplashWnd(), nullptr);
    EXPECT_EQ(sessionStarts, 1);
}

// The space bar as GTK reports it: the toolkit's key event leaves the raw
// code and flags unset, and the splash tells keys apart by them.
wxKeyEvent SpaceKey(wxEventType type)
{
    wxKeyEvent key(type);
    key.m_keyCode = WXK_SPACE;
    key.m_uniChar = ' ';
    key.m_rawCode = ' ';    // the key's symbol
    key.m_rawFlags = 65;    // its hardware code
    return key;
}

TEST_F(Splash, KeysAndButtonPressesHideItAndAreEaten)
{
    const wxEventType presses[] = {wxEVT_KEY_DOWN, wxEVT_LEFT_DOWN, wxEVT_RIGHT_DOWN,
                                   wxEVT_MIDDLE_DOWN};
    for (wxEventType type : presses) {
        sessionStarts = 0;
        ASSERT_NE(Show(), nullptr);
        // Neither moves nor releases end it.
        const wxEventType others[] = {wxEVT_MOTION, wxEVT_KEY_UP, wxEVT_LEFT_UP, wxEVT_PAINT};
        for (wxEventType other : others) {
            wxMouseEvent e(other);
            EXPECT_FALSE(CSplashWnd::PreTranslateAppMessage(e));
        }
        ASSERT_NE(CSplashWnd::GetSplashWnd(), nullptr);
        std::unique_ptr<wxEvent> press;
        if (type == wxEVT_KEY_DOWN)
            press = std::make_unique<wxKeyEvent>(SpaceKey(type));
        else
            press = std::make_unique<wxMouseEvent>(type);
        EXPECT_TRUE(CSplashWnd::PreTranslateAppMessage(*press));
        EXPECT_EQ(CSplashWnd::GetSplashWnd(), nullptr);
        EXPECT_EQ(sessionStarts, 1);
        // The key that hid it goes no further until it is let go: its
        // repeat and its release are eaten. With no splash, nothing else is.
        if (type == wxEVT_KEY_DOWN) {
            EXPECT_TRUE(CSplashWnd::PreTranslateAppMessage(*press));
            wxKeyEvent release = SpaceKey(wxEVT_KEY_UP);
            EXPECT_TRUE(CSplashWnd::PreTranslateAppMessage(release));
        }
        EXPECT_FALSE(CSplashWnd::PreTranslateAppMessage(*press));
        wxTheApp->ProcessIdle();
    }
}

// While a problem is read a press hides the splash at once; the session
// starts once the reading is over. A press meant for a dialog above the
// splash (a question of the reading) is that dialog's and goes through, and
// so does every press once the splash is out of sight.
TEST_F(Splash, DuringAReadingAPressHidesItAndADialogsPressGoesThrough)
{
    ASSERT_NE(Show(), nullptr);
    auto* dialog = new wxDialog(main, wxID_ANY, "Pregunta");
    auto* button = new wxButton(dialog, wxID_ANY, "Sí");
    CSplashWnd::BeginReading();
    wxMouseEvent onDialog(wxEVT_LEFT_DOWN);
    onDialog.SetEventObject(button);
    EXPECT_FALSE(CSplashWnd::PreTranslateAppMessage(onDialog));
    CSplashWnd* splash = CSplashWnd::GetSplashWnd();
    ASSERT_NE(splash, nullptr);
    EXPECT_FALSE(splash->IsShown());
    wxKeyEvent onMain(wxEVT_KEY_DOWN);
    onMain.SetEventObject(main);
    EXPECT_FALSE(CSplashWnd::PreTranslateAppMessage(onMain));
    EXPECT_EQ(sessionStarts, 0);
    CSplashWnd::EndReading();
    wxTheApp->ProcessPendingEvents();
    EXPECT_EQ(CSplashWnd::GetSplashWnd(), nullptr);
    EXPECT_EQ(sessionStarts, 1);
    dialog->Destroy();
}

TEST_F(Splash, NoSecondSessionStartAndNoneWhenClosedByOthers)
{
    settings.bSessionStarted = 1;
    ASSERT_NE(Show(), nullptr);
    CSplashWnd::GetSplashWnd()->HideSplash();
    EXPECT_EQ(sessionStarts, 0);

    settings.bSessionStarted = 0;
    ASSERT_NE(Show(), nullptr);
    CSplashWnd::GetSplashWnd()->Close();  // a window that must not hide behind it
    EXPECT_EQ(CSplashWnd::GetSplashWnd(), nullptr);
    EXPECT_EQ(sessionStarts, 0);
}

TEST_F(Splash, FirstRunProgressClosesIt)
{
    ASSERT_NE(Show(), nullptr);
    auto* progress = new CUpdateConfigDlg;
    ASSERT_TRUE(progress->Create(main));
    EXPECT_EQ(CSplashWnd::GetSplashWnd(), nullptr);
    EXPECT_EQ(sessionStarts, 0);
    progress->Destroy();
}

// How many pixels of the version line are pure red.
int RedPixels(CSplashWnd& splash)
{
    wxBitmap bmp(splash.bitmap.GetSize());
    {
        wxMemoryDC dc(bmp);
        splash.Render(dc);
    }
    wxImage img = bmp.ConvertToImage();
    int red = 0;
    for (int y = 95; y < 125; ++y)
        for (int x = 10; x < 250; ++x)
            red += img.GetRed(x, y) == 255 && img.GetGreen(x, y) == 0 && img.GetBlue(x, y) == 0;
    return red;
}

TEST_F(Splash, VersionLine)
{
    CFileVersion v;
    v.bAvailable = true;
    v.wMajor = 2;
    v.wRevision = 5;
    OverrideProgramFileVersion(&v);
    CSplashWnd* splash = Show();
    ASSERT_NE(splash, nullptr);
    EXPECT_EQ(splash->strVersion, "Versión 2.00.5");
    EXPECT_EQ(splash->bBeta, 0);
    EXPECT_EQ(RedPixels(*splash), 0);
    splash->Close();

    v.bPrerelease = true;
    splash = Show();
    EXPECT_EQ(splash->strVersion, "Versión 2.00.5 Beta");
    EXPECT_EQ(splash->bBeta, 1);
    EXPECT_GT(RedPixels(*splash), 20);
    splash->Close();

    CFileVersion none;
    OverrideProgramFileVersion(&none);
    splash = Show();
    EXPECT_EQ(splash->strVersion, "Versión ");
    EXPECT_EQ(splash->bBeta, 0);
}

} // namespace
