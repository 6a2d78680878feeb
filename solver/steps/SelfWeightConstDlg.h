// CSelfWeightConstDlg (template 152, "Constantes fuerzas equivalentes peso
// propio"): the density ρ of the element's material and g = 1 written on
// picture 154.
#pragma once

#include "DetailDlg.h"

#include <wx/font.h>

class CFemProblem;
class wxDC;

class CSelfWeightConstDlg : public CDetailDlg {
public:
    CSelfWeightConstDlg(CFemProblem* problem, double density, double thickness, wxWindow* parent = nullptr);

    void DrawPicture(wxDC& dc);

    wxFont fontText;
    CFemProblem* pProblem;  // borrowed
    double dDensity;
    double dThickness;      // kept, not shown
};
