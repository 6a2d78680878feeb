// The band-profile pane: the upper right pane of the main window. It draws
// the structure of the global system: the n x n grid of the global stiffness
// matrix with a grey cell for every entry assembled so far (or, once the
// student let the program solve, every non-zero entry of K), the diagonal as
// a black staircase and the envelope of the stored band in red; while the
// load step is in force, the one-column grid of the global force vector.
#pragma once

#include "BandIntMatrix.h"
#include "Matrix.h"

#include <wx/brush.h>
#include <wx/docview.h>
#include <wx/panel.h>
#include <wx/pen.h>

#include <functional>

class CFemProblem;
class CPerfilView;
class wxStaticText;

// The window of the pane: a centred caption above a square drawing area
// that fills what the pane leaves, 5 dialog units in from the sides and 11
// from the top.
class CPerfilPane : public wxPanel {
public:
    explicit CPerfilPane(wxWindow* parent);
    // The view that draws here forgets the pane, which may go first (the
    // toolkit destroys the frame before a failed start-up releases the
    // documents).
    ~CPerfilPane() override;
    void SetView(CPerfilView* view) { pView = view; }
    CPerfilView* GetView() const { return pView; }
    void SetCaption(const wxString& text);
    wxString GetCaption() const;
    // The drawing area in the pane's client pixels.
    wxRect GetDrawingRect() const;

private:
    void OnPaint(wxPaintEvent& event);
    void OnSize(wxSizeEvent& event);

    CPerfilView* pView = nullptr;
    wxStaticText* pCaption = nullptr;
};

// The cells of the pictures, 1-based: whether cell (i, j) of the stiffness
// grid, or entry i of the force column, is filled.
using CCellTest = std::function<bool(int i, int j)>;

// Grid line k (0..n) of r: x = L + (k W) / n, y = T + (k H) / n, integer
// arithmetic with the product first.
int ProfileColumnLine(const wxRect& r, int n, int k);
int ProfileRowLine(const wxRect& r, int n, int k);

// The stiffness grid of order n in r: filled cells, frame and grid in grey,
// the diagonal staircase in black, and, when the number of stored diagonals
// (main diagonal included) is less than n, the band envelope in red around
// the cells with |i - j| < diagonals.
void DrawStiffnessGrid(wxDC& dc, const wxRect& r, int n, int diagonals, const CCellTest& filled);
// The force column of n entries, one cell wide and centred in r.
void DrawForceGrid(wxDC& dc, const wxRect& r, int n, const std::function<bool(int i)>& filled);

class CPerfilView : public wxView {
public:
    CPerfilView();
    ~CPerfilView() override;

    bool OnCreate(wxDocument* doc, long flags) override;
    bool OnClose(bool deleteWindow) override;
    void OnDraw(wxDC* dc) override;
    // The caption and the map copies of the mode in force, then a repaint.
    void OnUpdate(wxView* sender, wxObject* hint = nullptr) override;
    // After a problem is opened or closed: problem, copies, order and band.
    virtual void OnInitialUpdate();
    // The document gives its problem after reading.
    void SetProblem(CFemProblem* problem) { pProblem = problem; }

    void DrawStiffnessProfile(wxDC& dc, const wxRect& r);
    void DrawForceColumn(wxDC& dc, const wxRect& r);

    CPerfilPane* GetPane() const { return pPane; }
    void ForgetPane() { pPane = nullptr; }

    wxPen gridPen;      // grey (127, 127, 127): grid, frame and cell outlines
    wxPen diagonalPen;  // black: the diagonal staircase
    wxPen bandPen;      // red: the band envelope
    wxBrush cellBrush;  // grey: filled cells
    CFemProblem* pProblem = nullptr;  // the document's, borrowed
    CBandIntMatrix matrixState;       // copy of the document's n x n map of the mode
    CIntVector vectorState;           // copy of its n-entry map
    int nOrder = 0;                   // n, 0 without a problem
    // Stored diagonals of K, main diagonal included (the problem's band
    // width less one, at most n); 0 without a problem.
    int nBand = 0;

private:
    CPerfilPane* pPane = nullptr;

    wxDECLARE_DYNAMIC_CLASS(CPerfilView);
};
