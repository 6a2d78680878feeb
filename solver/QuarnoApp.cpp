#include "QuarnoApp.h"

#include "AboutDlg.h"
#include "CalcFlow.h"
#include "ConfigSheet.h"
#include "ElementDraw.h"
#include "FileDialogs.h"
#include "FileNames.h"
#include "FontChooserDlg.h"
#include "InstallPaths.h"
#include "KeywordReaderSupport.h"
#include "Launcher.h"
#include "MainFrm.h"
#include "MessageDlg.h"
#include "ModalRun.h"
#include "PageSetup.h"
#include "PartialYield.h"
#include "PreviewFrame.h"
#include "QuarnoDoc.h"
#include "QuarnoView.h"
#include "RecentFiles.h"
#include "Registry.h"
#include "ShellStrings.h"
#include "ShowInFront.h"
#include "SpanishInterface.h"
#include "SplashWnd.h"
#include "StringTable.h"
#include "UserInfoDlg.h"
#include "UpdateConfigDlg.h"
#include "UserPrompt.h"
#include "WelcomeDlg.h"
#include "WxUserPrompt.h"

#include <wx/cmdline.h>
#include <wx/filedlg.h>
#include <wx/print.h>
#include <wx/translation.h>
#include <wx/time.h>

#include <clocale>
#include <unistd.h>

#include <memory>

namespace {

// The single document: every way of opening a file (the open command, the
// recent-file list, the command line, a dropped file) goes through the
// application, which reuses the one document: the program holds one
// problem at a time.
class CQuarnoDocManager : public wxDocManager {
public:
    // The base's own initialisation would make its file history of nine
    // entries: this one makes the program's list of four.
    CQuarnoDocManager() : wxDocManager(0, false)
    {
        Initialize();
        Bind(wxEVT_MENU, &CQuarnoDocManager::OnOpen, this, wxID_OPEN);
        Bind(wxEVT_MENU, &CQuarnoDocManager::OnRecent, this, wxID_FILE1, wxID_FILE9);
        // The manager's own printing would forget the page set-up the print
        // dialog returns: these print on the run's.
        Bind(wxEVT_MENU, &CQuarnoDocManager::OnPrintPage, this, wxID_PRINT);
        Bind(wxEVT_MENU, &CQuarnoDocManager::OnPreviewPage, this, wxID_PREVIEW);
        Bind(wxEVT_MENU, [](wxCommandEvent&) { RunPrinterSetup(wxTheApp->GetTopWindow()); }, wxID_PRINT_SETUP);
    }

    wxFileHistory* OnCreateFileHistory() override { return new CRecentFiles("Quarnodel"); }
    // The toolkit's preview, in front with the keyboard as it opens.
    wxPreviewFrame* CreatePreviewFrame(wxPrintPreviewBase* preview, wxWindow* parent,
                                       const wxString& title) override
    {
        return new CPreviewFrame(preview, parent, title);
    }

private:
    void OnOpen(wxCommandEvent&)
    {
        CQuarnoApp* app = GetQuarnoApp();
        if (!app)
            return;
        // The examples folder is where a student starts looking.
        const std::string& examples = app->EnsureSettings().strPathExamples;
        const std::string folder = DirectoryExists(examples) ? examples : FileSystemName(wxGetCwd());
        wxFileDialog dialog(app->GetMainFrame(), wxString::FromUTF8("Abrir"), wxString(), wxString(),
                            wxString::FromUTF8("Quarn Problema (*.gen)|*.gen|Todos los archivos (*.*)|*"),
                            wxFD_OPEN | wxFD_FILE_MUST_EXIST);
        SetFileDialogStart(dialog, folder, std::string());
        std::string path;
        if (RunFileDialog(dialog, path))
            app->OpenDocumentFile(path);
    }

    void OnPrintPage(wxCommandEvent&)
    {
        wxView* view = GetAnyUsableView();
        std::unique_ptr<wxPrintout> printout(view ? view->OnCreatePrintout() : nullptr);
        if (printout)
            PrintWithRunSetup(view->GetFrame(), *printout);
    }

    void OnPreviewPage(wxCommandEvent&)
    {
        wxView* view = GetAnyUsableView();
        wxPrintout* printout = view ? view->OnCreatePrintout() : nullptr;
        if (!printout)
            return;
        wxPrintPreview* preview = NewRunPreview(printout, view->OnCreatePrintout());
        if (!preview)
            return;
        wxPreviewFrame* frame = CreatePreviewFrame(preview, wxTheApp->GetTopWindow(), wxString::FromUTF8("Presentación preliminar"));
        frame->Centre(wxBOTH);
        frame->Initialize();
        frame->Show(true);
    }

    void OnRecent(wxCommandEvent& event)
    {
        CQuarnoApp* app = GetQuarnoApp();
        if (CRecentFiles* recent = app ? app->GetFileHistory() : nullptr)
            recent->Open(size_t(event.GetId() - wxID_FILE1),
                         [app](const std::string& path) { return app->OpenDocumentFile(path) != nullptr; });
    }
};

}  // namespace

CQuarnoApp* GetQuarnoApp()
{
    return dynamic_cast<CQuarnoApp*>(wxApp::GetInstance());
}

CQuarnoApp::CQuarnoApp()
{
    SetAppName("Quarnodel");
    SetVendorName("Ostrelka");
    Bind(wxEVT_MENU, &CQuarnoApp::OnUser, this, ID_USER);
    Bind(wxEVT_MENU, &CQuarnoApp::OnNewSession, this, ID_NEW_SESSION);
    Bind(wxEVT_MENU, &CQuarnoApp::OnFontElements, this, ID_FONT_ELEMENTS);
    Bind(wxEVT_MENU, &CQuarnoApp::OnFontNodes, this, ID_FONT_NODES);
    Bind(wxEVT_MENU, &CQuarnoApp::OnAbout, this, wxID_ABOUT);
    Bind(wxEVT_MENU, &CQuarnoApp::OnNewProblem, this, ID_FILE_NEW_PROBLEM);
    Bind(wxEVT_MENU, &CQuarnoApp::OnConfiguration, this, ID_CONFIGURATION);
    // Without a document that has results, saving them has nothing to do.
    Bind(wxEVT_UPDATE_UI, &CQuarnoApp::OnUpdateDisabled, this, wxID_SAVEAS);
    Bind(wxEVT_UPDATE_UI, &CQuarnoApp::OnUpdateDisabled, this, ID_POSTPROCESS);
    Bind(wxEVT_UPDATE_UI, &CQuarnoApp::OnUpdateDisabled, this, ID_FILE_SEND);
}

CQuarnoApp::~CQuarnoApp()
{
    ShutDown();
    if (settings && GetAppSettings() == settings.get())
        SetAppSettings(nullptr);
}

bool CQuarnoApp::OnInit()
{
    UseSpanishInterface();
    KeyboardToOwnerAsWindowsGo();
    static CWxUserPrompt prompt(&SolverString, "Quarnodel");
    // A box never waits behind the splash (a question of the reading of the
    // command line's file, a file that cannot be opened): the splash goes
    // first, and without starting the session under the box.
    prompt.SetBeforeShow(&CSplashWnd::CloseForBox);
    SetUserPrompt(&prompt);
    const std::vector<std::string> args = ProgramCommandLine(argv.GetArguments());
    if (InitInstance(ParseQuarnoCommandLine(args)))
        return true;
    // The toolkit calls no OnExit after a refused start.
    ReleaseSettings();
    return false;
}

int CQuarnoApp::OnExit()
{
    ShutDown();
    ReleaseSettings();
    return wxApp::OnExit();
}

void CQuarnoApp::ReleaseSettings()
{
    // The settings object writes itself when it goes.
    if (GetAppSettings() == settings.get())
        SetAppSettings(nullptr);
    settings.reset();
    CloseSettings();
}

int CQuarnoApp::FilterEvent(wxEvent& event)
{
    // Also once the splash has gone: the key that put it away goes no
    // further until it is let go.
    if (CSplashWnd::PreTranslateAppMessage(event))
        return Event_Processed;
    return Event_Skip;
}

namespace {

// The first-run set-up's progress in its window over the main frame.
class CSetupProgressWindow : public CSetupProgress {
public:
    explicit CSetupProgressWindow(CUpdateConfigDlg* dlg) : dlg(dlg) {}
    ~CSetupProgressWindow() override { dlg->Destroy(); }
    void MarkRegistryRead() override { dlg->MarkRegistryRead(); }
    void MarkDefaultsSet() override { dlg->MarkDefaultsSet(); }
    void MarkRegistryWritten() override { dlg->MarkRegistryWritten(); }

private:
    CUpdateConfigDlg* dlg;
};

std::unique_ptr<CSetupProgress> OpenSetupProgress()
{
    wxWindow* mainWnd = wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
    auto* dlg = new CUpdateConfigDlg;
    if (!dlg->Create(mainWnd)) {
        delete dlg;
        return nullptr;
    }
    return std::make_unique<CSetupProgressWindow>(dlg);
}

} // namespace

CAppSettings& CQuarnoApp::EnsureSettings()
{
    if (!settings)
        settings = std::make_unique<CAppSettings>();
    if (GetAppSettings() != settings.get())
        SetAppSettings(settings.get());
    return *settings;
}

bool CQuarnoApp::InitInstance(const CQuarnoCommandLine& commandLine)
{
    // Steps 2 and 3: the maker's key and the recent-file list of 4 entries.
    SetSettingsTitle("Quarnodel");
    pDocManager = new CQuarnoDocManager;
    GetFileHistory()->Load();

    // Step 4: the stored settings (nothing on a first run).
    EnsureSettings();
    EnsureSettings().LoadOrSave(true);

    // Step 5: one single-document template.
    new wxDocTemplate(pDocManager, wxString::FromUTF8("Quarn Problema (*.gen)"), "*.gen", wxString(),
                      "gen", "Quarnodel.Document", "Quarno", CLASSINFO(CQuarnoDoc),
                      CLASSINFO(CQuarnoView));
    pDocManager->SetMaxDocsOpen(1);

    // The elements draw themselves into the mesh view.
    InstallElementDrawer();

    // Steps 7 and 8.
    dwStartTicks = static_cast<std::uint32_t>(wxGetLocalTimeMillis().GetValue());
    CSplashWnd::EnableSplash(commandLine.bShowSplash);

    // Step 9: the main frame (it shows the splash while it is created), an
    // empty document, then the file of the command line.
    pMainFrame = new CMainFrame(pDocManager);
    SetTopWindow(pMainFrame);
    pMainFrame->ShowSplashIfEnabled();
    pDocManager->CreateNewDocument();
    bInitialised = true;

    // Step 10, before the file of the command line is read, so that the
    // reading's progress shows in the status bar.
    pMainFrame->AcceptDroppedFiles();
    pMainFrame->Show();
    // The splash was shown while the frame was built; it stays on top of it.
    if (CSplashWnd* splash = CSplashWnd::GetSplashWnd())
        splash->Raise();
    pMainFrame->Update();

    // Let the window appear on the display before a long reading (no event
    // loop runs yet during start-up). Only window events are handled: the
    // user's input and the window manager's close wait until start-up is
    // over, when the frame they would close is no longer being filled.
    if (!commandLine.strFile.empty())
        YieldWithoutInput(wxEVT_CATEGORY_UI);
    if (!commandLine.strFile.empty() && !OpenDocumentFile(commandLine.strFile)) {
        // The program ends: what start-up built goes now, while the frame
        // that its views draw into still stands.
        ShutDown();
        return false;
    }
    return true;
}

void CQuarnoApp::ShutDown()
{
    ForgetAsk(this);
    if (!bInitialised && !pDocManager)
        return;
    bInitialised = false;
    if (CSplashWnd* splash = CSplashWnd::GetSplashWnd())
        splash->Destroy();
    if (pDocManager) {
        GetFileHistory()->Save();
        WriteSettingsFile();
        pDocManager->CloseDocuments(true);
    }
    if (pMainFrame) {
        // The frame belongs to the toolkit from here on.
        pMainFrame->Destroy();
        pMainFrame = nullptr;
    }
    DeletePendingObjects();
    delete pDocManager;
    pDocManager = nullptr;
}

CRecentFiles* CQuarnoApp::GetFileHistory() const
{
    return pDocManager ? static_cast<CRecentFiles*>(pDocManager->GetFileHistory()) : nullptr;
}

CQuarnoDoc* CQuarnoApp::GetActiveDocument()
{
    if (!pDocManager)
        return nullptr;
    if (CQuarnoDoc* doc = dynamic_cast<CQuarnoDoc*>(pDocManager->GetCurrentDocument()))
        return doc;
    for (wxDocument* d : pDocManager->GetDocumentsVector())
        if (CQuarnoDoc* doc = dynamic_cast<CQuarnoDoc*>(d))
            return doc;
    return nullptr;
}

CQuarnoDoc* CQuarnoApp::OpenDocumentFile(const std::string& name)
{
    // Named from the working folder of this moment, which later changes.
    const std::string path = AbsolutePath(name);
    // A reading lets window events run; an open that arrives meanwhile (a
    // file dropped just before) waits until the reading is over.
    if (CSplashWnd::IsReading()) {
        CallAfter([this, path] { OpenDocumentFile(path); });
        return nullptr;
    }
    strReadMessage = CNumString();
    CQuarnoDoc* doc = GetActiveDocument();
    if (!doc && pDocManager) {
        pDocManager->CreateNewDocument();
        doc = GetActiveDocument();
    }
    if (!doc)
        return nullptr;
    if (!doc->SaveModified())
        return nullptr;  // the user keeps the problem under way

    CQuarnoDoc* result = nullptr;
    bReaderMessages = 0;
    const bool opened = doc->OnOpenDocument(ToolkitFileName(path));
    // The reader's warnings file lies in the working folder: the message
    // says where, so that the student can find it.
    if (bReaderMessages && !strReadMessage.IsEmpty() && FileExists(keyword::WarningsPath()))
        strReadMessage = CNumString(strReadMessage.GetText() + "\n\n" + WarningsPathText());
    if (opened) {
        result = doc;
        if (pDocManager)
            pDocManager->AddFileToHistory(ToolkitFileName(path));
    } else {
        bReaderMessages = 0;
        // A file that could not even be opened leaves the document as it
        // was. Otherwise whatever the failed reading left behind is dropped:
        // the document is empty and untitled, not an empty problem under the
        // new file's name.
        if (doc->GetPath() == path)
            doc->OnNewDocument();
    }
    if (pMainFrame)
        pMainFrame->UpdateTitle();

    if (!strReadMessage.IsEmpty()) {
        if (CSplashWnd* splash = CSplashWnd::GetSplashWnd())
            splash->Close();
        if (result) {
            result->OnNewDocument();
            if (pMainFrame)
                pMainFrame->UpdateTitle();
        }
        const std::string text = strReadMessage.GetText();
        AppMessageBox(text, MB_OK);
    } else if (result && bReaderMessages && FileExists(keyword::WarningsPath())) {
        // Read, but the reader reported lines it did not take as they stood.
        AppMessageBox("El problema se ha leído con avisos.\n\n" + WarningsPathText(), MB_OK | MB_ICONINFORMATION);
    }
    if (!result) {
        CheckDocumentFiles();
        return result;
    }
    // A problem that kept its flow starts it: in guided mode the diagram and
    // the first step's prompt.
    if (result->pFlow && result->pFlow->nStep == STEP_NONE)
        result->PromptNextStep();
    return result;
}

bool CQuarnoApp::SaveAllModified()
{
    if (settings)
        settings->Save();
    if (!pDocManager)
        return true;
    for (wxDocument* d : pDocManager->GetDocumentsVector())
        if (!d->OnSaveModified())
            return false;
    return true;
}

int CQuarnoApp::RunWelcome()
{
    CWelcomeDlg dialog(pMainFrame);
    dialog.strUser = EnsureSettings().strUserName;
    dialog.nMode = EnsureSettings().nMode;
    dialog.bNoShowAtStart = EnsureSettings().bFlagOpenSession;
    const int result = RunModal(dialog);
    if (result == wxID_OK) {
        EnsureSettings().nMode = dialog.nMode;
        EnsureSettings().bFlagOpenSession = dialog.bNoShowAtStart;
    }
    return result;
}

int CQuarnoApp::StartSession()
{
    EnsureSettings().StartSession(&OpenSetupProgress);
    TellExamplesNotCopied();
    if (!EnsureSettings().bFlagOpenSession) {
        if (RunWelcome() != wxID_OK)
            return 0;
    }
    RestoreWorkingDirectory();
    return 1;
}

void CQuarnoApp::RestoreWorkingDirectory()
{
    if (!EnsureSettings().strPathExamples.empty() && DirectoryExists(EnsureSettings().strPathExamples)) {
        if (::chdir(EnsureSettings().strPathExamples.c_str()) != 0) {
            // The folder vanished between the test and the change: stay.
        }
    }
}

void CQuarnoApp::UpdateAllDocuments()
{
    if (!pDocManager)
        return;
    for (wxDocument* d : pDocManager->GetDocumentsVector())
        d->UpdateAllViews();
}

void CQuarnoApp::CheckDocumentFiles()
{
    if (!pDocManager)
        return;
    // No question about a file over another question or dialog, nor while
    // a command holds the input back: it comes once the command is over.
    if (!CanAskNow()) {
        AskWhenAnswerable(this, [this] { CheckDocumentFiles(); });
        return;
    }
    for (wxDocument* d : pDocManager->GetDocumentsVector())
        if (CQuarnoDoc* doc = dynamic_cast<CQuarnoDoc*>(d))
            doc->CheckFileChanged();
}

void CQuarnoApp::CloseDocuments()
{
    if (!pDocManager)
        return;
    for (wxDocument* d : pDocManager->GetDocumentsVector())
        d->OnCloseDocument();
}

// ---- Commands -------------------------------------------------------------------

void CQuarnoApp::OnUser(wxCommandEvent&)
{
    CUserInfoDlg dialog(pMainFrame);
    RunModal(dialog);
}

void CQuarnoApp::OnNewSession(wxCommandEvent&)
{
    CWelcomeDlg dialog(pMainFrame);
    dialog.strUser = EnsureSettings().strUserName;
    dialog.nMode = EnsureSettings().nMode;
    dialog.bNoShowAtStart = EnsureSettings().bFlagOpenSession;
    if (RunModal(dialog) != wxID_OK)
        return;
    if (CQuarnoDoc* doc = GetActiveDocument())
        doc->CloseProblem();
    EnsureSettings().nMode = dialog.nMode;
    EnsureSettings().bFlagOpenSession = dialog.bNoShowAtStart;
    RestoreWorkingDirectory();
    if (pMainFrame)
        pMainFrame->UpdateTitle();
}

void CQuarnoApp::ChooseFont(bool elements)
{
    CFontChooserDlg dialog(pMainFrame, elements ? EnsureSettings().fontElements : EnsureSettings().fontNodes,
                           ColourFromRef(elements ? EnsureSettings().crTextElem : EnsureSettings().crTextNodes));
    if (RunModal(dialog) != wxID_OK)
        return;
    if (elements) {
        EnsureSettings().crTextElem = RefFromColour(dialog.GetColour());
        EnsureSettings().SetElementFont(LogFontFromFont(dialog.GetChosenFont()));
    } else {
        EnsureSettings().crTextNodes = RefFromColour(dialog.GetColour());
        EnsureSettings().SetNodeFont(LogFontFromFont(dialog.GetChosenFont()));
    }
    UpdateAllDocuments();
}

void CQuarnoApp::OnFontElements(wxCommandEvent&)
{
    ChooseFont(true);
}

void CQuarnoApp::OnFontNodes(wxCommandEvent&)
{
    ChooseFont(false);
}

void CQuarnoApp::OnAbout(wxCommandEvent&)
{
    CAboutDlg dialog(pMainFrame);
    RunModal(dialog);
}

std::string WarningsPathText()
{
    char folder[4096];
    const std::string where = getcwd(folder, sizeof folder) ? std::string(folder) + "/" : std::string();
    return "Avisos de la lectura: " + where + keyword::WarningsPath();
}

void CQuarnoApp::OnNewProblem(wxCommandEvent&)
{
    CAppSettings& s = EnsureSettings();
    if (s.bUsesMORV) {
        std::vector<std::string> argv{s.strMorvPath};
        for (const std::string& a : SplitArguments(s.strMorvCmdLine))
            argv.push_back(a);
        if (ProgramError(s.strMorvPath) != 0 || StartProgram(argv) <= 0)
            AppMessageBox(ShellText(STR_MORV_PRE_FAILED), MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    if (s.strPreProceso.empty())
        s.strPreProceso = DefaultPreprocessorPath();
    LaunchProgram(s.strPreProceso, ShellText(STR_PREPROCESSOR_NAME), true);
}

void CQuarnoApp::OnConfiguration(wxCommandEvent&)
{
    CConfigSheet sheet(pMainFrame);
    if (RunModal(sheet) == wxID_OK)
        UpdateAllDocuments();
}

void CQuarnoApp::OnUpdateDisabled(wxUpdateUIEvent& event)
{
    event.Enable(false);
}
