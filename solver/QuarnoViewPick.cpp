// What the mesh view does with the mouse and its commands: coordinates in the
// status bar, the zoom band, picking elements and nodes for the steps of the
// flow, the coordinate pop-up and the cursors of the picking modes.
#include "QuarnoView.h"

#include "CalcFlow.h"
#include "FemProblem.h"
#include "MainFrm.h"
#include "Pictures.h"
#include "QuarnoApp.h"
#include "QuarnoDoc.h"
#include "ShellStrings.h"
#include "SolverPictureIds.h"
#include "SolverPictures.h"
#include "UserPrompt.h"
#include "WorkArea.h"

#include <wx/dcclient.h>
#include <wx/popupwin.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/time.h>

#include <cstdio>

namespace {

std::string Fixed(const char* format, double v)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, v);
    return buffer;
}

std::string WithNumber(unsigned id, int n)
{
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, ShellText(id).c_str(), n);
    return buffer;
}

CMainFrame* FrameOf(const CQuarnoView& view)
{
    return dynamic_cast<CMainFrame*>(view.GetFrame());
}

}  // namespace

void RegisterViewCursors()
{
    // Drawn as pictures (files NNN-cursor-...), hot spot in the centre.
    RegisterSolverPictures();
}

// ---- CCoordPopup ----------------------------------------------------------------

void CCoordPopup::Create(wxWindow* parent)
{
    // The toolkit draws no border round a pop-up or a label here: the
    // frames are painted (DrawFrames), the texts keep 3 pixels clear round
    // them for it.
    pWnd = new wxPopupWindow(parent, wxBORDER_NONE);
    pWnd->SetBackgroundColour(*wxWHITE);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    const int ids[3] = {275, 276, 277};
    for (int i = 0; i < 3; ++i) {
        pTexts[i] = new wxStaticText(pWnd, ids[i], wxString(), wxDefaultPosition,
                                     wxDLG_UNIT(pWnd, wxSize(91, 9)), wxST_NO_AUTORESIZE);
        pTexts[i]->SetForegroundColour(*wxBLACK);
        sizer->Add(pTexts[i], 0, wxLEFT | wxRIGHT | wxTOP | wxEXPAND, 5);
    }
    sizer->AddSpacer(5);
    pWnd->SetSizerAndFit(sizer);
    pWnd->Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
        wxPaintDC dc(pWnd);
        DrawFrames(dc);
    });
    pWnd->Hide();
}

void CCoordPopup::DrawFrames(wxDC& dc) const
{
    if (!pWnd)
        return;
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.SetPen(*wxBLACK_PEN);
    // The window's thin border, then one frame round each text.
    dc.DrawRectangle(wxPoint(0, 0), pWnd->GetClientSize());
    for (const wxStaticText* text : pTexts)
        if (text)
            dc.DrawRectangle(text->GetRect().Inflate(2));
}

void CCoordPopup::Update(const wxPoint& screen, const CPoint3D& world, int node, int element)
{
    screenX = screen.x;
    screenY = screen.y;
    worldPoint = world;
    nNode = node;
    nElement = element;
    if (!pWnd)
        return;
    pTexts[0]->SetLabel(Fixed("x: %7.2f", world.x));
    pTexts[1]->SetLabel(Fixed("y: %7.2f", world.y));
    std::string what;
    if (node > 0)
        what = WithNumber(STR_POPUP_NODE, node);
    else if (element > 0)
        what = WithNumber(STR_POPUP_ELEMENT, element);
    pTexts[2]->SetLabel(wxString::FromUTF8(what));
}

void CCoordPopup::Show(bool show)
{
    if (!pWnd)
        return;
    if (show) {
        // Its top-left corner at the cursor, moved up and left as far as it
        // takes to stand whole on the work area there.
        const wxPoint cursor(screenX, screenY);
        pWnd->Move(KeptInside(WorkAreaAt(cursor), cursor, pWnd->GetSize()));
    }
    pWnd->Show(show);
}

std::string CCoordPopup::GetText(int index) const
{
    if (index < 0 || index > 2 || !pTexts[index])
        return std::string();
    return std::string(pTexts[index]->GetLabel().utf8_str());
}

// ---- Picking ---------------------------------------------------------------------

wxPoint CQuarnoView::ToLogical(const wxPoint& client) const
{
    return pCanvas ? pCanvas->CalcUnscrolledPosition(client) : client;
}

int CQuarnoView::NodeAtPoint(const wxPoint& q) const
{
    for (int i = 1; i <= nodeCoords.GetRows() && nodeCoords.GetCols() >= 2; ++i) {
        const wxPoint p = NodePoint(i);
        if (p.x - 10 <= q.x && q.x < p.x + 10 && p.y - 10 <= q.y && q.y < p.y + 10)
            return i;
    }
    return -1;
}

int CQuarnoView::ElementAtPoint(const wxPoint& q) const
{
    const CQuarnoDoc* doc = GetQuarnoDoc();
    if (!doc || !doc->pProblem || nodeCoords.GetCols() < 2)
        return -1;
    for (int e = 1; e <= connectivity.GetRows(); ++e) {
        std::vector<wxPoint> polygon;
        for (int k = 1; k <= connectivity.GetCols(); ++k) {
            const int node = connectivity(e, k);
            if (node > 0 && node <= nodeCoords.GetRows())
                polygon.push_back(NodePoint(node));
        }
        // Alternate (even-odd) fill, as the polygon region of the device.
        bool inside = false;
        const size_t n = polygon.size();
        for (size_t a = 0, b = n - 1; n >= 3 && a < n; b = a++) {
            const wxPoint& pa = polygon[a];
            const wxPoint& pb = polygon[b];
            if ((pa.y > q.y) != (pb.y > q.y) &&
                q.x < double(pb.x - pa.x) * (q.y - pa.y) / double(pb.y - pa.y) + pa.x)
                inside = !inside;
        }
        if (inside)
            return e;
    }
    return -1;
}

int CQuarnoView::CursorForMode() const
{
    const CQuarnoDoc* doc = GetQuarnoDoc();
    if (bZoomMode)
        return PIC_CURSOR_ZOOM;
    if (!doc)
        return 0;
    if (doc->bPickStiffness) return PIC_CURSOR_STIFFNESS;
    if (doc->bPickLoads) return PIC_CURSOR_LOADS;
    if (doc->bPickBoundary) return PIC_CURSOR_BOUNDARY;
    if (doc->bPickStresses) return PIC_CURSOR_STRESSES;
    if (doc->bPickStrains) return PIC_CURSOR_STRAINS;
    if (doc->bPickReactions) return PIC_CURSOR_REACTIONS;
    return 0;
}

// ---- Mouse -----------------------------------------------------------------------

void CQuarnoView::OnMouseMove(const wxPoint& p, bool onlyLeftButton)
{
    const wxPoint q = ToLogical(p);
    if (CMainFrame* frame = FrameOf(*this)) {
        if (frame->GetStatusBar()) {
            const CPoint3D w = drawContext.DeviceToWorld(q);
            frame->SetStatusText(Fixed("x: %.2f", w.x), CMainFrame::PANE_X);
            frame->SetStatusText(Fixed("y: %.2f", w.y), CMainFrame::PANE_Y);
        }
    }
    if (bZoomMode && (zoomRect[0] || zoomRect[1] || zoomRect[2] || zoomRect[3])) {
        if (onlyLeftButton) {
            zoomRect[2] = p.x;
            zoomRect[3] = p.y;
        } else {
            zoomRect[0] = zoomRect[1] = zoomRect[2] = zoomRect[3] = 0;
        }
        if (pCanvas)
            pCanvas->Refresh(false);
    }
    if (pCanvas) {
        const int cursor = CursorForMode();
        pCanvas->SetCursor(cursor ? LoadAppCursor(cursor) : wxNullCursor);
    }
}

void CQuarnoView::OnLButtonDown(const wxPoint& p)
{
    if (bZoomMode) {
        zoomRect[0] = zoomRect[2] = p.x;
        zoomRect[1] = zoomRect[3] = p.y;
        return;
    }
    CQuarnoDoc* doc = GetQuarnoDoc();
    if (!doc)
        return;
    const wxPoint q = ToLogical(p);
    // One click is one action: the mode is read once, as the click comes. The
    // action that ends a phase sets the next phase's mode, which must wait
    // for the next click.
    if (doc->bPickStiffness)
        doc->DoStiffnessStep(ElementAtPoint(q));
    else if (doc->bPickLoads)
        doc->DoLoadStep(ElementAtPoint(q));
    else if (doc->bPickBoundary)
        doc->DoBoundaryStep(NodeAtPoint(q));
    else if (doc->bPickDisplacement)
        doc->ShowNodeDisplacements(NodeAtPoint(q));
    else if (doc->bPickStresses)
        doc->DoStressStep(ElementAtPoint(q));
    else if (doc->bPickStrains)
        doc->DoStrainStep(ElementAtPoint(q));
    else if (doc->bPickReactions)
        doc->DoReactionStep(NodeAtPoint(q));
}

void CQuarnoView::OnLButtonUp(const wxPoint& p)
{
    CQuarnoDoc* doc = GetQuarnoDoc();
    if (doc && (doc->bPickStiffness || doc->bPickLoads))
        SetPrompt(STR_PICK_ELEMENT);
    if (bZoomMode && (zoomRect[0] || zoomRect[1] || zoomRect[2] || zoomRect[3])) {
        const wxPoint a = ToLogical(wxPoint(zoomRect[0], zoomRect[1]));
        const wxPoint b = ToLogical(p);
        const int margin = drawContext.nMargin;
        drawContext.nMargin = 0;
        if (drawContext.ZoomToRect(a.x, a.y, b.x, b.y)) {
            if (pCanvas) {
                pCanvas->Scroll(0, 0);
                pCanvas->Refresh(true);
            }
            bZoomMode = 0;
        } else {
            drawContext.nMargin = margin;
        }
    }
    zoomRect[0] = zoomRect[1] = zoomRect[2] = zoomRect[3] = 0;
    if (pCanvas)
        pCanvas->Refresh(false);
}

void CQuarnoView::OnRButtonDown(const wxPoint& p)
{
    const wxPoint q = ToLogical(p);
    if (pCanvas) {
        if (!pCanvas->HasCapture())
            pCanvas->CaptureMouse();
        pCanvas->SetCursor(wxCursor(wxCURSOR_BLANK));
    }
    const CPoint3D w = drawContext.DeviceToWorld(q);
    const int node = NodeAtPoint(q);
    const int element = ElementAtPoint(q);
    const wxPoint screen = pCanvas ? pCanvas->ClientToScreen(p) : p;
    if (!pCoordPopup) {
        pCoordPopup = new CCoordPopup;
        if (pCanvas)
            pCoordPopup->Create(pCanvas);
    }
    pCoordPopup->Update(screen, w, node, element);
    pCoordPopup->Show(true);
}

void CQuarnoView::OnRButtonUp()
{
    if (pCoordPopup)
        pCoordPopup->Show(false);
    if (pCanvas) {
        if (pCanvas->HasCapture())
            pCanvas->ReleaseMouse();
        const int cursor = CursorForMode();
        pCanvas->SetCursor(cursor ? LoadAppCursor(cursor) : wxNullCursor);
    }
}

void CQuarnoView::OnZoom(wxCommandEvent&)
{
    bZoomMode = 1;
    SetPrompt(STR_PICK_ZOOM);
}

void CQuarnoView::OnUpdateZoom(wxUpdateUIEvent& event)
{
    event.Check(bZoomMode != 0);
}

void CQuarnoView::OnRestoreZoom(wxCommandEvent&)
{
    wxSize r = GetClientSize();
    drawContext.nMargin = 60;
    if (r.y < 150)
        r.y = 150;
    if (r.x < 150)
        r.x = 150;
    if (pCanvas)
        pCanvas->SetVirtualSize(r);
    drawContext.ResetZoom(0, 0, r.x, r.y);
    if (pCanvas)
        pCanvas->Refresh(true);
}

// ---- Starting the steps ------------------------------------------------------------

void CQuarnoView::SetPrompt(unsigned id)
{
    if (CMainFrame* frame = FrameOf(*this))
        frame->SetPromptText(CNumString(ShellText(id)));
}

CQuarnoDoc* CQuarnoView::OpenStep()
{
    ShowPrompt(STR_HELP_PROMPT);
    return GetQuarnoDoc();
}

void CQuarnoView::BeginStiffnessStep()
{
    CQuarnoDoc* doc = OpenStep();
    if (!doc)
        return;
    doc->bPickStiffness = 1;
    SetPrompt(STR_PICK_ELEMENT);
    doc->UpdateOtherViews();
}

void CQuarnoView::BeginLoadStep()
{
    CQuarnoDoc* doc = OpenStep();
    if (!doc)
        return;
    doc->bPickLoads = 1;
    SetPrompt(STR_PICK_ELEMENT);
    doc->UpdateOtherViews();
}

void CQuarnoView::BeginBoundaryStep()
{
    CQuarnoDoc* doc = GetQuarnoDoc();
    if (!doc || !doc->pFlow)
        return;
    if (!(doc->pFlow->AllStiffnessDone() && doc->pFlow->AllLoadsDone())) {
        if (AppMessageBox(ShellText(STR_ASK_ELEMENT_STEPS), MB_YESNO | MB_ICONQUESTION) != IDYES)
            return;
        const long long start = wxGetLocalTimeMillis().GetValue();
        doc->pFlow->CompleteElementSteps();
        doc->HoldWaitCursor(start);
    }
    OpenStep();
    doc->bPickBoundary = 1;
    SetPrompt(STR_PICK_NODE);
    doc->UpdateOtherViews();
}

void CQuarnoView::BeginSolveStep()
{
    CQuarnoDoc* doc = GetQuarnoDoc();
    if (!doc || !doc->pFlow)
        return;
    if (!doc->pFlow->AllBoundaryDone()) {
        if (AppMessageBox(ShellText(STR_ASK_BOUNDARY), MB_YESNO | MB_ICONQUESTION) != IDYES)
            return;
        const long long start = wxGetLocalTimeMillis().GetValue();
        doc->pFlow->CompleteUpToSolve();
        doc->HoldWaitCursor(start);
    }
    OpenStep();
    doc->bPickSolve = 1;
    SetPrompt(STR_HELP_PROMPT);
    doc->UpdateOtherViews();
    doc->DoSolveStep();
}

bool CQuarnoView::EnsureSolved()
{
    CQuarnoDoc* doc = GetQuarnoDoc();
    return doc && doc->ConfirmSolved();
}

void CQuarnoView::BeginDisplacements()
{
    if (!EnsureSolved())
        return;
    CQuarnoDoc* doc = OpenStep();
    doc->bPickDisplacement = 1;
    SetPrompt(STR_PICK_NODE);
}

void CQuarnoView::BeginStressStep()
{
    if (!EnsureSolved())
        return;
    CQuarnoDoc* doc = OpenStep();
    doc->bPickStresses = 1;
    SetPrompt(STR_PICK_ELEMENT);
    doc->UpdateOtherViews();
}

void CQuarnoView::BeginStrainStep()
{
    if (!EnsureSolved())
        return;
    CQuarnoDoc* doc = OpenStep();
    doc->bPickStrains = 1;
    SetPrompt(STR_PICK_ELEMENT);
    doc->UpdateOtherViews();
}

void CQuarnoView::BeginReactionStep()
{
    if (!EnsureSolved())
        return;
    CQuarnoDoc* doc = OpenStep();
    doc->bPickReactions = 1;
    SetPrompt(STR_PICK_NODE);
    doc->UpdateOtherViews();
}
