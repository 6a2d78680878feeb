#include "QuarnomeshApp.h"

#include "EditBar.h"
#include "FileDialogs.h"
#include "InstallPaths.h"
#include "FileNames.h"
#include "MeshDialogs.h"
#include "MeshDocView.h"
#include "MeshMainFrame.h"
#include "MeshPictureSet.h"
#include "MeshProgramStrings.h"
#include "MeshSplash.h"
#include "MeshText.h"
#include "ModalRun.h"
#include "PartialYield.h"
#include "QuarnomeshDoc.h"
#include "QuarnomeshView.h"
#include "RecentFiles.h"
#include "Registry.h"
#include "ShowInFront.h"
#include "SpanishInterface.h"
#include "Version.h"
#include "WxUserPrompt.h"

#include <wx/choice.h>
#include <wx/filedlg.h>
#include <wx/translation.h>

#include <clocale>
#include <unistd.h>

namespace {

// One document for the whole run: new and open reuse it, as the old
// single-document template did.
class CMeshDocManager : public wxDocManager {
public:
    // The base's own initialisation would make its history before this
    // class exists, with the toolkit's nine entries instead of four.
    CMeshDocManager() : wxDocManager(0, false)
    {
        Initialize();
        Bind(wxEVT_MENU, [](wxCommandEvent&) {
            if (CQuarnomeshApp* app = GetMeshApp())
                app->NewDocument();
        }, wxID_NEW);
        Bind(wxEVT_MENU, &CMeshDocManager::OnOpen, this, wxID_OPEN);
        Bind(wxEVT_MENU, &CMeshDocManager::OnRecent, this, wxID_FILE1, wxID_FILE9);
        // The frame's own printing: the page fitted to the view, the edit bar
        // hidden during a preview. The manager sees these commands before
        // the frame does, and its own would print the toolkit's way.
        Bind(wxEVT_MENU, [](wxCommandEvent&) {
            if (CMeshMainFrame* frame = MainFrame())
                frame->OnPrint();
        }, wxID_PRINT);
        Bind(wxEVT_MENU, [](wxCommandEvent&) {
            if (CMeshMainFrame* frame = MainFrame())
                frame->OnPrintPreview();
        }, wxID_PREVIEW);
    }
    wxFileHistory* OnCreateFileHistory() override { return new CRecentFiles("Quarnodel PreProceso"); }

private:
    static CMeshMainFrame* MainFrame()
    {
        CQuarnomeshApp* app = GetMeshApp();
        return app ? app->GetMainFrame() : nullptr;
    }
    void OnOpen(wxCommandEvent&)
    {
        CQuarnomeshApp* app = GetMeshApp();
        if (!app)
            return;
        wxFileDialog dialog(app->GetMainFrame(), "Abrir", wxString(), wxString(), wxString::FromUTF8(kMeshFileFilter),
                            wxFD_OPEN | wxFD_FILE_MUST_EXIST);
        SetFileDialogStart(dialog, FileSystemName(wxGetCwd()), std::string());
        std::string path;
        if (RunFileDialog(dialog, path))
            app->OpenDocument(path);
    }
    void OnRecent(wxCommandEvent& event)
    {
        CQuarnomeshApp* app = GetMeshApp();
        if (app && GetFileHistory())
            static_cast<CRecentFiles*>(GetFileHistory())
                ->Open(size_t(event.GetId() - wxID_FILE1), [app](const std::string& path) {
                    return app->OpenDocument(path);
                });
    }
};

// Sets a flag for the scope's life, then gives it its earlier value.
class CFlagScope {
public:
    explicit CFlagScope(bool& f) : flag(f), earlier(f) { flag = true; }
    ~CFlagScope() { flag = earlier; }
    CFlagScope(const CFlagScope&) = delete;
    CFlagScope& operator=(const CFlagScope&) = delete;

private:
    bool& flag;
    bool earlier;
};

} // namespace

CQuarnomeshApp* GetMeshApp()
{
    return dynamic_cast<CQuarnomeshApp*>(wxApp::GetInstance());
}

CQuarnomeshApp::CQuarnomeshApp()
{
    SetAppName("Quarnodel PreProceso");
    SetVendorName("Ostrelka");
}

CQuarnomeshApp::~CQuarnomeshApp()
{
    ShutDown();
    if (GetMeshSettings() == this)
        SetMeshSettings(nullptr);
}

bool CQuarnomeshApp::OnInit()
{
    // The toolkit's own texts in Spanish, whatever the user's language.
    UseSpanishInterface();
    KeyboardToOwnerAsWindowsGo();
    static CWxUserPrompt prompt(&QuarnomeshString, MeshText(MSTR_TITLE));
    // A box never waits behind the splash (a file on the command line that
    // cannot be opened is told while the splash may still be up).
    prompt.SetBeforeShow(&CMeshSplash::CloseForBox);
    SetUserPrompt(&prompt);
    const std::vector<std::string> args = ProgramCommandLine(argv.GetArguments());
    return InitInstance(ParseMeshCommandLine(args));
}

int CQuarnomeshApp::OnExit()
{
    ShutDown();
    return wxApp::OnExit();
}

int CQuarnomeshApp::FilterEvent(wxEvent& event)
{
    if (CMeshSplash::PreTranslateAppMessage(event))
        return Event_Processed;
    return Event_Skip;
}

bool CQuarnomeshApp::InitInstance(const CMeshCommandLine& given)
{
    // The file named on the command line is found from the folder the
    // program was started in, before the settings enter the examples folder.
    CMeshCommandLine commandLine = given;
    if (!commandLine.strFile.empty())
        commandLine.strFile = AbsolutePath(commandLine.strFile);
    SetSettingsTitle("Quarnodel PreProceso");
    RegisterMeshPictures();
    pDocManager = new CMeshDocManager;
    static_cast<CRecentFiles*>(pDocManager->GetFileHistory())->Load();

    SetMeshSettings(this);
    LoadSettings();
    TellExamplesNotCopied();

    new wxDocTemplate(pDocManager, wxString::FromUTF8("Formato Quarnodel (*.gen)"), "*.gen", wxString(), "gen",
                      "QuarnoArchivo", "Quarno", CLASSINFO(CQuarnomeshDoc), CLASSINFO(CMeshDocView));
    pDocManager->SetMaxDocsOpen(1);

    CMeshSplash::EnableSplash(commandLine.bShowSplash);
    pMainFrame = new CMeshMainFrame(pDocManager);
    pMainFrame->onFolders = [this] { OnFolders(); };
    pMainFrame->onAbout = [this] { OnAbout(); };
    pMainFrame->onActivated = [this] { CheckDocumentFiles(); };
    pMainFrame->onDestroyed = [this, frame = pMainFrame] { MainFrameDestroyed(frame); };
    SetTopWindow(pMainFrame);
    CMeshSplash::ShowSplash(pMainFrame);
    pDocManager->CreateNewDocument();
    if (CQuarnomeshDoc* doc = GetDocument()) {
        doc->fillMaterialBox = [this](CQuarnomeshDoc&, int) {
            if (pMainFrame)
                pMainFrame->GetView()->FillMaterialBox();
        };
        doc->nodesRemoved = [this] {
            if (pMainFrame) {
                pMainFrame->GetView()->ForgetLostNodes();
                pMainFrame->GetView()->Refresh();
            }
        };
        doc->onReadProgress = [this](int percent) {
            if (pMainFrame)
                pMainFrame->ShowReadProgress(percent);
        };
        doc->elementTypeRead = [this](const std::string& name) {
            m_elementType = name;
            if (pMainFrame) {
                pMainFrame->FillElementTypeBox();
                pMainFrame->GetView()->RecreateElementTemplate();
            }
        };
    }
    bInitialised = true;
    ShowInFront(*pMainFrame);
    if (CMeshSplash* splash = CMeshSplash::GetSplash())
        splash->Raise();
    // The window shows the new problem (its material in the edit bar) before
    // a file named on the command line is tried: that is what stays behind
    // the boxes of a refused file.
    AfterDocumentChange();
    // The window appears on the display before a long reading (no event
    // loop runs yet during start-up); the user's input waits until the
    // start-up is over.
    if (!commandLine.strFile.empty())
        YieldWithoutInput(wxEVT_CATEGORY_UI);
    if (!commandLine.strFile.empty() && !OpenDocument(commandLine.strFile)) {
        // The program ends once its boxes have told why: what start-up built
        // goes now, while the frame that the view draws into still stands.
        ShutDown();
        return false;
    }
    return true;
}

void CQuarnomeshApp::ShutDown()
{
    ForgetAsk(this);
    if (!bInitialised)
        return;
    bInitialised = false;
    SaveAtExit();
    if (pDocManager) {
        static_cast<CRecentFiles*>(pDocManager->GetFileHistory())->Save();
        // Closing the main window closed the document already; otherwise
        // (a start-up that failed half-way) it closes here, before the
        // frame that shows it goes.
        pDocManager->CloseDocuments(true);
    }
    if (pMainFrame) {
        pMainFrame->Destroy();
        pMainFrame = nullptr;
    }
    DeletePendingObjects();
    delete pDocManager;
    pDocManager = nullptr;
    // Written and freed while the toolkit runs.
    CloseSettings();
}

void CQuarnomeshApp::MainFrameDestroyed(CMeshMainFrame* frame)
{
    if (pMainFrame == frame)
        pMainFrame = nullptr;
}

CQuarnomeshDoc* CQuarnomeshApp::GetDocument()
{
    return pDocManager ? dynamic_cast<CQuarnomeshDoc*>(pDocManager->GetCurrentDocument()) : nullptr;
}

void CQuarnomeshApp::AfterDocumentChange()
{
    if (!pMainFrame)
        return;
    CQuarnomeshView* view = pMainFrame->GetView();
    view->SetDocument(GetDocument());
    view->OnInitialUpdate();
    view->FillMaterialBox();
    pMainFrame->UpdateTitle();
}

bool CQuarnomeshApp::NewDocument()
{
    CQuarnomeshDoc* doc = GetDocument();
    if (!doc)
        return false;
    const CFlagScope busy(bFilesBusy);
    if (!doc->OnSaveModified())
        return false;
    if (pMainFrame)
        pMainFrame->GetView()->SetDocument(nullptr);
    doc->OnNewDocument();
    doc->SetCurrentMaterial(1);
    AfterDocumentChange();
    return true;
}

bool CQuarnomeshApp::OpenDocument(const std::string& path)
{
    CQuarnomeshDoc* doc = GetDocument();
    if (!doc)
        return false;
    const CFlagScope busy(bFilesBusy);
    if (!doc->OnSaveModified())
        return false;
    // The view lets go of the old model before the reading replaces it.
    if (pMainFrame)
        pMainFrame->GetView()->SetDocument(nullptr);
    // The file system's bytes of the name travel through the toolkit's
    // file-name form; the title shows them as the user reads them.
    const wxString name = ToolkitFileName(path);
    const bool ok = doc->OnOpenDocument(name);
    if (pMainFrame)
        pMainFrame->EndReadProgress();
    if (ok) {
        // The one document is reused: its name was the last new one's.
        const size_t slash = path.find_last_of('/');
        doc->SetTitle(DisplayFileName(slash == std::string::npos ? path : path.substr(slash + 1)));
        doc->SetFilename(name, true);
        doc->SetDocumentSaved(true);
        doc->Modify(false);
        pDocManager->AddFileToHistory(name);
    } else if (doc->GetFilename() == name || !doc->GetIncompleteSource().empty()) {
        // The model is no longer the earlier file's, nor all of this one's:
        // it takes a new document's name (only the name: what was read
        // stays), so that no save replaces a file with it unasked.
        doc->wxDocument::OnNewDocument();
    }
    AfterDocumentChange();
    return ok;
}

void CQuarnomeshApp::CheckDocumentFiles()
{
    CQuarnomeshDoc* doc = GetDocument();
    // Every box the check raises activates the main window again when it
    // closes: that activation finds the check running and does nothing.
    if (!doc || bFilesBusy)
        return;
    // Never over another box or dialog, nor while the input is held back
    // (no box could be answered then): once the command is over.
    if (!CanAskNow()) {
        AskWhenAnswerable(this, [this] { CheckDocumentFiles(); });
        return;
    }
    const CFlagScope busy(bFilesBusy);
    const CQuarnomeshDoc::EFileCheck checked = doc->CheckExternalChange();
    if (pMainFrame)
        pMainFrame->EndReadProgress();
    // Most activations find the file as it was: the view keeps its zoom,
    // its drawing window and what is under construction. Only a model read
    // again is fitted afresh.
    switch (checked) {
    case CQuarnomeshDoc::EFileCheck::Unchanged:
        break;
    case CQuarnomeshDoc::EFileCheck::Reloaded:
        AfterDocumentChange();
        break;
    case CQuarnomeshDoc::EFileCheck::ReloadFailed:
        // The close step: the program ends, at once for a model without
        // edits; one with edits asks first whether to save them under
        // another name, and stays, savable, when that is cancelled.
        if (pMainFrame) {
            pMainFrame->UpdateTitle();
            pMainFrame->Close();
        }
        break;
    }
}

void CQuarnomeshApp::OnFolders()
{
    CWorkFolderDlg dlg(pMainFrame, m_examplesPath);
    if (RunModal(dlg) == wxID_OK && DirectoryExists(dlg.strPath)) {
        m_examplesPath = dlg.strPath;
        ApplyExamplesFolder();
    }
}

void CQuarnomeshApp::OnAbout()
{
    CMeshAboutDlg dlg(GetTopWindow());
    dlg.ShowModal();
}
