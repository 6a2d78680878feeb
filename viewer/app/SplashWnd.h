// The picture with the program's version that shows over Quarnoview's main
// window while it starts; it goes after 5 seconds or at the first key or
// button press, which it takes.
#pragma once

#include <wx/bitmap.h>
#include <wx/font.h>
#include <wx/frame.h>
#include <wx/timer.h>

#include <string>

class CSplashWnd : public wxFrame {
public:
    explicit CSplashWnd(wxWindow* owner);
    ~CSplashWnd() override;
    void Render(wxDC& dc);
    void HideSplash();

    wxBitmap bitmap;  // VPIC_SPLASH
    wxFont fontNormal, fontBold;
    int bBeta = 0;
    std::string strVersion;
    std::string strNote;
    static constexpr int SPLASH_MS = 5000;

private:
    wxTimer timer;
    wxWindow* owner;
};

// Set from the command line's splash switch.
void enable_splash(bool show);
// Over the frame, when enabled and none is live.
void show_splash(wxWindow* frame);
void splash_hide();
// A key or button press while the splash shows: hides it, and is taken
// unless it was meant for a dialog above the splash; the key that hid it
// goes no further until it is let go (SplashFilter).
bool splash_filter(const wxEvent& event);
CSplashWnd* splash_window();
