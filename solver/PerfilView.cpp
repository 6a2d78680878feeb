#include "PerfilView.h"

#include "CalcFlow.h"
#include "FemProblem.h"
#include "MainFrm.h"
#include "QuarnoApp.h"
#include "QuarnoDoc.h"
#include "ShellStrings.h"

#include <wx/dcbuffer.h>
#include <wx/settings.h>
#include <wx/stattext.h>

#include <algorithm>
#include <cmath>
#include <vector>

wxIMPLEMENT_DYNAMIC_CLASS(CPerfilView, wxView);

int ProfileColumnLine(const wxRect& r, int n, int k)
{
    return r.x + static_cast<int>((static_cast<long long>(k) * r.width) / n);
}

int ProfileRowLine(const wxRect& r, int n, int k)
{
    return r.y + static_cast<int>((static_cast<long long>(k) * r.height) / n);
}

namespace {

void Polyline(wxDC& dc, const std::vector<wxPoint>& points)
{
    if (points.size() >= 2)
        dc.DrawLines(static_cast<int>(points.size()), points.data());
}

// The cells of a large grid are less than a pixel: only the rows and columns
// of each pixel are visited, so a 50 000-equation system paints as fast as
// a small one.
template <typename F>
void ForVisibleCells(int n, int pixels, F&& visit)
{
    if (n <= pixels) {
        for (int i = 1; i <= n; ++i)
            visit(i);
        return;
    }
    int last = 0;
    for (int p = 0; p < pixels; ++p) {
        const int i = static_cast<int>((static_cast<long long>(p) * n) / pixels) + 1;
        if (i != last)
            visit(i);
        last = i;
    }
}

}  // namespace

void DrawStiffnessGrid(wxDC& dc, const wxRect& r, int n, int diagonals, const CCellTest& filled)
{
    if (n < 1)
        return;
    const wxPen grey(wxColour(127, 127, 127), 1);
    const wxBrush cell(wxColour(127, 127, 127));
    const int L = r.x, T = r.y, R = r.x + r.width, B = r.y + r.height;
    auto col = [&](int k) { return ProfileColumnLine(r, n, k); };
    auto row = [&](int k) { return ProfileRowLine(r, n, k); };

    dc.SetPen(grey);
    dc.SetBrush(cell);
    ForVisibleCells(n, std::max(1, r.height), [&](int i) {
        // Only the band can hold a non-zero cell.
        const int first = std::max(1, i - std::max(diagonals, 1) + 1);
        const int last = std::min(n, i + std::max(diagonals, 1) - 1);
        for (int j = diagonals > 0 ? first : 1; j <= (diagonals > 0 ? last : n); ++j)
            if (filled(i, j))
                dc.DrawRectangle(col(j - 1), row(i - 1), std::max(1, col(j) - col(j - 1) + 1),
                                 std::max(1, row(i) - row(i - 1) + 1));
    });

    Polyline(dc, {{L, T}, {R, T}, {R, B}, {L, B}, {L, T}});
    if (n <= std::max(r.width, r.height)) {
        for (int k = 1; k <= n - 1; ++k)
            dc.DrawLine(L, row(k), R, row(k));
        for (int k = 1; k <= n - 1; ++k)
            dc.DrawLine(col(k), T, col(k), B);
    }

    dc.SetPen(wxPen(*wxBLACK, 1));
    std::vector<wxPoint> stair{{L, row(1)}};
    for (int k = 1; k <= n - 1; ++k) {
        stair.emplace_back(col(k), row(k));
        stair.emplace_back(col(k), row(k + 1));
    }
    Polyline(dc, stair);

    const int bw = diagonals;
    if (bw >= 1 && bw < n) {
        dc.SetPen(wxPen(*wxRED, 1));
        std::vector<wxPoint> upper{{col(bw), T}, {col(bw), row(1)}};
        for (int k = 1; k <= n - bw - 1; ++k) {
            upper.emplace_back(col(bw + k), row(k));
            upper.emplace_back(col(bw + k), row(k + 1));
        }
        upper.emplace_back(R, row(n - bw));
        Polyline(dc, upper);
        std::vector<wxPoint> lower{{L, row(bw)}, {col(1), row(bw)}};
        for (int k = 1; k <= n - bw - 1; ++k) {
            lower.emplace_back(col(k), row(bw + k - 1));
            lower.emplace_back(col(k), row(bw + k));
        }
        lower.emplace_back(col(n - bw), row(n - 1));
        lower.emplace_back(col(n - bw), B);
        Polyline(dc, lower);
    }
}

void DrawForceGrid(wxDC& dc, const wxRect& r, int n, const std::function<bool(int i)>& filled)
{
    if (n < 1)
        return;
    const int L = r.x, T = r.y, R = r.x + r.width, B = r.y + r.height;
    const int c = r.width / n;
    const int x0 = (R + L) / 2 - c / 2;
    const int x1 = x0 + c;
    auto row = [&](int k) { return ProfileRowLine(r, n, k); };
    dc.SetPen(wxPen(wxColour(127, 127, 127), 1));
    dc.SetBrush(wxBrush(wxColour(127, 127, 127)));
    ForVisibleCells(n, std::max(1, r.height), [&](int i) {
        if (filled(i))
            dc.DrawRectangle(x0, row(i - 1), x1 - x0 + 1, std::max(1, row(i) - row(i - 1) + 1));
    });
    Polyline(dc, {{x0, T}, {x1, T}, {x1, B}, {x0, B}, {x0, T}});
    if (n <= r.height)
        for (int k = 1; k <= n - 1; ++k)
            dc.DrawLine(x0, row(k), x1, row(k));
}

// ---- CPerfilPane ----------------------------------------------------------------

CPerfilPane::CPerfilPane(wxWindow* parent) : wxPanel(parent, wxID_ANY)
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    pCaption = new wxStaticText(this, 296, wxString(), wxDLG_UNIT(this, wxPoint(5, 2)),
                                wxDLG_UNIT(this, wxSize(175, 9)),
                                wxALIGN_CENTRE_HORIZONTAL | wxST_NO_AUTORESIZE);
    Bind(wxEVT_PAINT, &CPerfilPane::OnPaint, this);
    Bind(wxEVT_SIZE, &CPerfilPane::OnSize, this);
}

CPerfilPane::~CPerfilPane()
{
    if (pView && pView->GetPane() == this)
        pView->ForgetPane();
}

void CPerfilPane::SetCaption(const wxString& text)
{
    if (pCaption->GetLabel() != text)
        pCaption->SetLabel(text);
}

wxString CPerfilPane::GetCaption() const
{
    return pCaption->GetLabel();
}

wxRect CPerfilPane::GetDrawingRect() const
{
    const wxPoint at = wxDLG_UNIT(const_cast<CPerfilPane*>(this), wxPoint(5, 11));
    const wxSize client = GetClientSize();
    const int side = std::max(0, std::min(client.x - 2 * at.x, client.y - at.y - at.x));
    return wxRect((client.x - side) / 2, at.y, side, side);
}

void CPerfilPane::OnSize(wxSizeEvent& event)
{
    event.Skip();
    const wxPoint at = wxDLG_UNIT(this, wxPoint(5, 2));
    pCaption->SetSize(at.x, at.y, std::max(10, GetClientSize().x - 2 * at.x), -1);
    Refresh();
}

void CPerfilPane::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    dc.SetBackground(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE)));
    dc.Clear();
    const wxRect r = GetDrawingRect();
    if (pView && r.width > 0 && r.height > 0)
        pView->OnDraw(&dc);
}

// ---- CPerfilView ----------------------------------------------------------------

CPerfilView::CPerfilView()
    : gridPen(wxColour(127, 127, 127), 1), diagonalPen(*wxBLACK, 1), bandPen(*wxRED, 1),
      cellBrush(wxColour(127, 127, 127))
{
}

CPerfilView::~CPerfilView()
{
    if (pPane && pPane->GetView() == this)
        pPane->SetView(nullptr);
}

bool CPerfilView::OnCreate(wxDocument* doc, long flags)
{
    if (!wxView::OnCreate(doc, flags))
        return false;
    if (CQuarnoApp* app = GetQuarnoApp())
        if (CMainFrame* frame = app->GetMainFrame()) {
            pPane = frame->GetProfilePane();
            if (pPane)
                pPane->SetView(this);
            SetFrame(frame);
        }
    return true;
}

bool CPerfilView::OnClose(bool)
{
    if (pPane && pPane->GetView() == this) {
        pPane->SetView(nullptr);
        pPane->SetCaption(wxString());
        pPane->Refresh();
    }
    pPane = nullptr;
    return true;
}

void CPerfilView::OnInitialUpdate()
{
    CQuarnoDoc* doc = dynamic_cast<CQuarnoDoc*>(GetDocument());
    pProblem = doc ? doc->pProblem : nullptr;
    if (doc) {
        matrixState = doc->assemblyMap;
        vectorState = doc->loadMap;
    }
    if (!pProblem || pProblem->bError) {
        nOrder = nBand = 0;
    } else {
        nOrder = pProblem->nTotalDofs;
        nBand = std::min(std::max(1, pProblem->GetBandWidth() - 1), std::max(1, nOrder));
    }
    if (pPane)
        pPane->Refresh();
}

void CPerfilView::OnUpdate(wxView*, wxObject*)
{
    CQuarnoDoc* doc = dynamic_cast<CQuarnoDoc*>(GetDocument());
    if (!doc)
        return;
    if (pPane) {
        wxString caption;
        if (doc->pProblem)
            caption = wxString::FromUTF8(
                ShellText(doc->bPickLoads ? STR_FORCE_CAPTION : STR_PROFILE_CAPTION));
        pPane->SetCaption(caption);
    }
    if (doc->bPickStiffness || doc->bPickLoads) {
        matrixState = doc->assemblyMap;
        vectorState = doc->loadMap;
    } else if (doc->bPickBoundary || doc->bPickSolve || doc->bPickStresses || doc->bPickStrains ||
               doc->bPickReactions) {
        matrixState = doc->nonZeroK;
        vectorState = doc->nonZeroF;
    }
    if (pPane)
        pPane->Refresh();
}

void CPerfilView::OnDraw(wxDC* dc)
{
    CQuarnoDoc* doc = dynamic_cast<CQuarnoDoc*>(GetDocument());
    if (!dc || !pProblem || !pPane || !doc)
        return;
    const wxRect r = pPane->GetDrawingRect();
    if (doc->bPickLoads)
        DrawForceColumn(*dc, r);
    else
        DrawStiffnessProfile(*dc, r);
}

void CPerfilView::DrawStiffnessProfile(wxDC& dc, const wxRect& r)
{
    CQuarnoDoc* doc = dynamic_cast<CQuarnoDoc*>(GetDocument());
    const bool solved = doc && doc->pFlow && doc->pFlow->bSolved;
    const CBandMatrix* K = solved && pProblem ? &pProblem->K : nullptr;
    const int n = nOrder;
    DrawStiffnessGrid(dc, r, n, nBand, [&](int i, int j) {
        if (K) {
            const int d = std::abs(i - j);
            return d < K->GetDiagonals() && (*K)(std::max(i, j), std::min(i, j)) != 0.0;
        }
        const int state = matrixState.GetRows() == n ? matrixState(i, j) : -1;
        return state == 2 || state == 3;
    });
}

void CPerfilView::DrawForceColumn(wxDC& dc, const wxRect& r)
{
    const int n = nOrder;
    DrawForceGrid(dc, r, n, [&](int i) {
        return vectorState.GetCount() == n && vectorState(i) == 2;
    });
}
