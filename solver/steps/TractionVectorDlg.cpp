#include "TractionVectorDlg.h"

#include "DetailRules.h"
#include "Pictures.h"

#include <wx/dcclient.h>
#include <wx/statbox.h>

CTractionVectorDlg::CTractionVectorDlg(CVector vector, wxWindow* parent)
    : CDetailDlg(parent, 163, wxString::FromUTF8("Vector de tensiones"), wxSize(238, 92)), vec(vector)
{
    auto* box = new wxStaticBox(this, 251, wxString(), At(5, 5), Units(150, 80));
    box->Hide();
    AddButtons(true);
    FitToPicture(163, 251, {251});
    ComputePictureRect();
    Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
        wxPaintDC dc(this);
        DrawPicture(dc);
    });
}

void CTractionVectorDlg::ComputePictureRect()
{
    const wxSize box = FindWindow(251)->GetClientSize();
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

void CTractionVectorDlg::DrawPicture(wxDC& dc)
{
    wxBitmap bmp = LoadPicture(IsFormulaShown() ? 163 : 164);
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
    const int q = bw / 4, s = bh / 4;
    // Offsets from the window's client origin.
    dc.DrawText(ValueText(2), mx + q, my + s);
    dc.DrawText(ValueText(1), mx + 3 * q, my + s);
    dc.DrawText(ValueText(3), mx + q, my + 3 * s);
    dc.DrawText(ValueText(4), mx + 3 * q, my + 3 * s);
}
