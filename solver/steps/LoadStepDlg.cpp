/*
 * Runs a load exercise press by press: the walk answers each press with an outcome, and Apply
 * turns it into a score, a repaint, a detail window, a new button picture or the end of the
 * dialog. The constructor reads the element's geometry; a subclass then creates its controls,
 * calls AttachPictures once the picture areas exist and StartWalk once it knows its items. Until
 * there is a walk, "Aceptar" and "Auto" do nothing. Painting, hit tests and mouse read-outs share
 * the two drawing contexts, so they agree on where a node lies.
 */
#include "LoadStepDlg.h"

#include "AppSettings.h"
#include "CenterDialog.h"
#include "DetailDlg.h"
#include "DetailRules.h"
#include "DrawContext.h"
#include "FemElement.h"
#include "FemProblem.h"
#include "HelpViewer.h"
#include "ImageButton.h"
#include "ModalRun.h"
#include "Pictures.h"
#include "QuarnoDoc.h"
#include "ReferencePicture.h"
#include "SolverPictureIds.h"
#include "UserPrompt.h"

#include <wx/button.h>
#include <wx/stattext.h>

#include <algorithm>
#include <cstdio>

namespace {

enum : int {
    ID_ACCEPT = STEP_ID_ACCEPT_OK,
    ID_CANCEL = STEP_ID_CANCEL,
    ID_AUTO = STEP_ID_AUTO,
    ID_HELP = wxID_HELP,  // "Ayuda"
};

const wxColour kCyan(0, 255, 255);
const wxColour kGreen(0, 255, 0);
const wxColour kYellow(255, 255, 0);

void AddScore(int points)
{
    // Zero and negative points are dropped here, so a score is never lowered by this path.
    if (points <= 0)
        return;
    if (CAppSettings* settings = GetAppSettings())
        settings->AddScore(points);
}

} // namespace

std::vector<CPoint3D> ReferenceNodePoints(int n)
{
    switch (n) {
    case 3: return {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    // The corners are nodes 1, 3 and 5 and the mid-side nodes 2, 4 and 6; the constructor picks
    // the map's corners by this order.
    case 6: return {{0, 0, 0}, {0.5, 0, 0}, {1, 0, 0}, {0.5, 0.5, 0}, {0, 1, 0}, {0, 0.5, 0}};
    case 4: return {{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}};
    case 8:
    case 9: {
        std::vector<CPoint3D> p = {{-1, -1, 0}, {0, -1, 0}, {1, -1, 0}, {1, 0, 0},
                                   {1, 1, 0},   {0, 1, 0},  {-1, 1, 0}, {-1, 0, 0}};
        if (n == 9)
            p.push_back({0, 0, 0});
        return p;
    }
    // An unknown count still gives one point per node, so callers can index by node; zero or less
    // gives an empty list.
    default: return std::vector<CPoint3D>(n > 0 ? n : 0);
    }
}

bool IsQuadrilateralCount(int n)
{
    return n == 4 || n == 8 || n == 9;
}

void BoundingWindow(const std::vector<CPoint3D>& points, CPoint3D& low, CPoint3D& high)
{
    // Without points the unit square stands in, so the window keeps a width and a height.
    if (points.empty()) {
        low = CPoint3D(0, 0, 0);
        high = CPoint3D(1, 1, 0);
        return;
    }
    // Starting from a point and not from zero keeps the origin out of the box: x values 5 and 7
    // give 5 to 7.
    low = high = points[0];
    for (const CPoint3D& p : points) {
        low.x = std::min(low.x, p.x);
        low.y = std::min(low.y, p.y);
        high.x = std::max(high.x, p.x);
        high.y = std::max(high.y, p.y);
    }
    low.z = high.z = 0;
    // A degenerate box would map everything onto one line.
    if (high.x - low.x <= 0) {
        // If every x is 2, the box runs from 1.5 to 2.5.
        low.x -= 0.5;
        high.x += 0.5;
    }
    if (high.y - low.y <= 0) {
        low.y -= 0.5;
        high.y += 0.5;
    }
}

CLoadStepDlg::CLoadStepDlg(CQuarnoDoc* doc, CFemProblem* problem, int element, int templateId,
                           const wxString& caption, const wxSize& dlu)
    : wxDialog(nullptr, wxID_ANY, caption), pDoc(doc), pProblem(problem), nElement(element),
      pElement(ProblemElement(problem, element)), nTemplate(templateId), bGuided(CQuarnoDoc::IsGuided()),
      ctxGlobal(std::make_unique<CDrawContext>()), ctxLocal(std::make_unique<CDrawContext>()),
      fontSymbol(wxFontInfo(12).Family(wxFONTFAMILY_SWISS))
{
    // Dialog units are worked out from the font, so it is set before the size and before a
    // subclass places its controls.
    SetFont(wxFont(wxFontInfo(8).Family(wxFONTFAMILY_SWISS)));
    SetClientSize(wxDLG_UNIT(this, dlu));
    // A missing element leaves n at 0: the geometry lists stay empty and the map keeps its
    // default.
    n = pElement ? pElement->nNodes : 0;
    if (pProblem && pProblem->nDofPerNode > 0)
        ndofn = pProblem->nDofPerNode;
    LoadElementGeometry();
    localPoints = ReferenceNodePoints(n);
    if (n >= 3) {
        // Node numbers of the second and third corner, counted from 1: nodes 3 and 5 with six
        // nodes, nodes 2 and 3 otherwise. MoveAt uses the map only where TriangleReadouts() holds.
        const int c2 = n == 6 ? 3 : 2, c3 = n == 6 ? 5 : 3;
        map = CTriangleMap(globalPoints[0], globalPoints[c2 - 1], globalPoints[c3 - 1]);
    }
    SetEscapeId(ID_CANCEL);
    Bind(wxEVT_ACTIVATE, &CLoadStepDlg::OnActivate, this);
    Bind(wxEVT_CHAR_HOOK, &CLoadStepDlg::OnCharHook, this);
    // Closing the window takes the same way as "Cancelar", so the walk can keep the dialog open.
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { PressCancel(); });
    Bind(wxEVT_SHOW, [this](wxShowEvent& e) {
        e.Skip();
        if (e.IsShown())
            CenterDialog(this);
    });
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { PressAccept(); }, ID_ACCEPT);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { PressCancel(); }, ID_CANCEL);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { PressAuto(); }, ID_AUTO);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { PressHelp(); }, ID_HELP);
    // This button opens the total directly, without asking the walk and without a score.
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ShowTotal(); }, LOADDLG_ID_TOTAL);
    Bind(wxEVT_MOTION, [this](wxMouseEvent& e) {
        MoveAt(e.GetPosition());
        e.Skip();
    });
    // PIC_CURSOR_PICTURES over the two pictures.
    Bind(wxEVT_SET_CURSOR, [this](wxSetCursorEvent& e) {
        const wxPoint p(e.GetX(), e.GetY());
        if (InPicture(p, true) || InPicture(p, false))
            e.SetCursor(LoadAppCursor(PIC_CURSOR_PICTURES));
        else
            e.Skip();
    });
}

// Defined here because the header only forward-declares CDrawContext, and unique_ptr needs the
// complete type to delete it.
CLoadStepDlg::~CLoadStepDlg() = default;

void CLoadStepDlg::LoadElementGeometry()
{
    // Both lists get their full length before anything can fail, so the drawing code can index all
    // n nodes even after an early return.
    globalPoints.assign(n, CPoint3D(0, 0, 0));
    nodeNumbers.assign(n, 0);
    if (!pDoc || !pProblem)
        return;
    const bool threeD = pProblem->nDimensions == 3;
    for (int k = 1; k <= n; ++k) {
        const int g = pDoc->connectivityCopy(nElement, k);
        nodeNumbers[k - 1] = g;
        // A node number outside the coordinate table is still kept as the label, but its point
        // stays at the origin.
        if (g < 1 || g > pDoc->coordsCopy.GetRows())
            continue;
        globalPoints[k - 1] =
            CPoint3D(pDoc->coordsCopy(g, 1), pDoc->coordsCopy(g, 2), threeD ? pDoc->coordsCopy(g, 3) : 0.0);
    }
}

void CLoadStepDlg::StartWalk(const CStepWalkConfig& config, int items, int gaussPoints)
{
    // A second call replaces the walk and its progress. The mode passed on is the one read at
    // construction, even if the program's setting has changed since.
    walk = std::make_unique<CStepWalk>(config, bGuided, items, gaussPoints);
}

wxWindow* CLoadStepDlg::AddArea(int id, int x, int y, int w, int h)
{
    auto* area = new wxStaticText(this, id, wxString(), At(x, y), Units(w, h));
    // The control is never seen: it holds a rectangle that ControlRect and the drawing contexts
    // look up by id, while the dialog paints there itself.
    area->Hide();
    return area;
}

CImageButton* CLoadStepDlg::AddImageButton(int id, const char* caption, int x, int y, int w, int h, int bitmap,
                                           bool showCaption)
{
    auto* b = new CImageButton;
    b->Create(this, id, wxString::FromUTF8(caption), At(x, y), Units(w, h));
    b->nBitmapID = bitmap;
    b->nAlign = 0;
    b->bShowCaption = showCaption ? 1 : 0;
    b->Setup();
    return b;
}

void CLoadStepDlg::AddWalkButtons(int x, int y)
{
    btnAccept = AddImageButton(ID_ACCEPT, "Aceptar", x, y, 50, 18, bGuided ? PIC_NEXT : PIC_CHECK,
                               true);
    btnCancel = AddImageButton(ID_CANCEL, "Cancelar", x, y + 22, 50, 18, PIC_CANCEL, true);
    btnHelp = AddImageButton(ID_HELP, "Ayuda", x, y + 44, 50, 18, PIC_HELP, true);
    btnAuto = AddImageButton(ID_AUTO, "Auto", x, y + 66, 50, 18, PIC_AUTO_COMPUTER, true);
    // The walk may not exist yet at this point; the first UpdateButtons after StartWalk sets the
    // state it wants.
    if (!bGuided)
        btnAccept->Disable();
    WatchStepKeyboard(*this, btnAccept);
}

wxRect CLoadStepDlg::ControlRect(int id) const
{
    wxWindow* w = FindWindow(id);
    return w ? w->GetRect() : wxRect();
}

int CLoadStepDlg::AcceptPicture() const
{
    return btnAccept ? btnAccept->nBitmapID : 0;
}

void CLoadStepDlg::Apply(const CStepOutcome& o)
{
    // The walk has already taken the step when its outcome arrives here, so the score is added
    // first, whatever the effect does, and the buttons are brought up to date last.
    AddScore(o.nScore);
    switch (o.effect) {
    case STEP_SELECT:
        WalkChanged();
        break;
    case STEP_FORMULA:
        // The repaint is asked for before the formula opens, so the picture behind a modal window
        // can already show the new step.
        WalkChanged();
        ShowFormula(o.nFormula);
        break;
    case STEP_TOTAL:
        WalkChanged();
        ShowTotal();
        break;
    case STEP_FINISH:
        // Finishing changes the picture on "Aceptar" and leaves the dialog open; it is STEP_END
        // that closes it.
        if (btnAccept) {
            btnAccept->nBitmapID = walk->Config().nFinishPicture;
            btnAccept->Setup();
            btnAccept->Refresh();
        }
        break;
    case STEP_END:
        End(o.nCode);
        break;
    default:
        break;
    }
    UpdateButtons(true);
}

void CLoadStepDlg::End(int code)
{
    SetReturnCode(code);
    // EndModal is valid only during a modal run; otherwise the stored return code is the whole
    // result.
    if (IsModal())
        EndModal(code);
}

void CLoadStepDlg::PressAccept()
{
    if (walk)
        Apply(walk->Accept());
}

void CLoadStepDlg::PressCancel()
{
    // The walk may answer with a code other than IDCANCEL, and then the dialog stays open. Without
    // a walk the press always cancels.
    const int code = walk ? walk->Cancel() : IDCANCEL;
    if (code == IDCANCEL)
        End(IDCANCEL);
}

void CLoadStepDlg::PressAuto()
{
    if (walk)
        Apply(walk->Auto());
}

void CLoadStepDlg::PressHelp()
{
    ShowHelpTopic(HelpTopicForTemplate(nTemplate), GetTitle().utf8_string());
}

void CLoadStepDlg::PressEnter(int focusedId)
{
    // Enter acts on these four buttons; with another control focused, the total button included,
    // or with no focus (id 0), nothing happens.
    switch (focusedId) {
    case ID_ACCEPT: PressAccept(); break;
    case ID_CANCEL: PressCancel(); break;
    case ID_AUTO: PressAuto(); break;
    case ID_HELP: PressHelp(); break;
    default: break;
    }
}

void CLoadStepDlg::UpdateButtons(bool active)
{
    if (!walk)
        return;
    // The walk decides every state. Each button is tested for null because a subclass may leave
    // some out, and btnTotal is set by the subclass if at all.
    const CStepButtons b = walk->Buttons(active);
    if (btnAccept)
        btnAccept->Enable(b.bAccept);
    if (btnCancel)
        btnCancel->Enable(b.bCancel);
    if (btnHelp)
        btnHelp->Enable(b.bHelp);
    if (btnAuto)
        btnAuto->Enable(b.bAuto);
    if (btnTotal)
        btnTotal->Enable(b.bTotal);
}

void CLoadStepDlg::RunDetail(wxDialog& detail)
{
    UpdateButtons(false);
    RunModal(detail);
    // The buttons are enabled again before the keyboard is handed back, since a disabled control
    // cannot take the focus.
    UpdateButtons(true);
    KeyboardToDefaultButton(*this);
}

void CLoadStepDlg::OnActivate(wxActivateEvent& event)
{
    event.Skip();
    // Gaining activation always refreshes the buttons. Losing it greys them only if
    // OtherDialogShown reports another dialog, so a mere switch to another program leaves them as
    // they are.
    if (event.GetActive() || OtherDialogShown(*this))
        UpdateButtons(event.GetActive());
}

void CLoadStepDlg::OnCharHook(wxKeyEvent& event)
{
    // "Cancelar" is drawn by us, not a wxButton: the toolkit's own Escape
    // handling would find no button to press.
    if (event.GetKeyCode() == WXK_ESCAPE) {
        PressCancel();
        return;
    }
    if (event.GetKeyCode() == WXK_RETURN || event.GetKeyCode() == WXK_NUMPAD_ENTER) {
        // The hook sees the key before the focused control does. Returning without Skip uses the
        // key up, so one Enter cannot press a button twice.
        wxWindow* focus = FindFocus();
        PressEnter(focus ? focus->GetId() : 0);
        return;
    }
    event.Skip();
}

// ---- The two pictures ------------------------------------------------------------

void CLoadStepDlg::AttachPictures()
{
    CPoint3D low, high;
    BoundingWindow(globalPoints, low, high);
    ctxGlobal->SetWindow(low, high);
    ctxGlobal->AttachToControl(this, LOADDLG_ID_GLOBAL);
    ctxGlobal->UpdateDeviceExtent(20);
    // The window has to match the range of ReferenceNodePoints: -1 to 1 for quadrilaterals, 0 to 1
    // for triangles.
    if (IsQuadrilateralCount(n))
        ctxLocal->SetWindow(CPoint3D(-1, -1, 0), CPoint3D(1, 1, 0));
    else
        ctxLocal->SetWindow(CPoint3D(0, 0, 0), CPoint3D(1, 1, 0));
    ctxLocal->AttachToControl(this, LOADDLG_ID_LOCAL);
    ctxLocal->UpdateDeviceExtent(20);
}

wxPoint CLoadStepDlg::GlobalNodePoint(int k) const
{
    // An invalid node number gives (-1, -1), the same value that stands for "no cross-hair".
    return k >= 1 && k <= n ? ctxGlobal->WorldToDevice(globalPoints[k - 1]) : wxPoint(-1, -1);
}

wxPoint CLoadStepDlg::LocalNodePoint(int k) const
{
    return k >= 1 && k <= n ? ctxLocal->WorldToDevice(localPoints[k - 1]) : wxPoint(-1, -1);
}

bool CLoadStepDlg::InPicture(const wxPoint& p, bool global) const
{
    return (global ? ctxGlobal : ctxLocal)->rcDevice.Contains(p.x, p.y);
}

int CLoadStepDlg::HitPoint(const wxPoint& p, bool global, const std::vector<CPoint3D>& points) const
{
    const CDrawContext& c = global ? *ctxGlobal : *ctxLocal;
    for (int k = 1; k <= static_cast<int>(points.size()); ++k) {
        const wxPoint d = c.WorldToDevice(points[k - 1]);
        // The square reaches nNodeRadius pixels to each side, edges included: with 8, a point
        // drawn at (100, 100) is hit from 92 to 108 on both axes. Where squares overlap, the lower
        // number wins.
        if (std::abs(p.x - d.x) <= nNodeRadius && std::abs(p.y - d.y) <= nNodeRadius)
            return k;
    }
    return 0;
}

std::string CLoadStepDlg::ReadoutText(int id) const
{
    wxWindow* w = FindWindow(id);
    return w ? w->GetLabel().utf8_string() : std::string();
}

void CLoadStepDlg::MoveAt(const wxPoint& p)
{
    auto show = [this](int id, const char* format, double u, double v) {
        // A null format clears the read-out, so no old numbers stay under a picture the mouse has
        // left.
        const std::string text = format ? PrintNumbers(format, u, v) : std::string();
        if (wxWindow* w = FindWindow(id))
            w->SetLabel(wxString::FromUTF8(text));
    };
    const char* xy = "x: %.2f  y:%.2f";
    const char* ab = "a: %.2f  b:%.2f";
    const wxPoint oldGlobal = crossGlobal, oldLocal = crossLocal;
    // Both cross-hairs are dropped first and at most one is set again, in the picture the mouse is
    // not over. The old positions tell below whether a repaint is due.
    crossGlobal = crossLocal = wxPoint(-1, -1);
    bool onReference = false;
    CPoint3D reference;
    if (InPicture(p, true)) {
        const CPoint3D w = ctxGlobal->DeviceToWorld(p);
        show(LOADDLG_ID_READ_GLOBAL, xy, w.x, w.y);
        if (TriangleReadouts()) {
            // For a triangle, a global point is turned into (a, b) through the map, and the local
            // context then gives the pixel for the cross-hair.
            reference = TriangleGlobalToLocal(map, w);
            onReference = true;
            show(LOADDLG_ID_READ_LOCAL, ab, reference.x, reference.y);
            crossLocal = ctxLocal->WorldToDevice(reference);
        } else {
            show(LOADDLG_ID_READ_LOCAL, nullptr, 0, 0);
        }
    } else if (InPicture(p, false)) {
        const CPoint3D l = ctxLocal->DeviceToWorld(p);
        if (TriangleReadouts()) {
            reference = CPoint3D(l.x, l.y, 0);
            onReference = true;
            show(LOADDLG_ID_READ_LOCAL, ab, l.x, l.y);
            const CPoint3D g = TriangleLocalToGlobal(map, reference);
            crossGlobal = ctxGlobal->WorldToDevice(g);
            show(LOADDLG_ID_READ_GLOBAL, xy, g.x, g.y);
        } else {
            show(LOADDLG_ID_READ_LOCAL, xy, l.x, l.y);
            show(LOADDLG_ID_READ_GLOBAL, nullptr, 0, 0);
        }
    } else {
        show(LOADDLG_ID_READ_GLOBAL, nullptr, 0, 0);
        show(LOADDLG_ID_READ_LOCAL, nullptr, 0, 0);
    }
    // Called on each move, also with false when there is no reference point, so that an override
    // can drop what it was showing.
    ReferencePointChanged(onReference, reference);
    // With a reference point the repaint comes even if the cross-hair stays on the same pixel,
    // since the override may draw something that follows the point. Passing false skips erasing
    // the background, which reduces flicker.
    if (crossGlobal != oldGlobal || crossLocal != oldLocal || onReference)
        Refresh(false);
}

void CLoadStepDlg::DrawNodePicture(wxDC& dc, bool global, int bitmap, const std::vector<CPoint3D>& gauss)
{
    CDrawContext& c = global ? *ctxGlobal : *ctxLocal;
    const std::vector<CPoint3D>& points = global ? globalPoints : localPoints;
    const CDeviceRect& r = c.rcDevice;
    // Clipping keeps discs and labels of nodes near the edge inside their own picture. What
    // follows is painted in layers, each over the one before.
    dc.SetClippingRegion(r.left, r.top, r.Width(), r.Height());
    dc.SetBrush(*wxBLACK_BRUSH);
    dc.SetPen(*wxBLACK_PEN);
    dc.DrawRectangle(r.left, r.top, r.Width(), r.Height());
    DrawReferencePicture(dc, c, bitmap);
    dc.SetPen(wxPen(kCyan, 1));
    // With nine nodes the outline stops at the eighth. The modulo closes it: for k = 7, (7 + 1) %
    // 8 = 0 joins node 8 to node 1.
    const int outline = n == 9 ? 8 : n;
    for (int k = 0; k < outline; ++k)
        dc.DrawLine(c.WorldToDevice(points[k]), c.WorldToDevice(points[(k + 1) % outline]));
    const int h = nNodeRadius;
    // The squares come before the node discs, so a disc at the same place covers them. Both use
    // the cyan pen and the black brush set above.
    for (const CPoint3D& g : gauss) {
        const wxPoint d = c.WorldToDevice(g);
        dc.DrawRectangle(d.x - h, d.y - h, 2 * h + 1, 2 * h + 1);
    }
    dc.SetFont(fontSymbol);
    dc.SetBackgroundMode(wxTRANSPARENT);
    dc.SetTextForeground(global ? kGreen : kYellow);
    for (int k = 1; k <= n; ++k) {
        const wxPoint d = c.WorldToDevice(points[k - 1]);
        const wxRect box(d.x - h, d.y - h, 2 * h + 1, 2 * h + 1);
        dc.DrawEllipse(box);
        dc.DrawLabel(std::to_string(global ? nodeNumbers[k - 1] : k), box, wxALIGN_CENTRE);
    }
    const wxPoint cross = global ? crossGlobal : crossLocal;
    // A negative x means no cross-hair.
    if (cross.x >= 0 && r.Contains(cross.x, cross.y)) {
        dc.SetPen(*wxWHITE_PEN);
        // DrawLine leaves out its end point, so +11 gives an arm of 10 pixels on each side.
        dc.DrawLine(cross.x - 10, cross.y, cross.x + 11, cross.y);
        dc.DrawLine(cross.x, cross.y - 10, cross.x, cross.y + 11);
    }
    // A new clipping region is intersected with the current one, so leaving this one set would cut
    // off the next picture drawn into dc.
    dc.DestroyClippingRegion();
}
