// CShowMatriuDlg (help topic 174): the values of one matrix or vector that a
// step dialog has just computed, in up to three versions (partial,
// accumulated, total) chosen by radio buttons, after an optional formula
// picture. The objects are borrowed from the opener and only read.
#pragma once

#include "DetailDlg.h"
#include "NumString.h"

#include <string>

class CMatrix;
class CVector;
class wxDC;
class wxRadioButton;

enum : int {
    VIEWER_ID_FORMULA = 206,
    VIEWER_ID_PARTIAL = 208,
    VIEWER_ID_ACCUMULATED = 209,
    VIEWER_ID_TOTAL = 210,
};

class CShowMatriuDlg : public CDetailDlg {
public:
    enum { IDD = 174 };
    // formulaBitmap 0: no formula. accumulated and total may be null.
    CShowMatriuDlg(CNumString title, CMatrix* partial, int formulaBitmap, CMatrix* accumulated, CMatrix* total,
                   wxWindow* parent = nullptr);
    CShowMatriuDlg(CNumString title, CVector* partial, int formulaBitmap, CVector* accumulated, CVector* total,
                   wxWindow* parent = nullptr);

    void OnAccept() override;
    void OnFormula() override;

    // The object the picture shows now: VIEWER_ID_PARTIAL (also when none is
    // checked), VIEWER_ID_ACCUMULATED or VIEWER_ID_TOTAL; 0 while the formula
    // is shown.
    int ShownObject() const;
    int GridRows() const;
    int GridCols() const;
    std::string CellText(int i, int j) const;
    wxRect CellRect(int i, int j) const;
    void DrawPicture(wxDC& dc);

    int nFormulaBitmap;
    const void* pAccumulated;
    const void* pTotal;
    const void* pPartial;
    int bMatrixMode;
    int bFormulaDismissed = 0;
    CNumString strTitle;
    wxRadioButton* radios[3];

private:
    void Build();
    void EnableRadios();
    const void* Chosen() const;
};
