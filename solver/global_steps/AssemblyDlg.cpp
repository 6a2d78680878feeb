/*
 * Runs the common part of the assembly dialogs: it turns buttons, keys and mouse presses into
 * calls on one CAssemblyWalk, then repaints from the state that walk holds. Construction has two
 * phases, because Init calls virtual methods that only the concrete class supplies; until Init has
 * run there are no controls, grid or event handlers. A drag begins in OnLButtonDown, which
 * captures the mouse, and finishes in OnLButtonUp, which hands the cell under the pointer to the
 * walk. Points go through Score to the settings, and both ways of ending meet in EndWith.
 */
#include "AssemblyDlg.h"

#include "AppSettings.h"
#include "CenterDialog.h"
#include "DetailDlg.h"
#include "ElemNodeInfoDlg.h"
#include "FemProblem.h"
#include "HelpViewer.h"
#include "ImageButton.h"
#include "ModelessInModal.h"
#include "PicturePlace.h"
#include "Pictures.h"
#include "SolverPictureIds.h"
#include "SolverPictures.h"
#include "UserPrompt.h"

#include <wx/dcclient.h>
#include <wx/stattext.h>
#include <wx/utils.h>

#include <algorithm>
#include <cstdio>

namespace {

// Lists the element's nodes in local order; elements and local nodes both count from 1. A null
// problem or an element outside 1..nElements gives an empty list.
std::vector<int> ElementNodes(CFemProblem* problem, int element)
{
    std::vector<int> nodes;
    if (problem && element >= 1 && element <= problem->nElements)
        for (int k = 1; k <= problem->nElemNodes; ++k)
            nodes.push_back(problem->connectivity(element, k));
    return nodes;
}

// Without settings the dialog counts as guided.
bool GuidedMode()
{
    const CAppSettings* settings = GetAppSettings();
    return !settings || settings->nMode == MODE_EXAMPLE;
}

} // namespace

// A null problem is tolerated here: the walk then gets 0 equations, 2 unknowns per node and no
// nodes. The walk keeps working on the map that pMap owns; pMap is declared before pWalk in the
// class, so the walk is destroyed first and does not outlive its map.
CAssemblyDlg::CAssemblyDlg(CFemProblem* problem, int element, int typeCode, bool matrix, int templateId,
                           const wxSize& dlu, std::unique_ptr<CAssemblyMapAccess> map,
                           CAssemblyWalk::CValueFn values)
    : wxDialog(nullptr, wxID_ANY, wxString::FromUTF8("Ensamblaje")), pProblem(problem), nElement(element),
      nTemplate(templateId), nTypeCode(typeCode), pMap(std::move(map)), sizeUnits(dlu),
      penGrey(wxColour(0x7F, 0x7F, 0x7F), 1), penBlack(*wxBLACK, 1), penRed(wxColour(0xFF, 0, 0), 1)
{
    RegisterSolverPictures();
    const int n = problem ? problem->nTotalDofs : 0;
    const int ndofn = problem && problem->nDofPerNode > 0 ? problem->nDofPerNode : 2;
    pWalk = std::make_unique<CAssemblyWalk>(GuidedMode(), n, ndofn, ElementNodes(problem, element), matrix,
                                            pMap.get(), std::move(values));
    // COLORREF 0x00BBGGRR of the states: light grey, 0xFF00FF, 0x800080, 0x00FF00, 0x008000.
    brushes = {wxBrush(wxColour(0xC0, 0xC0, 0xC0)), wxBrush(wxColour(0xFF, 0x00, 0xFF)),
               wxBrush(wxColour(0x80, 0x00, 0x80)), wxBrush(wxColour(0x00, 0xFF, 0x00)),
               wxBrush(wxColour(0x00, 0x80, 0x00))};
    pNodeInfo = MakeElemNodeInfoDlg(typeCode, problem, element, this);
}

CAssemblyDlg::~CAssemblyDlg()
{
    if (pNodeInfo)
        pNodeInfo->Destroy();
}

// Creates a button from a place and size in dialog units. The picture, alignment and caption
// fields are set before Setup, which is also what RefreshButtons calls again after it changes a
// picture. The dialog, as parent window, owns the result.
CImageButton* CAssemblyDlg::AddButton(int id, const char* caption, int picture, int x, int y, int w, int h,
                                      bool action)
{
    auto* b = new CImageButton;
    b->Create(this, id, wxString::FromUTF8(caption), At(x, y), Units(w, h));
    b->nBitmapID = picture;
    if (action) {
        b->nAlign = 0;
        b->bShowCaption = 1;
    }
    b->Setup();
    return b;
}

// The order matters: BuildLayout must come before the FindWindow calls for the local picture and
// the number texts, and before UpdateGridCaptions, because it places those controls and computes
// the grid.
void CAssemblyDlg::Init(unsigned captionString)
{
    SetClientSize(Units(sizeUnits.x, sizeUnits.y));
    // 57 is the button width of 50 plus a right margin of 7. The buttons are 16 high and start
    // every 20 units (7, 27, 47, 67, 87), which leaves gaps of 4.
    const int x = sizeUnits.x - 57;
    AddButton(ASM_ID_ACCEPT, "Aceptar", pWalk->AcceptPicture(), x, 7, 50, 16, true);
    AddButton(ASM_ID_CANCEL, "Cancelar", PIC_CANCEL, x, 27, 50, 16, true);
    AddButton(ASM_ID_AUTO, "Auto", PIC_AUTO_COMPUTER, x, 47, 50, 16, true);
    AddButton(ASM_ID_NUM, "Num.", PIC_NUMBERED_NODES, x, 67, 50, 16, true);
    AddButton(wxID_HELP, "Ayuda", PIC_HELP, x, 87, 50, 16, true);
    BuildLayout();

    // The local picture keeps its bottom-right corner at the picture's size;
    // one taller than its place (the force vector of 8 and 9 nodes) starts at
    // the place's top instead, under its caption, and the dialog grows when
    // it needs to.
    if (wxWindow* local = FindWindow(ASM_ID_LOCAL)) {
        const wxBitmap bmp = LoadPicture(GetGridBitmapId());
        const wxRect r = local->GetRect();
        const wxSize s = bmp.IsOk() ? bmp.GetSize() : r.GetSize();
        // GetRight and GetBottom are the last pixels inside the rectangle, hence the + 1. A place
        // at x = 100 with width 60 has its outer edge at 160, so a picture 80 wide starts at 80.
        local->SetSize(FitPictureInDialog(*this, wxRect(r.GetRight() + 1 - s.x, r.GetBottom() + 1 - s.y, s.x, s.y),
                                          r.y, Units(0, 7).y));
        // Attached only after SetSize, since LocalRect takes the picture's place for painting and
        // hit tests from ctxLocal.
        ctxLocal.SetWindow(CPoint3D(0, 0, 0), CPoint3D(1, 1, 0));
        ctxLocal.AttachToControl(this, local);
    }

    // Only the first "%1" is replaced by the element number; a text without it is used as it
    // stands.
    std::string format = LoadResourceString(captionString);
    const std::size_t p = format.find("%1");
    if (p != std::string::npos)
        format.replace(p, 2, std::to_string(nElement));
    SetTitle(wxString::FromUTF8(format));
    // The texts of the block's numbers stay in their controls, but are drawn
    // by the paint handler, each beside the row or column it names.
    for (int id : {ASM_ID_ROWS, ASM_ID_COLUMNS})
        if (wxWindow* w = FindWindow(id))
            w->Hide();
    UpdateGridCaptions();
    RefreshButtons();
    WatchStepKeyboard(*this, GetButton(ASM_ID_ACCEPT));
    if (pNodeInfo && pNodeInfo->Create(this))
        KeepInputDuringModalRun(*this, *pNodeInfo);

    Bind(wxEVT_PAINT, &CAssemblyDlg::OnPaint, this);
    Bind(wxEVT_BUTTON, &CAssemblyDlg::OnButton, this);
    Bind(wxEVT_CHAR_HOOK, &CAssemblyDlg::OnKey, this);
    BindAreaPresses(*this, [this](const wxPoint& p) { OnLButtonDown(p); });
    Bind(wxEVT_LEFT_UP, [this](wxMouseEvent& e) {
        OnLButtonUp(e.GetPosition());
        e.Skip();
    });
    // A lost capture ends the drag like a release outside the grid. wxWidgets expects a window
    // that captures the mouse to handle this event.
    Bind(wxEVT_MOUSE_CAPTURE_LOST, [this](wxMouseCaptureLostEvent&) { OnLButtonUp(wxPoint(-1, -1)); });
    // Closing the window takes the same path as "Cancelar", so the walk can decide whether the
    // dialog ends. Only a close that cannot be vetoed goes on to the default handling.
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent& e) {
        if (e.CanVeto()) {
            e.Veto();
            OnCancel();
        } else {
            e.Skip();
        }
    });
    Bind(wxEVT_SHOW, [this](wxShowEvent& e) {
        if (e.IsShown())
            CenterDialog(this);
        e.Skip();
    });
}

// Null both for an unknown id and for a control that is not a CImageButton, so callers have to
// test the result.
CImageButton* CAssemblyDlg::GetButton(int id) const
{
    return dynamic_cast<CImageButton*>(FindWindow(id));
}

wxString CAssemblyDlg::GetText(int id) const
{
    wxWindow* w = FindWindow(id);
    return w ? w->GetLabel() : wxString();
}

wxRect CAssemblyDlg::LocalRect() const
{
    const CDeviceRect& r = ctxLocal.rcDevice;
    return wxRect(r.left, r.top, r.Width(), r.Height());
}

// The code is stored before the window goes away, so GetEndCode works for a modeless run too,
// where no modal result exists. The node information window is a separate window and has to be
// hidden as well.
void CAssemblyDlg::EndWith(int code)
{
    nEndCode = code;
    if (pNodeInfo)
        pNodeInfo->Hide();
    if (IsModal())
        EndModal(code);
    else
        Hide();
}

void CAssemblyDlg::Score(int points)
{
    if (points > 0)
        if (CAppSettings* settings = GetAppSettings())
            settings->AddScore(points);
}

void CAssemblyDlg::RefreshButtons()
{
    // Setup and the repaint are done only when the walk asks for another picture; the enabled
    // state is set on every call.
    if (CImageButton* accept = GetButton(ASM_ID_ACCEPT)) {
        if (accept->nBitmapID != pWalk->AcceptPicture()) {
            accept->nBitmapID = pWalk->AcceptPicture();
            accept->Setup();
            accept->Refresh();
        }
        accept->Enable(pWalk->AcceptEnabled());
    }
    if (wxWindow* automatic = FindWindow(ASM_ID_AUTO))
        automatic->Enable(pWalk->AutoEnabled());
}

void CAssemblyDlg::RefreshCells()
{
    Refresh(false);
}

// ---- Presses ---------------------------------------------------------------------------------

void CAssemblyDlg::OnButton(wxCommandEvent& event)
{
    const int id = event.GetId();
    // Arrow buttons are looked up first, in the table of moves; an entry of (0, -1) becomes
    // MoveBlock(0, -1). Other ids fall through to the switch.
    auto move = moves.find(id);
    if (move != moves.end()) {
        MoveBlock(move->second.first, move->second.second);
        return;
    }
    switch (id) {
    case ASM_ID_ACCEPT: OnOK(); break;
    case ASM_ID_CANCEL: OnCancel(); break;
    case ASM_ID_AUTO: OnAuto(); break;
    case ASM_ID_NUM: OnNodeInfo(); break;
    case ASM_ID_ZOOM: OnToggleHighlight(); break;
    case wxID_HELP: ShowHelpTopic(HelpTopicForTemplate(nTemplate), GetTitle().utf8_string()); break;
    default: event.Skip(); break;
    }
}

// The char hook sees keys before the focused control does. Escape and Enter return without Skip,
// so neither reaches the default dialog handling, which could close the window past the walk.
void CAssemblyDlg::OnKey(wxKeyEvent& event)
{
    if (event.GetKeyCode() == WXK_ESCAPE) {
        OnCancel();
        return;
    }
    if (event.GetKeyCode() == WXK_RETURN || event.GetKeyCode() == WXK_NUMPAD_ENTER) {
        // Enter stands for the focused action button; elsewhere it does nothing.
        wxWindow* focus = FindFocus();
        // Only a direct child of the dialog counts as focused; otherwise the id is 0. The help id
        // is translated because the walk uses STEP_ID_HELP, and the walk's answer, not the focus
        // itself, selects the action.
        int id = focus && focus->GetParent() == this ? focus->GetId() : 0;
        const int routed = pWalk->RouteEnter(id == wxID_HELP ? STEP_ID_HELP : id);
        if (routed == STEP_ID_HELP)
            ShowHelpTopic(HelpTopicForTemplate(nTemplate), GetTitle().utf8_string());
        else if (routed == ASM_ID_ACCEPT)
            OnOK();
        else if (routed == ASM_ID_CANCEL)
            OnCancel();
        else if (routed == ASM_ID_AUTO)
            OnAuto();
        return;
    }
    event.Skip();
}

// Points are added before the outcome is examined, because the outcome that ends the dialog may
// carry some too.
void CAssemblyDlg::OnOK()
{
    const CStepOutcome out = pWalk->Accept();
    Score(out.nScore);
    if (out.effect == STEP_END) {
        EndWith(out.nCode);
        return;
    }
    RefreshButtons();
    RefreshCells();
}

// Ignored during a drag, while the mouse is captured and a block is still in hand. When the walk
// answers with something other than IDCANCEL the dialog stays open and only repaints.
void CAssemblyDlg::OnCancel()
{
    if (pWalk->IsDragging())
        return;
    if (pWalk->Cancel() == IDCANCEL)
        EndWith(IDCANCEL);
    else
        RefreshCells();
}

void CAssemblyDlg::OnAuto()
{
    const CStepOutcome out = pWalk->Auto();
    Score(out.nScore);
    RefreshButtons();
    RefreshCells();
}

void CAssemblyDlg::OnNodeInfo()
{
    if (pNodeInfo) {
        pNodeInfo->Show();
        pNodeInfo->Raise();
    }
}

void CAssemblyDlg::OnToggleHighlight()
{
    pWalk->SetZoom(!pWalk->IsZoom());
    RefreshCells();
}

void CAssemblyDlg::MoveBlock(int dx, int dy)
{
    if (!pWalk->MoveBlock(dx, dy)) {
        wxBell();
        return;
    }
    UpdateGridCaptions();
    RefreshCells();
}

// A press on the local picture returns in every case, so it does not also act on the grid. In
// exercise mode it picks up a block; in guided mode it does nothing. A press on the grid leaves
// the zoom if it is on, and otherwise moves the block to that cell.
void CAssemblyDlg::OnLButtonDown(const wxPoint& point)
{
    if (LocalRect().Contains(point)) {
        if (pWalk->IsGuided() || pWalk->IsDragging())
            return;
        const int item = LocalItemAt(point);
        if (item && pWalk->Pick(pWalk->RowNodeOf(item), pWalk->ColumnNodeOf(item))) {
            SetCursor(LoadAppCursor(pWalk->IsMatrix() ? PIC_CURSOR_DRAG_PAIR : PIC_CURSOR_DRAG_NODE));
            // With the capture the release arrives here even when the button is let go outside the
            // window.
            if (!HasCapture())
                CaptureMouse();
            RefreshCells();
        }
        return;
    }
    int row, column;
    if (!grid.CellAt(point.x, point.y, row, column))
        return;
    if (pWalk->IsZoom())
        pWalk->SetZoom(false);
    else
        pWalk->SetBlockAt(row, column);
    UpdateGridCaptions();
    RefreshCells();
}

// Returns at once when no drag is open, so a plain click, or a release that follows a lost
// capture, changes nothing.
void CAssemblyDlg::OnLButtonUp(const wxPoint& point)
{
    if (!pWalk->IsDragging())
        return;
    SetCursor(wxNullCursor);
    if (HasCapture())
        ReleaseMouse();
    int row = -1, column = -1;
    // The outputs are reset because a failed lookup may have written to them; (-1, -1) tells the
    // walk that no cell was hit.
    if (!CellUnderCursor(point, row, column))
        row = column = -1;
    if (!pWalk->Drop(row, column))
        wxBell();
    RefreshButtons();
    RefreshCells();
    if (pWalk->AllPlaced() && !pWalk->IsGuided()) {
        // Paints the last placed block before the question blocks the handler.
        Update();
        if (AppMessageBox(LoadResourceString(STR_ASSEMBLY_FINISHED), MB_YESNO | MB_ICONQUESTION | MB_TASKMODAL) ==
            IDYES)
            OnOK();
    }
}

// ---- Painting -----------------------------------------------------------------------------------

void CAssemblyDlg::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    // The box of the update region limits the drawing of the grid; an empty box is replaced by the
    // whole client area. The later parts are painted over the grid, so their order counts.
    wxRect clip = GetUpdateRegion().GetBox();
    if (clip.IsEmpty())
        clip = wxRect(GetClientSize());
    DrawGlobal(dc, clip);
    DrawBlockLabels(dc);
    if (pWalk->IsZoom())
        DrawZoomBox(dc);
    else
        DrawBlockOutline(dc);
    DrawLocalPicture(dc);
}

void CAssemblyDlg::DrawBlockOutline(wxDC& dc)
{
    const wxRect r = BlockRect();
    if (r.x < 1)
        return;
    dc.SetPen(penBlack);
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    // On the block's cell borders: one pixel inside the block rectangle.
    dc.DrawRectangle(r.x + 1, r.y + 1, r.width - 2, r.height - 2);
}

namespace {

// Cuts text at each separator: "3, 4, 7" with ", " gives "3", "4" and "7". Empty text gives no
// labels, while a separator at the end gives a last empty one.
std::vector<wxString> SplitLabels(const wxString& text, const wxString& separator)
{
    std::vector<wxString> parts;
    if (text.empty())
        return parts;
    wxString rest = text;
    for (;;) {
        const int at = rest.Find(separator);
        if (at == wxNOT_FOUND) {
            parts.push_back(rest);
            return parts;
        }
        parts.push_back(rest.Left(at));
        rest = rest.Mid(at + separator.length());
    }
}

} // namespace

std::vector<wxRect> CAssemblyDlg::RowLabelRects() const
{
    std::vector<wxRect> rects;
    const wxWindow* control = FindWindow(ASM_ID_ROWS);
    const std::vector<wxString> labels = SplitLabels(GetText(ASM_ID_ROWS), "\n");
    if (!control || labels.empty())
        return rects;
    const wxRect area = control->GetRect();
    const int lineH = GetCharHeight();
    // The first row is capped at the walk's limit. n labels need n + 1 edges: for r0 = 5 and two
    // labels the loop below takes RowEdge(4), RowEdge(5) and RowEdge(6).
    const int r0 = std::min(pWalk->BlockRow(), pWalk->Limit());
    std::vector<int> edges;
    for (std::size_t k = 0; k <= labels.size(); ++k)
        edges.push_back(grid.RowEdge(r0 - 1 + static_cast<int>(k)));
    const int bottom = std::max(area.GetBottom() + 1, grid.Bottom());
    for (const CLabelPlace& p : PlaceBlockLabels(edges, lineH, area.y, bottom, false))
        rects.emplace_back(area.x, p.centre - lineH / 2, area.width, lineH);
    return rects;
}

std::vector<wxRect> CAssemblyDlg::ColumnLabelRects() const
{
    std::vector<wxRect> rects;
    const wxWindow* control = FindWindow(ASM_ID_COLUMNS);
    const std::vector<wxString> labels = SplitLabels(GetText(ASM_ID_COLUMNS), ", ");
    if (!control || labels.empty())
        return rects;
    const wxRect area = control->GetRect();
    const int lineH = GetCharHeight();
    int widest = 0;
    for (const wxString& s : labels)
        widest = std::max(widest, GetTextExtent(s).x);
    // A number and the width of ", " apart from the next one.
    const int size = widest + GetTextExtent(", ").x;
    const int c0 = std::min(pWalk->BlockColumn(), pWalk->Limit());
    std::vector<int> edges;
    for (std::size_t k = 0; k <= labels.size(); ++k)
        edges.push_back(grid.ColumnEdge(c0 - 1 + static_cast<int>(k)));
    const int clientW = GetClientSize().x, clientH = GetClientSize().y;
    // The upper bound clientW - area.x leaves the same margin on the right as the control has on
    // the left.
    const std::vector<CLabelPlace> places = PlaceBlockLabels(edges, size, area.x, clientW - area.x, true);
    const bool two = std::any_of(places.begin(), places.end(), [](const CLabelPlace& p) { return p.line > 0; });
    // When some numbers go to a second line, the top moves up as far as needed to keep both lines
    // inside the dialog: with a height of 200 and lines of 16 it is at most 168.
    const int top = two ? std::min(area.y, clientH - 2 * lineH) : area.y;
    for (const CLabelPlace& p : places)
        rects.emplace_back(p.centre - size / 2, top + p.line * lineH, size, lineH);
    return rects;
}

void CAssemblyDlg::DrawBlockLabels(wxDC& dc)
{
    // The rectangles were measured with the window's own font, so the texts must be drawn in that
    // font to fit them.
    dc.SetFont(GetFont());
    dc.SetTextForeground(GetForegroundColour());
    dc.SetBackgroundMode(wxTRANSPARENT);
    const wxWindow* rows = FindWindow(ASM_ID_ROWS);
    const int rowAlign = rows && rows->HasFlag(wxALIGN_RIGHT) ? wxALIGN_RIGHT : wxALIGN_LEFT;
    // Split with the same separators as in RowLabelRects and ColumnLabelRects, so text k belongs
    // to rectangle k.
    const std::vector<wxString> rowTexts = SplitLabels(GetText(ASM_ID_ROWS), "\n");
    const std::vector<wxRect> rowRects = RowLabelRects();
    for (std::size_t k = 0; k < rowRects.size() && k < rowTexts.size(); ++k)
        dc.DrawLabel(rowTexts[k], rowRects[k], rowAlign | wxALIGN_CENTRE_VERTICAL);
    const std::vector<wxString> columnTexts = SplitLabels(GetText(ASM_ID_COLUMNS), ", ");
    const std::vector<wxRect> columnRects = ColumnLabelRects();
    for (std::size_t k = 0; k < columnRects.size() && k < columnTexts.size(); ++k)
        dc.DrawLabel(columnTexts[k], columnRects[k], wxALIGN_CENTRE);
}

// Draws the raised picture whole, then copies the cells of marked items from the sunken one over
// it. Both pictures must therefore have the same layout. Without the raised picture nothing is
// drawn; without the sunken one the marks are left out.
void CAssemblyDlg::DrawLocalPicture(wxDC& dc)
{
    const wxRect area = LocalRect();
    const wxBitmap raised = LoadMappedPicture(GetGridBitmapId());
    if (!raised.IsOk())
        return;
    dc.DrawBitmap(raised, area.x, area.y, true);
    const wxBitmap sunken = LoadMappedPicture(GetGridCurrentBitmapId());
    if (!sunken.IsOk())
        return;
    const wxRect bounds(wxPoint(0, 0), sunken.GetSize());
    for (int item = 1; item <= pWalk->GetItemCount(); ++item) {
        if (!pWalk->IsMarked(item))
            continue;
        wxRect cell = ItemRect(item);
        // From client to picture coordinates: with the picture at (100, 50), a cell at (120, 60)
        // becomes (20, 10). It is then clipped, because GetSubBitmap requires a rectangle inside
        // the bitmap.
        cell.Offset(-area.x, -area.y);
        cell.Intersect(bounds);
        if (!cell.IsEmpty())
            dc.DrawBitmap(sunken.GetSubBitmap(cell), area.x + cell.x, area.y + cell.y, true);
    }
}
