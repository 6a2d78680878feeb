#include "LoadStepDlg.h"

#include "AppSettings.h"
#include "CenterDialog.h"
#include "DetailDlg.h"
#include "FemElement.h"
#include "FemProblem.h"
#include "HelpViewer.h"
#include "ImageButton.h"
#include "ModalRun.h"
#include "QuarnoDoc.h"
#include "UserPrompt.h"

#include <wx/button.h>
#include <wx/stattext.h>

#include <algorithm>

namespace {

enum : int {
    ID_ACCEPT = STEP_ID_ACCEPT_OK,
    ID_CANCEL = STEP_ID_CANCEL,
    ID_AUTO = STEP_ID_AUTO,
    ID_HELP = wxID_HELP,  // "Ayuda" (57670 on the old platform: beyond wx ids)
    PICTURE_CANCEL = 297,
    PICTURE_HELP = 294,
    PICTURE_AUTO = 298,
};

void AddScore(int points)
{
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
    default: return std::vector<CPoint3D>(n > 0 ? n : 0);
    }
}

bool IsQuadrilateralCount(int n)
{
    return n == 4 || n == 8 || n == 9;
}

void BoundingWindow(const std::vector<CPoint3D>& points, CPoint3D& low, CPoint3D& high)
{
    if (points.empty()) {
        low = CPoint3D(0, 0, 0);
        high = CPoint3D(1, 1, 0);
        return;
    }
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
      pElement(ProblemElement(problem, element)), nTemplate(templateId), bGuided(CQuarnoDoc::IsGuided())
{
    SetFont(wxFont(wxFontInfo(8).Family(wxFONTFAMILY_SWISS)));
    SetClientSize(wxDLG_UNIT(this, dlu));
    n = pElement ? pElement->nNodes : 0;
    if (pProblem && pProblem->nDofPerNode > 0)
        ndofn = pProblem->nDofPerNode;
    LoadElementGeometry();
    localPoints = ReferenceNodePoints(n);
    SetEscapeId(ID_CANCEL);
    Bind(wxEVT_ACTIVATE, &CLoadStepDlg::OnActivate, this);
    Bind(wxEVT_CHAR_HOOK, &CLoadStepDlg::OnCharHook, this);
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
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ShowTotal(); }, LOADDLG_ID_TOTAL);
}

CLoadStepDlg::~CLoadStepDlg() = default;

void CLoadStepDlg::LoadElementGeometry()
{
    globalPoints.assign(n, CPoint3D(0, 0, 0));
    nodeNumbers.assign(n, 0);
    if (!pDoc || !pProblem)
        return;
    const bool threeD = pProblem->nDimensions == 3;
    for (int k = 1; k <= n; ++k) {
        const int g = pDoc->connectivityCopy(nElement, k);
        nodeNumbers[k - 1] = g;
        if (g < 1 || g > pDoc->coordsCopy.GetRows())
            continue;
        globalPoints[k - 1] =
            CPoint3D(pDoc->coordsCopy(g, 1), pDoc->coordsCopy(g, 2), threeD ? pDoc->coordsCopy(g, 3) : 0.0);
    }
}

void CLoadStepDlg::StartWalk(const CStepWalkConfig& config, int items, int gaussPoints)
{
    walk = std::make_unique<CStepWalk>(config, bGuided, items, gaussPoints);
}

wxWindow* CLoadStepDlg::AddArea(int id, int x, int y, int w, int h)
{
    auto* area = new wxStaticText(this, id, wxString(), At(x, y), Units(w, h));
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
    btnAccept = AddImageButton(ID_ACCEPT, "Aceptar", x, y, 50, 18, bGuided ? STEP_PICTURE_NEXT : STEP_PICTURE_DONE,
                               true);
    btnCancel = AddImageButton(ID_CANCEL, "Cancelar", x, y + 22, 50, 18, PICTURE_CANCEL, true);
    btnHelp = AddImageButton(ID_HELP, "Ayuda", x, y + 44, 50, 18, PICTURE_HELP, true);
    btnAuto = AddImageButton(ID_AUTO, "Auto", x, y + 66, 50, 18, PICTURE_AUTO, true);
    if (!bGuided)
        btnAccept->Disable();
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
    AddScore(o.nScore);
    switch (o.effect) {
    case STEP_SELECT:
        WalkChanged();
        break;
    case STEP_FORMULA:
        WalkChanged();
        ShowFormula(o.nFormula);
        break;
    case STEP_TOTAL:
        WalkChanged();
        ShowTotal();
        break;
    case STEP_FINISH:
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
    UpdateButtons(true);
}

void CLoadStepDlg::OnActivate(wxActivateEvent& event)
{
    event.Skip();
    UpdateButtons(event.GetActive());
}

void CLoadStepDlg::OnCharHook(wxKeyEvent& event)
{
    if (event.GetKeyCode() == WXK_RETURN || event.GetKeyCode() == WXK_NUMPAD_ENTER) {
        wxWindow* focus = FindFocus();
        PressEnter(focus ? focus->GetId() : 0);
        return;
    }
    event.Skip();
}
