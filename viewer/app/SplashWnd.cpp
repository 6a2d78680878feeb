/*
 * Shows a single borderless splash picture with the version text and takes it away again.
 * show_splash makes the window and records it in g_splash; the one-shot timer and the press filter
 * both end in splash_hide, which has the window destroy itself. enable_splash matters only if
 * called before show_splash.
 */
#include "SplashWnd.h"
#include "ViewerStringIds.h"

#include "ControlWithKeyboard.h"
#include "Pictures.h"
#include "SplashPress.h"
#include "Version.h"
#include "ViewerPictureIds.h"
#include "ViewerUtil.h"

#include <wx/dcclient.h>
#include <wx/fontenum.h>

namespace {

// The live splash or null. It does not own the window; HideSplash and the destructor both clear
// it.
CSplashWnd* g_splash = nullptr;
bool g_show = true;

wxFont SplashFont(bool bold)
{
    const wxString face = wxFontEnumerator::IsValidFacename("Verdana") ? "Verdana" : "Arial";
    // Height in pixels, with a width of 0 left to the platform.
    wxFontInfo info(wxSize(0, 14));
    info.FaceName(face);
    if (bold)
        info.Bold();
    return wxFont(info);
}

}  // namespace

void enable_splash(bool show)
{
    g_show = show;
}

CSplashWnd* splash_window()
{
    return g_splash;
}

void show_splash(wxWindow* frame)
{

    // Without a registered picture there is no splash, so the pictures must be registered earlier.
    if (!g_show || g_splash || !HasPicture(VPIC_SPLASH))
        return;
    g_splash = new CSplashWnd(frame);
    g_splash->Show();
    // A frame without border takes its size only once it is shown.
    g_splash->SetClientSize(g_splash->bitmap.GetSize());
    g_splash->Raise();
    // Paints at once, without waiting for the event loop.
    g_splash->Update();
}

void splash_hide()
{

    if (g_splash)
        g_splash->HideSplash();
}

bool splash_filter(const wxEvent& event)
{
    // A splash out of sight (closed, and not yet deleted) takes no press.
    return SplashFilter(event, g_splash && g_splash->IsShown(), &splash_hide);
}

CSplashWnd::CSplashWnd(wxWindow* owner_)
    : wxFrame(owner_, wxID_ANY, wxString(), wxDefaultPosition, LoadPicture(VPIC_SPLASH).GetSize(),
              wxFRAME_NO_TASKBAR | wxFRAME_FLOAT_ON_PARENT | wxSTAY_ON_TOP | wxBORDER_NONE),
      timer(this), owner(owner_)
{
    bitmap = LoadPicture(VPIC_SPLASH);
    SetClientSize(bitmap.GetSize());
    fontNormal = SplashFont(false);
    fontBold = SplashFont(true);
    strVersion = ProgramVersionText(get_string(STR_VERSION), get_string(STR_BETA), get_string(STR_DEBUG));
    bBeta = GetProgramFileVersion().bPrerelease ? 1 : 0;
    CentreOnScreen();
    // The window manager may give the splash the keyboard: a key puts it
    // away as a click does.
    TakeKeysWithoutControls(*this);
    Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
        wxPaintDC dc(this);
        Render(dc);
    });
    Bind(wxEVT_TIMER, [](wxTimerEvent&) { splash_hide(); });
    timer.StartOnce(SPLASH_MS);
}

CSplashWnd::~CSplashWnd()
{
    // Covers a splash destroyed without HideSplash, for instance along with its parent.
    if (g_splash == this)
        g_splash = nullptr;
}

void CSplashWnd::Render(wxDC& dc)
{
    dc.DrawBitmap(bitmap, 0, 0);
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    dc.SetFont(fontNormal);
    const wxString text = wxString::FromUTF8(strVersion);
    // The text is drawn twice, grey and one pixel lower right first, which gives a shadow.
    dc.SetTextForeground(wxColour(192, 192, 192));
    dc.DrawText(text, 18, 100);
    dc.SetTextForeground(bBeta ? wxColour(255, 0, 0) : wxColour(0, 0, 0));
    dc.DrawText(text, 17, 99);
    dc.SetFont(fontBold);
    dc.DrawText(wxString::FromUTF8(strNote), 17, 229);
}

void CSplashWnd::HideSplash()
{
    timer.Stop();
    // Cleared before Destroy, which only queues a frame for deletion, so a second hide finds
    // nothing to do. The members stay readable until then.
    if (g_splash == this)
        g_splash = nullptr;
    Destroy();
    if (owner)
        owner->Refresh();
}
