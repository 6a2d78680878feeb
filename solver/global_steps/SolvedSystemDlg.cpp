/*
 * Builds a set of static texts from one summary made in the constructor's initialiser list, so
 * later calls read nothing more from the problem. Texts that carry a value get an id of their own,
 * by which Text() can read them back. The accept button and the cancel path both leave through
 * EndWith(), but only accepting reports points.
 */
#include "SolvedSystemDlg.h"

#include "SolverStringIds.h"
#include "UserPrompt.h"

#include <wx/button.h>
#include <wx/stattext.h>

#include <cstdio>

namespace {

enum : int { SCORE_ACCEPT = 5 };

} // namespace

// A null problem leaves the summary default-constructed, so the window still opens.
CSolvedSystemDlg::CSolvedSystemDlg(const CFemProblem* problem, wxWindow* parent)
    : CSystemDlg(parent, IDD, wxString::FromUTF8("Sistema lineal resuelto"), wxSize(237, 164)),
      summary(problem ? SummarizeSolvedSystem(*problem) : CSolvedSystemSummary())
{
    auto* ok = new wxButton(this, SYS_ID_ACCEPT, wxString::FromUTF8("Aceptar"), At(180, 7), Units(50, 14));
    ok->SetDefault();
    new wxButton(this, SYS_ID_HELP, wxString::FromUTF8("Ayuda"), At(180, 25), Units(50, 14));
    const long left = wxALIGN_LEFT;
    AddText(wxID_ANY, "Matriz simétrica definida positiva en banda.", 7, 7, 170, 10, left);
    const std::string method = summary.bIterative ? LoadResourceString(STR_ITERATIVE)
                                                  : std::string("Método de resolución: \nDescomposición de Cholesky");
    AddText(SOLVED_ID_METHOD, method.c_str(), 7, 19, 170, 18, left);
    std::string iterations;
    if (summary.bIterative) {
        // The format is a string resource, so its conversions must fit the count and then the
        // residual, in that order. Text beyond 255 bytes is cut.
        char text[256];
        std::snprintf(text, sizeof text, LoadResourceString(STR_ITERATIONS).c_str(), summary.nIterations,
                      summary.dResidual);
        iterations = text;
    }
    // After a direct solution this text is empty, but the control is still made.
    AddText(SOLVED_ID_ITERATIONS, iterations.c_str(), 7, 38, 170, 18, left);
    // Each format passed here must hold exactly one %d.
    auto filled = [](const char* format, int value) {
        char text[256];
        std::snprintf(text, sizeof text, format, value);
        return std::string(text);
    };
    AddText(SOLVED_ID_EQUATIONS, filled("Número de ecuaciones y de incógnitas [n]: %d", summary.nEquations).c_str(),
            7, 60, 225, 10, left);
    AddText(SOLVED_ID_DOFS, filled("-     Número de grados de libertad [n1]: %d", summary.nDofPerNode).c_str(), 7,
            71, 225, 10, left);
    AddText(SOLVED_ID_NODES, filled("-     Número de puntos nodales [n2]: %d", summary.nNodes).c_str(), 7, 82, 225,
            10, left);
    AddText(SOLVED_ID_PRODUCT, "-     n = n1 x n2", 7, 93, 225, 10, left);
    AddText(SOLVED_ID_BAND, filled("Ancho de banda [M]: %d", summary.nBand).c_str(), 7, 108, 225, 10, left);
    AddText(SOLVED_ID_DIFFERENCE,
            filled("-     Máxima diferencia entre los números de\n       dos nodos que pertenecen a cualquiera\n"
                   "       de los elementos de la malla  [D]: %d",
                   summary.nMaxDifference)
                .c_str(),
            7, 119, 225, 28, left);
    // With D = 4 and n1 = 2 the rule gives M = (4 + 1) x 2 = 10. The M shown above comes from the
    // summary and is not worked out here.
    AddText(SOLVED_ID_BAND_RULE, "-     M = ( D + 1 ) x n1", 7, 149, 225, 10, left);

    Bind(wxEVT_BUTTON,
         [this](wxCommandEvent&) {
             Score(SCORE_ACCEPT);
             EndWith(IDOK);
         },
         SYS_ID_ACCEPT);
    BindCancel([this] { EndWith(IDCANCEL); });
}

wxString CSolvedSystemDlg::Text(int id) const
{
    wxWindow* w = FindWindow(id);
    return w ? w->GetLabel() : wxString();
}
