// CSelfWeightConstDlg (help topic 152, "Constantes fuerzas equivalentes peso
// propio"): the density ρ of the element's material and g = 1 written on
// PIC_SELF_WEIGHT_CONSTANTS.
#pragma once

#include "DetailDlg.h"

#include <wx/font.h>

#include <string>

class CFemProblem;
class wxDC;

class CSelfWeightConstDlg : public CDetailDlg {
public:
    enum { IDD = 152 };
    CSelfWeightConstDlg(CFemProblem* problem, double density, double thickness, wxWindow* parent = nullptr);

    void DrawPicture(wxDC& dc);
    // Row 1 ρ, row 2 g = 1: the text (2 decimals) and where it is written,
    // on the baseline of its symbol in the stretched picture.
    std::string ValueText(int row) const;
    wxRect ValueRect(wxDC& dc, int row) const;

    wxFont fontText;
    CFemProblem* pProblem;  // borrowed
    double dDensity;
    double dThickness;      // kept, not shown
};
