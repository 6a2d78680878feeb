// CTractionVectorDlg (help topic 163, "Vector de tensiones"): the load
// components σ, τ at a Gauss point of a loaded side and the side's tangent
// J11 = dx/dξ, J12 = dy/dξ there; first the formula (PIC_TRACTION_FORMULA),
// then the values beside their symbols (PIC_TRACTION_SYMBOLS).
#pragma once

#include "DetailDlg.h"
#include "Matrix.h"

#include <string>

class wxDC;

class CTractionVectorDlg : public CDetailDlg {
public:
    enum { IDD = 163 };
    // vector: σ, τ, J11, J12 (further entries ignored); copied.
    explicit CTractionVectorDlg(CVector vector, wxWindow* parent = nullptr);

    void ComputePictureRect();
    void DrawPicture(wxDC& dc);
    // The text written for entry k (1 σ, 2 τ, 3 J11, 4 J12).
    std::string ValueText(int k);
    // Where the text of entry k is written: after its symbol in PIC_TRACTION_SYMBOLS,
    // on the symbol's baseline, in dc's font.
    wxRect ValueRect(wxDC& dc, int k);

    CVector vec;
    wxRect rcPicture;  // client coordinates
};
