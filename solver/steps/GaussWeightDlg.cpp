/*
 * Shows two coordinates of a Gauss point and a weight as labels in a small detail window, with a
 * blank line before the weight. The constructor creates empty labels and FillLines writes them on
 * the init-dialog event, so nWeightIndex can still be set between construction and opening. The
 * ids in kLines tie the labels to FillLines, and LineText reads a label back by the same id.
 */
#include "GaussWeightDlg.h"

#include "DetailRules.h"
#include "FemElement.h"
#include "FemProblem.h"
#include "SolverStringIds.h"
#include "UserPrompt.h"

#include <wx/stattext.h>

#include <cstdio>

namespace {
const int kLines[4] = {DETAIL_ID_FIRST_COORDINATE, DETAIL_ID_SECOND_COORDINATE, DETAIL_ID_EMPTY_LINE,
                       DETAIL_ID_VALUE};  // top to bottom
}

std::string ReplaceFirstArgument(unsigned id, const std::string& value)
{
    std::string text = LoadResourceString(id);
    std::size_t at = text.find("%1");
    // A text without "%1" comes back unchanged; where there are several, the first is replaced.
    if (at != std::string::npos)
        text.replace(at, 2, value);
    return text;
}

static std::string Fixed(double v)
{
    return PrintNumbers("%f", v);
}

CGaussWeightDlg::CGaussWeightDlg(CFemProblem* problem, int element, int a, int b, int third, wxWindow* parent)
    : CDetailDlg(parent, IDD, wxString::FromUTF8("Peso punto de Gauss"), wxSize(238, 92)),
      pElement(ProblemElement(problem, element)), pProblem(problem), nElement(element), nA(a), nB(b),
      nThird(third)
{
    for (int k = 0; k < 4; ++k)
        new wxStaticText(this, kLines[k], wxString(), At(10, 12 + 16 * k), Units(155, 10));
    AddButtons(false);
    Bind(wxEVT_INIT_DIALOG, [this](wxInitDialogEvent& e) {
        FillLines();
        e.Skip();
    });
}

void CGaussWeightDlg::FillLines()
{
    // Without an element the labels keep the empty text they were created with.
    if (!pElement)
        return;
    const int g = pElement->GetGaussPointIndex(nA, nB);
    // Point numbers start at 1 and index the arrays directly; a number out of range gives a
    // default point and, below, a weight of 0.
    const CElemPoint p = g >= 1 && g <= pElement->nGaussPoints ? pElement->pGaussPoints[g] : CElemPoint();
    const double w = nWeightIndex != 0 ? pElement->GetGaussWeight(nWeightIndex)
                                       : (g >= 1 && g <= pElement->nGaussPoints ? pElement->pWeights[g] : 0.0);
    FindWindow(DETAIL_ID_FIRST_COORDINATE)
        ->SetLabel(wxString::FromUTF8(ReplaceFirstArgument(STR_FIRST_COORDINATE, Fixed(p.x))));
    FindWindow(DETAIL_ID_SECOND_COORDINATE)
        ->SetLabel(wxString::FromUTF8(ReplaceFirstArgument(STR_SECOND_COORDINATE, Fixed(p.y))));
    FindWindow(DETAIL_ID_EMPTY_LINE)->SetLabel(wxString());
    FindWindow(DETAIL_ID_VALUE)->SetLabel(wxString::FromUTF8(ReplaceFirstArgument(STR_WEIGHT_VALUE, Fixed(w))));
}

std::string CGaussWeightDlg::LineText(int id) const
{
    wxWindow* w = FindWindow(id);
    return w ? w->GetLabel().utf8_string() : std::string();
}
