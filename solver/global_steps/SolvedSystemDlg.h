// CSolvedSystemDlg (help topic 177, "Sistema lineal resuelto"): the size,
// band and solution method of the global system, as the kernel solved it:
// the band Cholesky factorisation up to 200 equations, the iteration above,
// with its count and residual.
#pragma once

#include "SolvedSystem.h"
#include "SystemDlg.h"

class CFemProblem;

enum : int {
    SOLVED_ID_METHOD = 315,
    SOLVED_ID_EQUATIONS = 273,
    SOLVED_ID_BAND = 274,
    SOLVED_ID_DOFS = 275,
    SOLVED_ID_NODES = 276,
    SOLVED_ID_PRODUCT = 277,
    SOLVED_ID_DIFFERENCE = 278,
    SOLVED_ID_BAND_RULE = 279,
    SOLVED_ID_ITERATIONS = 280,
};

class CSolvedSystemDlg : public CSystemDlg {
public:
    enum { IDD = 177 };
    CSolvedSystemDlg(const CFemProblem* problem, wxWindow* parent);

    wxString Text(int id) const;

private:
    CSolvedSystemSummary summary;
};
