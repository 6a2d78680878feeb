#include "TractionVectorDlg.h"

#include "DetailRules.h"
#include "Pictures.h"
#include "SolverPictureIds.h"

#include <wx/dcclient.h>
#include <wx/statbox.h>

CTractionVectorDlg::CTractionVectorDlg(CVector vector, wxWindow* parent)
    : CDetailDlg(parent, IDD, wxString::FromUTF8("Vector de tensiones"), wxSize(238, 92)), vec(vector)
{
    auto* box = new wxStaticBox(this, DETAIL_ID_FRAME, wxString(), At(5, 5), Units(150, 80));
    box->Hide();
    AddButtons(true);
    FitToPicture(PIC_TRACTION_FORMULA, DETAIL_ID_FRAME, {DETAIL_ID_FRAME});
    ComputePictureRect();
    Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
        wxPaintDC dc(this);
        DrawPicture(dc);
    });
}

void CTractionVectorDlg::ComputePictureRect()
{
    const wxSize box = FindWindow(DETAIL_ID_FRAME)->GetClientSize();
    const int m = (GetClientSize().y - box.y) / 2;
    rcPicture = wxRect(m, m, box.x, box.y);
}

std::string CTractionVectorDlg::ValueText(int k)
{
    if (k < 1 || k > 4 || vec.nCount < k)
        return std::string();
    if (k >= 3)
        vec(k) = TangentShown(vec(k));
    return FormatTractionEntry(vec(k));
}

namespace {

// PIC_TRACTION_SYMBOLS (257 x 127) puts τ and σ before the quarter and three-quarter
// points of its width on the baseline y = 38, J11 and J12 on y = 100; the
// values follow them from those points.
constexpr int kUpperBaseline = 38, kLowerBaseline = 100;

} // namespace

wxRect CTractionVectorDlg::ValueRect(wxDC& dc, int k)
{
    const wxBitmap bmp = LoadPicture(PIC_TRACTION_SYMBOLS);
    const int bw = bmp.IsOk() ? bmp.GetWidth() : 0, bh = bmp.IsOk() ? bmp.GetHeight() : 0;
    // The picture's top-left corner in client coordinates: the values are
    // placed from it, so that they stand beside their symbols.
    const int left = rcPicture.x + (rcPicture.width - bw) / 2, top = rcPicture.y + (rcPicture.height - bh) / 2;
    const int q = bw / 4;
    wxCoord w = 0, h = 0, descent = 0;
    dc.GetTextExtent(wxString::FromUTF8(ValueText(k)), &w, &h, &descent);
    const bool upper = k == 1 || k == 2, right = k == 1 || k == 4;
    return wxRect(left + (right ? 3 * q : q), top + (upper ? kUpperBaseline : kLowerBaseline) - (h - descent), w, h);
}

void CTractionVectorDlg::DrawPicture(wxDC& dc)
{
    wxBitmap bmp = LoadPicture(IsFormulaShown() ? PIC_TRACTION_FORMULA : PIC_TRACTION_SYMBOLS);
    if (!bmp.IsOk())
        return;
    const int bw = bmp.GetWidth(), bh = bmp.GetHeight();
    const int mx = (rcPicture.width - bw) / 2, my = (rcPicture.height - bh) / 2;
    wxImage img = bmp.ConvertToImage();
    img.SetMaskColour(255, 255, 255);
    dc.DrawBitmap(wxBitmap(img), rcPicture.x + mx, rcPicture.y + my, true);
    if (IsFormulaShown())
        return;
    dc.SetBackgroundMode(wxTRANSPARENT);
    dc.SetTextForeground(*wxBLACK);
    for (int k = 1; k <= 4; ++k)
        dc.DrawText(wxString::FromUTF8(ValueText(k)), ValueRect(dc, k).GetPosition());
}
