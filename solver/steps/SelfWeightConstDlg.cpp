#include "SelfWeightConstDlg.h"

#include "DrawContext.h"
#include "NumString.h"

#include <wx/dcclient.h>

CSelfWeightConstDlg::CSelfWeightConstDlg(CFemProblem* problem, double density, double thickness,
                                         wxWindow* parent)
    : CDetailDlg(parent, 152, wxString::FromUTF8("Constantes fuerzas equivalentes peso propio"), wxSize(238, 92)),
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

void CSelfWeightConstDlg::DrawPicture(wxDC& dc)
{
    CDrawContext context;
    context.AttachToControl(this, DETAIL_ID_PICTURE);
    context.bTransparent = 1;
    context.DrawBitmap(&dc, 154, 0, 0, 0);
    dc.SetFont(fontText);
    dc.SetBackgroundMode(wxTRANSPARENT);
    dc.SetTextForeground(*wxBLACK);
    const CDeviceRect r = context.rcDevice;
    CNumString rho;
    rho.SetDouble(dDensity, -1);
    CNumString g;
    g.SetDouble(1.0, -1);
    dc.DrawText(wxString::FromUTF8(rho.GetText()), r.left + 60, r.top + 15);
    dc.DrawText(wxString::FromUTF8(g.GetText()), r.left + 60, r.top + 43);
}
