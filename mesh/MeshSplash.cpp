/*
 * Keeps at most one live splash, reached through g_splash. ShowSplash creates it on the heap and
 * paints it at once; the timer, a click or a filtered press all end in HideSplash, which clears
 * g_splash before the window is destroyed. EnableSplash has to come before ShowSplash, since a
 * splash already up ignores the flag.
 */
#include "MeshSplash.h"

#include "ControlWithKeyboard.h"
#include "MeshPictureIds.h"
#include "MeshProgramStrings.h"
#include "MeshText.h"
#include "Pictures.h"
#include "SplashPress.h"
#include "Version.h"

#include <wx/dcclient.h>
#include <wx/fontenum.h>

namespace {

CMeshSplash* g_splash = nullptr;
bool g_enabled = true;

} // namespace

void CMeshSplash::EnableSplash(bool enable) { g_enabled = enable; }
bool CMeshSplash::IsEnabled() { return g_enabled; }
CMeshSplash* CMeshSplash::GetSplash() { return g_splash; }

void CMeshSplash::ShowSplash(wxWindow* frame)
{
    if (!g_enabled || g_splash || !HasPicture(MPIC_SPLASH))
        return;
    g_splash = new CMeshSplash(frame);
    g_splash->Show();
    // Sized again once shown: without a window manager the size given to a
    // frame that was never mapped may be lost.
    g_splash->SetClientSize(g_splash->bitmap.GetSize());
    g_splash->CentreOnScreen();
    // Paints now rather than at the next turn of the event loop, which start-up has yet to reach.
    g_splash->Update();
}

CMeshSplash::CMeshSplash(wxWindow* frame)
    : wxFrame(frame, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize,
              wxFRAME_NO_TASKBAR | wxFRAME_FLOAT_ON_PARENT | wxBORDER_NONE),
      timer(this), mainWnd(frame)
{
    bitmap = LoadPicture(MPIC_SPLASH);
    SetClientSize(bitmap.GetSize());
    const wxString face = wxFontEnumerator::IsValidFacename("Verdana") ? "Verdana" : "Arial";
    fontNormal = wxFont(wxFontInfo(wxSize(0, 14)).FaceName(face));
    fontBold = wxFont(wxFontInfo(wxSize(0, 14)).FaceName(face).Bold());
    strVersion = ProgramVersionText(MeshText(MSTR_VERSION), MeshText(MSTR_BETA), MeshText(MSTR_DEBUG));
    bBeta = GetProgramFileVersion().bPrerelease;
    CentreOnScreen();
    // The window manager may give the splash the keyboard: a key puts it
    // away as a click does.
    TakeKeysWithoutControls(*this);
    Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
        wxPaintDC dc(this);
        Render(dc);
    });
    Bind(wxEVT_TIMER, [this](wxTimerEvent&) { HideSplash(); });
    Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent&) { HideSplash(); });
    timer.StartOnce(SPLASH_MS);
}

CMeshSplash::~CMeshSplash()
{
    // Covers a splash deleted without HideSplash, as when its parent frame goes first; the
    // comparison spares a newer splash's pointer.
    if (g_splash == this)
        g_splash = nullptr;
}

void CMeshSplash::Render(wxDC& dc)
{
    dc.DrawBitmap(bitmap, 0, 0);
    dc.SetFont(fontNormal);
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    const wxString text = wxString::FromUTF8(strVersion);
    // The grey copy at (18, 100) goes first; the second, one pixel up and left at (17, 99), leaves
    // it showing as a shadow. Red marks a prerelease.
    dc.SetTextForeground(wxColour(192, 192, 192));
    dc.DrawText(text, 18, 100);
    dc.SetTextForeground(bBeta ? wxColour(255, 0, 0) : wxColour(0, 0, 0));
    dc.DrawText(text, 17, 99);
}

void CMeshSplash::HideSplash()
{
    // Destroy may only queue the deletion, so the timer stops and g_splash is cleared first: no
    // timeout or later key press finds a splash on its way out.
    timer.Stop();
    if (g_splash == this)
        g_splash = nullptr;
    Destroy();
    if (mainWnd)
        mainWnd->Refresh();
}

bool CMeshSplash::PreTranslateAppMessage(const wxEvent& event)
{
    // A splash out of sight (closed, and not yet deleted) takes no press.
    return SplashFilter(event, g_splash && g_splash->IsShown(), [] {
        if (g_splash)
            g_splash->HideSplash();
    });
}

void CMeshSplash::CloseForBox()
{
    if (g_splash)
        g_splash->HideSplash();
}
