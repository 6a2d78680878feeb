/*
 * Paints a matrix between two vertical bars with its determinant to the left, or the formula
 * bitmap while IsFormulaShown() holds. Each paint attaches a new drawing context to the picture
 * area and takes the layout from its device rectangle, so no drawing state is kept between paints.
 */
#include "JacobianDetDlg.h"

#include "DetailRules.h"
#include "DrawContext.h"
#include "FemProblem.h"
#include "SolverPictureIds.h"

#include <wx/dcclient.h>

#include <cstdio>

CJacobianDetDlg::CJacobianDetDlg(CFemProblem* problem, int element, CMatrix M, wxWindow* parent)
    : CDetailDlg(parent, IDD, wxString::FromUTF8("Determinante del jacobiano"), wxSize(238, 92)),
      fontText(GetFont()), pProblem(problem), nElement(element), matJ(M)
{
    AddArea(DETAIL_ID_PICTURE, 7, 7, 147, 78);
    AddButtons(true);
    FitToPicture(PIC_JACOBIAN_DETERMINANT, DETAIL_ID_PICTURE, {DETAIL_ID_PICTURE});
    Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
        // A paint handler has to create a wxPaintDC, or the window stays marked for repainting.
        wxPaintDC dc(this);
        DrawPicture(dc);
    });
}

void CJacobianDetDlg::DrawPicture(wxDC& dc)
{
    CDrawContext context;
    context.AttachToControl(this, DETAIL_ID_PICTURE);
    context.bCentered = 1;
    context.bTransparent = 1;
    context.SetTargetDC(&dc);
    if (IsFormulaShown()) {
        context.DrawBitmap(&dc, PIC_JACOBIAN_DETERMINANT, 0, 0, 0);
        return;
    }
    const CDeviceRect r = context.rcDevice;
    const int W = r.Width();
    const int T2 = r.top + 10, B2 = r.bottom - 10, H2 = B2 - T2;
    const int n = pProblem ? pProblem->nDimensions : 2;
    // One column more than the matrix has, for the determinant: n = 2 and W = 300 give columns 100
    // wide.
    const int w = W / (n + 1), h = H2 / n;
    dc.SetFont(fontText);
    dc.SetBackgroundMode(wxTRANSPARENT);
    dc.SetTextForeground(*wxBLACK);
    dc.DrawText(PrintNumbers("%5.5f =", matJ.Determinant()), r.left, r.top + H2 / 2);
    dc.SetPen(*wxBLACK_PEN);
    dc.DrawLine(w, T2, w, B2);
    dc.DrawLine((n + 1) * w, T2, (n + 1) * w, B2);
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j) {
            // The first index picks the column on screen and the second the row, so matJ(2, 1)
            // stands at the top right of a 2 x 2.
            dc.DrawText(PrintNumbers("%5.5f", matJ(i, j)), r.left + 10 + i * w, r.top + h / 2 - 5 + (j - 1) * h);
        }
}
