// The picture with the program's version that shows over Quarnomesh's main
// window while it starts; it goes after 5 seconds or at the first key or
// mouse press, and then only repaints the main window.
#pragma once

#include <wx/bitmap.h>
#include <wx/font.h>
#include <wx/frame.h>
#include <wx/timer.h>

#include <string>

class CMeshSplash : public wxFrame {
public:
    static void EnableSplash(bool enable);
    static bool IsEnabled();
    // Over the main frame, when enabled and none is live yet.
    static void ShowSplash(wxWindow* frame);
    static CMeshSplash* GetSplash();
    // A key or mouse-button press while a splash is live hides it, and is
    // eaten (true) unless it was meant for a dialog above the splash; the
    // key that hid it goes no further until it is let go (SplashFilter).
    static bool PreTranslateAppMessage(const wxEvent& event);
    // Hides a live splash before a box shows: a box never waits behind it.
    static void CloseForBox();

    void HideSplash();
    void Render(wxDC& dc);

    wxBitmap bitmap;  // MPIC_SPLASH
    wxFont fontNormal, fontBold;
    int bBeta = 0;
    std::string strVersion;
    static constexpr int SPLASH_MS = 5000;
    // The time after which the splash goes by itself.
    wxTimer& Timer() { return timer; }

private:
    explicit CMeshSplash(wxWindow* frame);
    ~CMeshSplash() override;

    wxTimer timer;
    wxWindow* mainWnd;
};
