// The borderless picture with the program's version that shows over the main
// window while Quarno starts. It goes after 5 seconds or at the first key or
// mouse press; its going starts the session: it sends wxEVT_START_SESSION
// (id WM_START_SESSION) synchronously to the main frame, unless its owner
// says that the session has started already.
//
// One splash at a time. Closing it from elsewhere (Close(), as dialogs that
// must not hide behind it do) destroys it without starting the session.
#pragma once

#include <wx/bitmap.h>
#include <wx/event.h>
#include <wx/font.h>
#include <wx/frame.h>
#include <wx/timer.h>

#include <functional>
#include <string>

// The application's own window messages; both go to the main frame.
constexpr int WM_START_SESSION = 0x401;
constexpr int WM_FILE_CHANGED = 0x402;

// Sent with id WM_START_SESSION to the main frame when the splash goes.
wxDECLARE_EVENT(wxEVT_START_SESSION, wxCommandEvent);

class CSplashWnd : public wxFrame {
public:
    // Whether a splash may show at all (the command line's switch).
    static void EnableSplash(bool enable);
    // Shows the splash over parent (the main frame) when enabled and none
    // is live. sessionStarted, asked when the splash goes, tells whether the
    // session has started already (null: it has not).
    static void ShowSplash(wxWindow* parent, std::function<bool()> sessionStarted);
    static CSplashWnd* GetSplashWnd();
    // Offered every event first by the application's event filter: a key or
    // mouse-button press while a splash is live hides it, and is eaten (true)
    // unless it was meant for a dialog above the splash; the key that hid
    // it goes no further until it is let go (SplashFilter).
    static bool PreTranslateAppMessage(const wxEvent& event);

    void HideSplash();

    // Closes a live splash (without starting the session) before a message
    // box shows: a box must never wait behind it.
    static void CloseForBox();

    // While a problem is read nothing may start the session: the reading's
    // progress lets timers run, and a session start there would open the
    // welcome dialog inside the reading. Between BeginReading and the
    // matching EndReading (they nest) a splash that is due to go stays up
    // and only remembers it; it goes once the last reading has ended, from
    // the event loop, unless a window has closed it meanwhile.
    static void BeginReading();
    static void EndReading();
    static bool IsReading();

    // The version line: "Versión " followed by the program's version and
    // " Beta" / " Debug (Uso interno, no distribuir)" as its flags say.
    static std::string BuildVersionText(bool* beta);

    wxBitmap bitmap;      // PIC_SPLASH
    wxFont font;          // version text font
    int bBeta = 0;
    std::string strVersion;

    // Milliseconds the splash stays at most.
    static constexpr int SPLASH_MS = 5000;
    wxTimer& Timer() { return timer; }

    // Draws the picture and the version text (shared by painting and tests).
    void Render(wxDC& dc);

private:
    CSplashWnd();
    ~CSplashWnd() override;
    bool Create(wxWindow* parent);
    void OnPaint(wxPaintEvent& event);
    void OnTimer(wxTimerEvent& event);
    void OnCloseWindow(wxCloseEvent& event);

    wxTimer timer;
    wxWindow* mainWnd = nullptr;
    std::function<bool()> isSessionStarted;
};
