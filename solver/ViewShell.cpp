// The program's shell of a document: what the document asks of its windows
// goes to its own views, the frame that holds its mesh view, the flow
// diagram, the splash and the application.
#include "QuarnoShell.h"

#include "CalcFlow.h"
#include "FlowDiagramDlg.h"
#include "InfoView.h"
#include "MainFrm.h"
#include "PerfilView.h"
#include "QuarnoApp.h"
#include "QuarnoCommands.h"
#include "QuarnoDoc.h"
#include "QuarnoView.h"
#include "SplashWnd.h"

#include <wx/app.h>

namespace {

class CViewShell : public CQuarnoShell {
public:
    explicit CViewShell(const CQuarnoDoc& document) : doc(document) {}

    void SetPromptText(const CNumString& text) override
    {
        if (CMainFrame* frame = doc.GetMainFrame())
            frame->SetPromptText(text);
    }
    void ShowStepPrompt(unsigned promptId) override
    {
        if (CQuarnoView* view = doc.GetMainView())
            view->ShowPrompt(promptId);
    }

    void UpdateTitle() override
    {
        if (CMainFrame* frame = doc.GetMainFrame())
            frame->UpdateTitle();
    }

    // The reading's bar goes to the program's main frame, whether or not the
    // document has views yet.
    void BeginProgress() override
    {
        progressFrame = nullptr;
        if (wxTheApp) {
            wxWindow* top = wxTheApp->GetTopWindow();
            progressFrame = dynamic_cast<CMainFrame*>(top);
            if (!progressFrame && top)
                progressFrame = dynamic_cast<CMainFrame*>(top->GetParent());
        }
        if (progressFrame)
            progressFrame->BeginProgress();
    }
    void SetProgress(int percent) override
    {
        if (progressFrame)
            progressFrame->SetProgress(percent);
    }
    void EndProgress() override
    {
        if (progressFrame)
            progressFrame->EndProgress();
    }

    void SetFlowComboSel(int index) override
    {
        if (CMainFrame* frame = doc.GetMainFrame())
            frame->SetFlowComboSel(index);
    }
    int GetFlowComboSel() const override
    {
        CMainFrame* frame = doc.GetMainFrame();
        return frame ? frame->GetFlowComboSel() : -1;
    }

    wxView* GetMeshView() const override { return doc.GetMainView(); }
    void RefitViews() override
    {
        CQuarnoView* mesh = doc.GetMainView();
        if (mesh)
            mesh->OnInitialUpdate();
        if (CPerfilView* profile = doc.GetPerfilView())
            profile->OnInitialUpdate();
        if (mesh)
            mesh->RedrawNow();
    }
    void ResetMeshView() override
    {
        if (CQuarnoView* view = doc.GetMainView())
            view->OnInitialUpdate();
    }
    void ShowProblem(CFemProblem* problem) override
    {
        if (CPerfilView* profile = doc.GetPerfilView())
            profile->SetProblem(problem);
    }

    void BeginStep(int step) override
    {
        CQuarnoView* view = doc.GetMainView();
        if (!view)
            return;
        switch (step) {
        case STEP_STIFFNESS: view->BeginStiffnessStep(); break;
        case STEP_LOADS: view->BeginLoadStep(); break;
        case STEP_BOUNDARY: view->BeginBoundaryStep(); break;
        case STEP_SOLVE: view->BeginSolveStep(); break;
        case STEP_STRAINS: view->BeginStrainStep(); break;
        case STEP_STRESSES: view->BeginStressStep(); break;
        case STEP_REACTIONS: view->BeginReactionStep(); break;
        default: break;
        }
    }
    void BeginDisplacements() override
    {
        if (CQuarnoView* view = doc.GetMainView())
            view->BeginDisplacements();
    }
    void StepBack() override
    {
        if (CInfoView* info = doc.GetInfoView())
            info->StepBack(const_cast<CQuarnoDoc*>(&doc));
    }
    void StepForward() override
    {
        if (CInfoView* info = doc.GetInfoView())
            info->StepForward(const_cast<CQuarnoDoc*>(&doc));
    }
    void ShowTheory() override
    {
        if (CInfoView* info = doc.GetInfoView())
            info->ShowTheory();
    }

    bool IsFlowDiagramOpen() const override { return CFlowDiagramDlg::bFlowDiagramOpen; }
    void RunFlowDiagram(const std::string& message, int step) override
    {
        ::RunFlowDiagram(message, step >= 1 && step <= 7 ? CFlowDiagramDlg::labelIds[step - 1] : 0);
    }

    void FileChanged() override
    {
        CMainFrame* frame = wxTheApp ? dynamic_cast<CMainFrame*>(wxTheApp->GetTopWindow()) : nullptr;
        if (frame) {
            wxCommandEvent event(wxEVT_FILE_CHANGED, WM_FILE_CHANGED);
            frame->ProcessWindowEvent(event);
        } else {
            const_cast<CQuarnoDoc&>(doc).OnFileChanged();
        }
    }

    wxWindow* DialogParent() const override { return doc.GetMainFrame(); }

    void LeaveReadMessage(const CNumString& text) override
    {
        if (CQuarnoApp* app = GetQuarnoApp())
            app->strReadMessage = text;
    }
    CNumString TakeReadMessage() override
    {
        CNumString text;
        if (CQuarnoApp* app = GetQuarnoApp())
            std::swap(text, app->strReadMessage);
        return text;
    }
    void NoteReaderMessages() override
    {
        if (CQuarnoApp* app = GetQuarnoApp())
            app->bReaderMessages = 1;
    }
    void SetReading(bool reading) override
    {
        if (reading)
            CSplashWnd::BeginReading();
        else
            CSplashWnd::EndReading();
    }
    void CloseSplash() override
    {
        if (CSplashWnd* splash = CSplashWnd::GetSplashWnd())
            splash->Close();
    }

private:
    const CQuarnoDoc& doc;
    CMainFrame* progressFrame = nullptr;
};

}  // namespace

std::unique_ptr<CQuarnoShell> MakeViewShell(const CQuarnoDoc& doc)
{
    return std::make_unique<CViewShell>(doc);
}

// ---- The document's windows ---------------------------------------------------------

namespace {

template <class T>
T* FirstViewOf(const wxDocument& doc)
{
    for (wxList::compatibility_iterator node = doc.GetViews().GetFirst(); node; node = node->GetNext())
        if (T* v = dynamic_cast<T*>(node->GetData()))
            return v;
    return nullptr;
}

}  // namespace

CQuarnoView* CQuarnoDoc::GetMainView() const { return FirstViewOf<CQuarnoView>(*this); }
CPerfilView* CQuarnoDoc::GetPerfilView() const { return FirstViewOf<CPerfilView>(*this); }
CInfoView* CQuarnoDoc::GetInfoView() const { return FirstViewOf<CInfoView>(*this); }

CMainFrame* CQuarnoDoc::GetMainFrame() const
{
    CQuarnoView* view = GetMainView();
    return view ? dynamic_cast<CMainFrame*>(view->GetFrame()) : nullptr;
}
