/*
 * Shows one shape function value at one Gauss point, together with that point's coordinates. The
 * constructor stores its arguments and creates the labels, leaving the result lines blank;
 * FillLines writes them when the dialog is initialised. The value comes from the caller and is
 * only printed, while the coordinates are looked up in the problem's element.
 */
#include "ShapeFunctionValueDlg.h"

#include "DetailRules.h"
#include "FemElement.h"
#include "FemProblem.h"
#include "GaussWeightDlg.h"
#include "SolverStringIds.h"

#include <wx/stattext.h>

#include <cstdio>

CShapeFunctionValueDlg::CShapeFunctionValueDlg(CFemProblem* problem, int element, int a, int b, int third,
                                               int node, double value, wxWindow* parent)
    : CDetailDlg(parent, IDD, wxString::FromUTF8("Funciones de forma"), wxSize(244, 97)), pProblem(problem),
      nElement(element), nA(a), nB(b), nThird(third), nNode(node), dValue(value)
{
    new wxStaticText(this, 212, wxString::FromUTF8("Punto de Gauss:"), At(7, 7), Units(160, 9));
    new wxStaticText(this, DETAIL_ID_FIRST_COORDINATE, wxString(), At(14, 18), Units(155, 10));
    new wxStaticText(this, DETAIL_ID_SECOND_COORDINATE, wxString(), At(14, 30), Units(155, 10));
    new wxStaticText(this, DETAIL_ID_EMPTY_LINE, wxString(), At(14, 42), Units(155, 10));
    new wxStaticText(this, 211, wxString::FromUTF8("Valor numérico de la funció de forma asociada al nodo:"),
                     At(7, 58), Units(175, 18));
    new wxStaticText(this, DETAIL_ID_VALUE, wxString(), At(14, 78), Units(155, 10));
    AddButtons(false);
    // Skip lets the default initialisation run as well.
    Bind(wxEVT_INIT_DIALOG, [this](wxInitDialogEvent& e) {
        FillLines();
        e.Skip();
    });
}

// Needs the labels made by the constructor. If the element is not found, the lines stay as they
// are.
void CShapeFunctionValueDlg::FillLines()
{
    CFemElement* e = ProblemElement(pProblem, nElement);
    if (!e)
        return;
    // The index pair becomes one index counted from 1, so g = nGaussPoints is still valid. An
    // index outside 1..nGaussPoints prints a default-constructed point instead of reading beyond
    // the list.
    const int g = e->GetGaussPointIndex(nA, nB);
    const CElemPoint p = g >= 1 && g <= e->nGaussPoints ? e->pGaussPoints[g] : CElemPoint();
    const std::string x = PrintNumbers("%f", p.x), y = PrintNumbers("%f", p.y);
    const std::string v = PrintNumbers("N(%d): %f", nNode, dValue);
    FindWindow(DETAIL_ID_FIRST_COORDINATE)->SetLabel(wxString::FromUTF8(ReplaceFirstArgument(STR_FIRST_COORDINATE, x)));
    FindWindow(DETAIL_ID_SECOND_COORDINATE)
        ->SetLabel(wxString::FromUTF8(ReplaceFirstArgument(STR_SECOND_COORDINATE, y)));
    FindWindow(DETAIL_ID_EMPTY_LINE)->SetLabel(wxString());
    FindWindow(DETAIL_ID_VALUE)->SetLabel(wxString::FromUTF8(v));
}

// An id without a control gives an empty string.
std::string CShapeFunctionValueDlg::LineText(int id) const
{
    wxWindow* w = FindWindow(id);
    return w ? w->GetLabel().utf8_string() : std::string();
}
