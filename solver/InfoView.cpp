/*
 * Shows the text of the current flow step in a scrolling pane and carries out the step back, step
 * forward and theory commands. The view picks the text from the document's flow and hands it to
 * the pane, which wraps and measures it. Updates and repaints both lead to UpdateStepText, and
 * SetText ends that path early when nothing changed. View and pane hold plain pointers to each
 * other, and whichever goes first clears the other's.
 */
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
#include <wx/dcclient.h>

#include <algorithm>

wxIMPLEMENT_DYNAMIC_CLASS(CInfoView, wxView);

namespace {

// Help topic of the theory of the flow.
const unsigned kTheoryTopic = 0x40064;

}  // namespace

// The result 0 means no text; UpdateStepText turns it into an empty string instead of looking it
// up.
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

CInfoPane::CInfoPane(wxWindow* parent)
    : wxScrolledWindow(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxVSCROLL)
{
    SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE));
    SetScrollRate(0, 8);
    // Created before the size event is bound, because Wrap uses it unchecked. Automatic resizing
    // is off since Wrap sets the size itself.
    pText = new wxStaticText(this, 296, wxString(), wxDLG_UNIT(this, wxPoint(5, 5)), wxDefaultSize,
                             wxALIGN_LEFT | wxST_NO_AUTORESIZE);
    Bind(wxEVT_SIZE, &CInfoPane::OnSize, this);
    Bind(wxEVT_PAINT, &CInfoPane::OnPaint, this);
}

// Tells the view only if it still points here; it may have closed or moved to another pane.
CInfoPane::~CInfoPane()
{
    if (pView && pView->GetPane() == this)
        pView->ForgetPane();
}

void CInfoPane::SetText(const std::string& text)
{
    // Every repaint comes through here. Without this test each one would scroll back to the top
    // and lay the text out again, which could cause further repaints.
    if (text == strShown)
        return;
    strShown = text;
    // Goes to the top before wrapping, so a new text starts at its first line and is placed from
    // an unscrolled origin.
    Scroll(0, 0);
    Wrap();
}

void CInfoPane::Wrap()
{
    const wxPoint at = wxDLG_UNIT(this, wxPoint(5, 5));
    // Room for the scroll bar is kept whether it shows or not, so that its
    // coming does not wrap the text anew.
    const int bar = std::max(0, wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, this));
    // For example, a pane 300 wide with margins of 10 and a bar of 15 leaves 300 - 20 - 15 = 265.
    // The floor of 20 keeps the width positive in a tiny pane.
    const int width = std::max(20, GetSize().x - 2 * at.x - bar);
    // wxStaticText::Wrap writes line breaks into the label, so each pass starts again from the
    // unbroken text; otherwise a widened pane would keep the old breaks.
    pText->SetLabel(wxString::FromUTF8(strShown));
    pText->Wrap(width);
    wxClientDC dc(pText);
    dc.SetFont(pText->GetFont());
    wxCoord textWidth = 0, textHeight = 0;
    dc.GetMultiLineTextExtent(pText->GetLabel(), &textWidth, &textHeight);
    const int height = std::max(20, int(textHeight));
    // A resize can happen while the pane is scrolled, so the margin position is converted to where
    // it now lies in the window.
    pText->SetSize(wxRect(CalcScrolledPosition(at), wxSize(width, height)));
    // A scroll bar squeezed below its own least length upsets the toolkit:
    // a pane that small shows the top of the text only.
    const bool roomy = GetSize().y >= 4 * std::max(bar, 12);
    ShowScrollbars(wxSHOW_SB_NEVER, roomy ? wxSHOW_SB_DEFAULT : wxSHOW_SB_NEVER);
    SetVirtualSize(width + 2 * at.x, height + 2 * at.y);
}

void CInfoPane::OnSize(wxSizeEvent& event)
{
    event.Skip();
    Wrap();
}

void CInfoPane::OnPaint(wxPaintEvent&)
{
    // A paint handler must create a wxPaintDC even when it draws nothing, or the area stays marked
    // for painting.
    wxPaintDC dc(this);
    if (pView)
        pView->UpdateStepText();
}

// ---- CInfoView ------------------------------------------------------------------

CInfoView::~CInfoView()
{
    if (pPane && pPane->GetView() == this)
        pPane->SetView(nullptr);
}

// Without an application, main frame or pane the view is still created; it then keeps its text in
// strStepText only.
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
    // Another view may have attached to the pane since; its text and link are then left alone. The
    // window itself is not destroyed here.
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

// The prompt comes after the move, so it concerns the step moved to. The text is renewed whatever
// the answer, and is read from the view's own document, not from doc.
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
