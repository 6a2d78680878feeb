/*
 * Runs the step dialog that builds an element's self-weight force vector node by node. The
 * constructor gathers the Gauss points and the total vector, lays out the controls, starts the
 * walk and attaches the drawing contexts; the walk has to exist before the formula buttons are
 * updated, and the contexts before a click or a paint. The walk's current node and Gauss point are
 * the shared state: clicks and the list change it, WalkChanged passes it on to the controls and
 * asks for a repaint, and the drawing methods and detail windows read it.
 */
#include "SelfWeightDlg.h"

#include "DetailDlg.h"
#include "DrawContext.h"
#include "ElemForceVectorDlg.h"
#include "FemElement.h"
#include "FemProblem.h"
#include "FormulaButton.h"
#include "GaussWeightDlg.h"
#include "ImageButton.h"
#include "JacobianDetDlg.h"
#include "PicturePlace.h"
#include "Pictures.h"
#include "SelfWeightConstDlg.h"
#include "SelfWeightWalk.h"
#include "ShapeFunctionValueDlg.h"
#include "ShowMatriuDlg.h"
#include "SolverPictureIds.h"
#include "SolverStringIds.h"
#include "UserPrompt.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/dcclient.h>
#include <wx/stattext.h>
#include <wx/utils.h>

#include <cstdio>

namespace {

// Per element type (by node count): the force-vector cells' raised, greyed
// and sunken pictures, the two formula panes, the shape-function pictures by
// node (entry 0: none current) and the Gauss-point list's strings.
struct CTypeData {
    int nodes;
    int raised, done, current;
    int paneSum, paneTerm;
    std::vector<int> shapes;
    std::vector<unsigned> gaussStrings;
};

// The table is static, so the returned reference stays valid after the call. A node count without
// a row gets types[3], the row for 8 nodes; a new row put before that one would change this
// fallback.
const CTypeData& TypeData(int n)
{
    static const CTypeData types[] = {
        {3, PIC_SELF_WEIGHT_VECTOR_3_RAISED, PIC_SELF_WEIGHT_VECTOR_3_DONE, PIC_SELF_WEIGHT_VECTOR_3_CURRENT,
         PIC_SELF_WEIGHT_SUM, PIC_SELF_WEIGHT_TERM, {}, {}},
        {6, PIC_SELF_WEIGHT_VECTOR_6_RAISED, PIC_SELF_WEIGHT_VECTOR_6_DONE, PIC_SELF_WEIGHT_VECTOR_6_CURRENT,
         PIC_SELF_WEIGHT_SUM, PIC_SELF_WEIGHT_THREE_TERMS,
         {PIC_SHAPE_TRI6_NONE, PIC_SHAPE_TRI6_N1, PIC_SHAPE_TRI6_N2, PIC_SHAPE_TRI6_N3, PIC_SHAPE_TRI6_N4,
          PIC_SHAPE_TRI6_N5, PIC_SHAPE_TRI6_N6},
         {0, STR_GAUSS_2, STR_GAUSS_3}},
        {4, PIC_SELF_WEIGHT_VECTOR_4_RAISED, PIC_SELF_WEIGHT_VECTOR_4_DONE, PIC_SELF_WEIGHT_VECTOR_4_CURRENT,
         PIC_SELF_WEIGHT_DOUBLE_SUM, PIC_SELF_WEIGHT_FOUR_TERMS,
         {PIC_SHAPE_QUAD_NONE, PIC_SHAPE_QU4_N1, PIC_SHAPE_QU4_N2, PIC_SHAPE_QU4_N3, PIC_SHAPE_QU4_N4},
         {STR_GAUSS_11, STR_GAUSS_21, STR_GAUSS_22, STR_GAUSS_12}},
        {8, PIC_SELF_WEIGHT_VECTOR_8_RAISED, PIC_SELF_WEIGHT_VECTOR_8_DONE, PIC_SELF_WEIGHT_VECTOR_8_CURRENT,
         PIC_SELF_WEIGHT_DOUBLE_SUM, PIC_SELF_WEIGHT_NINE_TERMS,
         {PIC_SHAPE_QUAD_NONE, PIC_SHAPE_QU8_N1, PIC_SHAPE_QU8_N2, PIC_SHAPE_QU8_N3, PIC_SHAPE_QU8_N4,
          PIC_SHAPE_QU8_N5, PIC_SHAPE_QU8_N6, PIC_SHAPE_QU8_N7, PIC_SHAPE_QU8_N8},
         {STR_GAUSS_11, STR_GAUSS_21, STR_GAUSS_31, STR_GAUSS_12, STR_GAUSS_22, STR_GAUSS_32, STR_GAUSS_13,
          STR_GAUSS_23, STR_GAUSS_33}},
        {9, PIC_SELF_WEIGHT_VECTOR_9_RAISED, PIC_SELF_WEIGHT_VECTOR_9_DONE, PIC_SELF_WEIGHT_VECTOR_9_CURRENT,
         PIC_SELF_WEIGHT_DOUBLE_SUM, PIC_SELF_WEIGHT_NINE_TERMS,
         {PIC_SHAPE_QUAD_NONE, PIC_SHAPE_QU8_N1, PIC_SHAPE_QU8_N2, PIC_SHAPE_QU8_N3, PIC_SHAPE_QU8_N4,
          PIC_SHAPE_QU8_N5, PIC_SHAPE_QU8_N6, PIC_SHAPE_QU8_N7, PIC_SHAPE_QU8_N8, PIC_SHAPE_QU9_N9},
         {STR_GAUSS_11, STR_GAUSS_21, STR_GAUSS_31, STR_GAUSS_12, STR_GAUSS_22, STR_GAUSS_32, STR_GAUSS_13,
          STR_GAUSS_23, STR_GAUSS_33}},
    };
    for (const CTypeData& t : types)
        if (t.nodes == n)
            return t;
    return types[3];
}

const wxColour kRed(255, 0, 0);
const wxColour kSurface(0x7F, 0x7F, 0x7F);
// Height at which the value 1 of a shape function is drawn above the reference triangle; a value
// of 0.5 is drawn at 0.225.
constexpr double kShapeHeight = 0.45;

} // namespace

CSelfWeightDlg::CSelfWeightDlg(CQuarnoDoc* doc, CFemProblem* problem, int element, wxWindow* parent)
    : CLoadStepDlg(doc, problem, element, IDD, wxString::FromUTF8(ReplaceFirstArgument(STR_SELF_WEIGHT_CAPTION, std::to_string(element))),
                   wxSize(396, 237)),
      ctxShape(std::make_unique<CDrawContext>()), ctxVector(std::make_unique<CDrawContext>())
{
    if (parent)
        SetParent(parent);
    // The count is kept at 1 or more even without an element, but then both Gauss-point lists stay
    // empty. The element's points count from 1, while the lists hold point k at entry k - 1.
    ngp = pElement && pElement->nGaussPoints > 0 ? pElement->nGaussPoints : 1;
    for (int k = 1; k <= ngp && pElement; ++k) {
        const CElemPoint& g = pElement->pGaussPoints[k];
        localGauss.push_back(CPoint3D(g.x, g.y, 0));
        const CElemPoint w = pElement->GetGaussPointPosition(k);
        globalGauss.push_back(CPoint3D(w.x, w.y, 0));
    }
    // A 0 in place of the Gauss-point number asks for the whole vector; NodeAtGaussPoint passes k
    // to get one point's share. Without a problem the vector still has n * ndofn entries, so
    // NodeTotal can index it.
    total = pProblem ? pProblem->ComputeSelfWeightVector(element, 0) : CVector(n * ndofn);
    const CTypeData& type = TypeData(n);
    const wxBitmap raised = LoadPicture(type.raised);
    // If the picture cannot be loaded, each node gets a cell 24 pixels high: 4 nodes give 60 x 96.
    // The max keeps one cell's height when there are no nodes.
    szVector = raised.IsOk() ? raised.GetSize() : wxSize(60, 24 * std::max(n, 1));

    new wxStaticText(this, wxID_ANY, wxString::FromUTF8("Coordenadas Globales"), At(7, 4), Units(100, 9));
    new wxStaticText(this, wxID_ANY, wxString::FromUTF8("Coordenadas Locales"), At(113, 4), Units(100, 9));
    new wxStaticText(this, wxID_ANY, wxString::FromUTF8("Funciones de forma"), At(219, 4), Units(100, 9));
    AddArea(LOADDLG_ID_GLOBAL, 7, 14, 100, 90);
    AddArea(LOADDLG_ID_LOCAL, 113, 14, 100, 90);
    AddArea(SELFDLG_ID_SHAPE, 219, 14, 100, 90);
    const long centred = wxALIGN_CENTRE_HORIZONTAL | wxST_NO_AUTORESIZE;
    new wxStaticText(this, LOADDLG_ID_READ_GLOBAL, wxString(), At(7, 106), Units(100, 9), centred);
    new wxStaticText(this, LOADDLG_ID_READ_LOCAL, wxString(), At(113, 106), Units(100, 9), centred);
    textShape = new wxStaticText(this, SELF_ID_SHAPE_LABEL, wxString(), At(219, 106), Units(100, 9), centred);
    new wxStaticText(this, wxID_ANY, wxString::FromUTF8("Cálculo del subvector fi"), At(7, 118), Units(100, 9));

    listGauss = new wxChoice(this, SELF_ID_GAUSS, At(7, 130), wxSize(Units(100, 12).x, -1));
    listGauss->Append(wxString::FromUTF8("Punto de Gauss 1"));
    for (size_t k = 1; k < type.gaussStrings.size(); ++k)
        listGauss->Append(wxString::FromUTF8(LoadResourceString(type.gaussStrings[k])));
    // A first string of 0 keeps the entry "Punto de Gauss 1" and the ones added after it, as for 6
    // nodes; an empty table leaves just that entry. A first string other than 0 replaces the whole
    // list. Either way entry k - 1 stands for Gauss point k.
    if (!type.gaussStrings.empty() && type.gaussStrings[0] != 0) {
        listGauss->Clear();
        for (unsigned id : type.gaussStrings)
            listGauss->Append(wxString::FromUTF8(LoadResourceString(id)));
    }
    listGauss->SetSelection(0);
    // In guided mode the list just displays the walk's Gauss point; ClickAt ignores presses in
    // that mode for the same reason.
    if (bGuided)
        listGauss->Disable();

    // The force-vector picture: its bottom-left corner where the template
    // puts it, its size the cells' picture's; a tall one (8 and 9 nodes)
    // stays under the Gauss-point list and the dialog grows to hold it.
    wxWindow* vector = AddArea(SELFDLG_ID_VECTOR, 7, 160, 40, 70);
    // The lower edge of the area above, 160 + 70 = 230. The picture grows upwards from here by its
    // own pixel height.
    const wxPoint bottomLeft = At(7, 230);
    vector->SetSize(FitPictureInDialog(*this, wxRect(bottomLeft.x, bottomLeft.y - szVector.y, szVector.x, szVector.y),
                                       listGauss->GetRect().GetBottom() + 1 + Units(0, 4).y, Units(0, 7).y));

    paneSum = new CFormulaButton;
    paneSum->Create(this, SELF_ID_PANE_SUM, wxString(), At(113, 120), Units(150, 40));
    paneSum->nBitmapID = type.paneSum;
    // Both formula panes are buttons used as mere pictures, so they are disabled and take no
    // presses.
    paneSum->Disable();
    new wxStaticText(this, wxID_ANY, "=", At(104, 190), Units(8, 9));
    paneTerm = new CFormulaButton;
    paneTerm->Create(this, SELF_ID_PANE_TERM, wxString(), At(113, 172), Units(150, 40));
    paneTerm->nBitmapID = type.paneTerm;
    paneTerm->Disable();

    // Formula-symbol buttons, three to a row under the right-hand column.
    struct Symbol {
        int id;
        int bitmap;
        int x, y;
    };
    // The order of the rows matters: the named button pointers below are taken by position, 0, 4,
    // 5 and 6.
    const Symbol symbols[] = {{SELF_ID_NIP, PIC_BUTTON_NIP, 268, 134}, {SELF_ID_RO, PIC_BUTTON_RO, 308, 134}, {SELF_ID_C, PIC_BUTTON_C, 348, 134},
                              {SELF_ID_J, PIC_SYMBOL_JACOBIAN, 268, 158},   {SELF_ID_W, PIC_SYMBOL_WEIGHT, 308, 158},  {SELF_ID_W2, PIC_SYMBOL_WEIGHT, 348, 158},
                              {SELF_ID_FI, PIC_BUTTON_FI, 268, 182}};
    for (const Symbol& s : symbols) {
        CImageButton* b = AddImageButton(s.id, "", s.x, s.y, 38, 19, s.bitmap, false);
        b->Disable();
        formulaButtons.push_back(b);
        // The id is copied into the handler because s refers to an array that is gone once the
        // constructor returns.
        Bind(wxEVT_BUTTON, [this, id = s.id](wxCommandEvent&) { ShowFormula(id); }, s.id);
    }
    // These pointers must be taken before the erase below, which moves the last button from
    // position 6 to 5.
    btnNip = formulaButtons[0];
    btnW = formulaButtons[4];
    btnW2 = formulaButtons[5];
    btnFi = formulaButtons[6];
    // A triangle's Gauss point has one index: its second "W" is blank and
    // takes no click.
    if (!IsQuadrilateralCount(n)) {
        // Taking the button out of the list keeps UpdateFormulaButtons from enabling it again. The
        // erase drops just the list's pointer; btnW2 still points to the existing window, so its
        // subscript can still be set.
        formulaButtons.erase(formulaButtons.begin() + 5);
        btnW2->Disable();
        btnW2->Hide();
    }

    AddWalkButtons(336, 14);
    btnTotal = new wxButton(this, LOADDLG_ID_TOTAL, wxString::FromUTF8("Total"), At(336, 110), Units(50, 14));
    btnTotal->Disable();

    // From here on the walk can be read; UpdateFormulaButtons below depends on it.
    StartWalk(SelfWeightWalkConfig(n), n, ngp);

    AttachPictures();
    // The shape-function surface of the 3-node triangle, seen from
    // (1.7, −1, 1) and lit from (1, 0.3, 0.7); the window holds the
    // reference triangle at heights 0 and 0.45.
    ctxShape->SetViewDirection(1.7, -1.0, 1.0);
    ctxShape->nMargin = 5;
    {
        // Finds the box around the projected points, with each reference node taken at both
        // heights, so 3 nodes give 6 points. The first point seeds both corners; otherwise the
        // origin of the default corners could widen the box. The view direction has to be set
        // before, since the box is measured in the projected plane.
        bool first = true;
        CPoint3D lo, hi;
        for (const CPoint3D& p : localPoints) {
            for (double z : {0.0, kShapeHeight}) {
                const CPoint3D t = ctxShape->Transform(CPoint3D(p.x, p.y, z));
                if (first) {
                    lo = hi = t;
                    first = false;
                }
                lo.x = std::min(lo.x, t.x);
                lo.y = std::min(lo.y, t.y);
                hi.x = std::max(hi.x, t.x);
                hi.y = std::max(hi.y, t.y);
            }
        }
        ctxShape->SetWindow(lo, hi);
    }
    ctxShape->ptLight = CPoint3D(1.0, 0.3, 0.7);
    ctxShape->AttachToControl(this, SELFDLG_ID_SHAPE);
    ctxShape->UpdateDeviceExtent(5);
    ctxVector->AttachToControl(this, SELFDLG_ID_VECTOR);

    UpdateButtons(true);
    UpdateFormulaButtons();

    Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
        wxPaintDC dc(this);
        Paint(dc);
    });
    BindAreaPresses(*this, [this](const wxPoint& p) { ClickAt(p); });
    // List entries count from 0 and Gauss points from 1, hence the + 1.
    Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { ChooseGaussPoint(listGauss->GetSelection() + 1); }, SELF_ID_GAUSS);
}

CSelfWeightDlg::~CSelfWeightDlg() = default;

// ---- Numbers ----------------------------------------------------------------------

double CSelfWeightDlg::Density() const
{
    // Elements count from 1. Without a problem, or with a number outside the material list, the
    // result is 0. Otherwise the element's material number picks the row of the table, and column
    // 4 holds the density; Thickness reads column 3 in the same way.
    if (!pProblem || nElement < 1 || nElement > pProblem->elementMaterial.GetCount())
        return 0.0;
    return pProblem->materials(pProblem->elementMaterial(nElement), 4);
}

double CSelfWeightDlg::Thickness() const
{
    if (!pProblem || nElement < 1 || nElement > pProblem->elementMaterial.GetCount())
        return 0.0;
    return pProblem->materials(pProblem->elementMaterial(nElement), 3);
}

// Turns Gauss point k into its index pair. Triangles have one index and get j = 0. Four points run
// round the square, so k = 3 gives (2, 2) and k = 4 gives (1, 2). Otherwise i runs fastest in rows
// of three: k = 6 gives i = 5 % 3 + 1 = 3 and j = 5 / 3 + 1 = 2. The quadrilaterals' list strings
// follow this same order, so the two must be changed together.
void CSelfWeightDlg::GaussPair(int k, int& i, int& j) const
{
    if (!IsQuadrilateralCount(n)) {
        i = k;
        j = 0;
    } else if (ngp == 4) {
        static const int pairs[5][2] = {{0, 0}, {1, 1}, {2, 1}, {2, 2}, {1, 2}};
        i = k >= 1 && k <= 4 ? pairs[k][0] : 0;
        j = k >= 1 && k <= 4 ? pairs[k][1] : 0;
    } else {
        i = (k - 1) % 3 + 1;
        j = (k - 1) / 3 + 1;
    }
}

CVector CSelfWeightDlg::NodeTotal(int node) const
{
    CVector v(ndofn);
    // Copies the node's block out of the element vector. v(d) counts from 1 and pValues from 0:
    // with 2 degrees of freedom, node 3 takes entries 4 and 5. A node outside 1 to n never enters
    // the loop.
    for (int d = 1; d <= ndofn && node >= 1 && node <= n; ++d)
        v(d) = total.pValues[(node - 1) * ndofn + d - 1];
    return v;
}

CVector CSelfWeightDlg::NodeAtGaussPoint(int node, int k) const
{
    CVector v(ndofn);
    if (!pProblem || node < 1 || node > n)
        return v;
    // The share is computed afresh on each call and cut out with the same indexing as in
    // NodeTotal.
    const CVector part = pProblem->ComputeSelfWeightVector(nElement, k);
    for (int d = 1; d <= ndofn; ++d)
        v(d) = part.pValues[(node - 1) * ndofn + d - 1];
    return v;
}

// ---- What the walk and the buttons ask for ----------------------------------------

void CSelfWeightDlg::ShowFormula(int id)
{
    const int node = walk->GetCurrent();
    const int k = walk->GetGaussPoint();
    // Node and Gauss point serve as array indices below, so nothing is opened while the walk has
    // the formulas switched off or there is no element.
    if (!walk->FormulasEnabled() || !pElement)
        return;
    int i, j;
    GaussPair(k, i, j);
    switch (id) {
    case SELF_ID_NIP: {
        const CElemPoint& g = pElement->pGaussPoints[k];
        // The shape functions are evaluated at the Gauss point's reference coordinates; node i's
        // value sits at entry i - 1.
        const CVector N = *pElement->ShapeFunctions(g.x, g.y);
        CShapeFunctionValueDlg dlg(pProblem, nElement, i, j, 0, node, N.pValues[node - 1]);
        RunDetail(dlg);
        break;
    }
    case SELF_ID_RO: {
        CSelfWeightConstDlg dlg(pProblem, Density(), Thickness());
        RunDetail(dlg);
        break;
    }
    case SELF_ID_C: {
        CVector c(2);
        // The second component is the thickness with its sign turned: 0.2 is shown as -0.2.
        c(2) = -Thickness();
        CShowMatriuDlg dlg(CNumString(LoadResourceString(STR_VECTOR_C)), &c, PIC_SELF_WEIGHT_C, nullptr, nullptr);
        RunDetail(dlg);
        break;
    }
    case SELF_ID_J: {
        CMatrix* J = pElement->GetJacobian(k);
        if (!J)
            return;
        CJacobianDetDlg dlg(pProblem, nElement, J->Transpose());
        RunDetail(dlg);
        break;
    }
    case SELF_ID_W:
    case SELF_ID_W2: {
        if (id == SELF_ID_W2 && !IsQuadrilateralCount(n))
            return;  // triangles have one index
        CGaussWeightDlg dlg(pProblem, nElement, i, j, 0);
        // Both weight buttons open the same window, and the index tells them apart. At point 2 of
        // four the pair is (2, 1), so the first button shows weight 2 and the second weight 1. For
        // triangles the window keeps its own index.
        if (IsQuadrilateralCount(n))
            dlg.nWeightIndex = id == SELF_ID_W ? i : j;
        RunDetail(dlg);
        break;
    }
    case SELF_ID_FI: {
        CVector fi = NodeTotal(node);
        CNumString title(LoadResourceString(STR_SUBVECTOR));
        // With a single Gauss point its share is the whole subvector, so one vector is enough.
        // With more, the point's share is shown and the node's total goes along as the last
        // argument. The dialogs receive pointers to these vectors, which are declared first and so
        // outlive them.
        if (ngp == 1) {
            CShowMatriuDlg dlg(title, &fi, 0, nullptr, nullptr);
            RunDetail(dlg);
        } else {
            CVector part = NodeAtGaussPoint(node, k);
            CShowMatriuDlg dlg(title, &part, 0, nullptr, &fi);
            RunDetail(dlg);
        }
        break;
    }
    default:
        break;
    }
}

void CSelfWeightDlg::ShowTotal()
{
    CElemForceVectorDlg dlg(total);
    RunDetail(dlg);
}

// Brings the list, the label and the formula buttons into line with the walk. The pictures and
// cells read the walk while painting, so a Refresh is enough for them. The walk buttons are not
// updated here; ClickAt calls UpdateButtons itself after a node is chosen.
void CSelfWeightDlg::WalkChanged()
{
    // Setting the selection from code raises no choice event, so this does not lead back into
    // ChooseGaussPoint. A point beyond the end of the list leaves the selection as it is.
    if (listGauss && walk->GetGaussPoint() - 1 < static_cast<int>(listGauss->GetCount()))
        listGauss->SetSelection(walk->GetGaussPoint() - 1);
    if (textShape)
        textShape->SetLabel(wxString::FromUTF8(ShapeLabel()));
    UpdateFormulaButtons();
    Refresh();
}

void CSelfWeightDlg::ChooseGaussPoint(int k)
{
    // The walk may turn the point down; then nothing is updated or repainted.
    if (walk->SelectGaussPoint(k))
        WalkChanged();
}

void CSelfWeightDlg::UpdateFormulaButtons()
{
    const bool on = walk->FormulasEnabled();
    for (CImageButton* b : formulaButtons)
        b->Enable(on);
    btnFi->SetSubscript(CNumString(FiSubscript()));
    btnFi->SetSuperscript(CNumString(FiSuperscript()));
    // With the formulas on, the label carries the current node's number, otherwise the general
    // index "i".
    btnNip->SetSubscript(CNumString(on ? std::to_string(walk->GetCurrent()) : "i"));
    btnW->SetSubscript(CNumString(WeightSubscript(false)));
    btnW2->SetSubscript(CNumString(WeightSubscript(true)));
    for (CImageButton* b : formulaButtons)
        b->Refresh();
}

std::string CSelfWeightDlg::FiSubscript() const
{
    return walk->FormulasEnabled() ? std::to_string(walk->GetCurrent()) : "i";
}

std::string CSelfWeightDlg::FiSuperscript() const
{
    // A single Gauss point needs no superscript. With more, point 2 of four on a quadrilateral
    // gives "21", and point 2 on a triangle gives "(2)".
    if (!walk->FormulasEnabled() || ngp <= 1)
        return std::string();
    int i, j;
    GaussPair(walk->GetGaussPoint(), i, j);
    if (IsQuadrilateralCount(n))
        return std::to_string(i) + std::to_string(j);
    return "(" + std::to_string(i) + ")";
}

std::string CSelfWeightDlg::WeightSubscript(bool second) const
{
    if (!walk->FormulasEnabled() || (second && !IsQuadrilateralCount(n)))
        return std::string();
    int i, j;
    GaussPair(walk->GetGaussPoint(), i, j);
    return std::to_string(second ? j : i);
}

std::string CSelfWeightDlg::ShapeLabel() const
{
    const int k = walk->GetCurrent();
    // No current node gives an empty label, which clears the text under the shape-function
    // picture; node 4 puts "N4" into the string's placeholder.
    if (k < 1 || k > n)
        return std::string();
    return ReplaceFirstArgument(STR_SHAPE_FUNCTION, "N" + std::to_string(k));
}

// ---- Clicks and read-outs -----------------------------------------------------------

void CSelfWeightDlg::ClickAt(const wxPoint& p)
{
    if (bGuided)
        return;
    const bool inGlobal = InPicture(p, true);
    if (inGlobal || InPicture(p, false)) {
        // HitPoint gives 0 for a miss. Nodes are tried before Gauss points, so a node wins where
        // their hit areas overlap. A press that meets neither drops the current node, and no press
        // inside a picture goes on to the vector cells.
        if (const int k = HitPoint(p, inGlobal, inGlobal ? globalPoints : localPoints)) {
            walk->Choose(k);
            WalkChanged();
            UpdateButtons(true);
        } else if (const int g = HitPoint(p, inGlobal, inGlobal ? globalGauss : localGauss)) {
            ChooseGaussPoint(g);
        } else if (walk->GetCurrent() != 0) {
            walk->ClearChoice();
            WalkChanged();
        }
        return;
    }
    const CDeviceRect& v = ctxVector->rcDevice;
    if (v.Contains(p.x, p.y) && v.Height() > 0) {
        // Maps the press to a cell counted from 1, multiplying first so that the integer division
        // loses nothing early. With 4 nodes in 96 pixels, a press 50 below the top gives 50 * 4 /
        // 96 + 1 = 3.
        const int r = (p.y - v.top) * n / v.Height() + 1;
        if (walk->Choose(r)) {
            WalkChanged();
            UpdateButtons(true);
        }
    }
}

void CSelfWeightDlg::ReferencePointChanged(bool on, const CPoint3D& reference)
{
    // Just stores the cursor; DrawShapeFunctionView reads it at the next paint, and draws it for
    // the 3-node triangle alone.
    bShapeCursor = on;
    ptShapeCursor = reference;
}

// ---- Drawing --------------------------------------------------------------------------

int CSelfWeightDlg::RaisedPicture() const { return TypeData(n).raised; }
int CSelfWeightDlg::DonePicture() const { return TypeData(n).done; }
int CSelfWeightDlg::CurrentPicture() const { return TypeData(n).current; }

int CSelfWeightDlg::CellPicture(int k) const
{
    // Being current comes before being marked, so a finished node that is chosen again shows the
    // sunken picture.
    if (k == walk->GetCurrent())
        return CurrentPicture();
    return walk->IsMarked(k) ? DonePicture() : RaisedPicture();
}

wxRect CSelfWeightDlg::CellRect(int k) const
{
    const CDeviceRect& v = ctxVector->rcDevice;
    // The division drops the remainder: 98 pixels for 4 nodes give cells of 24, with 2 pixels left
    // over at the bottom.
    const int h = n > 0 ? v.Height() / n : 0;
    return wxRect(v.left, v.top + (k - 1) * h, v.Width(), h);
}

int CSelfWeightDlg::ShapePicture() const
{
    // The 3-node row has no shape pictures, so this return must come before shapes[0] is read.
    if (IsTriangle3())
        return PIC_SHAPE_BACKGROUND;
    const std::vector<int>& shapes = TypeData(n).shapes;
    const int k = walk->GetCurrent();
    return k >= 1 && k < static_cast<int>(shapes.size()) ? shapes[k] : shapes[0];
}

// A frame with a pointer under it, at the mean of the nodes' device points.
void CSelfWeightDlg::DrawCentroidMark(wxDC& dc)
{
    if (n < 1)
        return;
    wxPoint c(0, 0);
    for (int k = 1; k <= n; ++k)
        c += GlobalNodePoint(k);
    c = wxPoint(c.x / n, c.y / n);
    // With a node radius of 8, h is 10: the frame is 20 pixels wide and the pointer's tip lies 17
    // below the centre, its shoulders reaching 5 beyond the frame. The outline ends on its
    // starting point because DrawLines does not close it.
    const int h = nNodeRadius + 2;
    const wxPoint outline[] = {{c.x - h, c.y - h}, {c.x + h, c.y - h}, {c.x + h, c.y + h}, {c.x + h + 5, c.y + h},
                               {c.x, c.y + h + 7},  {c.x - h - 5, c.y + h}, {c.x - h, c.y + h}, {c.x - h, c.y - h}};
    const CDeviceRect& r = ctxGlobal->rcDevice;
    // Keeps the mark inside the global picture. The clipping has to be lifted afterwards, or it
    // would cut off the views painted next.
    dc.SetClippingRegion(r.left, r.top, r.Width(), r.Height());
    dc.SetPen(wxPen(kRed, 1));
    dc.DrawLines(8, outline);
    dc.DestroyClippingRegion();
}

void CSelfWeightDlg::DrawShapeFunctionView(wxDC& dc)
{
    const CDeviceRect& r = ctxShape->rcDevice;
    dc.SetClippingRegion(r.left, r.top, r.Width(), r.Height());
    dc.SetBrush(*wxBLACK_BRUSH);
    dc.SetPen(*wxBLACK_PEN);
    dc.DrawRectangle(r.left, r.top, r.Width(), r.Height());
    if (!IsTriangle3()) {
        // A frame, grey on the left and top, white on the right and bottom,
        // and the current node's picture centred.
        dc.SetPen(wxPen(kSurface, 1));
        dc.DrawLine(r.left, r.bottom - 1, r.left, r.top);
        dc.DrawLine(r.left, r.top, r.right - 1, r.top);
        dc.SetPen(*wxWHITE_PEN);
        dc.DrawLine(r.right - 1, r.top, r.right - 1, r.bottom - 1);
        // DrawLine leaves out its end point, so this line runs to r.right to cover the corner
        // pixel that the line before it stops short of.
        dc.DrawLine(r.left, r.bottom - 1, r.right, r.bottom - 1);
        ctxShape->bCentered = 1;
        ctxShape->DrawBitmap(&dc, ShapePicture(), 0, 0, 0);
        dc.DestroyClippingRegion();
        return;
    }
    ctxShape->bCentered = 0;
    ctxShape->DrawBitmap(&dc, PIC_SHAPE_BACKGROUND, 0, 0, 0);
    // The context borrows the device context for the polygons and must let go of it before
    // returning, since it lives no longer than the paint.
    ctxShape->SetTargetDC(&dc);
    ctxShape->crPen = MakeRGB(0x7F, 0x7F, 0x7F);
    const int node = walk->GetCurrent();
    const double h = kShapeHeight;
    std::vector<std::vector<CPoint3D>> faces;
    // The surface is h high at the current node and 0 at the other two: a slanted face plus
    // upright walls below it. Walls on the side x = 0 are left out because they face away from the
    // view direction (1.7, -1, 1). Without a current node there are no faces, and just the axes
    // and edge appear.
    if (node == 1)
        faces = {{{0, 0, 0}, {1, 0, 0}, {0, 0, h}}, {{0, 1, 0}, {0, 0, h}, {1, 0, 0}}};
    else if (node == 2)
        faces = {{{0, 0, 0}, {1, 0, 0}, {1, 0, h}}, {{1, 0, 0}, {1, 0, h}, {0, 1, 0}}, {{0, 0, 0}, {1, 0, h}, {0, 1, 0}}};
    else if (node == 3)
        faces = {{{0, 0, 0}, {1, 0, 0}, {0, 1, h}}, {{1, 0, 0}, {0, 1, h}, {0, 1, 0}}};
    ctxShape->nFillMode = 2;
    for (const auto& f : faces)
        ctxShape->Polygon(f.data(), static_cast<int>(f.size()), &dc);
    // The axes and the triangle's far edge.
    auto line = [&](const CPoint3D& a, const CPoint3D& b) {
        dc.DrawLine(ctxShape->WorldToDevice(ctxShape->Transform(a)), ctxShape->WorldToDevice(ctxShape->Transform(b)));
    };
    dc.SetPen(wxPen(kSurface, 1));
    line({0, 0, 0}, {1.05, 0, 0});
    line({0, 0, 0}, {0, 1.15, 0});
    line({0, 0, 0}, {0, 0, 1.5 * h});
    line({1, 0, 0}, {0, 1, 0});
    if (bShapeCursor) {
        const double a = ptShapeCursor.x, b = ptShapeCursor.y;
        dc.SetPen(*wxWHITE_PEN);
        line({a - 0.1, b, 0}, {a + 0.1, b, 0});
        line({a, b - 0.1, 0}, {a, b + 0.1, 0});
        double v = -1.0;
        // Inside the triangle v is the current node's shape function: at (0.25, 0.5) node 1 gives
        // 0.25, so the upright line ends at 0.45 * 0.25 = 0.1125, on the surface. Outside it, or
        // without a node, v stays at -1 and just the cross is drawn on the base plane.
        if (a >= 0 && b >= 0 && a + b <= 1)
            v = node == 1 ? 1 - a - b : node == 2 ? a : node == 3 ? b : -1.0;
        if (v > 0)
            line({a, b, 0}, {a, b, h * v});
    }
    ctxShape->SetTargetDC(nullptr);
    dc.DestroyClippingRegion();
}

void CSelfWeightDlg::DrawVectorCells(wxDC& dc)
{
    // Each cell is the same rectangle cut from the raised, greyed or sunken
    // picture, so the three looks share one layout.
    const wxBitmap pictures[3] = {LoadPicture(RaisedPicture()), LoadPicture(DonePicture()),
                                  LoadPicture(CurrentPicture())};
    const CDeviceRect& v = ctxVector->rcDevice;
    for (int k = 1; k <= n; ++k) {
        // The look is found by comparing picture numbers, so a type's three pictures must have
        // different numbers.
        const int look = CellPicture(k) == CurrentPicture() ? 2 : CellPicture(k) == DonePicture() ? 1 : 0;
        const wxBitmap& bmp = pictures[look];
        const wxRect cell = CellRect(k);
        if (!bmp.IsOk() || cell.height <= 0)
            continue;
        // The cell is cut from the bitmap at its own offset within the area. GetSubBitmap needs a
        // rectangle inside the bitmap, so width and height are limited; a cell starting below the
        // bitmap's end gets no positive height and is skipped.
        const wxRect src(0, cell.y - v.top, std::min(cell.width, bmp.GetWidth()),
                         std::min(cell.height, bmp.GetHeight() - (cell.y - v.top)));
        if (src.height > 0)
            dc.DrawBitmap(bmp.GetSubBitmap(src), cell.x, cell.y);
    }
}

void CSelfWeightDlg::Paint(wxDC& dc)
{
    // The centroid mark follows the global picture because that picture's background would
    // otherwise cover it.
    DrawNodePicture(dc, true, PIC_GLOBAL_BACKGROUND, globalGauss);
    DrawCentroidMark(dc);
    DrawNodePicture(dc, false, IsQuadrilateralCount(n) ? PIC_REFERENCE_SQUARE : PIC_REFERENCE_TRIANGLE, localGauss);
    DrawShapeFunctionView(dc);
    DrawVectorCells(dc);
}
