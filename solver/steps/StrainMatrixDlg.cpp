/*
 * Draws one node's strain matrix block and, below it, the product of inverse Jacobian and local
 * derivatives that yields its entries. The constructor lays out the two panes and has
 * ComputeMatrices fill three matrices, which the paint handler then only reads. Each pane either
 * shows a formula picture with the node number written into it, or brackets with four-decimal
 * numbers, as IsFormulaShown tells at that moment. Both panes take column nNode of the derivative
 * matrices, so the numbers above and below agree.
 */
#include "StrainMatrixDlg.h"

#include "DetailRules.h"
#include "DrawContext.h"
#include "FemElement.h"
#include "FemProblem.h"
#include "SolverPictureIds.h"

#include <wx/dcclient.h>
#include <wx/stattext.h>

#include <cstdio>

namespace {

std::string Text4(double v)
{
    return PrintNumbers("%.4f", v);
}

void CentreText(wxDC& dc, const std::string& text, const wxRect& r)
{
    dc.DrawLabel(wxString::FromUTF8(text), r, wxALIGN_CENTRE);
}

} // namespace

CStrainMatrixDlg::CStrainMatrixDlg(CFemProblem* problem, int element, int a, int b, int third, int node,
                                   int transposed, wxWindow* parent)
    : CDetailDlg(parent, IDD, wxString::FromUTF8("Matriz de deformaciones"), wxSize(220, 202)),
      fontText(GetFont()), pProblem(problem), nElement(element), nNode(node), nA(a), nB(b), nThird(third),
      bTransposed(transposed)
{
    new wxStaticText(this, wxID_ANY, wxString::FromUTF8(" Matriz de deformaciones (B) "), At(8, 8), Units(120, 9));
    new wxStaticText(this, wxID_ANY, wxString::FromUTF8(" Componentes de la matriz "), At(8, 107), Units(120, 9));
    AddArea(DETAIL_ID_PICTURE, 8, 18, 147, 78);
    AddArea(DETAIL_ID_PICTURE2, 8, 117, 205, 78);
    // The buttons sit in the right column, beside the upper pane.
    AddButtons(true);
    ComputeMatrices();
    FitToPicture(PIC_DERIVATIVE_CHAIN, DETAIL_ID_PICTURE2, {DETAIL_ID_PICTURE, DETAIL_ID_PICTURE2});
    Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
        wxPaintDC dc(this);
        DrawMatrixPane(dc);
        DrawDerivativePane(dc);
    });
}

void CStrainMatrixDlg::ComputeMatrices()
{
    CFemElement* e = ProblemElement(pProblem, nElement);
    if (!e || !e->HasWorkObjects())
        return;
    const int g = e->GetGaussPointIndex(nA, nB);
    if (g < 1 || g > e->nGaussPoints)
        return;
    invJ = e->GetJacobian(g)->Inverse();
    globalDeriv = *e->GetGlobalDerivatives(g);
    // The local derivatives are evaluated at the point's reference coordinates; multiplied by invJ
    // they give the global ones.
    const CElemPoint p = e->pGaussPoints[g];
    localDeriv = *e->ShapeDerivatives(p.x, p.y);
}

void CStrainMatrixDlg::DrawMatrixPane(wxDC& dc)
{
    CDrawContext context;
    context.AttachToControl(this, DETAIL_ID_PICTURE);
    context.bCentered = 1;
    context.bTransparent = 1;
    dc.SetFont(fontText);
    dc.SetBackgroundMode(wxTRANSPARENT);
    dc.SetTextForeground(*wxBLACK);
    char node[16];
    std::snprintf(node, sizeof node, "%d", nNode);
    // The formula needs a picture for each orientation, while the numbers share one pair of
    // brackets for both.
    const int bitmap =
        IsFormulaShown() ? (bTransposed ? PIC_STRAIN_BLOCK_TRANSPOSED : PIC_STRAIN_BLOCK) : PIC_MATRIX_BRACKETS;
    context.DrawBitmap(&dc, bitmap, 0, 0, 0);
    if (IsFormulaShown()) {
        const wxPoint o = context.GetBitmapOrigin(bitmap);
        // Takes the box corners in pixels from the picture's top-left corner. The offsets below
        // fit these particular pictures, so a redrawn picture needs new ones.
        auto in = [&](int x0, int y0, int x1, int y1) {
            CentreText(dc, node, wxRect(o.x + x0, o.y + y0, x1 - x0, y1 - y0));
        };
        if (bTransposed) {
            dc.DrawText(node, o.x + 32, o.y + 62);
            dc.DrawText("T", o.x + 32, o.y + 45);
            in(160, 68, 170, 80);
            in(109, 21, 119, 33);
            in(220, 22, 230, 34);
            in(219, 68, 229, 80);
        } else {
            dc.DrawText(node, o.x + 48, o.y + 64);
            in(137, 9, 147, 21);
            in(188, 42, 198, 54);
            in(188, 84, 198, 96);
            in(137, 84, 147, 96);
        }
        return;
    }
    // The block of node i: [dx 0; 0 dy; dy dx], or its transpose.
    const double dx = globalDeriv(1, nNode), dy = globalDeriv(2, nNode);
    const double block[3][2] = {{dx, 0.0}, {0.0, dy}, {dy, dx}};
    const int rows = bTransposed ? 2 : 3, cols = bTransposed ? 3 : 2;
    const CDeviceRect r = context.rcDevice;
    const int W = r.Width(), H = r.Height();
    for (int p = 1; p <= rows; ++p)
        for (int q = 1; q <= cols; ++q) {
            // Transposing only swaps the indices: the rows then read dx, 0, dy and 0, dy, dx.
            const double v = bTransposed ? block[q - 1][p - 1] : block[p - 1][q - 1];
            const wxString text = wxString::FromUTF8(Text4(v));
            // Columns are centred on equal divisions of the pane: with W = 240 and two columns the
            // centres lie at 80 and 160.
            const int x = r.left + q * (W / (cols + 1)) - dc.GetTextExtent(text).x / 2;
            dc.DrawText(text, x, r.top + p * (H / (rows + 1)) - 10);
        }
}

void CStrainMatrixDlg::DrawDerivativePane(wxDC& dc)
{
    CDrawContext context;
    context.AttachToControl(this, DETAIL_ID_PICTURE2);
    context.bCentered = 1;
    context.bTransparent = 1;
    dc.SetFont(fontText);
    dc.SetBackgroundMode(wxTRANSPARENT);
    dc.SetTextForeground(*wxBLACK);
    // Both modes measure from this picture's corner, so the cell offsets for the numbers assume
    // that the bracket picture lands on the same corner.
    const wxPoint o = context.GetBitmapOrigin(PIC_DERIVATIVE_CHAIN);
    if (IsFormulaShown()) {
        context.DrawBitmap(&dc, PIC_DERIVATIVE_CHAIN, 0, 0, 0);
        char node[16];
        std::snprintf(node, sizeof node, "%d", nNode);
        for (wxPoint at : {wxPoint(62, 28), wxPoint(62, 72), wxPoint(331, 28), wxPoint(330, 75)})
            CentreText(dc, node, wxRect(o.x + at.x, o.y + at.y, 10, 12));
        return;
    }
    context.DrawBitmap(&dc, PIC_DERIVATIVE_CHAIN_BRACKETS, 0, 0, 0);
    const int n = pProblem ? pProblem->nDimensions : 2;
    const int top = o.y + 9, band = 118 - 9;
    for (int p = 1; p <= n; ++p) {
        // Multiplying before dividing makes neighbouring rows share an edge despite integer
        // rounding: for n = 2 the 109 pixels split into 0..54 and 54..109.
        const int y0 = top + (p - 1) * band / n, y1 = top + p * band / n;
        CentreText(dc, Text4(globalDeriv(p, nNode)), wxRect(o.x + 1, y0, 77, y1 - y0));
        for (int q = 1; q <= n; ++q) {
            // The inverse Jacobian fills x = 97..265 of the picture; for n = 2 its columns are
            // 97..181 and 181..265.
            const int x0 = o.x + 97 + (q - 1) * (265 - 97) / n, x1 = o.x + 97 + q * (265 - 97) / n;
            CentreText(dc, Text4(invJ(p, q)), wxRect(x0, y0, x1 - x0, y1 - y0));
        }
        CentreText(dc, Text4(localDeriv(p, nNode)), wxRect(o.x + 278, y0, 77, y1 - y0));
    }
}
