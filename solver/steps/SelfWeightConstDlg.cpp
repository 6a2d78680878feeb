/*
 * Shows two constants beside their symbols on a picture: the density handed to the constructor and
 * a fixed 1. The constructor reserves the picture's area and binds painting; each paint stretches
 * the picture over that area and asks for a text and a rectangle per row. Positions are worked out
 * anew from the area's current size, so no layout is stored between paints.
 */
#include "SelfWeightConstDlg.h"

#include "DrawContext.h"
#include "NumString.h"
#include "SolverPictureIds.h"

#include <wx/dcclient.h>

CSelfWeightConstDlg::CSelfWeightConstDlg(CFemProblem* problem, double density, double thickness,
                                         wxWindow* parent)
    : CDetailDlg(parent, IDD, wxString::FromUTF8("Constantes fuerzas equivalentes peso propio"), wxSize(238, 92)),
      fontText(wxFontInfo(10).Family(wxFONTFAMILY_SWISS)), pProblem(problem), dDensity(density),
      dThickness(thickness)
{
    AddArea(DETAIL_ID_PICTURE, 7, 7, 147, 78);
    AddButtons(false);
    Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
        wxPaintDC dc(this);
        DrawPicture(dc);
    });
}

namespace {

// PIC_SELF_WEIGHT_CONSTANTS (257 x 127) leaves room for the values after "ρ =" and "g =",
// from x = 60, on the baselines y = 27 and 55; the window stretches it over
// its control and writes the values on the stretched baselines.
constexpr int kPictureWidth = 257, kPictureHeight = 127;
constexpr int kValueX = 60, kRhoBaseline = 27, kGBaseline = 55;

} // namespace

wxRect CSelfWeightConstDlg::ValueRect(wxDC& dc, int row) const
{
    CDrawContext context;
    context.AttachToControl(const_cast<CSelfWeightConstDlg*>(this), DETAIL_ID_PICTURE);
    const CDeviceRect r = context.rcDevice;
    dc.SetFont(fontText);
    wxCoord w = 0, h = 0, descent = 0;
    const std::string text = ValueText(row);
    dc.GetTextExtent(wxString::FromUTF8(text), &w, &h, &descent);
    const int baseline = row == 1 ? kRhoBaseline : kGBaseline;
    const int x = r.left + kValueX * r.Width() / kPictureWidth;
    // DrawText places the top left corner of the text, so its ascent, h - descent, is taken off
    // the baseline. In an area 254 pixels high, row 1 has its baseline at 27 * 254 / 127 = 54
    // below the top; with h = 16 and descent = 4 the text starts at 42.
    const int y = r.top + baseline * r.Height() / kPictureHeight - (h - descent);
    return wxRect(x, y, w, h);
}

std::string CSelfWeightConstDlg::ValueText(int row) const
{
    CNumString value;
    value.SetDouble(row == 1 ? dDensity : 1.0, -1);
    return value.GetText();
}

void CSelfWeightConstDlg::DrawPicture(wxDC& dc)
{
    CDrawContext context;
    context.AttachToControl(this, DETAIL_ID_PICTURE);
    context.bTransparent = 1;
    context.DrawBitmap(&dc, PIC_SELF_WEIGHT_CONSTANTS, 0, 0, 0);
    dc.SetFont(fontText);
    dc.SetBackgroundMode(wxTRANSPARENT);
    dc.SetTextForeground(*wxBLACK);
    for (int row : {1, 2})
        dc.DrawText(wxString::FromUTF8(ValueText(row)), ValueRect(dc, row).GetPosition());
}
