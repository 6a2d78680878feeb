#include "SessionPictures.h"

#include "EmbeddedPictures.h"
#include "Pictures.h"
#include "SolverPictureIds.h"
#include "SolverPictures.h"

#include <wx/bmpbndl.h>
#include <wx/dcmemory.h>
#include <wx/font.h>

namespace {

wxBitmap FromSvg(int id, const wxSize& size)
{
    return wxBitmapBundle::FromSVG(FindSolverPicture(id)->svg, size).GetBitmap(size);
}

wxFont TitleFont(int pixels, bool bold)
{
    wxFontInfo info(wxSize(0, pixels));
    info.FaceName("Verdana");
    if (bold)
        info.Bold();
    wxFont font(info);
    if (!font.IsOk()) {
        wxFontInfo arial(wxSize(0, pixels));
        arial.FaceName("Arial");
        if (bold)
            arial.Bold();
        font = wxFont(arial);
    }
    return font;
}

// The splash: the shapes of the SVG, then the title and the subject on the
// blue band. The version line below the band is drawn by the splash window.
wxBitmap MakeSplash()
{
    wxBitmap bmp = FromSvg(PIC_SPLASH, wxSize(SPLASH_WIDTH, SPLASH_HEIGHT));
    wxMemoryDC dc(bmp);
    dc.SetBackgroundMode(wxTRANSPARENT);
    dc.SetTextForeground(*wxWHITE);
    dc.SetFont(TitleFont(40, true));
    dc.DrawText("Quarnodel", 16, 10);
    dc.SetFont(TitleFont(13, false));
    dc.DrawText(wxString::FromUTF8("Elasticidad plana por elementos finitos"), 19, 62);
    dc.SetTextForeground(wxColour(0x40, 0x40, 0x40));
    dc.SetFont(TitleFont(12, false));
    dc.DrawText(wxString::FromUTF8("Quarno: el cálculo paso a paso"), 18, 222);
    dc.SelectObject(wxNullBitmap);
    return bmp;
}

wxBitmap MakeWelcomeTop()
{
    wxBitmap bmp = FromSvg(PIC_WELCOME_TOP, wxSize(217, 47));
    wxMemoryDC dc(bmp);
    dc.SetBackgroundMode(wxTRANSPARENT);
    dc.SetTextForeground(*wxWHITE);
    dc.SetFont(TitleFont(22, true));
    dc.DrawText("Quarnodel", 78, 10);
    dc.SelectObject(wxNullBitmap);
    return bmp;
}

} // namespace

void RegisterSessionPictures()
{
    // The splash and the welcome band carry titles drawn in the program's
    // fonts on top of their files' shapes.
    static bool done = false;
    if (done)
        return;
    done = true;
    RegisterPicture(PIC_SPLASH, MakeSplash);
    RegisterPicture(PIC_WELCOME_TOP, MakeWelcomeTop);
    RegisterSolverPictures();
}
