/*
 * Shows a matrix or a vector as a grid of numbers, optionally preceded by a formula picture. Both
 * constructors keep the objects as untyped pointers and leave the controls to Build. What is drawn
 * follows from the formula check box and the radio buttons: ShownObject reads them, Chosen turns
 * the answer into a pointer, and the grid methods cast it back according to bMatrixMode. The
 * objects must therefore outlive the dialog.
 */
#include "ShowMatriuDlg.h"

#include "AppSettings.h"
#include "DetailRules.h"
#include "DrawContext.h"
#include "Matrix.h"
#include "SolverPictureIds.h"
#include "SolverStringIds.h"
#include "UserPrompt.h"

#include <wx/checkbox.h>
#include <wx/dcclient.h>
#include <wx/radiobut.h>

CShowMatriuDlg::CShowMatriuDlg(CNumString title, CMatrix* partial, int formulaBitmap, CMatrix* accumulated,
                               CMatrix* total, wxWindow* parent)
    : CDetailDlg(parent, IDD, "ShowMatriu", wxSize(224, 94)), nFormulaBitmap(formulaBitmap),
      pAccumulated(accumulated), pTotal(total), pPartial(partial), bMatrixMode(1), strTitle(title)
{
    Build();
}

// Mode 0 marks all three pointers as CVector; a wrong mode would make the later casts read the
// wrong type.
CShowMatriuDlg::CShowMatriuDlg(CNumString title, CVector* partial, int formulaBitmap, CVector* accumulated,
                               CVector* total, wxWindow* parent)
    : CDetailDlg(parent, IDD, "ShowMatriu", wxSize(224, 94)), nFormulaBitmap(formulaBitmap),
      pAccumulated(accumulated), pTotal(total), pPartial(partial), bMatrixMode(0), strTitle(title)
{
    Build();
}

void CShowMatriuDlg::Build()
{
    AddArea(DETAIL_ID_PICTURE, 7, 7, 147, 78);
    AddButtons(true, VIEWER_ID_FORMULA);
    const int x = sizeUnits.x - 57;
    radios[0] = new wxRadioButton(this, VIEWER_ID_PARTIAL, wxString::FromUTF8("Parcial"), At(x, 60), Units(55, 9),
                                  wxRB_GROUP);
    radios[1] = new wxRadioButton(this, VIEWER_ID_ACCUMULATED, wxString::FromUTF8("Acumulada"), At(x, 70),
                                  Units(55, 9));
    radios[2] = new wxRadioButton(this, VIEWER_ID_TOTAL, wxString::FromUTF8("Total"), At(x, 80), Units(55, 9));
    // While the formula is shown, a change of choice does not alter the picture, so no repaint is
    // needed.
    for (wxRadioButton* r : radios)
        r->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) {
            if (!IsFormulaShown())
                Refresh();
        });

    // The formula first, when there is one.
    if (nFormulaBitmap == 0)
        checkFormula->Hide();
    checkFormula->SetValue(nFormulaBitmap != 0);
    // With only the partial object there is nothing to choose, and ShownObject falls back to it.
    if (!pAccumulated && !pTotal) {
        for (wxRadioButton* r : radios)
            r->Hide();
    } else {
        radios[0]->SetValue(true);
        EnableRadios();
    }
    // Must follow EnableRadios, which would otherwise switch the buttons on again while the
    // formula is showing.
    if (nFormulaBitmap != 0)
        for (wxRadioButton* r : radios)
            r->Disable();
    SetTitle(wxString::FromUTF8(strTitle.GetText()));
    radios[1]->SetLabel(wxString::FromUTF8(LoadResourceString(STR_ACCUMULATED)));
    Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
        wxPaintDC dc(this);
        DrawPicture(dc);
    });
}

// Enables everything first, then takes out the versions that have no object, so the result does
// not depend on the earlier state.
void CShowMatriuDlg::EnableRadios()
{
    for (wxRadioButton* r : radios)
        r->Enable();
    if (!pAccumulated)
        radios[1]->Disable();
    if (!pTotal)
        radios[2]->Disable();
}

void CShowMatriuDlg::OnFormula()
{
    Refresh();
    if (IsFormulaShown()) {
        for (wxRadioButton* r : radios)
            r->Disable();
    } else {
        EnableRadios();
    }
}

// In guided mode the first accept only replaces the formula with the values, so they are seen
// before closing; the next one closes. Missing settings count as guided.
void CShowMatriuDlg::OnAccept()
{
    const CAppSettings* settings = GetAppSettings();
    const bool guided = !settings || settings->nMode == MODE_EXAMPLE;
    if (nFormulaBitmap != 0 && guided && !bFormulaDismissed) {
        // Setting the box from code sends no check box event, so OnFormula is called directly.
        checkFormula->SetValue(false);
        OnFormula();
        bFormulaDismissed = 1;
        return;
    }
    EndModal(DETAIL_ID_ACCEPT);
}

int CShowMatriuDlg::ShownObject() const
{
    if (IsFormulaShown())
        return 0;
    // A hidden button does not count, whatever its value.
    if (radios[1]->IsShown() && radios[1]->GetValue())
        return VIEWER_ID_ACCUMULATED;
    if (radios[2]->IsShown() && radios[2]->GetValue())
        return VIEWER_ID_TOTAL;
    return VIEWER_ID_PARTIAL;
}

const void* CShowMatriuDlg::Chosen() const
{
    switch (ShownObject()) {
    case VIEWER_ID_ACCUMULATED: return pAccumulated;
    case VIEWER_ID_TOTAL: return pTotal;
    default: return pPartial;
    }
}

int CShowMatriuDlg::GridRows() const
{
    const void* p = Chosen();
    if (!p)
        return 0;
    // A vector is shown as a single column of nCount rows.
    return bMatrixMode ? static_cast<const CMatrix*>(p)->GetRows() : static_cast<const CVector*>(p)->nCount;
}

int CShowMatriuDlg::GridCols() const
{
    const void* p = Chosen();
    if (!p)
        return 0;
    return bMatrixMode ? static_cast<const CMatrix*>(p)->GetCols() : 1;
}

std::string CShowMatriuDlg::CellText(int i, int j) const
{
    const void* p = Chosen();
    if (!p || i < 1 || j < 1 || i > GridRows() || j > GridCols())
        return std::string();
    // Matrix entries are addressed from 1, vector values from 0: row 3 of a vector reads
    // pValues[2].
    const double v = bMatrixMode ? (*static_cast<const CMatrix*>(p))(i, j)
                                 : static_cast<const CVector*>(p)->pValues[i - 1];
    return FormatViewerEntry(v);
}

wxRect CShowMatriuDlg::CellRect(int i, int j) const
{
    const wxRect area = ControlRect(DETAIL_ID_PICTURE);
    const int rows = GridRows(), cols = GridCols();
    if (rows < 1 || cols < 1)
        return wxRect();
    // Multiplying before dividing spreads the rounding remainder, so neighbouring cells share an
    // edge without gaps. For W = 100 and 3 columns the edges lie at 0, 33, 66 and 100, giving
    // widths of 33, 33 and 34.
    const int W = area.width, H = area.height;
    const int x0 = area.x + (j - 1) * W / cols, x1 = area.x + j * W / cols;
    const int y0 = area.y + (i - 1) * H / rows, y1 = area.y + i * H / rows;
    return wxRect(x0, y0, x1 - x0, y1 - y0);
}

void CShowMatriuDlg::DrawPicture(wxDC& dc)
{
    CDrawContext context;
    context.AttachToControl(this, DETAIL_ID_PICTURE);
    context.bTransparent = 1;
    if (IsFormulaShown()) {
        context.DrawBitmap(&dc, nFormulaBitmap, 0, 0, 0);
        return;
    }
    context.DrawBitmap(&dc, PIC_MATRIX_BRACKETS, 0, 0, 0);
    dc.SetBackgroundMode(wxTRANSPARENT);
    dc.SetTextForeground(*wxBLACK);
    // A null object has 0 rows, so only the brackets appear.
    for (int i = 1; i <= GridRows(); ++i)
        for (int j = 1; j <= GridCols(); ++j)
            dc.DrawLabel(wxString::FromUTF8(CellText(i, j)), CellRect(i, j), wxALIGN_CENTRE);
}
