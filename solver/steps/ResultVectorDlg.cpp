/*
 * Leads the user through the sum over the element's nodes that gives the strain or stress vector
 * at a Gauss point. The walk holds the current node and Gauss point and decides what a press
 * means; Apply carries out its outcome, and SelectPoint brings the lists, buttons and term picture
 * in line. The element's geometry is read once into vectors, which the drawing contexts convert to
 * pixels for painting and clicks. Node and Gauss point numbers count from 1, while the vectors
 * that hold their positions count from 0.
 */
#include "ResultVectorDlg.h"

#include "AppSettings.h"
#include "CenterDialog.h"
#include "ConstitutiveMatrixDlg.h"
#include "DetailDlg.h"
#include "DetailRules.h"
#include "FemElement.h"
#include "FemProblem.h"
#include "HelpViewer.h"
#include "ImageButton.h"
#include "MessageDlg.h"
#include "ModalRun.h"
#include "QuarnoDoc.h"
#include "Pictures.h"
#include "ReferencePicture.h"
#include "ShowMatriuDlg.h"
#include "SolverPictureIds.h"
#include "SolverPictures.h"
#include "SolverStringIds.h"
#include "StrainMatrixDlg.h"
#include "UserPrompt.h"

#include <wx/app.h>
#include <wx/choice.h>
#include <wx/dcclient.h>
#include <wx/settings.h>
#include <wx/stattext.h>
#include <wx/utils.h>

#include <algorithm>
#include <cstdio>

namespace {

// ID_HELP is the toolkit's id, whereas the walk knows help as STEP_ID_HELP; OnOK translates
// between them.
enum : int {
    ID_ACCEPT = 1,
    ID_CANCEL = 2,
    ID_AUTO = 5,
    ID_HELP = wxID_HELP,  // "Ayuda"
    ID_GLOBAL = 266,
    ID_LOCAL = 267,
    ID_FORMULA = 268,
    ID_TERM = 269,
    ID_READ_GLOBAL = 189,
    ID_READ_LOCAL = 197,
};

// Term pictures, by position of the node in the sum: first, middle, last.
const int kStrainTerms[3] = {PIC_STRAIN_TERM_FIRST, PIC_STRAIN_TERM_MIDDLE, PIC_STRAIN_TERM_LAST};
const int kStressTerms[3] = {PIC_STRESS_TERM_FIRST, PIC_STRESS_TERM_MIDDLE, PIC_STRESS_TERM_LAST};
// The term pictures' size: the label boxes are placed by fractions of it.
const int kTermW = 132, kTermH = 35;

const wxColour kCyan(0, 255, 255);      // COLORREF 0xFFFF00 (BGR)
const wxColour kGreen(0, 255, 0);
const wxColour kYellow(255, 255, 0);

// A formula button whose lower text follows its state, as the dialog says.
class CSymbolButton : public CImageButton {
public:
    // owner is borrowed and is also the button's parent window.
    CSymbolButton(const CResultVectorDlg* owner, int id) : pOwner(owner), nId(id) {}
    void DrawItem(wxDC& dc, const wxRect& rect, unsigned state) override
    {
        // The index is worked out at each drawing, so a change of node or Gauss point needs only a
        // Refresh of the button, not a new label.
        SetSubscript(pOwner->ButtonLabel(nId, IsDisabledState(state)));
        CImageButton::DrawItem(dc, rect, state);
    }

private:
    const CResultVectorDlg* pOwner;
    int nId;
};

// For the read-outs with two coordinates; text beyond 95 characters is cut.
std::string Format(const char* format, double a, double b)
{
    char text[96];
    std::snprintf(text, sizeof text, format, a, b);
    return DropZeroSigns(text);
}

std::string AppCaption()
{
    return wxTheApp ? wxTheApp->GetAppDisplayName().utf8_string() : std::string("Quarno");
}

wxRect DeviceRect(const CDrawContext& c)
{
    return wxRect(c.rcDevice.left, c.rcDevice.top, c.rcDevice.Width(), c.rcDevice.Height());
}

} // namespace

// Members are initialised in the order of their declaration, so type must be declared before the
// four vectors sized from it. The body's order matters too: the Gauss points of a triangle need
// the map made by LoadElementGeometry, and Build takes its world window from globalNodes.
CResultVectorDlg::CResultVectorDlg(CQuarnoDoc* doc, CFemProblem* problem, int element, wxWindow* parent,
                                   bool stress, int typeCode)
    : wxDialog(parent, wxID_ANY, wxString::FromUTF8(stress ? "Cálculo del vector de tensiones"
                                                           : "Cálculo del vector de deformaciones")),
      pDoc(doc), pProblem(problem), nElement(element), pElement(ProblemElement(problem, element)),
      bStress(stress), type(ResultElementType(typeCode)),
      walk(ResultWalkConfig(stress, ResultElementType(typeCode).nGauss), CQuarnoDoc::IsGuided(),
           ResultElementType(typeCode).nNodes, ResultElementType(typeCode).nGauss),
      globalNodes(type.nNodes), localNodes(type.nNodes), globalGauss(type.nGauss), localGauss(type.nGauss),
      fontSymbol(wxFontInfo(wxSize(0, 12)).Family(wxFONTFAMILY_SWISS))
{
    RegisterSolverPictures();
    for (int i = 1; i <= type.nNodes; ++i)
        localNodes[i - 1] = CPoint3D(type.local[i - 1][0], type.local[i - 1][1], 0.0);
    LoadElementGeometry();
    SetGaussPoints();
    Build();
}

CResultVectorDlg::~CResultVectorDlg() = default;

// ---- Set-up ----------------------------------------------------------------------

void CResultVectorDlg::LoadElementGeometry()
{
    // Nodes that the element does not have keep the default point, so globalNodes has type.nNodes
    // usable entries even without an element.
    for (int i = 1; i <= type.nNodes; ++i) {
        CPoint3D p;
        if (pElement && i <= pElement->nNodes) {
            const CElemPoint q = pElement->GetNodePosition(i);
            p = CPoint3D(q.x, q.y, 0.0);
        }
        globalNodes[i - 1] = p;
    }
    // mapNodes holds local node numbers from 1, hence the - 1. The three chosen nodes span the
    // straight triangle used to convert between local and global coordinates.
    const CPoint3D& p1 = globalNodes[type.mapNodes[0] - 1];
    const CPoint3D& p2 = globalNodes[type.mapNodes[1] - 1];
    const CPoint3D& p3 = globalNodes[type.mapNodes[2] - 1];
    map = CTriangleMap(p1, p2, p3);
}

void CResultVectorDlg::SetGaussPoints()
{
    // Points that the element lacks keep default positions in both vectors, so drawing and hit
    // tests can run over type.nGauss without asking again.
    for (int k = 1; k <= type.nGauss; ++k) {
        CPoint3D local, global;
        if (pElement && k <= pElement->nGaussPoints) {
            // The element's array is indexed from 1, unlike localGauss and globalGauss below.
            const CElemPoint g = pElement->pGaussPoints[k];
            local = CPoint3D(g.x, g.y, 0.0);
            if (type.bQuad) {
                // Quadrilaterals take the position from the element itself, as the triangle map
                // does not describe them.
                const CElemPoint w = pElement->GetGaussPointPosition(k);
                global = CPoint3D(w.x, w.y, 0.0);
            } else {
                // The point of the straight triangle through the corners, so
                // a mark and its click agree with the read-outs.
                if (HasTriangleMap())
                    global = TriangleLocalToGlobal(map, local);
            }
        }
        localGauss[k - 1] = local;
        globalGauss[k - 1] = global;
    }
}

// Creates the controls, then attaches the contexts to their areas, then binds the events.
// SelectPoint comes last because it writes to both lists and enables buttons that must exist by
// then.
void CResultVectorDlg::Build()
{
    SetClientSize(wxDLG_UNIT(this, wxSize(285, 247)));
    auto at = [this](int x, int y) { return wxDLG_UNIT(this, wxPoint(x, y)); };
    auto units = [this](int w, int h) { return wxDLG_UNIT(this, wxSize(w, h)); };
    // An area is a hidden static text that only reserves a rectangle under an id. The picture is
    // painted on the dialog itself, within the rectangle the context takes from that control.
    auto area = [&](int id, int x, int y, int w, int h) {
        auto* a = new wxStaticText(this, id, wxString(), at(x, y), units(w, h));
        a->Hide();
    };

    // Right column: "Aceptar", "Cancelar", "Ayuda", "Auto".
    struct Side { int id; const char* text; int y; int h; int picture; };
    // In guided mode "Aceptar" starts with the "next" picture; Apply swaps it for the check mark
    // when the walk reports STEP_FINISH.
    const Side side[] = {
        {ID_ACCEPT, "Aceptar", 18, 14, walk.IsGuided() ? PIC_NEXT : PIC_CHECK},
        {ID_CANCEL, "Cancelar", bStress ? 35 : 34, bStress ? 14 : 13, PIC_CANCEL},
        {ID_HELP, "Ayuda", bStress ? 52 : 50, 14, PIC_HELP},
        {ID_AUTO, "Auto", bStress ? 69 : 68, 14, PIC_AUTO_COMPUTER},
    };
    for (const Side& s : side) {
        // The parent window deletes the button; the buttons vector only keeps the pointer so that
        // Button can find it by id.
        auto* b = new CImageButton;
        b->Create(this, s.id, wxString::FromUTF8(s.text), at(228, s.y), units(50, s.h));
        b->nBitmapID = s.picture;
        b->nAlign = 0;
        b->bShowCaption = 1;
        b->Setup();
        buttons.push_back(b);
    }

    new wxStaticText(this, wxID_ANY, wxString::FromUTF8("Coordenadas Globales"), at(7, 6), units(100, 10));
    new wxStaticText(this, wxID_ANY, wxString::FromUTF8("Coordenadas Locales"), at(117, 6), units(100, 9));
    textGlobal = new wxStaticText(this, ID_READ_GLOBAL, wxString(), at(7, 110), units(100, 13),
                                  wxALIGN_CENTRE_HORIZONTAL | wxST_NO_AUTORESIZE);
    textLocal = new wxStaticText(this, ID_READ_LOCAL, wxString(), at(117, 110), units(100, 13),
                                 wxALIGN_CENTRE_HORIZONTAL | wxST_NO_AUTORESIZE);
    new wxStaticText(this, wxID_ANY,
                     wxString::FromUTF8(bStress ? "Cálculo del vector de tensiones:"
                                                : "Cálculo del vector de deformaciones:"),
                     at(7, 130), units(bStress ? 118 : 134, 9));
    area(ID_GLOBAL, 7, 18, 100, 90);
    area(ID_LOCAL, 117, 18, 100, 90);
    area(ID_FORMULA, 7, 148, 90, 22);
    area(ID_TERM, 98, 148, 90, 22);

    // Formula buttons: (id, x, y, w, h, picture).
    struct Formula { int id; int x, y, w, h; int picture; };
    // The x positions follow the equation from left to right: the result at 54, "<=" at 94, then
    // the factors at 109, 163 and 208. The strain row does the same without the D button.
    static const Formula stressFormulas[] = {
        {RESULT_ID_BI, 163, 184, 38, 40, PIC_SYMBOL_B}, {RESULT_ID_D, 109, 184, 47, 40, PIC_SYMBOL_D},
        {RESULT_ID_A, 208, 189, 23, 26, PIC_BUTTON_A}, {RESULT_ID_S, 54, 184, 33, 40, PIC_BUTTON_SIGMA}};
    static const Formula strainFormulas[] = {
        {RESULT_ID_BI, 135, 184, 38, 40, PIC_SYMBOL_B}, {RESULT_ID_A, 179, 189, 23, 26, PIC_BUTTON_A},
        {RESULT_ID_E, 82, 184, 33, 40, PIC_BUTTON_EPSILON}};
    const Formula* first = bStress ? stressFormulas : strainFormulas;
    const int count = bStress ? 4 : 3;
    for (const Formula* f = first; f < first + count; ++f) {
        // D depends on the element's material and not on the node or the Gauss point, so its
        // button needs no changing index.
        CImageButton* b = f->id == RESULT_ID_D ? new CImageButton : new CSymbolButton(this, f->id);
        b->Create(this, f->id, wxString(), at(f->x, f->y), units(f->w, f->h));
        b->nBitmapID = f->picture;
        b->nAlign = f->id == RESULT_ID_BI || f->id == RESULT_ID_D ? 6 : 0;
        b->bEqualMargins = 0;  // room on the right for the index
        b->bShowCaption = 0;
        b->Setup();
        // Disabled until the SelectPoint at the end of Build asks the walk which buttons may be
        // used.
        b->Disable();
        buttons.push_back(b);
    }
    // As wide as its text in the dialog's font: a box of 8 x 8 units cuts
    // the "=" off. The gap to the next button leaves room for it.
    new wxStaticText(this, wxID_ANY, "<=", at(bStress ? 94 : 121, 199));

    // Row r stands for node r + 1: three entries common to all types, then the type's own labels.
    // OnNodeChange and SelectPoint rely on this order.
    comboNodes = new wxChoice(this, RESULT_ID_NODES, at(212, 148), units(66, 12));
    for (int i = 1; i <= 3; ++i)
        comboNodes->Append(wxString::Format("Nodo %d", i));
    for (int k = 0; k < type.nNodeLabels; ++k)
        comboNodes->Append(wxString::FromUTF8(LoadResourceString(type.nodeLabels[k])));
    comboGauss = new wxChoice(this, RESULT_ID_GAUSS, at(182, 130), units(96, 12));
    // Row r stands for Gauss point r + 1. Only types other than quadrilaterals get this first
    // entry here; the others take all their rows from gaussLabels.
    if (!type.bQuad)
        comboGauss->Append("Punto de Gauss 1");
    for (int k = 0; k < type.nGaussLabels; ++k)
        comboGauss->Append(wxString::FromUTF8(LoadResourceString(type.gaussLabels[k])));
    comboGauss->SetSelection(0);
    // The guided walk sets the order of nodes and points, so choosing by list is barred here and
    // choosing by click in the press handler below.
    if (walk.IsGuided()) {
        comboGauss->Disable();
        comboNodes->Disable();
    }

    char caption[128];
    std::snprintf(caption, sizeof caption, "%d", nElement);
    std::string title = LoadResourceString(bStress ? STR_STRESS_CAPTION : STR_STRAIN_CAPTION);
    // Only the first %1 is replaced by the element number; a text without the mark is shown as it
    // stands.
    const std::size_t mark = title.find("%1");
    if (mark != std::string::npos)
        title.replace(mark, 2, caption);
    SetTitle(wxString::FromUTF8(title));
    AttachContexts();

    // Button searches the buttons vector, so this must follow the loop that creates "Aceptar".
    WatchStepKeyboard(*this, Button(ID_ACCEPT));
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnAccept(); }, ID_ACCEPT);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnCancel(); }, ID_CANCEL);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnAuto(); }, ID_AUTO);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnHelp(); }, ID_HELP);
    // Ids without a button in the current mode, such as D for strains, simply never send an event.
    for (int id : {RESULT_ID_A, RESULT_ID_BI, RESULT_ID_D, RESULT_ID_S, RESULT_ID_E})
        Bind(wxEVT_BUTTON, [this, id](wxCommandEvent&) { OpenFormula(id); }, id);
    comboNodes->Bind(wxEVT_CHOICE, [this](wxCommandEvent& e) { OnNodeChange(e.GetSelection()); });
    comboGauss->Bind(wxEVT_CHOICE, [this](wxCommandEvent& e) { OnGaussPointChange(e.GetSelection()); });
    Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
        wxPaintDC dc(this);
        Paint(dc);
    });
    BindAreaPresses(*this, [this](const wxPoint& p) {
        if (walk.IsGuided())
            return;
        if (GlobalPicture().Contains(p))
            OnClickGlobalView(p);
        else if (LocalPicture().Contains(p))
            OnClickLocalView(p);
    });
    Bind(wxEVT_MOTION, [this](wxMouseEvent& e) {
        OnMouseMove(e.GetPosition());
        e.Skip();
    });
    // (-1, -1) lies outside both pictures, so leaving the window clears the read-outs and the
    // cross through the same path as any other move.
    Bind(wxEVT_LEAVE_WINDOW, [this](wxMouseEvent& e) {
        OnMouseMove(wxPoint(-1, -1));
        e.Skip();
    });
    // The contexts hold pixel rectangles, which go stale when the layout changes.
    Bind(wxEVT_SIZE, [this](wxSizeEvent& e) {
        AttachContexts();
        e.Skip();
    });
    // Losing activation disables the buttons only if OtherDialogShown reports another dialog;
    // gaining it enables them again in either case.
    Bind(wxEVT_ACTIVATE, [this](wxActivateEvent& e) {
        if (e.GetActive() || OtherDialogShown(*this))
            SetActive(e.GetActive());
        e.Skip();
    });
    // The hook sees the key before the focused control does, so Enter goes through the walk's
    // routing instead of pressing whatever has the focus. With no focus the id passed is 0.
    Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& e) {
        if (e.GetKeyCode() == WXK_RETURN || e.GetKeyCode() == WXK_NUMPAD_ENTER) {
            wxWindow* focus = FindFocus();
            OnOK(focus ? focus->GetId() : 0);
        } else if (e.GetKeyCode() == WXK_ESCAPE) {
            OnCancel();
        } else {
            e.Skip();
        }
    });
    // The close box takes the same way as "Cancelar", so the walk can refuse it and the dialog
    // then stays open.
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { OnCancel(); });
    Bind(wxEVT_SHOW, [this](wxShowEvent& e) {
        if (e.IsShown())
            CenterDialog(this);
        e.Skip();
    });
    SelectPoint();
}

void CResultVectorDlg::AttachContexts()
{
    // The first node sets all four limits. Starting from 0 alone would pull the origin into the
    // window: nodes between x 5 and 8 would be shown in a range from 0 to 8.
    double xmin = 0.0, xmax = 0.0, ymin = 0.0, ymax = 0.0;
    for (int i = 0; i < type.nNodes; ++i) {
        const CPoint3D& p = globalNodes[i];
        if (i == 0 || p.x < xmin) xmin = p.x;
        if (i == 0 || p.x > xmax) xmax = p.x;
        if (i == 0 || p.y < ymin) ymin = p.y;
        if (i == 0 || p.y > ymax) ymax = p.y;
    }
    ctxGlobal.SetWindow(CPoint3D(xmin, ymin, 0), CPoint3D(xmax, ymax, 0));
    ctxGlobal.AttachToControl(this, ID_GLOBAL);
    // localMin is used for both axes, so the local window is a square with its upper corner at (1,
    // 1).
    ctxLocal.SetWindow(CPoint3D(type.localMin, type.localMin, 0), CPoint3D(1, 1, 0));
    ctxLocal.AttachToControl(this, ID_LOCAL);
    ctxFormula.SetWindow(CPoint3D(0, 0, 0), CPoint3D(1, 1, 0));
    ctxFormula.AttachToControl(this, ID_FORMULA);
    ctxTerm.SetWindow(CPoint3D(0, 0, 0), CPoint3D(1, 1, 0));
    ctxTerm.AttachToControl(this, ID_TERM);
    // These two panes show fixed bitmaps, drawn centred and transparent over the dialog's colour;
    // DrawSumTerm asks for the resulting origin.
    for (CDrawContext* c : {&ctxFormula, &ctxTerm}) {
        c->bTransparent = 1;
        c->bCentered = 1;
    }
}

// A map triangle without area (or whose sides are parallel) maps nothing:
// no Gauss-point position, no read-out in the other picture.
bool CResultVectorDlg::HasTriangleMap() const
{
    return map.A > 0.0 && map.b1 * map.c2 - map.b2 * map.c1 != 0.0;
}

// ---- State readers ---------------------------------------------------------------------

void CResultVectorDlg::GetGaussPair(int& i, int& j) const
{
    // Both indices start at 1, so they have a value before GaussPairOfPoint works on them.
    i = j = 1;
    GaussPairOfPoint(type, walk.GetGaussPoint(), i, j);
}

// These four take numbers from 1 and do no range check; the caller must stay within type.nNodes or
// type.nGauss.
wxPoint CResultVectorDlg::GlobalNodePoint(int i) const { return ctxGlobal.WorldToDevice(globalNodes[i - 1]); }
wxPoint CResultVectorDlg::LocalNodePoint(int i) const { return ctxLocal.WorldToDevice(localNodes[i - 1]); }
wxPoint CResultVectorDlg::GlobalGaussPoint(int k) const { return ctxGlobal.WorldToDevice(globalGauss[k - 1]); }
wxPoint CResultVectorDlg::LocalGaussPoint(int k) const { return ctxLocal.WorldToDevice(localGauss[k - 1]); }
wxRect CResultVectorDlg::GlobalPicture() const { return DeviceRect(ctxGlobal); }
wxRect CResultVectorDlg::LocalPicture() const { return DeviceRect(ctxLocal); }

bool CResultVectorDlg::InSquare(const wxPoint& c, const wxPoint& p, int r)
{
    // Half-open on the right and bottom, to cover 2 * r pixels like the marks drawn by DrawView.
    // For centre 20 and r 5 the columns 15 to 24 count as a hit and 25 does not.
    return p.x >= c.x - r && p.x < c.x + r && p.y >= c.y - r && p.y < c.y + r;
}

wxString CResultVectorDlg::GetReadout(bool global) const
{
    return (global ? textGlobal : textLocal)->GetLabel();
}

CImageButton* CResultVectorDlg::Button(int id) const
{
    // Returns null for an id that has no button in this mode, for example D while showing strains,
    // so callers test the result.
    for (CImageButton* b : buttons)
        if (b->GetId() == id)
            return b;
    return nullptr;
}

CNumString CResultVectorDlg::ButtonLabel(int id, bool disabled) const
{
    char text[32] = "";
    if (id == RESULT_ID_BI || id == RESULT_ID_A) {
        // A disabled button shows the general index "i", an enabled one the number of the current
        // node.
        if (disabled)
            return CNumString("i");
        std::snprintf(text, sizeof text, "%d", walk.GetCurrent());
    } else if (id == RESULT_ID_E || id == RESULT_ID_S) {
        // With a single Gauss point there is nothing to tell apart, so the result carries no
        // index.
        if (disabled || type.nGauss <= 1)
            return CNumString("");
        int i = 1, j = 1;
        GetGaussPair(i, j);
        // A quadrilateral shows both indices of the pair without a separator: i 1 and j 2 give
        // "12". Other types show i alone.
        if (type.bQuad)
            std::snprintf(text, sizeof text, "%d%d", i, j);
        else
            std::snprintf(text, sizeof text, "%d", i);
    }
    return CNumString(text);
}

// ---- Presses -------------------------------------------------------------------------

void CResultVectorDlg::Apply(const CStepOutcome& o)
{
    // Message and score come before the effect, so they are not lost when the effect ends the
    // dialog.
    if (o.nMessage)
        ShowOptionalMessage(o.nMessage, LoadResourceString(static_cast<unsigned>(o.nMessage)), AppCaption(),
                            MB_ICONINFORMATION);
    // Without application settings the score is dropped and the step goes on.
    if (o.nScore)
        if (CAppSettings* settings = GetAppSettings())
            settings->AddScore(o.nScore);
    switch (o.effect) {
    case STEP_SELECT:
        SelectPoint();
        break;
    case STEP_FORMULA:
        OpenFormula(o.nFormula);
        break;
    case STEP_FINISH:
        // Setup runs again after the new picture id, as it does when the button is created.
        if (CImageButton* b = Button(ID_ACCEPT)) {
            b->nBitmapID = PIC_CHECK;
            b->Setup();
            b->Refresh();
        }
        UpdateButtons();
        break;
    case STEP_END:
        // EndModal may only be called during a modal run; otherwise the code is kept for the
        // caller to read.
        if (IsModal())
            EndModal(o.nCode);
        else
            SetReturnCode(o.nCode);
        break;
    default:
        break;
    }
}

void CResultVectorDlg::OnAccept()
{
    Apply(walk.Accept());
}

void CResultVectorDlg::OnAuto()
{
    Apply(walk.Auto());
}

void CResultVectorDlg::OnCancel()
{
    // A code of 0 means the walk does not let the dialog close, and nothing happens.
    const int code = walk.Cancel();
    if (!code)
        return;
    if (IsModal())
        EndModal(code);
    else
        SetReturnCode(code);
}

void CResultVectorDlg::OnHelp()
{
    ShowHelpTopic(HelpTopicForTemplate(GetTemplateId()), GetTitle().utf8_string());
}

void CResultVectorDlg::OnOK(int focusedId)
{
    // The walk decides which button Enter stands for, given the focused control. An id it returns
    // that is not listed here is ignored.
    switch (walk.RouteEnter(focusedId == ID_HELP ? STEP_ID_HELP : focusedId)) {
    case ID_ACCEPT: OnAccept(); break;
    case ID_CANCEL: OnCancel(); break;
    case ID_AUTO: OnAuto(); break;
    case STEP_ID_HELP: OnHelp(); break;
    default: break;
    }
}

void CResultVectorDlg::OnNodeChange(int entry)
{
    // List rows count from 0 and nodes from 1. If the walk reports no change, nothing is redrawn.
    if (walk.Choose(entry + 1))
        SelectPoint();
}

void CResultVectorDlg::OnGaussPointChange(int entry)
{
    if (walk.SelectGaussPoint(entry + 1))
        SelectPoint();
}

int CResultVectorDlg::ClickedItem(const wxPoint& p, bool global, bool& isNode) const
{
    // Nodes are tested before Gauss points, so a node wins where marks overlap. On a miss isNode
    // ends up false as well, so the caller must check for 0 before using it.
    isNode = true;
    for (int i = 1; i <= type.nNodes; ++i)
        if (InSquare(global ? GlobalNodePoint(i) : LocalNodePoint(i), p, nNodeRadius))
            return i;
    isNode = false;
    for (int k = 1; k <= type.nGauss; ++k)
        if (InSquare(global ? GlobalGaussPoint(k) : LocalGaussPoint(k), p, nNodeRadius))
            return k;
    return 0;
}

void CResultVectorDlg::OnClickGlobalView(const wxPoint& p)
{
    bool isNode = false;
    const int hit = ClickedItem(p, true, isNode);
    // A miss only beeps; the current node and Gauss point stay as they were.
    if (!hit) {
        wxBell();
        return;
    }
    // Node and Gauss point numbers overlap, both counting from 1, so isNode decides which of the
    // two selections the number goes to.
    if (isNode ? walk.Choose(hit) : walk.SelectGaussPoint(hit))
        SelectPoint();
}

void CResultVectorDlg::OnClickLocalView(const wxPoint& p)
{
    bool isNode = false;
    const int hit = ClickedItem(p, false, isNode);
    if (!hit) {
        wxBell();
        return;
    }
    if (isNode ? walk.Choose(hit) : walk.SelectGaussPoint(hit))
        SelectPoint();
}

void CResultVectorDlg::SelectPoint()
{
    // With no current node the node list is left alone. SetSelection sends no choice event, so
    // this does not call back into OnNodeChange.
    const int node = walk.GetCurrent();
    if (node >= 1 && comboNodes->GetSelection() != node - 1)
        comboNodes->SetSelection(node - 1);
    comboGauss->SetSelection(walk.GetGaussPoint() - 1);
    UpdateButtons();
    // The term pane is the only picture that shows the selection; the two element views do not
    // mark it and need no repaint.
    RefreshRect(DeviceRect(ctxTerm));
}

void CResultVectorDlg::UpdateButtons()
{
    // The walk gives one flag for all formula buttons. The Refresh in the helper is also what
    // makes a symbol button draw its new index, and ids without a button are skipped.
    const CStepButtons b = walk.Buttons(bActive);
    auto enable = [this](int id, bool on) {
        if (CImageButton* button = Button(id)) {
            button->Enable(on);
            button->Refresh();
        }
    };
    enable(ID_ACCEPT, b.bAccept);
    enable(ID_CANCEL, b.bCancel);
    enable(ID_HELP, b.bHelp);
    enable(ID_AUTO, b.bAuto);
    for (int id : {RESULT_ID_A, RESULT_ID_BI, RESULT_ID_D, RESULT_ID_S, RESULT_ID_E})
        enable(id, b.bFormulas);
}

void CResultVectorDlg::SetActive(bool active)
{
    bActive = active;
    UpdateButtons();
}

// ---- Detail windows ----------------------------------------------------------------

void CResultVectorDlg::OpenFormula(int id)
{
    // Checked here and not only through the disabled buttons, because Apply also calls this for
    // STEP_FORMULA.
    if (!pProblem || !walk.FormulasEnabled())
        return;
    const int node = walk.GetCurrent();
    const int k = walk.GetGaussPoint();
    int gi = 1, gj = 1;
    GetGaussPair(gi, gj);
    // The buttons are off while a detail window runs. Every branch falls through to the
    // SetActive(true) at the end, so an early return added in between would leave them disabled.
    SetActive(false);
    if (id == RESULT_ID_E || id == RESULT_ID_S) {
        // The return value is the total, and partial is filled through its pointer. The window is
        // given the addresses of both, so they are declared to outlive the modal run.
        CVector partial(3);
        CVector total = ResultVectorAt(*pProblem, nElement, k, bStress, node, &partial);
        CShowMatriuDlg d(CNumString(LoadResourceString(bStress ? STR_VECTOR_STRESSES : STR_VECTOR_STRAINS)),
                         &partial, bStress ? PIC_STRESS_VECTOR_COMPONENTS : PIC_STRAIN_VECTOR_COMPONENTS, nullptr,
                         &total);
        RunModal(d);
    } else if (id == RESULT_ID_A) {
        char title[64];
        // The resource text is the printf format itself, so it has to contain one integer
        // conversion for the node number.
        std::snprintf(title, sizeof title, LoadResourceString(STR_VECTOR_DISPLACEMENTS).c_str(), node);
        // pNodes counts from 1 and turns the local node into the number used by the problem.
        // Without an element a vector of two entries takes its place.
        CVector a = pElement ? pProblem->GetNodeDisplacements(pElement->pNodes[node]) : CVector(2);
        CShowMatriuDlg d{CNumString(title), &a, 0, static_cast<CVector*>(nullptr), nullptr};
        RunModal(d);
    } else if (id == RESULT_ID_BI) {
        // This window is told the Gauss point as the pair (gi, gj), not as the running number k.
        CStrainMatrixDlg d(pProblem, nElement, gi, gj, 0, node, 0);
        RunModal(d);
    } else if (id == RESULT_ID_D && bStress) {
        CConstitutiveMatrixDlg d(pProblem, nElement,
                                 pProblem->GetConstitutiveMatrix(pProblem->elementMaterial(nElement)));
        RunModal(d);
    }
    SetActive(true);
    KeyboardToDefaultButton(*this);
}

// ---- Mouse read-outs ----------------------------------------------------------------

void CResultVectorDlg::OnMouseMove(const wxPoint& p)
{
    const wxPoint none(-1, -1);
    // Remembered before the crosses are cleared: a cross that has just vanished still needs one
    // repaint to be erased.
    const bool hadCross = ptCrossGlobal != none || ptCrossLocal != none;
    ptCrossGlobal = ptCrossLocal = none;
    const bool inGlobal = GlobalPicture().Contains(p), inLocal = LocalPicture().Contains(p);
    SetCursor(inGlobal || inLocal ? LoadAppCursor(PIC_CURSOR_PICTURES) : wxNullCursor);
    if (inGlobal) {
        const CPoint3D w = ctxGlobal.DeviceToWorld(p);
        textGlobal->SetLabel(Format("x: %.2f  y:%.2f", w.x, w.y));
        // For quadrilaterals no position is converted between the pictures, so the read-out of the
        // other one is emptied.
        if (type.bQuad) {
            textLocal->SetLabel(wxString());
        } else if (HasTriangleMap()) {
            // A point outside the triangle is converted too and shown in the text, but its cross
            // appears only if it falls within the local picture.
            const CPoint3D l = TriangleGlobalToLocal(map, w);
            textLocal->SetLabel(Format("a: %.2f  b:%.2f", l.x, l.y));
            const wxPoint c = ctxLocal.WorldToDevice(l);
            if (LocalPicture().Contains(c))
                ptCrossLocal = c;
        }
    } else if (inLocal) {
        const CPoint3D l = ctxLocal.DeviceToWorld(p);
        if (type.bQuad) {
            textLocal->SetLabel(Format("x: %.2f  y:%.2f", l.x, l.y));
            textGlobal->SetLabel(wxString());
        } else {
            textLocal->SetLabel(Format("a: %.2f  b:%.2f", l.x, l.y));
            if (HasTriangleMap()) {
                const CPoint3D w = TriangleLocalToGlobal(map, l);
                textGlobal->SetLabel(Format("x: %.2f  y:%.2f", w.x, w.y));
                const wxPoint c = ctxGlobal.WorldToDevice(w);
                if (GlobalPicture().Contains(c))
                    ptCrossGlobal = c;
            }
        }
    } else {
        textGlobal->SetLabel(wxString());
        textLocal->SetLabel(wxString());
    }
    // Moves that neither had nor produce a cross cause no repaint. The background is not erased
    // first, since each view draws its own.
    if (hadCross || ptCrossGlobal != none || ptCrossLocal != none) {
        RefreshRect(GlobalPicture(), false);
        RefreshRect(LocalPicture(), false);
    }
}

// ---- Painting --------------------------------------------------------------------------

void CResultVectorDlg::Paint(wxDC& dc)
{
    DrawView(dc, true);
    DrawView(dc, false);
    DrawFormulaPicture(dc);
    DrawSumTerm(dc);
}

void CResultVectorDlg::DrawView(wxDC& dc, bool global)
{
    CDrawContext& c = global ? ctxGlobal : ctxLocal;
    const wxRect r = DeviceRect(c);
    if (r.width <= 0 || r.height <= 0)
        return;
    // Marks centred on the edge of the window would otherwise spill out of the picture; the region
    // is released at the end.
    dc.SetClippingRegion(r);
    DrawReferencePicture(dc, c, global ? PIC_GLOBAL_BACKGROUND : type.nReferenceBitmap);
    dc.SetFont(fontSymbol);
    dc.SetPen(wxPen(kCyan, 1));
    dc.SetBrush(*wxBLACK_BRUSH);
    const std::vector<CPoint3D>& nodes = global ? globalNodes : localNodes;
    // The modulo closes the outline: with nOutline 4 the last line runs from entry 3 back to entry
    // 0. Nodes beyond nOutline are drawn as marks but not joined.
    for (int i = 0; i < type.nOutline; ++i)
        dc.DrawLine(c.WorldToDevice(nodes[i]), c.WorldToDevice(nodes[(i + 1) % type.nOutline]));
    dc.SetTextForeground(global ? kGreen : kYellow);
    dc.SetBackgroundMode(wxTRANSPARENT);
    const int rad = nNodeRadius;
    // Kept as a lambda because the order differs: the marks go under the nodes in the global view
    // and over them in the local one.
    auto marks = [&] {
        for (int k = 1; k <= type.nGauss; ++k) {
            const wxPoint p = global ? GlobalGaussPoint(k) : LocalGaussPoint(k);
            dc.SetPen(wxPen(kCyan, 1));
            dc.DrawRectangle(p.x - rad, p.y - rad, 2 * rad, 2 * rad);
        }
    };
    if (global)
        marks();
    for (int i = 1; i <= type.nNodes; ++i) {
        const wxPoint p = global ? GlobalNodePoint(i) : LocalNodePoint(i);
        dc.DrawEllipse(p.x - rad, p.y - rad, 2 * rad, 2 * rad);
        // The global view shows the node numbers of the mesh, or 0 where the element has no such
        // node; the local view shows the local numbers.
        const int number = global ? (pElement && i <= pElement->nNodes ? pElement->pNodes[i] : 0) : i;
        dc.DrawLabel(wxString::Format("%d", number), wxRect(p.x - rad, p.y - rad, 2 * rad, 2 * rad),
                     wxALIGN_CENTRE);
    }
    if (!global)
        marks();
    // Drawn last so that no mark covers it.
    DrawCrossHair(dc, global ? ptCrossGlobal : ptCrossLocal, c);
    dc.DestroyClippingRegion();
}

void CResultVectorDlg::DrawCrossHair(wxDC& dc, const wxPoint& p, const CDrawContext& c)
{
    if (p == wxPoint(-1, -1) || !c.rcDevice.Contains(p.x, p.y))
        return;
    dc.SetPen(*wxWHITE_PEN);
    // DrawLine leaves out its end pixel, so + 11 makes the arms equal: 10 pixels on either side of
    // p.
    dc.DrawLine(p.x - 10, p.y, p.x + 11, p.y);
    dc.DrawLine(p.x, p.y - 10, p.x, p.y + 11);
}

void CResultVectorDlg::DrawFormulaPicture(wxDC& dc)
{
    ctxFormula.DrawBitmap(&dc, bStress ? type.nStressFormula : type.nStrainFormula, 0, 0, 0);
}

int CResultVectorDlg::DrawSumTerm(wxDC& dc)
{
    const wxRect pane = DeviceRect(ctxTerm);
    // The pane is cleared first because the term bitmap is transparent and the old labels would
    // remain. Without a current node the function stops after this and returns 0; it returns 1
    // once a term is drawn.
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE)));
    dc.DrawRectangle(pane);
    const int node = walk.GetCurrent();
    int gi = 1, gj = 1;
    GetGaussPair(gi, gj);
    if (node < 1 || gi < 1)
        return 0;
    const int* pictures = bStress ? kStressTerms : kStrainTerms;
    // With six nodes, node 1 takes the first picture, nodes 2 to 5 the middle one and node 6 the
    // last.
    const int picture = node == 1 ? pictures[0] : node == type.nNodes ? pictures[2] : pictures[1];
    ctxTerm.DrawBitmap(&dc, picture, 0, 0, 0);
    // The label boxes, by fractions of the picture as drawn.
    const wxPoint o = ctxTerm.GetBitmapOrigin(picture);
    const int W = kTermW, H = kTermH;
    // Multiplying before dividing matters in integers: 16 * 132 / 132 is 16, while 16 / 132 alone
    // would be 0.
    const int w = 16 * W / 132, h = 15 * H / 35;
    dc.SetFont(fontSymbol);
    dc.SetBackgroundMode(wxTRANSPARENT);
    dc.SetTextForeground(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNTEXT));
    const wxString nodeText = wxString::Format("%d", node);
    dc.DrawLabel(nodeText, wxRect(o.x + 48 * W / 132, o.y + 15 * H / 35, w, h), wxALIGN_CENTRE);
    dc.DrawLabel(nodeText, wxRect(o.x + 96 * W / 132, o.y + 15 * H / 35, w, h), wxALIGN_CENTRE);
    // Quadrilaterals show the pair with a comma, such as "1,2", unlike the buttons, which join the
    // two digits.
    const wxString gauss = type.bQuad ? wxString::Format("%d,%d", gi, gj) : wxString::Format("%d", gi);
    dc.DrawLabel(gauss, wxRect(o.x + 68 * W / 132, o.y + 21 * H / 35, w, h), wxALIGN_CENTRE);
    return 1;
}
