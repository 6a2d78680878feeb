/*
 * Runs the dialog in which the user follows a load on one side of an element until it becomes
 * forces at the side's nodes. The constructor fetches the side, its Gauss points and the force
 * vector from the problem, builds the controls and then starts the walk, which holds the current
 * node and Gauss point. Clicks and list choices change the walk first; WalkChanged then brings
 * labels, button texts and list into step and asks for a repaint. Paint draws four views from that
 * state, so drawing code never changes the walk. The point vector in point is shared: the arrows
 * take their signs from it and the formula windows their numbers.
 */
#include "SideLoadDlg.h"

#include "DetailDlg.h"
#include "DetailRules.h"
#include "DrawContext.h"
#include "ElemForceVectorDlg.h"
#include "FemElement.h"
#include "FemProblem.h"
#include "FormulaButton.h"
#include "ImageButton.h"
#include "PicturePlace.h"
#include "Pictures.h"
#include "ShowMatriuDlg.h"
#include "SolverPictureIds.h"
#include "SolverStringIds.h"
#include "TractionVectorDlg.h"
#include "UserPrompt.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/dcclient.h>
#include <wx/stattext.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// The world boxes that the side's pictures cover (their SVG files are drawn
// on them; scripts/make_side_load_pictures.py holds the same numbers).
constexpr double kLocalBox[4] = {-1.25, 1.25, -0.625, 0.625};
// Both boxes are ordered x0, x1, y0, y1, as DrawStretched takes them. They reach past the windows
// set in the constructor (x from -1.25 where the window starts at -1), so a change to one calls
// for a look at the other.
constexpr double kShapeBox[4] = {-1.25, 1.25, -0.25, 1.25};

const wxColour kCyan(0, 255, 255);
const wxColour kGreen(0, 255, 0);
const wxColour kYellow(255, 255, 0);
const wxColour kGrey(127, 127, 127);
const wxColour kBlue(0, 0, 255);

// Only the first "%1" is replaced; a text without it comes back unchanged.
std::string Replace1(unsigned id, const std::string& value)
{
    std::string text = LoadResourceString(id);
    const size_t at = text.find("%1");
    if (at != std::string::npos)
        text.replace(at, 2, value);
    return text;
}

// The format must hold exactly two floating-point conversions. snprintf cuts a longer text at 63
// characters instead of writing past the buffer.
std::string Format2(const char* format, double a, double b)
{
    char text[64];
    std::snprintf(text, sizeof text, format, a, b);
    return DropZeroSigns(text);
}

} // namespace

// The order below matters: the side gives s and the chord, the side element gives the Gauss points
// and g, and the controls and the walk are then sized by them. A null problem or a side number out
// of range is tolerated, since the requests to the problem are guarded.
CSideLoadDlg::CSideLoadDlg(CQuarnoDoc* doc, CFemProblem* problem, int element, int sideNumber, wxWindow* parent)
    : CLoadStepDlg(doc, problem, element, IDD,
                   wxString::FromUTF8(LoadResourceString(STR_SIDE_LOAD_CAPTION) + std::to_string(element)), wxSize(396, 237)),
      nSide(sideNumber), side({}, {}), chord(CPoint3D(), CPoint3D()), point(8),
      ctxShape(std::make_unique<CDrawContext>())
{
    // The base constructor is not given the parent, so the window is attached to it here.
    if (parent)
        SetParent(parent);
    // Side numbers count from 1 and the vector from 0. A number outside the range leaves
    // pSideElement null, which the later requests test.
    if (pProblem && nSide >= 1 && nSide <= static_cast<int>(pProblem->sideElements.size()))
        pSideElement = pProblem->sideElements[nSide - 1];

    // Where the side lies on the element; the kernel refused, when reading,
    // any side that is not on its element or has no length.
    std::vector<int> listed;
    // The node table has its own bound, nLoadedSides; outside it the list stays empty and the side
    // is built without nodes.
    if (pProblem && nSide >= 1 && nSide <= pProblem->nLoadedSides) {
        const CIntMatrix table = pProblem->GetSideLoadNodes();
        for (int k = 1; k <= 3; ++k)
            listed.push_back(table(nSide, k));
    }
    side = CSideOnElement(nodeNumbers, listed);
    // Any count other than 3 is treated as 2, so the loops up to s run over two or three nodes.
    s = side.GetSideNodeCount() == 3 ? 3 : 2;
    gaussXi = SideGaussPoints(pSideElement);
    g = static_cast<int>(gaussXi.size());
    // ListedIndex counts from 0 and is negative when there is no such node. The chord joins the
    // two end nodes, so the middle node of a 3-node side has no part in it; if an end is missing
    // the chord keeps its initial points.
    const int first = side.ListedIndex(1), last = side.ListedIndex(s);
    if (first >= 0 && last >= 0)
        chord = CSideChord(globalPoints[first], globalPoints[last]);
    // The fallback has the same n * ndofn entries, which keeps the indexing in NodeTotal within
    // the vector.
    forces = pProblem && pSideElement ? pProblem->ComputeSideLoadVector(nSide) : CVector(n * ndofn);
    // Loads the first position and first Gauss point at once, so LoadArrows has signs to read
    // before the walk has moved.
    if (pProblem && pSideElement)
        point = pProblem->ComputeSideLoadAtGaussPoint(nSide, 1, 1);

    new wxStaticText(this, wxID_ANY, wxString::FromUTF8("Coordenadas Globales"), At(7, 4), Units(100, 9));
    new wxStaticText(this, wxID_ANY, wxString::FromUTF8("Coordenadas Locales"), At(113, 4), Units(100, 9));
    new wxStaticText(this, wxID_ANY, wxString::FromUTF8("Funciones de forma"), At(219, 4), Units(100, 9));
    AddArea(SIDEDLG_ID_GLOBAL, 7, 14, 100, 90);
    AddArea(SIDEDLG_ID_LOCAL, 113, 14, 100, 90);
    AddArea(SIDEDLG_ID_SHAPE, 219, 14, 100, 90);
    const long centred = wxALIGN_CENTRE_HORIZONTAL | wxST_NO_AUTORESIZE;
    textGlobal = new wxStaticText(this, SIDEDLG_ID_READ_GLOBAL, wxString(), At(7, 106), Units(100, 9), centred);
    textLocal = new wxStaticText(this, SIDEDLG_ID_READ_LOCAL, wxString(), At(113, 106), Units(100, 9), centred);
    textShape = new wxStaticText(this, SIDE_ID_SHAPE_LABEL, wxString(), At(219, 106), Units(100, 9), centred);
    new wxStaticText(this, wxID_ANY, wxString::FromUTF8("Cálculo del subvector fi"), At(113, 121), Units(120, 9));

    // The force-vector picture: bottom-left corner where the template puts
    // it, its size that of the cells' picture (set once the class is known).
    AddArea(SIDEDLG_ID_VECTOR, 7, 132, 100, 98);

    // A height of -1 leaves the height of the closed list to the platform; only the width follows
    // the dialog units.
    listGauss = new wxChoice(this, SIDE_ID_GAUSS, At(7, 118), wxSize(Units(90, 12).x, -1));
    listGauss->Append(wxString::FromUTF8("Punto de Gauss 1"));
    // Entry k - 1 stands for Gauss point k, so the second entry exists only when the rule has a
    // second point.
    if (g > 1)
        listGauss->Append(wxString::FromUTF8(LoadResourceString(STR_GAUSS_2)));
    listGauss->SetSelection(0);
    // In guided mode the walk sets the Gauss point and the list merely shows it.
    if (bGuided)
        listGauss->Disable();

    // The formula panes are disabled because they serve as pictures, not as buttons. With one
    // Gauss point there is no sum over points, so the lower pane gets picture 0.
    paneSum = new CFormulaButton;
    paneSum->Create(this, SIDE_ID_PANE_SUM, wxString(), At(113, 132), Units(220, 42));
    paneSum->nBitmapID = PIC_SIDE_LOAD_FORMULA;
    paneSum->Disable();
    paneTerm = new CFormulaButton;
    paneTerm->Create(this, SIDE_ID_PANE_TERM, wxString(), At(113, 176), Units(220, 24));
    paneTerm->nBitmapID = g > 1 ? PIC_SIDE_LOAD_GAUSS_SUM : 0;
    paneTerm->Disable();

    btnFi = AddImageButton(SIDE_ID_FI, "", 113, 206, 40, 19, PIC_BUTTON_FI, false);
    new wxStaticText(this, wxID_ANY, "=", At(156, 211), Units(6, 9));
    btnC = AddImageButton(SIDE_ID_C, "", 163, 206, 40, 19, PIC_BUTTON_C, false);
    btnNip = AddImageButton(SIDE_ID_NIP, "", 207, 206, 40, 19, PIC_BUTTON_NIP, false);
    btnJT = AddImageButton(SIDE_ID_JT, "", 251, 206, 40, 19, PIC_BUTTON_JT, false);
    btnW = AddImageButton(SIDE_ID_W, "", 295, 206, 40, 19, PIC_SYMBOL_WEIGHT, false);
    // The buttons start disabled, and UpdateFormulaButtons enables them when the walk allows it.
    // The id is captured by value because b is gone once the loop ends.
    for (CImageButton* b : {btnFi, btnC, btnNip, btnJT, btnW}) {
        b->Disable();
        const int id = b->GetId();
        Bind(wxEVT_BUTTON, [this, id](wxCommandEvent&) { ShowFormula(id); }, id);
    }

    AddWalkButtons(336, 14);
    btnTotal = new wxButton(this, LOADDLG_ID_TOTAL, wxString::FromUTF8("Total"), At(336, 106), Units(50, 14));
    btnTotal->Disable();

    // The walk has to exist before the two updates below: the subscripts and CurrentNode read it.
    StartWalk(SideLoadWalkConfig(), side.GetItemCount(), g);

    // Each context gets its world window, upper corner first, and is then tied to the area control
    // whose rectangle it maps to. The local window spans the side's coordinate from -1 to 1; the
    // shape window has the same width, with function values from 0 to 1 upwards.
    CPoint3D low, high;
    BoundingWindow(globalPoints, low, high);
    ctxGlobal->SetWindow(high, low);
    ctxGlobal->AttachToControl(this, SIDEDLG_ID_GLOBAL);
    ctxLocal->SetWindow(CPoint3D(1, 0.5, 0), CPoint3D(-1, -0.5, 0));
    ctxLocal->AttachToControl(this, SIDEDLG_ID_LOCAL);
    ctxShape->SetWindow(CPoint3D(1, 1, 0), CPoint3D(-1, 0, 0));
    ctxShape->AttachToControl(this, SIDEDLG_ID_SHAPE);

    UpdateButtons(true);
    UpdateFormulaButtons();

    Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
        wxPaintDC dc(this);
        Paint(dc);
    });
    BindAreaPresses(*this, [this](const wxPoint& p) { ClickAt(p); });
    // wxWidgets reports the second press of a fast pair as a double click instead of a press, so
    // without this handler quick clicking would lose every other click.
    Bind(wxEVT_LEFT_DCLICK, [this](wxMouseEvent& e) {
        ClickAt(e.GetPosition());
        e.Skip();
    });
    // List entries count from 0 and Gauss points from 1. An empty selection is -1 and so arrives
    // as 0, which SelectGauss takes as no point.
    Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { ChooseGaussPoint(listGauss->GetSelection() + 1); }, SIDE_ID_GAUSS);
    // By the first show the class, and so its cells' picture, is known: the
    // dialog takes its final size before it is centred.
    Bind(wxEVT_SHOW, [this](wxShowEvent& e) {
        if (e.IsShown())
            VectorRect();
        e.Skip();
    });
}

CSideLoadDlg::~CSideLoadDlg() = default;

// ---- State ---------------------------------------------------------------------------

int CSideLoadDlg::CurrentNode() const
{
    // The walk counts in items, not in element nodes; the side translates between the two.
    return side.NodeOfItem(walk->GetCurrent());
}

int CSideLoadDlg::CurrentGaussPoint() const
{
    // A point outside 1 to g becomes 0, so callers need to test just one value for "none".
    const int k = walk->GetGaussPoint();
    return k >= 1 && k <= g ? k : 0;
}

CVector CSideLoadDlg::NodeTotal(int node) const
{
    CVector v(ndofn);
    // The forces are stored node after node from index 0, while v counts from 1. With ndofn = 2,
    // node 3 takes entries 4 and 5. The node test sits in the loop condition, so a node outside 1
    // to n copies nothing.
    for (int d = 1; d <= ndofn && node >= 1 && node <= n; ++d)
        v(d) = forces.pValues[(node - 1) * ndofn + d - 1];
    return v;
}

CVector CSideLoadDlg::NodePart(int node)
{
    // With a single Gauss point the part and the whole are the same, so no further request is
    // made.
    if (g <= 1 || side.PositionOfNode(node) == 0 || !pProblem)
        return NodeTotal(node);
    // The result goes into a local vector and not into point, so asking for a part does not alter
    // the arrows.
    const CVector at = pProblem->ComputeSideLoadAtGaussPoint(nSide, side.PositionOfNode(node), CurrentGaussPoint());
    return SidePointContribution(at);
}

void CSideLoadDlg::RefreshPoint(int k)
{
    // Without a current node, or with k out of range, the previous point vector stays and the
    // arrows keep their directions.
    const int position = side.PositionOfNode(CurrentNode());
    if (pProblem && pSideElement && position >= 1 && k >= 1 && k <= g)
        point = pProblem->ComputeSideLoadAtGaussPoint(nSide, position, k);
}

std::string CSideLoadDlg::ShapeLabel() const
{
    // Side number 0 means that no side node is current, and the label is then empty. The middle
    // node of a 3-node side gives "N3".
    const int number = side.SideNumberOfNode(CurrentNode());
    return number ? Replace1(STR_SHAPE_FUNCTION, "N" + std::to_string(number)) : std::string();
}

std::string CSideLoadDlg::FiSubscript() const
{
    // The force carries the element node number, while NipSubscript gives the number on the side.
    // With element node 5 in the middle of a 3-node side, the buttons read f with 5 and N with 3.
    return walk->FormulasEnabled() ? std::to_string(CurrentNode()) : "i";
}

std::string CSideLoadDlg::FiSuperscript() const
{
    // The superscript tells the Gauss points' shares apart; a rule of one point has nothing to
    // tell apart and shows none.
    if (!walk->FormulasEnabled() || g <= 1)
        return std::string();
    return "(" + std::to_string(CurrentGaussPoint()) + ")";
}

std::string CSideLoadDlg::NipSubscript() const
{
    return walk->FormulasEnabled() ? std::to_string(side.SideNumberOfNode(CurrentNode())) : "i";
}

std::string CSideLoadDlg::WeightSubscript() const
{
    return walk->FormulasEnabled() ? std::to_string(CurrentGaussPoint()) : std::string();
}

ESideCellLook CSideLoadDlg::CellLook(int node) const
{
    // The current node is tested before the marked ones, so a finished node that is chosen again
    // looks current, not done.
    const int item = side.ItemOfNode(node);
    if (item == 0)
        return SIDE_CELL_OFF;
    if (item == walk->GetCurrent())
        return SIDE_CELL_CURRENT;
    return walk->IsMarked(item) ? SIDE_CELL_DONE : SIDE_CELL_RAISED;
}

int CSideLoadDlg::CellPicture(int node) const
{
    // The pictures come through virtual getters, so an element class changes its cells without
    // touching this choice.
    switch (CellLook(node)) {
    case SIDE_CELL_OFF: return GetVectorOffBitmapId();
    case SIDE_CELL_CURRENT: return GetVectorCurrentBitmapId();
    case SIDE_CELL_DONE: return GetVectorDoneBitmapId();
    default: return GetVectorBitmapId();
    }
}

wxRect CSideLoadDlg::CellRect(int node) const
{
    const wxRect rc = VectorRect();
    if (n < 1 || node < 1 || node > n || rc.IsEmpty())
        return wxRect();
    // Rows have equal whole-pixel heights. A picture 98 pixels high with 4 nodes gives 24 each:
    // node 3 starts 48 below the top and the last 2 pixels belong to no cell.
    const int h = rc.height / n;
    return wxRect(rc.x, rc.y + (node - 1) * h, rc.width, h);
}

int CSideLoadDlg::ShapePicture() const
{
    // A 2-node side needs only the axes, because DrawShapeFunctionView draws its straight function
    // over them; the 3-node functions come as finished pictures.
    if (s != 3)
        return PIC_SIDE_SHAPE_AXES;
    switch (side.SideNumberOfNode(CurrentNode())) {
    case 1: return PIC_SIDE_SHAPE_FIRST;
    case 2: return PIC_SIDE_SHAPE_LAST;
    case 3: return PIC_SIDE_SHAPE_MIDDLE;
    default: return PIC_SIDE_SHAPE_AXES;
    }
}

CPoint3D CSideLoadDlg::SideLocalPoint(int node) const
{
    // Side numbers 1 and 2 are the ends and 3 the middle. The default also catches nodes off the
    // side, so SideNodePoint tests for those before it uses this point.
    switch (side.SideNumberOfNode(node)) {
    case 1: return CPoint3D(-1, 0, 0);
    case 2: return CPoint3D(1, 0, 0);
    default: return CPoint3D(0, 0, 0);
    }
}

CPoint3D CSideLoadDlg::GaussWorldPoint(int k) const
{
    // k must lie within 1 to g. The mark is placed on the straight chord even when the middle node
    // bends the side away from it.
    return chord.ToWorld(CPoint3D(gaussXi[k - 1], 0, 0));
}

wxPoint CSideLoadDlg::SideNodePoint(int node) const
{
    return side.PositionOfNode(node) ? ctxLocal->WorldToDevice(SideLocalPoint(node)) : wxPoint(-1, -1);
}

std::vector<CArrowRow> CSideLoadDlg::LoadArrows() const
{
    std::vector<CArrowRow> rows;
    // The first half takes its signs from the point vector, the second half
    // of a 3-node side from the loads given at its last node.
    for (int half = 1; half < s; ++half) {
        const int a = side.ListedIndex(half), b = side.ListedIndex(half + 1);
        if (a < 0 || b < 0)
            continue;
        double sigma = point.pValues[0], tau = point.pValues[1];
        if (half == 2 && pSideElement) {
            sigma = pSideElement->GetSideLoad1(3);
            tau = pSideElement->GetSideLoad2(3);
        }
        // Only the signs of the loads are passed on, so arrow size does not show magnitude. Sizes
        // of 16 and 12 pixels, for a node radius of 8, are turned into world units to look alike
        // on small and large elements. A zero component adds no row.
        const CPoint3D& pa = globalPoints[a];
        const CPoint3D& pb = globalPoints[b];
        if (sigma != 0.0)
            rows.push_back(NormalLoadArrows(a, b, pa, pb, ctxGlobal->PixelsToWorld(2 * nNodeRadius), sigma > 0.0));
        if (tau != 0.0)
            rows.push_back(TangentialLoadArrows(pa, pb, ctxGlobal->PixelsToWorld(3 * nNodeRadius / 2), tau > 0.0));
    }
    return rows;
}

// ---- Presses and clicks --------------------------------------------------------------

void CSideLoadDlg::Message(const std::string& text)
{
    // The buttons are switched off while the box is open and restored afterwards, and the keyboard
    // goes back to the dialog's default button.
    UpdateButtons(false);
    AppMessageBox(text, MB_OK | MB_ICONINFORMATION | MB_TASKMODAL);
    UpdateButtons(true);
    KeyboardToDefaultButton(*this);
}

void CSideLoadDlg::ShowFormula(int id)
{
    const int node = CurrentNode();
    const int k = CurrentGaussPoint();
    // Both a node and a Gauss point are needed, since the numbers shown belong to that pair.
    if (!walk->FormulasEnabled() || node == 0 || k == 0)
        return;
    // WalkChanged loads the first Gauss point, so the current one must be fetched before any value
    // is read. The arrows then follow this point until the walk next changes.
    RefreshPoint(k);
    switch (id) {
    case SIDE_ID_C:
        Message(LoadResourceString(STR_CONSTANT_C));
        break;
    case SIDE_ID_NIP:
        Message(SideNipText(node, point.pValues[4]));
        break;
    case SIDE_ID_JT: {
        CTractionVectorDlg dlg(point, this);
        RunDetail(dlg);
        break;
    }
    case SIDE_ID_W:
        Message(SideWeightText(point.pValues[6]));
        break;
    case SIDE_ID_FI: {
        // With one Gauss point the window shows fi alone. Otherwise it gets the current point's
        // share as the main vector and the whole fi beside it.
        CVector fi = NodeTotal(node);
        CNumString title(LoadResourceString(STR_SUBVECTOR));
        if (g == 1) {
            CShowMatriuDlg dlg(title, &fi, 0, nullptr, nullptr);
            RunDetail(dlg);
        } else {
            CVector part = SidePointContribution(point);
            CShowMatriuDlg dlg(title, &part, 0, nullptr, &fi);
            RunDetail(dlg);
        }
        break;
    }
    default:
        break;
    }
    Refresh();
}

void CSideLoadDlg::ShowTotal()
{
    if (!IsShown())
        return;
    CElemForceVectorDlg dlg(forces);
    RunDetail(dlg);
}

void CSideLoadDlg::WalkChanged()
{
    const int k = CurrentGaussPoint();
    // While the formula windows may open, the point vector (and so the
    // arrows' directions) follows the current node at the first point.
    if (walk->FormulasEnabled())
        RefreshPoint(1);
    // wxChoice sends no event for a selection set from code, so this does not lead back into
    // ChooseGaussPoint.
    if (listGauss) {
        if (k >= 1 && k <= static_cast<int>(listGauss->GetCount()))
            listGauss->SetSelection(k - 1);
        else
            listGauss->SetSelection(wxNOT_FOUND);
    }
    if (textShape)
        textShape->SetLabel(wxString::FromUTF8(ShapeLabel()));
    // The shape-function picture is drawn anew: its cross-hair goes.
    crossShape = wxPoint(-1, -1);
    UpdateFormulaButtons();
    Refresh();
}

void CSideLoadDlg::UpdateFormulaButtons()
{
    const bool on = walk->FormulasEnabled();
    for (CImageButton* b : {btnFi, btnC, btnNip, btnJT, btnW})
        b->Enable(on);
    // The texts are set even while the buttons are off, so that they fall back to the general
    // form, with "i" in place of numbers.
    btnFi->SetSubscript(CNumString(FiSubscript()));
    btnFi->SetSuperscript(CNumString(FiSuperscript()));
    btnNip->SetSubscript(CNumString(NipSubscript()));
    btnW->SetSubscript(CNumString(WeightSubscript()));
    for (CImageButton* b : {btnFi, btnC, btnNip, btnJT, btnW})
        b->Refresh();
}

void CSideLoadDlg::ChooseGaussPoint(int k)
{
    if (walk->IsGuided())
        return;
    SelectGauss(k);
}

void CSideLoadDlg::SelectGauss(int k)
{
    // A value outside 1 to g clears the point instead of being ignored, and the displays are
    // updated in both cases.
    if (k >= 1 && k <= g)
        walk->SelectGaussPoint(k);
    else
        walk->ClearGaussPoint();
    WalkChanged();
    UpdateButtons(true);
}

void CSideLoadDlg::MakeCurrent(int node)
{
    // Callers check first that the node is on the side, so the item passed to the walk is not 0.
    walk->Choose(side.ItemOfNode(node));
}

void CSideLoadDlg::ClearCurrent(bool noGaussPoint)
{
    // The node is always dropped; the flag decides whether the Gauss point goes too or returns to
    // the first.
    walk->ClearChoice();
    if (noGaussPoint)
        walk->ClearGaussPoint();
    else
        walk->SelectGaussPoint(1);
}

void CSideLoadDlg::ClickAt(const wxPoint& p)
{
    // Free clicks would upset the guided order. Outside the global, local and vector pictures a
    // click changes nothing, and that includes the shape-function picture.
    if (walk->IsGuided())
        return;
    if (InPicture(p, true))
        ClickGlobal(p);
    else if (InPicture(p, false))
        ClickLocal(p);
    else if (VectorRect().Contains(p))
        ClickVector(p);
    else
        return;
    WalkChanged();
    // Every click may have marked the last side node: "Aceptar" and "Total"
    // follow at once.
    UpdateButtons(true);
}

namespace {
bool Near(const wxPoint& a, const wxPoint& b, int r)
{
    // The test area is a square: with r = 8 a click 8 pixels off in both directions still counts,
    // although it lies outside the drawn circle.
    return std::abs(a.x - b.x) <= r && std::abs(a.y - b.y) <= r;
}
} // namespace

void CSideLoadDlg::ClickGlobal(const wxPoint& p)
{
    // Nodes are tried before Gauss points and win where the marks overlap. Nodes off the side do
    // not react, so a click on one may count as a click beside all marks.
    for (int node = 1; node <= n; ++node) {
        if (side.ItemOfNode(node) && Near(p, GlobalNodePoint(node), nNodeRadius)) {
            MakeCurrent(node);
            return;
        }
    }
    for (int k = 1; k <= g; ++k) {
        if (Near(p, ctxGlobal->WorldToDevice(GaussWorldPoint(k)), nNodeRadius)) {
            walk->SelectGaussPoint(k);
            return;
        }
    }
    // A click beside all marks drops the node and goes back to the first Gauss point.
    ClearCurrent(false);
}

void CSideLoadDlg::ClickLocal(const wxPoint& p)
{
    for (int node = 1; node <= n; ++node) {
        if (side.ItemOfNode(node) && Near(p, SideNodePoint(node), nNodeRadius)) {
            MakeCurrent(node);
            return;
        }
    }
    for (int k = 1; k <= g; ++k) {
        if (Near(p, ctxLocal->WorldToDevice(CPoint3D(gaussXi[k - 1], 0, 0)), nNodeRadius)) {
            walk->SelectGaussPoint(k);
            return;
        }
    }
    // Beside every mark of a side with two Gauss points no point stays
    // selected; with one, that point stays.
    ClearCurrent(g > 1);
}

void CSideLoadDlg::ClickVector(const wxPoint& p)
{
    // rcVector is already measured, because ClickAt went through VectorRect to get here. A cell of
    // a node off the side leaves the current node as it was, unlike a miss in the pictures.
    const int node = VectorRowAt(p.y - rcVector.y, n, rcVector.height);
    if (side.ItemOfNode(node))
        MakeCurrent(node);
}

void CSideLoadDlg::MoveAt(const wxPoint& p)
{
    const wxPoint none(-1, -1);
    // The old positions are kept so that a mouse move repaints only when a cross-hair has really
    // moved, appeared or gone.
    const wxPoint before[3] = {crossGlobal, crossLocal, crossShape};
    crossGlobal = crossLocal = crossShape = none;
    // The picture under the pointer gets no cross-hair of its own; the other views show the
    // matching point. Outside both pictures the cross-hairs vanish while the read-outs keep their
    // last values.
    if (InPicture(p, true)) {
        const CPoint3D world = ctxGlobal->DeviceToWorld(p);
        const CPoint3D local = chord.ToLocal(world);
        textGlobal->SetLabel(Format2("x: %.2f  y:%.2f", world.x, world.y));
        textLocal->SetLabel(Format2("a: %.2f  b:%.2f", local.x, local.y));
        crossLocal = ctxLocal->WorldToDevice(local);
        crossShape = ctxShape->WorldToDevice(local);
    } else if (InPicture(p, false)) {
        const CPoint3D local = ctxLocal->DeviceToWorld(p);
        const CPoint3D world = chord.ToWorld(local);
        textLocal->SetLabel(Format2("a: %.2f  b:%.2f", local.x, local.y));
        textGlobal->SetLabel(Format2("x: %.2f  y:%.2f", world.x, world.y));
        crossShape = ctxShape->WorldToDevice(local);
        crossGlobal = ctxGlobal->WorldToDevice(world);
    }
    const wxPoint after[3] = {crossGlobal, crossLocal, crossShape};
    // Passing false skips erasing the background, which would flicker on frequent mouse moves; the
    // views paint their own black ground.
    if (!std::equal(before, before + 3, after))
        Refresh(false);
}

// ---- Drawing -----------------------------------------------------------------------------

const wxRect& CSideLoadDlg::VectorRect() const
{
    // The result is kept after the first call, so that call must not come from the constructor:
    // there the virtual getter would still answer for the base class and fix the wrong size.
    if (rcVector.IsEmpty()) {
        // Measured at first use, once the class (and so its cell pictures)
        // is known: its bottom-left corner where the template puts it.
        const wxBitmap raised = LoadPicture(GetVectorBitmapId());
        // Without a picture the cells get a plain block 60 wide with 24 for each node, and at
        // least one row.
        const wxSize size = raised.IsOk() ? raised.GetSize() : wxSize(60, 24 * std::max(n, 1));
        // A tall one (9 nodes) stays under the Gauss-point list and the
        // dialog grows to hold it.
        auto* self = const_cast<CSideLoadDlg*>(this);
        // 230 is the bottom of the area made in the constructor, 132 + 98. The picture grows
        // upwards from there, and its upper limit lies 4 units below the list.
        const wxPoint bottomLeft = wxDLG_UNIT(self, wxPoint(7, 230));
        const int top = listGauss ? listGauss->GetRect().GetBottom() + 1 + wxDLG_UNIT(self, wxSize(0, 4)).y : 0;
        rcVector = FitPictureInDialog(*self, wxRect(bottomLeft.x, bottomLeft.y - size.y, size.x, size.y), top,
                                      wxDLG_UNIT(self, wxSize(0, 7)).y);
        // The area control takes the final rectangle too, so it covers the picture as drawn.
        if (wxWindow* area = FindWindow(SIDEDLG_ID_VECTOR))
            area->SetSize(rcVector);
    }
    return rcVector;
}

void CSideLoadDlg::Paint(wxDC& dc)
{
    DrawGlobalView(dc);
    DrawLocalView(dc);
    DrawShapeFunctionView(dc);
    DrawVectorCells(dc);
}

namespace {

wxRect DeviceRect(const CDrawContext& ctx)
{
    const CDeviceRect& r = ctx.rcDevice;
    return wxRect(r.left, r.top, r.Width(), r.Height());
}

void FillBlack(wxDC& dc, const CDrawContext& ctx)
{
    dc.SetPen(*wxBLACK_PEN);
    dc.SetBrush(*wxBLACK_BRUSH);
    dc.DrawRectangle(DeviceRect(ctx));
}

} // namespace

void CSideLoadDlg::DrawStretched(wxDC& dc, int picture, const CDrawContext& ctx, double x0, double x1, double y0,
                                 double y1)
{
    const wxBitmap bmp = LoadPicture(picture);
    if (!bmp.IsOk())
        return;
    // World y grows upwards and device y downwards, so the top-left corner comes from x0 with y1.
    // An empty or reversed rectangle is left out because the image cannot be scaled to such a
    // size.
    const wxPoint a = ctx.WorldToDevice(CPoint3D(x0, y1, 0));
    const wxPoint b = ctx.WorldToDevice(CPoint3D(x1, y0, 0));
    if (b.x <= a.x || b.y <= a.y)
        return;
    wxImage image = bmp.ConvertToImage().Scale(b.x - a.x, b.y - a.y, wxIMAGE_QUALITY_HIGH);
    // The box is larger than the window, so the picture may run over the area's edge and has to be
    // clipped.
    dc.SetClippingRegion(DeviceRect(ctx));
    dc.DrawBitmap(wxBitmap(image), a.x, a.y);
    dc.DestroyClippingRegion();
}

void CSideLoadDlg::DrawGaussMark(wxDC& dc, const wxPoint& c)
{
    // 2 * 8 + 1 gives 17 pixels, an odd width that leaves c exactly in the middle and matches the
    // reach of Near.
    dc.SetPen(wxPen(kCyan));
    dc.SetBrush(*wxBLACK_BRUSH);
    // 8 pixels (the node radius) each way about the point.
    dc.DrawRectangle(c.x - nNodeRadius, c.y - nNodeRadius, 2 * nNodeRadius + 1, 2 * nNodeRadius + 1);
}

void CSideLoadDlg::DrawNodeCircle(wxDC& dc, const wxPoint& c, const wxColour& pen, const wxColour& text,
                                  int number)
{
    dc.SetPen(wxPen(pen));
    dc.SetBrush(*wxBLACK_BRUSH);
    dc.DrawCircle(c, nNodeRadius);
    dc.SetTextForeground(text);
    // The label is centred in the square around the circle, so numbers of one or more digits stay
    // in the middle.
    const wxRect box(c.x - nNodeRadius, c.y - nNodeRadius, 2 * nNodeRadius + 1, 2 * nNodeRadius + 1);
    dc.DrawLabel(wxString::Format("%d", number), box, wxALIGN_CENTRE);
}

void CSideLoadDlg::DrawCross(wxDC& dc, const wxPoint& c, const CDrawContext& ctx)
{
    // This also drops the (-1, -1) that stands for no cross-hair.
    if (!ctx.rcDevice.Contains(c.x, c.y))
        return;
    dc.SetPen(*wxWHITE_PEN);
    // DrawLine leaves out its end point, so the 11 gives arms of 10 pixels on both sides.
    dc.DrawLine(c.x - 10, c.y, c.x + 11, c.y);
    dc.DrawLine(c.x, c.y - 10, c.x, c.y + 11);
}

void CSideLoadDlg::DrawGlobalView(wxDC& dc)
{
    // The black ground comes first and remains visible if the background picture cannot be loaded.
    FillBlack(dc, *ctxGlobal);
    const wxBitmap back = LoadPicture(PIC_GLOBAL_BACKGROUND);
    if (back.IsOk()) {
        const wxRect r = DeviceRect(*ctxGlobal);
        dc.DrawBitmap(wxBitmap(back.ConvertToImage().Scale(r.width, r.height)), r.x, r.y);
    }
    dc.SetClippingRegion(DeviceRect(*ctxGlobal));
    dc.SetFont(fontSymbol);
    dc.SetBackgroundMode(wxTRANSPARENT);

    // The nodes are joined in number order, so the first ones must run round the edge. The 9-node
    // class answers 8, which keeps its centre node out of the polygon.
    const int outline = std::min(OutlineNodes(), n);
    std::vector<wxPoint> corners;
    for (int k = 1; k <= outline; ++k)
        corners.push_back(GlobalNodePoint(k));
    if (corners.size() >= 2) {
        dc.SetPen(wxPen(kGrey));
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        dc.DrawPolygon(static_cast<int>(corners.size()), corners.data());
    }

    dc.SetPen(wxPen(kCyan));
    // A 3-node side is drawn in two pieces through its middle node, so a bent side looks bent.
    // ListedIndex counts from 0 and GlobalNodePoint from 1, hence the + 1.
    for (int p = 1; p < s; ++p) {
        const int a = side.ListedIndex(p), b = side.ListedIndex(p + 1);
        if (a >= 0 && b >= 0)
            dc.DrawLine(GlobalNodePoint(a + 1), GlobalNodePoint(b + 1));
    }

    dc.SetPen(wxPen(kGreen));
    dc.SetBrush(wxBrush(kGreen));
    for (const CArrowRow& row : LoadArrows()) {
        dc.DrawLine(ctxGlobal->WorldToDevice(row.lineFrom), ctxGlobal->WorldToDevice(row.lineTo));
        for (size_t i = 0; i < row.shaftFrom.size(); ++i)
            dc.DrawLine(ctxGlobal->WorldToDevice(row.shaftFrom[i]), ctxGlobal->WorldToDevice(row.shaftTo[i]));
        for (const CArrowHead& h : row.heads) {
            wxPoint tri[3] = {ctxGlobal->WorldToDevice(h.apex), ctxGlobal->WorldToDevice(h.left),
                              ctxGlobal->WorldToDevice(h.right)};
            dc.DrawPolygon(3, tri);
        }
    }

    // Nodes and Gauss marks come after lines and arrows, because their black filling has to cover
    // what runs beneath them. The labels are the numbers from nodeNumbers, not the element's own 1
    // to n.
    for (int node = 1; node <= n; ++node) {
        const bool onSide = side.PositionOfNode(node) != 0;
        DrawNodeCircle(dc, GlobalNodePoint(node), onSide ? kCyan : kGrey, onSide ? kGreen : kGrey,
                       nodeNumbers[node - 1]);
    }
    for (int k = 1; k <= g; ++k)
        DrawGaussMark(dc, ctxGlobal->WorldToDevice(GaussWorldPoint(k)));
    DrawCross(dc, crossGlobal, *ctxGlobal);
    dc.DestroyClippingRegion();
}

void CSideLoadDlg::DrawLocalView(wxDC& dc)
{
    FillBlack(dc, *ctxLocal);
    DrawStretched(dc, PIC_SIDE_LOCAL_AXES, *ctxLocal, kLocalBox[0], kLocalBox[1], kLocalBox[2], kLocalBox[3]);
    dc.SetClippingRegion(DeviceRect(*ctxLocal));
    // The points are gathered by side number, so the first two are the ends and one line spans the
    // whole side, even when the third, middle node exists. Here the circles show side numbers.
    std::vector<wxPoint> line;
    for (int number = 1; number <= s; ++number)
        line.push_back(SideNodePoint(side.NodeOfSideNumber(number)));
    dc.SetPen(wxPen(kCyan));
    if (line.size() >= 2)
        dc.DrawLine(line[0], line[1]);
    dc.SetFont(fontSymbol);
    dc.SetBackgroundMode(wxTRANSPARENT);
    for (int number = 1; number <= s; ++number)
        DrawNodeCircle(dc, line[number - 1], kCyan, kYellow, number);
    for (int k = 1; k <= g; ++k)
        DrawGaussMark(dc, ctxLocal->WorldToDevice(CPoint3D(gaussXi[k - 1], 0, 0)));
    DrawCross(dc, crossLocal, *ctxLocal);
    dc.DestroyClippingRegion();
}

void CSideLoadDlg::DrawShapeFunctionView(wxDC& dc)
{
    FillBlack(dc, *ctxShape);
    DrawStretched(dc, ShapePicture(), *ctxShape, kShapeBox[0], kShapeBox[1], kShapeBox[2], kShapeBox[3]);
    dc.SetClippingRegion(DeviceRect(*ctxShape));
    const int number = side.SideNumberOfNode(CurrentNode());
    // The straight function is a triangle over the side with height 1 at its own node and 0 at the
    // other: number 1 puts the tip at (-1, 1), number 2 at (1, 1).
    if (s == 2 && number >= 1) {
        wxPoint tri[3] = {ctxShape->WorldToDevice(CPoint3D(-1, 0, 0)), ctxShape->WorldToDevice(CPoint3D(1, 0, 0)),
                          ctxShape->WorldToDevice(CPoint3D(number == 1 ? -1 : 1, 1, 0))};
        dc.SetPen(wxPen(kGrey));
        dc.SetBrush(wxBrush(kBlue));
        dc.DrawPolygon(3, tri);
    }
    DrawCross(dc, crossShape, *ctxShape);
    dc.DestroyClippingRegion();
}

void CSideLoadDlg::DrawVectorCells(wxDC& dc)
{
    for (int node = 1; node <= n; ++node) {
        const wxRect cell = CellRect(node);
        if (cell.IsEmpty())
            continue;
        // Each look has a picture of the whole vector, and a cell takes just its own rows from the
        // one for its look. The scaling must come before the cut, or the rows could lie outside a
        // smaller bitmap.
        wxBitmap bmp = LoadMappedPicture(CellPicture(node));
        if (bmp.IsOk()) {
            // The same rows of the look's picture, taken at the raised
            // picture's size should the looks differ.
            if (bmp.GetSize() != rcVector.GetSize())
                bmp = wxBitmap(bmp.ConvertToImage().Scale(rcVector.width, rcVector.height, wxIMAGE_QUALITY_HIGH));
            dc.DrawBitmap(bmp.GetSubBitmap(wxRect(0, cell.y - rcVector.y, cell.width, cell.height)), cell.x, cell.y);
            continue;
        }
        // Without a picture the cell is a flat rectangle whose shade shows the look, labelled with
        // the element node, for example "f3".
        const ESideCellLook look = CellLook(node);
        dc.SetPen(*wxBLACK_PEN);
        dc.SetBrush(wxBrush(look == SIDE_CELL_OFF ? wxColour(128, 128, 128)
                            : look == SIDE_CELL_CURRENT ? wxColour(255, 255, 255)
                            : look == SIDE_CELL_DONE ? wxColour(160, 160, 160) : wxColour(192, 192, 192)));
        dc.DrawRectangle(cell);
        dc.SetTextForeground(*wxBLACK);
        dc.DrawLabel(wxString::Format("f%d", node), cell, wxALIGN_CENTRE);
    }
}
