#include "InfoView.h"

#include "CalcFlow.h"
#include "HelpViewer.h"
#include "MainFrm.h"
#include "QuarnoApp.h"
#include "QuarnoDoc.h"
#include "ShellStrings.h"
#include "UserPrompt.h"

#include <wx/settings.h>
#include <wx/stattext.h>

wxIMPLEMENT_DYNAMIC_CLASS(CInfoView, wxView);

namespace {

// Help topic of the theory of the flow.
const unsigned kTheoryTopic = 0x40064;

}  // namespace

unsigned StepTextId(int step)
{
    switch (step) {
    case STEP_STIFFNESS: return STR_TEXT_STIFFNESS;
    case STEP_LOADS: return STR_TEXT_LOADS;
    case STEP_BOUNDARY: return STR_TEXT_BOUNDARY;
    case STEP_SOLVE: return STR_TEXT_SOLVE;
    case STEP_STRAINS: return STR_TEXT_STRAINS;
    case STEP_STRESSES: return STR_TEXT_STRESSES;
    case STEP_REACTIONS: return STR_TEXT_REACTIONS;
    case STEP_FINISHED: return STR_FLOW_FINISHED;
    default: return 0;
    }
}

// ---- CInfoPane ------------------------------------------------------------------

CInfoPane::CInfoPane(wxWindow* parent) : wxPanel(parent, wxID_ANY)
{
    SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE));
    pText = new wxStaticText(this, 296, wxString(), wxDLG_UNIT(this, wxPoint(5, 5)), wxDefaultSize,
                             wxALIGN_LEFT | wxST_NO_AUTORESIZE);
    Bind(wxEVT_SIZE, &CInfoPane::OnSize, this);
}

void CInfoPane::SetText(const std::string& text)
{
    if (text == strShown)
        return;
    strShown = text;
    Wrap();
}

void CInfoPane::Wrap()
{
    const wxPoint at = wxDLG_UNIT(this, wxPoint(5, 5));
    const wxSize client = GetClientSize();
    const int width = std::max(20, client.x - 2 * at.x);
    pText->SetLabel(wxString::FromUTF8(strShown));
    pText->Wrap(width);
    pText->SetSize(at.x, at.y, width, std::max(20, client.y - 2 * at.y));
}

void CInfoPane::OnSize(wxSizeEvent& event)
{
    event.Skip();
    Wrap();
}

// ---- CInfoView ------------------------------------------------------------------

CInfoView::~CInfoView()
{
    if (pPane && pPane->GetView() == this)
        pPane->SetView(nullptr);
}

bool CInfoView::OnCreate(wxDocument* doc, long flags)
{
    if (!wxView::OnCreate(doc, flags))
        return false;
    if (CQuarnoApp* app = GetQuarnoApp())
        if (CMainFrame* frame = app->GetMainFrame()) {
            pPane = frame->GetInfoPane();
            if (pPane)
                pPane->SetView(this);
            SetFrame(frame);
        }
    return true;
}

bool CInfoView::OnClose(bool)
{
    if (pPane && pPane->GetView() == this) {
        pPane->SetText(std::string());
        pPane->SetView(nullptr);
    }
    pPane = nullptr;
    return true;
}

void CInfoView::OnUpdate(wxView*, wxObject*)
{
    UpdateStepText();
}

void CInfoView::UpdateStepText()
{
    const CQuarnoDoc* doc = dynamic_cast<CQuarnoDoc*>(GetDocument());
    const unsigned id = doc && doc->pProblem && doc->pFlow ? StepTextId(doc->pFlow->nStep) : 0;
    strStepText = id ? ShellText(id) : std::string();
    if (pPane)
        pPane->SetText(strStepText);
}

void CInfoView::StepBack(CQuarnoDoc* doc)
{
    if (!CQuarnoDoc::IsGuided() || !doc || !doc->pFlow)
        return;
    if (AppMessageBox(ShellText(STR_ASK_STEP_BACK), MB_YESNO | MB_ICONQUESTION | MB_TASKMODAL) == IDYES) {
        doc->pFlow->PreviousStep();
        doc->PromptNextStep();
    }
    UpdateStepText();
}

void CInfoView::StepForward(CQuarnoDoc* doc)
{
    if (!CQuarnoDoc::IsGuided() || !doc || !doc->pFlow)
        return;
    if (AppMessageBox(ShellText(STR_ASK_SKIP_STEP), MB_YESNO | MB_ICONQUESTION | MB_TASKMODAL) == IDYES) {
        doc->pFlow->NextStep();
        doc->PromptNextStep();
    }
    UpdateStepText();
}

void CInfoView::ShowTheory()
{
    if (!CQuarnoDoc::IsGuided())
        return;
    ShowHelpTopic(kTheoryTopic, "Quarnodel");
}
