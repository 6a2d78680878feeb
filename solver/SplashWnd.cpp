#include "SplashWnd.h"

#include "ControlWithKeyboard.h"
#include "Pictures.h"
#include "SessionPictures.h"
#include "SessionText.h"
#include "SolverPictureIds.h"
#include "SplashPress.h"

#include <wx/app.h>
#include <wx/dcbuffer.h>
#include <wx/fontenum.h>

wxDEFINE_EVENT(wxEVT_START_SESSION, wxCommandEvent);

namespace {

bool g_splashEnabled = false;
CSplashWnd* g_splash = nullptr;
int g_readings = 0;          // readings under way (they may nest)
bool g_hideWhenRead = false; // the splash became due to go during one

wxFont VersionFont()
{
    const char* face = wxFontEnumerator::IsValidFacename("Verdana") ? "Verdana" : "Arial";
    wxFontInfo info(wxSize(0, 14));
    info.FaceName(face);
    return wxFont(info);
}

} // namespace

void CSplashWnd::EnableSplash(bool enable) { g_splashEnabled = enable; }

CSplashWnd* CSplashWnd::GetSplashWnd() { return g_splash; }

void CSplashWnd::BeginReading() { ++g_readings; }

void CSplashWnd::EndReading()
{
    if (g_readings > 0)
        --g_readings;
    if (g_readings > 0 || !g_hideWhenRead)
        return;
    g_hideWhenRead = false;
    if (g_splash && wxTheApp)
        wxTheApp->CallAfter([] {
            if (CSplashWnd* splash = GetSplashWnd())
                splash->HideSplash();
        });
}

bool CSplashWnd::IsReading() { return g_readings > 0; }

void CSplashWnd::ShowSplash(wxWindow* parent, std::function<bool()> sessionStarted)
{
    if (!g_splashEnabled || g_splash)
        return;
    auto* splash = new CSplashWnd;
    if (!splash->Create(parent)) {
        delete splash;
        return;
    }
    splash->isSessionStarted = std::move(sessionStarted);
    g_splash = splash;
    splash->Update();
}

void CSplashWnd::CloseForBox()
{
    if (g_splash)
        g_splash->Close();
}

bool CSplashWnd::PreTranslateAppMessage(const wxEvent& event)
{
    // A splash out of sight (gone, or hidden until a reading ends) takes
    // no press. Its going may start the session and run the welcome dialog.
    return SplashFilter(event, g_splash && g_splash->IsShown(), [] {
        if (g_splash)
            g_splash->HideSplash();
    });
}

std::string CSplashWnd::BuildVersionText(bool* beta)
{
    CFileVersion v = ProgramFileVersion();
    if (beta)
        *beta = v.bAvailable && v.bPrerelease;
    return ProgramVersionText(SessionText(STR_VERSION), SessionText(STR_VERSION_BETA), SessionText(STR_VERSION_DEBUG), v);
}

CSplashWnd::CSplashWnd() : timer(this) {}

CSplashWnd::~CSplashWnd()
{
    timer.Stop();
    if (g_splash == this) {
        g_splash = nullptr;
        g_hideWhenRead = false;
    }
}

bool CSplashWnd::Create(wxWindow* parent)
{
    RegisterSessionPictures();
    bitmap = LoadPicture(PIC_SPLASH);
    if (!bitmap.IsOk())
        return false;
    long style = wxBORDER_NONE | wxFRAME_NO_TASKBAR;
    style |= parent ? wxFRAME_FLOAT_ON_PARENT : wxSTAY_ON_TOP;
    if (!wxFrame::Create(parent, wxID_ANY, wxString(), wxPoint(0, 0), bitmap.GetSize(), style))
        return false;
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetCursor(wxCursor(wxCURSOR_ARROW));
    // The window manager may give the splash the keyboard: a key puts it
    // away as a click does.
    TakeKeysWithoutControls(*this);
    mainWnd = parent;

    font = VersionFont();
    bool isBeta = false;
    strVersion = BuildVersionText(&isBeta);
    bBeta = isBeta ? 1 : 0;

    if (parent && parent->IsShown())
        CentreOnParent();
    else
        CentreOnScreen();

    Bind(wxEVT_PAINT, &CSplashWnd::OnPaint, this);
    Bind(wxEVT_TIMER, &CSplashWnd::OnTimer, this);
    Bind(wxEVT_CLOSE_WINDOW, &CSplashWnd::OnCloseWindow, this);
    timer.StartOnce(SPLASH_MS);
    Show();
    return true;
}

void CSplashWnd::Render(wxDC& dc)
{
    dc.DrawBitmap(bitmap, 0, 0);
    dc.SetBackgroundMode(wxTRANSPARENT);
    dc.SetFont(font);
    const wxString text = wxString::FromUTF8(strVersion.c_str());
    // A light grey shadow one pixel down and right of the text.
    dc.SetTextForeground(wxColour(192, 192, 192));
    dc.DrawText(text, 18, 100);
    dc.SetTextForeground(bBeta ? wxColour(255, 0, 0) : wxColour(0, 0, 0));
    dc.DrawText(text, 17, 99);
}

void CSplashWnd::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    Render(dc);
}

void CSplashWnd::OnTimer(wxTimerEvent&)
{
    HideSplash();
}

void CSplashWnd::OnCloseWindow(wxCloseEvent&)
{
    // Closed by a window that must not hide behind it: gone without
    // starting the session.
    timer.Stop();
    if (g_splash == this)
        g_splash = nullptr;
    Destroy();
}

void CSplashWnd::HideSplash()
{
    timer.Stop();
    if (g_readings > 0) {
        // Out of sight now; it goes, and the session starts, once the
        // reading is over.
        g_hideWhenRead = true;
        Hide();
        return;
    }
    if (g_splash == this)
        g_splash = nullptr;
    wxWindow* main = mainWnd;
    const std::function<bool()> sessionStarted = isSessionStarted;
    Hide();
    Destroy();
    if (main) {
        main->Refresh();
        main->Update();
        if (!sessionStarted || !sessionStarted()) {
            wxCommandEvent evt(wxEVT_START_SESSION, WM_START_SESSION);
            evt.SetEventObject(main);
            main->GetEventHandler()->ProcessEvent(evt);
        }
    }
}
