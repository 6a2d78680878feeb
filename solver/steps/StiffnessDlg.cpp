/*
 * Runs the dialog that steps through the blocks Kij of one element's stiffness matrix, beside
 * pictures of the element, its reference shape, a shape function and the grid of blocks. walk
 * holds the chosen row, column and Gauss point; terms supplies the matrices. Accept and Auto get
 * an outcome from walk that ApplyOutcome carries out, while clicks on pictures and grid change
 * walk directly. Changed then copies the new state to combo, texts and buttons and asks for a
 * repaint. Painting works from that state and the cursor points left by mouse moves. Geometry must
 * be loaded before Build creates the controls.
 */
#include "StiffnessDlg.h"

#include "AppSettings.h"
#include "CenterDialog.h"
#include "ColorTable.h"
#include "ConstitutiveMatrixDlg.h"
#include "DetailDlg.h"
#include "DetailRules.h"
#include "ElemMatrixDlg.h"
#include "FemElement.h"
#include "FemProblem.h"
#include "FormulaButton.h"
#include "GaussWeightDlg.h"
#include "HelpViewer.h"
#include "ImageButton.h"
#include "JacobianDetDlg.h"
#include "MessageDlg.h"
#include "ModalRun.h"
#include "Pictures.h"
#include "QuarnoDoc.h"
#include "ReferencePicture.h"
#include "ShowMatriuDlg.h"
#include "SolverPictureIds.h"
#include "SolverPictures.h"
#include "SolverStringIds.h"
#include "StiffnessWalk.h"
#include "StrainMatrixDlg.h"
#include "UserPrompt.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/dcclient.h>
#include <wx/stattext.h>

#include <cstdio>
#include <functional>

namespace {

// "Ayuda": the toolkit's help id.
const int kHelpButton = wxID_HELP;

// The twelve image buttons, in the order the dialog binds them.
const int kButtonIds[12] = {STEP_ID_ACCEPT, kHelpButton, STEP_ID_CANCEL, STEP_ID_AUTO, STIFF_ID_W2,
                            STIFF_ID_J,     STIFF_ID_W,   STIFF_ID_T,     STIFF_ID_BJ,  STIFF_ID_BI,
                            STIFF_ID_KIJ,   STIFF_ID_D};
// The buttons that UpdateButtons switches as one group. Each id must also be in kButtonIds,
// because the pointer that Button returns for it is used there without a null check.
const int kFormulaIds[8] = {STIFF_ID_KIJ, STIFF_ID_BI, STIFF_ID_D, STIFF_ID_BJ,
                            STIFF_ID_J,   STIFF_ID_W,  STIFF_ID_W2, STIFF_ID_T};

const wxColour kCyan(0, 255, 255);

// Formats one or two integers: ("%d%d", 2, 3) gives "23". A format with a single %d ignores b, so
// callers may leave it out. Text beyond 63 characters would be cut by snprintf.
std::string Printf(const char* format, int a, int b = 0)
{
    char text[64];
    std::snprintf(text, sizeof text, format, a, b);
    return text;
}

// Guards the 1-based node numbers before they are used as an index; 0, meaning nothing chosen,
// fails the test.
bool IsNode(int v, int n)
{
    return v >= 1 && v <= n;
}

} // namespace

// The short form is the 3-node triangle, the one case that also gets the live shape-function
// cursor.
CStiffnessDlg::CStiffnessDlg(CQuarnoDoc* doc, CFemProblem* problem, int element, wxWindow* parent)
    : CStiffnessDlg(doc, problem, element, parent, 3)
{
}

// Members are initialised in the order the class declares them, not the order written here. walk
// reads type and terms, and terms.Element() may be null, in which case one Gauss point is assumed.
// The flag handed to walk is true when there are no settings at all or when the mode is
// MODE_EXAMPLE.
CStiffnessDlg::CStiffnessDlg(CQuarnoDoc* doc, CFemProblem* problem, int element, wxWindow* parent, int nodes)
    : wxDialog(parent, wxID_ANY, wxString()), pDoc(doc), pProblem(problem), pElement(nullptr), nElement(element),
      type(StiffnessType(nodes)), terms(problem, element),
      walk(StiffnessWalkConfig(type.nNodes, terms.Element() ? terms.Element()->nGaussPoints : 1),
           !GetAppSettings() || GetAppSettings()->nMode == MODE_EXAMPLE, 0,
           terms.Element() ? terms.Element()->nGaussPoints : 1),
      nNodes(type.nNodes), bShapeCursor(nodes == 3),
      fontSymbol(wxFontInfo(9).Family(wxFONTFAMILY_SWISS)), nAcceptPicture(PIC_NEXT)
{
    RegisterSolverPictures();
    // The order from here on matters: nGauss sizes the point vectors, LoadElementGeometry builds
    // the maps that SetGaussPoints uses for 3-node elements, and Build fits its drawing windows to
    // the loaded nodes.
    pElement = terms.Element();
    nGauss = pElement ? pElement->nGaussPoints : 1;
    walk.SetPairs(nNodes);
    GaussPairOfPoint(type.bQuad, nGauss, 1, nFirst, nSecond);
    LoadElementGeometry();
    SetGaussPoints();
    // The raised grid picture decides the size of the grid control and of its cells. If it can't
    // be loaded, the nominal nGridSize keeps both sizes usable for layout and clicks.
    const wxBitmap grid = LoadPicture(type.nGridRaised);
    nGridWidth = grid.IsOk() ? grid.GetWidth() : type.nGridSize;
    nGridHeight = grid.IsOk() ? grid.GetHeight() : type.nGridSize;
    Build();
}

// ---- Geometry ---------------------------------------------------------------------

void CStiffnessDlg::LoadElementGeometry()
{
    // Fills the node positions in reference and world coordinates, the problem's node numbers and
    // the triangle maps between the two systems.
    localNodes = type.localNodes;
    globalNodes.assign(nNodes, CPoint3D());
    nodeNumbers.assign(nNodes, 0);
    // Connectivity and coordinates are taken from the same source, either both from the document's
    // copies or both from the problem, so that node numbers and positions belong together. The
    // copies count only if they reach this element and hold more than one coordinate row.
    const bool docCopies = pDoc && pDoc->connectivityCopy.GetRows() >= nElement && pDoc->coordsCopy.GetRows() > 1;
    const CIntMatrix conn = docCopies ? pDoc->connectivityCopy
                                      : (pProblem ? pProblem->GetConnectivity() : CIntMatrix(1, 1));
    const CMatrix coords = docCopies ? pDoc->coordsCopy : (pProblem ? pProblem->GetCoordinates() : CMatrix(1, 1));
    // z is read only when the problem is 3D and the matrix really has a third column; otherwise it
    // is 0.
    const bool threeD = pProblem && pProblem->nDimensions == 3 && coords.GetCols() >= 3;
    for (int m = 1; m <= nNodes; ++m) {
        // An element beyond the connectivity rows yields node 0. Such a node, like one past the
        // last coordinate row, keeps the origin assigned above instead of indexing outside the
        // matrix.
        const int node = conn.GetRows() >= nElement ? conn(nElement, m) : 0;
        nodeNumbers[m - 1] = node;
        if (node >= 1 && node <= coords.GetRows())
            globalNodes[m - 1] = CPoint3D(coords(node, 1), coords(node, 2), threeD ? coords(node, 3) : 0.0);
    }
    // The corner lists in type count nodes from 1, the vector from 0. A quadrilateral needs a
    // second map with its own three corners, as one triangle map can't cover four independent
    // corners.
    auto corner = [this](int m) { return globalNodes[m - 1]; };
    map1 = CTriangleMap(corner(type.mapCorners[0]), corner(type.mapCorners[1]), corner(type.mapCorners[2]));
    if (type.bQuad)
        map2 = CTriangleMap(corner(type.mapCorners2[0]), corner(type.mapCorners2[1]), corner(type.mapCorners2[2]));
}

// Computes the Gauss points in both coordinate systems, used for drawing the marks and for finding
// clicks on them.
void CStiffnessDlg::SetGaussPoints()
{
    // Sized before the null check, so both vectors hold nGauss entries even without an element.
    localGauss.assign(nGauss, CPoint3D());
    globalGauss.assign(nGauss, CPoint3D());
    if (!pElement)
        return;
    // The element's array is read from index 1, the vectors from 0: point 1 lands in entry 0.
    for (int k = 1; k <= nGauss; ++k) {
        localGauss[k - 1] = CPoint3D(pElement->pGaussPoints[k].x, pElement->pGaussPoints[k].y, 0.0);
        // For three nodes the map from LoadElementGeometry gives the world position. With more
        // nodes the element itself is asked, so its own interpolation decides where the point
        // lies.
        if (nNodes == 3) {
            globalGauss[k - 1] = LocalToGlobal(localGauss[k - 1]);
        } else {
            const CElemPoint p = pElement->GetGaussPointPosition(k);
            globalGauss[k - 1] = CPoint3D(p.x, p.y, 0.0);
        }
    }
}

// Quadrilaterals need both triangle maps, triangles only map1; map2 is left unset for them.
CPoint3D CStiffnessDlg::LocalToGlobal(const CPoint3D& local) const
{
    return type.bQuad ? QuadLocalToGlobal(map1, map2, local) : TriangleLocalToGlobal(map1, local);
}

// The opposite direction of LocalToGlobal, used while the mouse moves over the world picture. The
// result may lie outside the reference element, since the mouse may be outside the element too.
CPoint3D CStiffnessDlg::GlobalToLocal(const CPoint3D& world) const
{
    return type.bQuad ? QuadGlobalToLocal(map1, map2, world) : TriangleGlobalToLocal(map1, world);
}

// Value at (a, b) of the linear function of the 3-node triangle that belongs to the chosen column,
// or to the row while no column is chosen. At (0.25, 0.5) node 1 gives 0.25, node 2 gives 0.25 and
// node 3 gives 0.5. The answer -1 means there is nothing to show, and DrawCursors draws a height
// only for values above 0.
double CStiffnessDlg::ShapeFunctionValue(double a, double b) const
{
    if (a < 0 || b < 0 || a + b > 1)
        return -1.0;
    const int j = walk.GetColumn();
    const int node = IsNode(j, 3) ? j : walk.GetRow();
    switch (node) {
    case 1: return 1.0 - a - b;
    case 2: return a;
    case 3: return b;
    default: return -1.0;
    }
}

// ---- Window ---------------------------------------------------------------------------

void CStiffnessDlg::Build()
{
    // Positions and sizes below are written in dialog units and converted to pixels, so the layout
    // follows the dialog's font.
    auto at = [this](int x, int y) { return wxDLG_UNIT(this, wxPoint(x, y)); };
    auto units = [this](int w, int h) { return wxDLG_UNIT(this, wxSize(w, h)); };
    SetClientSize(units(396, 237));
    SetTitle(wxString::FromUTF8(ReplaceFirstArgument(STR_STIFFNESS_CAPTION, Printf("%d", nElement))));

    new wxStaticText(this, wxID_ANY, wxString::FromUTF8("Coordenadas Globales"), at(7, 4), units(100, 9),
                     wxALIGN_CENTRE_HORIZONTAL);
    new wxStaticText(this, wxID_ANY, wxString::FromUTF8("Coordenadas Locales"), at(112, 4), units(100, 9),
                     wxALIGN_CENTRE_HORIZONTAL);
    new wxStaticText(this, wxID_ANY, wxString::FromUTF8("Funciones de forma"), at(217, 4), units(100, 9),
                     wxALIGN_CENTRE_HORIZONTAL);
    const int pictureIds[3] = {STIFF_ID_GLOBAL, STIFF_ID_LOCAL, STIFF_ID_SHAPE};
    const int textIds[3] = {STIFF_ID_XY, STIFF_ID_AB, STIFF_ID_SHAPE_TEXT};
    // The three columns start at x = 7, 112 and 217. The hidden texts only reserve a rectangle and
    // an id, and the dialog paints the picture there itself; the visible ones below show the mouse
    // read-outs and the name of the shape function.
    for (int k = 0; k < 3; ++k) {
        (new wxStaticText(this, pictureIds[k], wxString(), at(7 + 105 * k, 14), units(100, 90)))->Hide();
        new wxStaticText(this, textIds[k], wxString(), at(7 + 105 * k, 106), units(100, 9),
                         wxALIGN_CENTRE_HORIZONTAL | wxST_NO_AUTORESIZE);
    }
    new wxStaticText(this, wxID_ANY, wxString::FromUTF8("Cálculo de la submatriz Kij"), at(7, 120), units(150, 9));
    // The grid keeps its bottom-left corner and takes the grid picture's size.
    const wxPoint gridBottomLeft = at(7, 231);
    (new wxStaticText(this, STIFF_ID_GRID, wxString(), wxPoint(gridBottomLeft.x, gridBottomLeft.y - nGridHeight),
                      wxSize(nGridWidth, nGridHeight)))->Hide();

    // Image buttons: the four of the dialog, then the formula symbols.
    struct Spec {
        int id;
        const char* caption;
        wxPoint pos;
        wxSize size;
    };
    const Spec specs[] = {
        {STEP_ID_ACCEPT, "Aceptar", at(325, 14), units(64, 18)},
        {STEP_ID_CANCEL, "Cancelar", at(325, 36), units(64, 18)},
        {kHelpButton, "Ayuda", at(325, 58), units(64, 18)},
        {STEP_ID_AUTO, "Auto", at(325, 80), units(64, 18)},
        {STIFF_ID_KIJ, "Kij", at(112, 169), units(34, 22)},
        {STIFF_ID_BI, "Bi", at(157, 169), units(20, 22)},
        {STIFF_ID_D, "D", at(179, 169), units(20, 22)},
        {STIFF_ID_BJ, "Bj", at(201, 169), units(20, 22)},
        {STIFF_ID_T, "t", at(223, 169), units(22, 22)},
        {STIFF_ID_J, "J", at(247, 169), units(24, 22)},
        {STIFF_ID_W, "W", at(273, 169), units(20, 22)},
        {STIFF_ID_W2, "W", at(295, 169), units(20, 22)},
    };
    // The buttons become children of the dialog, which deletes them; buttons keeps plain pointers
    // for lookup.
    for (const Spec& s : specs) {
        auto* b = new CImageButton;
        b->Create(this, s.id, wxString::FromUTF8(s.caption), s.pos, s.size);
        // The slot comes from kButtonIds, not from the order of specs. An id missing from either
        // table would leave a slot unfilled, and the later loops use each slot without checking
        // it.
        for (int k = 0; k < 12; ++k)
            if (kButtonIds[k] == s.id)
                buttons[k] = b;
        // The id is captured by value because the handler outlives specs, which is local to Build.
        // Ids other than the four dialog buttons are formula symbols and go to PressFormula.
        Bind(wxEVT_BUTTON, [this, id = s.id](wxCommandEvent&) {
            switch (id) {
            case STEP_ID_ACCEPT: OnAccept(); break;
            case STEP_ID_CANCEL: OnCancelPress(); break;
            case STEP_ID_AUTO: OnAuto(); break;
            case kHelpButton: ShowHelpTopic(HelpTopicForTemplate(IDD), GetTitle().utf8_string()); break;
            default: PressFormula(id); break;
            }
        }, s.id);
    }
    new wxStaticText(this, wxID_ANY, "=", at(149, 175), units(6, 9));
    auto* total = new wxButton(this, STIFF_ID_TOTAL, wxString::FromUTF8("Total"), at(325, 102), units(64, 16));
    // Stays off until the UpdateButtons call further down applies what walk allows.
    total->Disable();
    total->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnTotal(); });

    // Formula panes at their pictures' sizes.
    paneSum = new CFormulaButton;
    paneSum->nBitmapID = type.nFormulaSum;
    paneSum->Create(this, STIFF_ID_PANE_SUM, wxString(), at(112, 134), LoadPicture(type.nFormulaSum).GetSize());
    // The panes only show their formula picture: they are disabled and get no handler.
    paneSum->Disable();
    paneTerms = new CFormulaButton;
    paneTerms->nBitmapID = type.nFormulaTerms;
    paneTerms->Create(this, STIFF_ID_PANE_TERMS, wxString(), at(112, 197), LoadPicture(type.nFormulaTerms).GetSize());
    paneTerms->Disable();

    // Only the width comes from dialog units; -1 leaves the height to the toolkit.
    comboGauss = new wxChoice(this, STIFF_ID_GAUSS, at(217, 116), wxSize(units(100, 12).x, -1));
    FillGaussCombo();
    comboGauss->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { OnGaussPointSelChange(); });

    // Contexts: world windows first, then the controls they map into.
    double xmin = 0, ymin = 0, xmax = 0, ymax = 0;
    // Bounding box of the element's nodes. The first node seeds all four limits, so the zeros
    // above don't pull the box towards the origin when the element lies away from it.
    for (int m = 0; m < nNodes; ++m) {
        const CPoint3D& p = globalNodes[m];
        if (m == 0 || p.x < xmin) xmin = p.x;
        if (m == 0 || p.x > xmax) xmax = p.x;
        if (m == 0 || p.y < ymin) ymin = p.y;
        if (m == 0 || p.y > ymax) ymax = p.y;
    }
    dcGlobal.SetWindow(CPoint3D(xmin, ymin, 0), CPoint3D(xmax, ymax, 0));
    // The reference square runs from -1 to 1 on both axes, the reference triangle from 0 to 1.
    if (type.bQuad)
        dcLocal.SetWindow(CPoint3D(-1, -1, 0), CPoint3D(1, 1, 0));
    else
        dcLocal.SetWindow(CPoint3D(0, 0, 0), CPoint3D(1, 1, 0));
    // Must be set before ComputeShapeFunctionWindow, which projects points with this view
    // direction.
    dcShape.SetViewDirection(1.7, -1.0, 1.0);
    dcShape.nMargin = 5;
    ComputeShapeFunctionWindow();
    dcShape.ptLight = CPoint3D(1.0, 0.3, 0.7);
    dcShape.bCentered = nNodes != 3;
    dcGlobal.AttachToControl(this, STIFF_ID_GLOBAL);
    dcLocal.AttachToControl(this, STIFF_ID_LOCAL);
    dcShape.AttachToControl(this, STIFF_ID_SHAPE);
    dcGrid.AttachToControl(this, STIFF_ID_GRID);

    // Button faces.
    for (CImageButton* b : buttons) {
        // Picture and alignment are filled in before Setup is called on each button. The default
        // case covers both weight buttons, which share one symbol.
        const int id = b->GetId();
        switch (id) {
        case STEP_ID_ACCEPT: b->nBitmapID = walk.IsGuided() ? PIC_NEXT : PIC_BUTTON_ASSEMBLE; break;
        case STEP_ID_CANCEL: b->nBitmapID = PIC_CANCEL; break;
        case kHelpButton: b->nBitmapID = PIC_HELP; break;
        case STEP_ID_AUTO: b->nBitmapID = PIC_AUTO_COMPUTER; break;
        case STIFF_ID_KIJ: b->nBitmapID = PIC_SYMBOL_K; break;
        case STIFF_ID_BI:
        case STIFF_ID_BJ: b->nBitmapID = PIC_SYMBOL_B; break;
        case STIFF_ID_D: b->nBitmapID = PIC_SYMBOL_D; break;
        case STIFF_ID_T: b->nBitmapID = PIC_SYMBOL_THICKNESS; break;
        case STIFF_ID_J: b->nBitmapID = PIC_SYMBOL_JACOBIAN; break;
        default: b->nBitmapID = PIC_SYMBOL_WEIGHT; break;
        }
        if (id == STEP_ID_ACCEPT || id == STEP_ID_CANCEL || id == kHelpButton || id == STEP_ID_AUTO) {
            b->nAlign = 0;
            b->bShowCaption = 1;
        } else if (id == STIFF_ID_KIJ) {
            b->nAlign = 0;
            b->bEqualMargins = 0;
        }
        b->Setup();
    }
    // Without guidance the user picks blocks and points freely: Accept starts out as the assemble
    // button and the combo is open. In the guided walk the combo is locked and merely follows the
    // current point.
    if (!walk.IsGuided()) {
        nAcceptPicture = PIC_BUTTON_ASSEMBLE;
        Button(STEP_ID_ACCEPT)->SetLabel(wxString::FromUTF8(LoadResourceString(STR_ASSEMBLE)));
        comboGauss->Enable();
    } else {
        comboGauss->Disable();
    }
    if (!type.bQuad)
        Button(STIFF_ID_W2)->Hide();  // triangles have one weight per point
    WatchStepKeyboard(*this, Button(STEP_ID_ACCEPT));
    SetEscapeId(STEP_ID_CANCEL);
    // With no affirmative button the toolkit has none to press for Enter; OnCharHook catches that
    // key and lets walk decide.
    SetAffirmativeId(wxID_NONE);
    // Needs all controls in place, as it uses buttons and the total button without null checks.
    UpdateButtons(true);

    Bind(wxEVT_PAINT, &CStiffnessDlg::OnPaint, this);
    BindAreaPresses(*this, [this](const wxPoint& p) { OnPress(p); });
    Bind(wxEVT_MOTION, &CStiffnessDlg::OnMouse, this);
    Bind(wxEVT_LEAVE_WINDOW, &CStiffnessDlg::OnMouse, this);
    Bind(wxEVT_CHAR_HOOK, &CStiffnessDlg::OnCharHook, this);
    Bind(wxEVT_ACTIVATE, &CStiffnessDlg::OnActivate, this);
    Bind(wxEVT_SHOW, &CStiffnessDlg::OnShow, this);
    // The close box takes the same path as Cancel. The event isn't skipped, so the toolkit's own
    // closing doesn't run and walk can keep the dialog open.
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { OnCancelPress(); });
}

// A triangle starts with the fixed entry for point 1 and adds the strings of its type. A
// quadrilateral drops that entry and lists only its type's strings.
void CStiffnessDlg::FillGaussCombo()
{
    comboGauss->Append(wxString::FromUTF8("Punto de Gauss 1"));
    if (type.bQuad)
        comboGauss->Clear();
    for (unsigned id : type.comboStrings)
        comboGauss->Append(wxString::FromUTF8(LoadResourceString(id)));
    // Entries count from 0 and Gauss points from 1; every exchange with the combo shifts by one.
    comboGauss->SetSelection(walk.GetGaussPoint() - 1);
}

// Fits the window to the projection of the reference nodes, taken once at the base and once raised
// to dHeight. That holds the surface whichever node is raised, so the scale doesn't jump when the
// shown function changes.
void CStiffnessDlg::ComputeShapeFunctionWindow()
{
    double xmin = 0, xmax = 0, ymin = 0, ymax = 0;
    bool first = true;
    for (const CPoint3D& p : localNodes)
        for (double z : {dHeight, 0.0}) {
            const CPoint3D q = dcShape.Transform(CPoint3D(p.x, p.y, z));
            if (first || q.x < xmin) xmin = q.x;
            if (first || q.x > xmax) xmax = q.x;
            if (first || q.y < ymin) ymin = q.y;
            if (first || q.y > ymax) ymax = q.y;
            first = false;
        }
    dcShape.SetWindow(CPoint3D(xmin, ymin, 0), CPoint3D(xmax, ymax, 0));
}

// Returns null for an id that has no image button. Most callers here use the result directly, so
// they may pass only ids from kButtonIds.
CImageButton* CStiffnessDlg::Button(int id) const
{
    for (CImageButton* b : buttons)
        if (b && b->GetId() == id)
            return b;
    return nullptr;
}

// An empty rectangle stands for a missing control; it contains no point, so clicks then find no
// grid.
wxRect CStiffnessDlg::GridRect() const
{
    wxWindow* w = FindWindow(STIFF_ID_GRID);
    return w ? w->GetRect() : wxRect();
}

int CStiffnessDlg::AcceptPicture() const
{
    return nAcceptPicture;
}

std::string CStiffnessDlg::Text(int id) const
{
    wxWindow* w = FindWindow(id);
    return w ? w->GetLabel().utf8_string() : std::string();
}

std::string CStiffnessDlg::ButtonSubscript(int id) const
{
    CImageButton* b = Button(id);
    return b ? b->strSubscript.GetText() : std::string();
}

std::string CStiffnessDlg::ButtonSuperscript(int id) const
{
    CImageButton* b = Button(id);
    return b ? b->strSuperscript.GetText() : std::string();
}

bool CStiffnessDlg::FormulaButtonsEnabled() const
{
    return walk.FormulasEnabled();
}

// ---- State to window ---------------------------------------------------------------

void CStiffnessDlg::SyncGaussPair()
{
    // nFirst and nSecond are derived from walk's single point number and have to be refreshed
    // whenever it changes, since subscripts and the weight and strain windows read them. Setting
    // the selection from code sends no choice event, so this doesn't call back into
    // OnGaussPointSelChange.
    GaussPairOfPoint(type.bQuad, nGauss, walk.GetGaussPoint(), nFirst, nSecond);
    if (comboGauss && comboGauss->GetSelection() != walk.GetGaussPoint() - 1)
        comboGauss->SetSelection(walk.GetGaussPoint() - 1);
}

// Writes the indices on the formula symbols: numbers while a block is chosen, the letters i and j
// otherwise. For row 2, column 3 and the Gauss pair 1, 2 of a quadrilateral, Kij gets the
// subscript 23 and the superscript 12; a triangle shows its point as (1).
void CStiffnessDlg::UpdateFormulaTexts()
{
    const bool on = walk.FormulasEnabled();
    const int i = walk.GetRow(), j = walk.GetColumn();
    CImageButton* kij = Button(STIFF_ID_KIJ);
    kij->SetSubscript(on ? CNumString(Printf("%d%d", i, j)) : CNumString("i,j"));
    // With a single Gauss point there is no partial sum to tell apart, so the superscript stays
    // empty.
    if (on && nGauss > 1)
        kij->SetSuperscript(type.bQuad ? CNumString(Printf("%d%d", nFirst, nSecond))
                                       : CNumString(Printf("(%d)", nFirst)));
    else
        kij->SetSuperscript(CNumString());
    Button(STIFF_ID_BI)->SetSubscript(on ? CNumString(Printf("%d", i)) : CNumString("i"));
    Button(STIFF_ID_BI)->SetSuperscript(CNumString("T"));
    Button(STIFF_ID_BJ)->SetSubscript(on ? CNumString(Printf("%d", j)) : CNumString("j"));
    Button(STIFF_ID_W)->SetSubscript(on ? CNumString(Printf("%d", nFirst)) : CNumString());
    Button(STIFF_ID_W2)->SetSubscript(on && type.bQuad ? CNumString(Printf("%d", nSecond)) : CNumString());
}

// Applies what walk allows to all the buttons. active is false when another dialog has taken over,
// which may change the answer for the dialog's own buttons.
void CStiffnessDlg::UpdateButtons(bool active)
{
    const CStepButtons b = walk.Buttons(active);
    Button(STEP_ID_ACCEPT)->Enable(b.bAccept);
    Button(STEP_ID_CANCEL)->Enable(b.bCancel);
    Button(kHelpButton)->Enable(b.bHelp);
    Button(STEP_ID_AUTO)->Enable(b.bAuto);
    FindWindow(STIFF_ID_TOTAL)->Enable(b.bTotal);
    // The formula buttons follow the walk only, active or not.
    for (int id : kFormulaIds)
        Button(id)->Enable(b.bFormulas);
    // Texts are set before the refresh, so the repaint shows the new indices.
    UpdateFormulaTexts();
    for (CImageButton* button : buttons)
        button->Refresh();
}

// Picks the node whose function is shown: normally the column, but the row while the column is
// still awaited. With three nodes a column of 0 also falls back to the row: row 2, column 0 shows
// N2, while larger elements return 0 and show the empty picture.
int CStiffnessDlg::ShownShapeNode() const
{
    const int i = walk.GetRow(), j = walk.GetColumn();
    if (j == STEP_NODE_WAITING || (j == 0 && nNodes == 3))
        return i;
    return j;
}

// Node 2 puts "N2" into the resource text; without a valid node the label is cleared, so no old
// name stays behind.
void CStiffnessDlg::SetShapeText()
{
    const int node = ShownShapeNode();
    wxWindow* text = FindWindow(STIFF_ID_SHAPE_TEXT);
    if (IsNode(node, nNodes))
        text->SetLabel(wxString::FromUTF8(ReplaceFirstArgument(STR_SHAPE_FUNCTION, Printf("N%d", node))));
    else
        text->SetLabel(wxString());
}

// Call after each change to walk. The Gauss pair has to come first, because UpdateButtons writes
// nFirst and nSecond into the subscripts; the final Refresh redraws pictures and grid.
void CStiffnessDlg::Changed()
{
    SyncGaussPair();
    SetShapeText();
    UpdateButtons(true);
    Refresh();
}

// Zero or negative points leave the score alone, as does running without settings.
void CStiffnessDlg::Report(int points)
{
    if (points <= 0)
        return;
    if (CAppSettings* settings = GetAppSettings())
        settings->AddScore(points);
}

// ---- Presses -----------------------------------------------------------------------------

void CStiffnessDlg::ApplyOutcome(const CStepOutcome& out)
{
    // Message and score are dealt with before the effect, because the effect may open a window or
    // end the dialog. A configured nFirstMessageText replaces the text only; the outcome's own
    // number still identifies the message.
    if (out.nMessage) {
        const unsigned text = walk.Config().nFirstMessageText ? walk.Config().nFirstMessageText
                                                               : static_cast<unsigned>(out.nMessage);
        const std::string caption = wxTheApp ? wxTheApp->GetAppDisplayName().utf8_string() : std::string("Quarno");
        ShowOptionalMessage(out.nMessage, LoadResourceString(text), caption, MB_ICONINFORMATION);
    }
    Report(out.nScore);
    switch (out.effect) {
    case STEP_SELECT:
        Changed();
        break;
    // Opens the same window as a press on the symbol, including the check that formulas are
    // enabled.
    case STEP_FORMULA:
        PressFormula(out.nFormula);
        break;
    // The state is updated first, so the dialog already shows the new selection while the matrix
    // window is open.
    case STEP_TOTAL:
        Changed();
        OnTotal();
        break;
    // The walk is over: Accept changes its face and caption. The picture is also kept in
    // nAcceptPicture, which AcceptPicture reports.
    case STEP_FINISH: {
        CImageButton* accept = Button(STEP_ID_ACCEPT);
        nAcceptPicture = PIC_BUTTON_ASSEMBLE;
        accept->nBitmapID = nAcceptPicture;
        accept->SetLabel(wxString::FromUTF8(LoadResourceString(walk.Config().nFinishCaption)));
        accept->Setup();
        Changed();
        break;
    }
    // EndModal is valid only for a dialog running modally. Otherwise just the return code is
    // stored and the window stays as it is.
    case STEP_END:
        if (IsModal())
            EndModal(out.nCode);
        else
            SetReturnCode(out.nCode);
        break;
    default:
        break;
    }
}

void CStiffnessDlg::OnAccept()
{
    ApplyOutcome(walk.Accept());
}

void CStiffnessDlg::OnAuto()
{
    ApplyOutcome(walk.Auto());
}

// walk may turn the request down by returning something other than IDCANCEL, and then nothing
// happens. The caller of the dialog receives the toolkit's wxID_CANCEL.
void CStiffnessDlg::OnCancelPress()
{
    if (walk.Cancel() != IDCANCEL)
        return;
    if (IsModal())
        EndModal(wxID_CANCEL);
    else
        SetReturnCode(wxID_CANCEL);
}

// The help button carries the toolkit's id, while walk knows help as STEP_ID_HELP, so the id is
// translated on the way in. walk then names the action to run, which need not be the focused
// button; an answer outside the four cases does nothing.
void CStiffnessDlg::OnEnter(int focusedId)
{
    switch (walk.RouteEnter(focusedId == kHelpButton ? STEP_ID_HELP : focusedId)) {
    case STEP_ID_ACCEPT: OnAccept(); break;
    case STEP_ID_CANCEL: OnCancelPress(); break;
    case STEP_ID_AUTO: OnAuto(); break;
    case STEP_ID_HELP: ShowHelpTopic(HelpTopicForTemplate(IDD), GetTitle().utf8_string()); break;
    default: break;
    }
}

void CStiffnessDlg::OnTotal()
{
    CElemMatrixDlg window(terms.ElementMatrix());
    RunModal(window);
}

// Opens the window behind one symbol for the current row, column and Gauss point. Both the buttons
// and the STEP_FORMULA outcome come through here.
void CStiffnessDlg::PressFormula(int id)
{
    // After the walk, or with no block chosen, no window reads a point.
    if (!walk.FormulasEnabled())
        return;
    const int i = walk.GetRow(), j = walk.GetColumn(), k = walk.GetGaussPoint();
    switch (id) {
    // With several Gauss points the window gets the contribution of point k together with the
    // whole block; with one point both would be equal, so the block is shown alone. The matrices
    // are passed by address and must live until RunModal returns.
    case STIFF_ID_KIJ: {
        CMatrix total = terms.Block(i, j);
        if (nGauss > 1) {
            CMatrix partial = terms.PointTerm(i, j, k);
            CShowMatriuDlg window(CNumString(STR_SUBMATRIX), &partial, 0, nullptr, &total);
            RunModal(window);
        } else {
            CShowMatriuDlg window(CNumString(STR_SUBMATRIX), &total, 0, nullptr, nullptr);
            RunModal(window);
        }
        break;
    }
    case STIFF_ID_D: {
        CConstitutiveMatrixDlg window(pProblem, nElement, terms.ConstitutiveMatrix());
        RunModal(window);
        break;
    }
    case STIFF_ID_T: {
        CNumString text(STR_THICKNESS);
        text.SetDouble(terms.Thickness(), -1);
        AppMessageBox(text, MB_TASKMODAL | MB_ICONINFORMATION);
        break;
    }
    case STIFF_ID_J: {
        CJacobianDetDlg window(pProblem, nElement, terms.JacobianTransposed(k));
        RunModal(window);
        break;
    }
    case STIFF_ID_W:
    case STIFF_ID_W2: {
        // Triangles have no second weight. Their button is hidden, but the id can also arrive from
        // an outcome.
        if (id == STIFF_ID_W2 && !type.bQuad)
            break;
        // Both weight buttons share this window; nWeightIndex selects the one to show and must be
        // set before it runs.
        CGaussWeightDlg window(pProblem, nElement, nFirst, nSecond, 0);
        window.nWeightIndex = id == STIFF_ID_W ? nFirst : nSecond;
        RunModal(window);
        break;
    }
    // One window serves both symbols: Bi passes the row's node with the flag 1, Bj the column's
    // node with the flag 0.
    case STIFF_ID_BI:
    case STIFF_ID_BJ: {
        CStrainMatrixDlg window(pProblem, nElement, nFirst, nSecond, 0, id == STIFF_ID_BI ? i : j,
                                id == STIFF_ID_BI ? 1 : 0);
        RunModal(window);
        break;
    }
    default:
        break;
    }
}

// ---- Exercise clicks -----------------------------------------------------------------------

// The first of the points (nodes or Gauss points, from 1) whose square of
// half-size node radius holds p; 0 for none.
int CStiffnessDlg::NodeAt(const CDrawContext& ctx, const std::vector<CPoint3D>& points, const wxPoint& p) const
{
    // The distance is measured in pixels after conversion, so the target keeps its size on screen
    // whatever the element's dimensions. Where squares overlap, the lowest number wins.
    for (int m = 1; m <= static_cast<int>(points.size()); ++m) {
        const wxPoint d = ctx.WorldToDevice(points[m - 1]);
        if (std::abs(p.x - d.x) <= nNodeRadius && std::abs(p.y - d.y) <= nNodeRadius)
            return m;
    }
    return 0;
}

// Shared by both pictures, which differ only in context and point lists. Nodes are tested before
// Gauss points, so a node wins where they overlap. A click on empty ground drops the current
// choice, or does nothing if there is none. The guided walk ignores clicks.
void CStiffnessDlg::ClickPicture(const CDrawContext& ctx, const std::vector<CPoint3D>& nodes,
                                 const std::vector<CPoint3D>& gauss, const wxPoint& p)
{
    if (walk.IsGuided())
        return;
    if (const int node = NodeAt(ctx, nodes, p)) {
        walk.ChooseNode(node);
    } else if (const int k = NodeAt(ctx, gauss, p)) {
        walk.SelectGaussPoint(k);
    } else if (walk.GetRow() != 0) {
        walk.ClearChoice();
    } else {
        return;
    }
    Changed();
}

void CStiffnessDlg::OnClickGlobalView(const wxPoint& p)
{
    ClickPicture(dcGlobal, globalNodes, globalGauss, p);
}

void CStiffnessDlg::OnClickLocalView(const wxPoint& p)
{
    ClickPicture(dcLocal, localNodes, localGauss, p);
}

void CStiffnessDlg::OnClickGrid(const wxPoint& p)
{
    // In the guided walk the block is set by walk, not by the mouse.
    if (walk.IsGuided())
        return;
    const wxRect r = GridRect();
    // Keeps the offsets below from going negative or past the grid, and the divisions away from
    // zero.
    if (!r.Contains(p) || nGridWidth <= 0 || nGridHeight <= 0)
        return;
    // Scales the pixel offset to a 1-based index, y for the row and x for the column. With 3 nodes
    // and a height of 90, an offset of 45 gives 45 * 3 / 90 + 1 = 2, and the last pixel, 89, gives
    // 3.
    const int i = (p.y - r.y) * nNodes / nGridHeight + 1;
    const int j = (p.x - r.x) * nNodes / nGridWidth + 1;
    // A click on the block already chosen, or one that walk refuses, causes no redraw.
    if ((i == walk.GetRow() && j == walk.GetColumn()) || !walk.ChooseBlock(i, j))
        return;
    Changed();
}

// The dialog is updated only if walk accepts the new point.
void CStiffnessDlg::OnGaussPointSelChange()
{
    if (walk.SelectGaussPoint(comboGauss->GetSelection() + 1))
        Changed();
}

// ---- Mouse read-outs ----------------------------------------------------------------------------

void CStiffnessDlg::ClearCursors()
{
    // Notes whether a cursor was visible, so that moves outside the pictures don't cause needless
    // repaints.
    const bool any = ptGlobalCross.x != -1 || ptLocalCross.x != -1 || ptShapeCursor.x > -1000;
    ptGlobalCross = ptLocalCross = wxPoint(-1, -1);
    // DrawCursors takes any x at or below -1000 as hidden, so this value has to stay under that
    // limit. -1 would not do: it is a valid reference coordinate.
    ptShapeCursor = CPoint3D(-1000.1, -1000.1, 0);
    if (any)
        Refresh(false);
}

// The shape cursor is kept in reference coordinates, so it follows the mouse in either picture.
// The actual drawing happens at the next paint.
void CStiffnessDlg::ShowPoint(const CPoint3D& world, const CPoint3D& local)
{
    FindWindow(STIFF_ID_XY)->SetLabel(PrintNumbers("x: %.2f  y:%.2f", world.x, world.y));
    FindWindow(STIFF_ID_AB)->SetLabel(PrintNumbers("a: %.2f  b:%.2f", local.x, local.y));
    ptShapeCursor = local;
    Refresh(false);
}

// The mouse already marks the point in the world picture, so the cross goes to the matching place
// in the reference picture. If that place falls outside the picture, the cross is hidden; the
// read-outs are still shown.
void CStiffnessDlg::ShowGlobalCoords(const wxPoint& p)
{
    const CPoint3D world = dcGlobal.DeviceToWorld(p);
    const CPoint3D local = GlobalToLocal(world);
    const wxPoint d = dcLocal.WorldToDevice(local);
    ptLocalCross = dcLocal.rcDevice.Contains(d.x, d.y) ? d : wxPoint(-1, -1);
    ShowPoint(world, local);
}

// Mirror image of ShowGlobalCoords: the mouse is in the reference picture and the cross appears in
// the world picture.
void CStiffnessDlg::ShowLocalCoords(const wxPoint& p)
{
    const CPoint3D local = dcLocal.DeviceToWorld(p);
    const CPoint3D world = LocalToGlobal(local);
    const wxPoint d = dcGlobal.WorldToDevice(world);
    ptGlobalCross = dcGlobal.rcDevice.Contains(d.x, d.y) ? d : wxPoint(-1, -1);
    ShowPoint(world, local);
}

// ---- Events ------------------------------------------------------------------------------------------

void CStiffnessDlg::OnPress(const wxPoint& p)
{
    // Sends the press to the area that holds it. The shape-function picture takes no clicks, and
    // presses elsewhere are ignored.
    if (dcGlobal.rcDevice.Contains(p.x, p.y))
        OnClickGlobalView(p);
    else if (dcLocal.rcDevice.Contains(p.x, p.y))
        OnClickLocalView(p);
    else if (GridRect().Contains(p))
        OnClickGrid(p);
}

void CStiffnessDlg::OnMouse(wxMouseEvent& e)
{
    const wxPoint p = e.GetPosition();
    const bool inGlobal = dcGlobal.rcDevice.Contains(p.x, p.y);
    const bool inLocal = dcLocal.rcDevice.Contains(p.x, p.y);
    if (e.Moving() || e.Dragging() || e.Leaving()) {
        // Clears first, so a cross from the other picture can't remain when the mouse passes from
        // one to the other.
        ClearCursors();
        // A leave event may still carry a position inside a picture, so it is treated as outside.
        if (inGlobal && !e.Leaving()) {
            ShowGlobalCoords(p);
        } else if (inLocal && !e.Leaving()) {
            ShowLocalCoords(p);
        } else {
            FindWindow(STIFF_ID_XY)->SetLabel(wxString());
            FindWindow(STIFF_ID_AB)->SetLabel(wxString());
        }
        // wxNullCursor gives the window its default cursor back.
        SetCursor((inGlobal || inLocal) && !e.Leaving() ? LoadAppCursor(PIC_CURSOR_PICTURES) : wxNullCursor);
    }
    e.Skip();
}

void CStiffnessDlg::OnCharHook(wxKeyEvent& e)
{
    // "Cancelar" is drawn by us, not a wxButton: the toolkit's own Escape
    // handling would find no button to press.
    if (e.GetKeyCode() == WXK_ESCAPE) {
        OnCancelPress();
        return;
    }
    // Routes Enter by the focused control, or by 0 when nothing has the focus. Without Skip the
    // toolkit doesn't handle the key a second time.
    if (e.GetKeyCode() == WXK_RETURN || e.GetKeyCode() == WXK_NUMPAD_ENTER) {
        wxWindow* focus = FindFocus();
        OnEnter(focus ? focus->GetId() : 0);
        return;
    }
    e.Skip();
}

// Losing activation changes the buttons only when OtherDialogShown reports another dialog; in
// other cases, such as switching to another program, they keep their state. Becoming active
// refreshes them every time.
void CStiffnessDlg::OnActivate(wxActivateEvent& e)
{
    if (e.GetActive() || OtherDialogShown(*this))
        UpdateButtons(e.GetActive());
    e.Skip();
}

void CStiffnessDlg::OnShow(wxShowEvent& e)
{
    if (e.IsShown())
        CenterDialog(this);
    e.Skip();
}

void CStiffnessDlg::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    PaintAll(dc);
}

// ---- Drawing ---------------------------------------------------------------------------------------------

void CStiffnessDlg::PaintAll(wxDC& dc)
{
    // Each picture keeps to its own rectangle (axes and cursors may reach
    // past the fitted window).
    auto clipped = [&dc](const CDrawContext& ctx, const std::function<void()>& draw) {
        // Sets the picture's rectangle as clip for one drawing and removes it afterwards, so the
        // next picture starts without it.
        const CDeviceRect& r = ctx.rcDevice;
        dc.SetClippingRegion(r.left, r.top, r.Width(), r.Height());
        draw();
        dc.DestroyClippingRegion();
    };
    clipped(dcGlobal, [&] { DrawGlobalView(dc); });
    clipped(dcLocal, [&] { DrawLocalView(dc); });
    clipped(dcShape, [&] { DrawShapeFunctionView(dc); });
    DrawGridCells(dc);
    // Cursors come after all pictures, or those would cover them. DrawCursors draws every cursor
    // on each call, and the clip lets through only what lies in the picture at hand.
    clipped(dcGlobal, [&] { DrawCursors(dc); });
    clipped(dcLocal, [&] { DrawCursors(dc); });
    clipped(dcShape, [&] { DrawCursors(dc); });
}

// A square centred on p and one pixel larger on each side than the node's radius: radius 3 gives 9
// pixels. It is filled with the brush the caller has selected.
void CStiffnessDlg::DrawGaussPointMark(wxDC& dc, const wxPoint& p)
{
    dc.SetPen(wxPen(kCyan));
    dc.DrawRectangle(p.x - (nNodeRadius + 1), p.y - (nNodeRadius + 1), 2 * (nNodeRadius + 1) + 1,
                     2 * (nNodeRadius + 1) + 1);
}

// Circles and numbers; the 9-node element's centre gets neither in the world
// picture and only its number in the reference picture.
void CStiffnessDlg::DrawNodes(wxDC& dc, CDrawContext& ctx, const std::vector<CPoint3D>& points, bool global)
{
    const int circled = nNodes == 9 ? 8 : nNodes;
    dc.SetFont(fontSymbol);
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    dc.SetTextForeground(global ? wxColour(0, 255, 0) : wxColour(255, 255, 0));
    for (int m = 1; m <= nNodes; ++m) {
        const wxPoint d = ctx.WorldToDevice(points[m - 1]);
        if (m <= circled) {
            dc.SetPen(wxPen(kCyan));
            dc.SetBrush(*wxBLACK_BRUSH);
            dc.DrawCircle(d, nNodeRadius);
        } else if (global) {
            continue;
        }
        // The world picture shows the problem's node numbers, the reference picture the local ones
        // from 1. Half the text size is subtracted to centre the label on the node.
        const wxString label = wxString::Format("%d", global ? nodeNumbers[m - 1] : m);
        const wxSize ext = dc.GetTextExtent(label);
        dc.DrawText(label, d.x - ext.x / 2, d.y - ext.y / 2);
    }
}

// Paints from back to front: background, outline, Gauss marks, then nodes, so that circles and
// numbers stay on top of the lines.
void CStiffnessDlg::DrawGlobalView(wxDC& dc)
{
    dcGlobal.DrawBitmap(&dc, PIC_GLOBAL_BACKGROUND, 0, 0, 0);
    dc.SetPen(wxPen(kCyan));
    dc.SetBrush(*wxBLACK_BRUSH);
    // The centre node of the 9-node element isn't on the boundary. The modulo closes the loop:
    // with 3 nodes, m = 3 joins the third node to entry 0.
    const int outline = nNodes == 9 ? 8 : nNodes;
    for (int m = 1; m <= outline; ++m)
        dc.DrawLine(dcGlobal.WorldToDevice(globalNodes[m - 1]), dcGlobal.WorldToDevice(globalNodes[m % outline]));
    for (int k = 1; k <= nGauss; ++k)
        DrawGaussPointMark(dc, GlobalGaussPoint(k));
    DrawNodes(dc, dcGlobal, globalNodes, true);
}

// Same layers as the world picture, with the reference nodes and a background chosen by the
// element type.
void CStiffnessDlg::DrawLocalView(wxDC& dc)
{
    DrawReferencePicture(dc, dcLocal, type.nReference);
    dc.SetPen(wxPen(kCyan));
    dc.SetBrush(*wxBLACK_BRUSH);
    const int outline = nNodes == 9 ? 8 : nNodes;
    for (int m = 1; m <= outline; ++m)
        dc.DrawLine(dcLocal.WorldToDevice(localNodes[m - 1]), dcLocal.WorldToDevice(localNodes[m % outline]));
    for (int k = 1; k <= nGauss; ++k)
        DrawGaussPointMark(dc, LocalGaussPoint(k));
    DrawNodes(dc, dcLocal, localNodes, false);
}

void CStiffnessDlg::DrawShapeFunctionView(wxDC& dc)
{
    const CDeviceRect& r = dcShape.rcDevice;
    // For three nodes the function is drawn live over the empty picture; larger elements use a
    // ready-made picture per node.
    if (nNodes == 3) {
        dcShape.DrawBitmap(&dc, type.nNoShape, 0, 0, 0);
        dcShape.crPen = MakeRGB(0x7F, 0x7F, 0x7F);
        dc.SetFont(fontSymbol);
        DrawShapeFunction(dc, ShownShapeNode());
        DrawShapeFunctionAxes(dc);
        return;
    }
    const int node = ShownShapeNode();
    const int picture = IsNode(node, nNodes) ? type.shapePictures[node - 1] : type.nNoShape;
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(*wxBLACK_BRUSH);
    dc.DrawRectangle(r.left, r.top, r.Width(), r.Height());
    dc.SetPen(wxPen(wxColour(0x7F, 0x7F, 0x7F)));
    // Frame around the picture: grey on the left and top, white on the right and bottom, drawn
    // inside the rectangle.
    dc.DrawLine(r.left + 1, r.bottom - 2, r.left + 1, r.top + 1);
    dc.DrawLine(r.left + 1, r.top + 1, r.right - 2, r.top + 1);
    dc.SetPen(*wxWHITE_PEN);
    dc.DrawLine(r.right - 2, r.top + 1, r.right - 2, r.bottom - 2);
    dc.DrawLine(r.right - 2, r.bottom - 2, r.left + 1, r.bottom - 2);
    // Keeps the picture inside the frame. DestroyClippingRegion also removes the clip set by
    // PaintAll, so anything drawn after it would be unclipped; leave it last.
    dc.SetClippingRegion(r.left + 2, r.top + 2, r.Width() - 4, r.Height() - 4);
    dcShape.DrawBitmap(&dc, picture, 0, 0, 0);
    dc.DestroyClippingRegion();
}

// The plane shape function of the 3-node triangle as flat-shaded faces.
void CStiffnessDlg::DrawShapeFunction(wxDC& dc, int node)
{
    // In each case the chosen node is raised to h and the other two stay at 0; node 2, for
    // example, peaks at (1, 0, h). Faces are drawn in the order listed, with no depth sorting
    // here, so keep that order. Other node numbers draw nothing.
    const double h = dHeight;
    std::vector<std::vector<CPoint3D>> faces;
    switch (node) {
    case 1:
        dcShape.SetBrushColor(25);
        faces = {{{0, 0, 0}, {1, 0, 0}, {0, 0, h}}, {{0, 1, 0}, {0, 0, h}, {1, 0, 0}}};
        break;
    case 2:
        dcShape.SetBrushColor(24);
        faces = {{{0, 0, 0}, {1, 0, 0}, {1, 0, h}}, {{1, 0, 0}, {1, 0, h}, {0, 1, 0}}, {{0, 0, 0}, {1, 0, h}, {0, 1, 0}}};
        break;
    case 3:
        dcShape.SetBrushColor(28);
        faces = {{{0, 0, 0}, {1, 0, 0}, {0, 1, h}}, {{1, 0, 0}, {0, 1, h}, {0, 1, 0}}};
        break;
    default:
        return;
    }
    for (const auto& f : faces)
        dcShape.Polygon(f.data(), static_cast<int>(f.size()), &dc);
}

void CStiffnessDlg::DrawShapeFunctionAxes(wxDC& dc)
{
    // ptCurrent takes a point that is already transformed, while LineTo is given b untransformed.
    auto line = [&](const CPoint3D& a, const CPoint3D& b) {
        dcShape.ptCurrent = dcShape.Transform(a);
        dcShape.LineTo(b, &dc);
    };
    // The three axes reach a little beyond the surface so their ends stay visible; the fourth line
    // closes the base triangle.
    line({0, 0, 0}, {1.05, 0, 0});
    line({0, 1.15, 0}, {0, 0, 0});
    line({0, 0, 0}, {0, 0, 1.5 * dHeight});
    line({1, 0, 0}, {0, 1, 0});
    // With a valid column the surface shows the column's function, so the row's function is added
    // here as an outline. For row 1 and column 2 the faces rise at node 2 and the outline peaks at
    // node 1. Without a column the surface already shows the row and only the axes are needed.
    const int j = walk.GetColumn();
    if (!IsNode(j, nNodes))
        return;
    const COLORREF old = dcShape.SetPenColor(25);
    const double h = dHeight;
    std::vector<CPoint3D> outline;
    switch (walk.GetRow()) {
    case 1: outline = {{0, 0, h}, {1, 0, 0}, {0, 1, 0}, {0, 0, h}}; break;
    case 2: outline = {{0, 0, 0}, {1, 0, h}, {0, 1, 0}, {0, 0, 0}}; break;
    case 3: outline = {{0, 0, 0}, {0, 1, h}, {1, 0, 0}, {0, 0, 0}}; break;
    default: break;
    }
    // An outline left empty by the default case makes no pass, since the loop starts at 1.
    for (std::size_t k = 1; k < outline.size(); ++k)
        line(outline[k - 1], outline[k]);
    // The pen colour belongs to the context and outlives this call, so it is put back.
    dcShape.crPen = old;
}

void CStiffnessDlg::DrawGridCells(wxDC& dc)
{
    const wxRect r = GridRect();
    const wxBitmap raised = LoadMappedPicture(type.nGridRaised);
    const wxBitmap done = LoadMappedPicture(type.nGridDone);
    const wxBitmap current = LoadMappedPicture(type.nGridCurrent);
    // The three pictures are used together; if one is missing the grid isn't drawn at all.
    if (!raised.IsOk() || !done.IsOk() || !current.IsOk())
        return;
    // Integer division: pixels left over at the right and bottom edges belong to no cell.
    const int w = nGridWidth / nNodes, h = nGridHeight / nNodes;
    const int ci = walk.GetRow(), cj = walk.GetColumn();
    for (int i = 1; i <= nNodes; ++i)
        for (int j = 1; j <= nNodes; ++j) {
            // While the column is awaited the whole row appears sunken, otherwise just the chosen
            // block. This takes priority over the mark of a finished pair.
            const bool sunken = (i == ci && j == cj) || (i == ci && cj == STEP_NODE_WAITING);
            const wxBitmap& from = sunken ? current : walk.IsPairMarked(i, j) ? done : raised;
            // The same cell is cut out of whichever picture applies, so all three must share one
            // layout and be at least as large as the raised one.
            const wxRect cell(w * (j - 1), h * (i - 1), w, h);
            dc.DrawBitmap(from.GetSubBitmap(cell), r.x + cell.x, r.y + cell.y, false);
        }
}

// Cross-hairs and the shape-function cursor are state, drawn over the
// pictures at each paint.
void CStiffnessDlg::DrawCursors(wxDC& dc)
{
    dc.SetPen(*wxWHITE_PEN);
    for (const wxPoint& c : {ptGlobalCross, ptLocalCross})
        if (c.x != -1 || c.y != -1) {
            // DrawLine leaves out its end point, so +11 makes both arms 10 pixels long: around x =
            // 50 the line covers 40 to 60.
            dc.DrawLine(c.x - 10, c.y, c.x + 11, c.y);
            dc.DrawLine(c.x, c.y - 10, c.x, c.y + 11);
        }
    // Only the 3-node dialog has this cursor, because ShapeFunctionValue knows just the triangle's
    // three linear functions.
    if (!bShapeCursor || ptShapeCursor.x <= -1000)
        return;
    const double a = ptShapeCursor.x, b = ptShapeCursor.y;
    const wxPoint base = dcShape.WorldToDevice(dcShape.Transform(CPoint3D(a, b, 0)));
    if (!dcShape.rcDevice.Contains(base.x, base.y))
        return;
    auto line = [&](const CPoint3D& p, const CPoint3D& q) {
        dc.DrawLine(dcShape.WorldToDevice(dcShape.Transform(p)), dcShape.WorldToDevice(dcShape.Transform(q)));
    };
    // A small cross in the base plane marks the point, and a vertical line rises to the surface.
    // For node 3 at (0.25, 0.5) the value is 0.5, so the line ends at half of dHeight. Outside the
    // triangle only the cross is drawn.
    line({a - 0.1, b, 0}, {a + 0.1, b, 0});
    line({a, b - 0.1, 0}, {a, b + 0.1, 0});
    const double v = ShapeFunctionValue(a, b);
    if (v > 0)
        line({a, b, 0}, {a, b, dHeight * v});
}
