#include "QuarnoviewApp.h"
#include "ViewerStringIds.h"

#include "AboutDlg.h"
#include "AppLinks.h"
#include "CommandLine.h"
#include "FileDialogs.h"
#include "FileNames.h"
#include "FrameHooks.h"
#include "InstallPaths.h"
#include "MainFrame.h"
#include "MenuTables.h"
#include "PartialYield.h"
#include "Modelo.h"
#include "QuarnoviewDoc.h"
#include "QuarnoviewView.h"
#include "RecentFiles.h"
#include "Registry.h"
#include "ShowInFront.h"
#include "SpanishInterface.h"
#include "SplashWnd.h"
#include "UnfinishedFiles.h"
#include "ViewerPictures.h"
#include "ViewerStrings.h"
#include "ViewerUtil.h"
#include "WxUserPrompt.h"
#include "drawlib.h"
#include "drawlib_wx.h"
#include "vdevice.h"

#include <wx/evtloop.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/settings.h>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace {

const char* const kKey = "Software\\Ostrelka\\Quarnodel PostProceso";

std::string Section(const char* name)
{
    return std::string(kKey) + "\\" + name;
}

int ReadInt(const char* section, const char* name, int fallback)
{
    int found = 0;
    const int value = RegReadDword(Section(section), name, &found);
    return found ? value : fallback;
}

void QuitHandler()
{
    if (CQuarnoviewApp* app = GetViewApp())
        app->ExitInstance();
}

const char* ViewerLookup(unsigned id)
{
    return ViewerString(id);
}

}  // namespace

CQuarnoviewApp* GetViewApp()
{
    return dynamic_cast<CQuarnoviewApp*>(wxApp::GetInstance());
}

CViewCommandLine ParseViewCommandLine(const std::vector<std::string>& args)
{
    // The splash switch is the only one; an absolute path (what a file
    // manager passes) is a file like any other.
    const CProgramCommandLine parsed = ParseProgramCommandLine(args);
    CViewCommandLine line;
    line.bShowSplash = parsed.bShowSplash;
    line.strFile = parsed.strFile;
    return line;
}

std::string DefaultExamplesFolder()
{
    return ProgramExamplesFolder();
}

CQuarnoviewApp::CQuarnoviewApp()
{
    SetAppName("Quarnodel PostProceso");
    SetVendorName("Ostrelka");
}

CQuarnoviewApp::~CQuarnoviewApp()
{
    delete pFileHistory;
    delete pDocument;
}

bool CQuarnoviewApp::OnInit()
{
    // The toolkit's own texts in Spanish, its stock buttons included, whatever
    // the user's language; mesh and results files keep the C locale's
    // decimal point.
    UseSpanishInterface();
    KeyboardToOwnerAsWindowsGo();
    static CWxUserPrompt prompt(&ViewerLookup, get_string(STR_PROGRAM_TITLE));
    // A box shown while the splash window is up (a bad file named on the
    // command line) would open under it: the splash goes first.
    prompt.SetBeforeShow(&splash_hide);
    SetUserPrompt(&prompt);
    const std::vector<std::string> args = ProgramCommandLine(argv.GetArguments());
    return InitInstance(ParseViewCommandLine(args));
}

int CQuarnoviewApp::OnExit()
{
    // A way out that passed by ExitInstance (the toolkit's own end of the
    // main loop): the settings are written while the toolkit runs.
    SaveSettings();
    CloseSettings();
    return wxApp::OnExit();
}

int CQuarnoviewApp::FilterEvent(wxEvent& event)
{
    if (splash_filter(event))
        return Event_Processed;
    return Event_Skip;
}

void CQuarnoviewApp::LoadSettings()
{
    const int red = ReadInt("ColorWindow", "Red", -1);
    const int green = ReadInt("ColorWindow", "Green", -1);
    const int blue = ReadInt("ColorWindow", "Blue", -1);
    if (red == -1 || green == -1 || blue == -1)
        crWindow = wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW);
    else
        crWindow = wxColour(static_cast<unsigned char>(red), static_cast<unsigned char>(green),
                            static_cast<unsigned char>(blue));
    ptInputDialog.x = ReadInt("DialogBox", "InputX", -2000);
    ptInputDialog.y = ReadInt("DialogBox", "InputY", -2000);
    bPrintBW = ReadInt("PageSetup", "B/N", 1);
    nColorsLegend = ReadInt("PageSetup", "ColorsLegend", 0);
    nInfoLegend = ReadInt("PageSetup", "InfoLegend", 0);
    nInfoMaterials = ReadInt("PageSetup", "InfoMaterials", 0);
    strPathExamples = RegReadString(Section("Settings"), "PathExamples");
    if (strPathExamples.empty())
        strPathExamples = DefaultExamplesFolder();
    else
        CompleteUsersExamples(strPathExamples);
    settingsBaseline.Take();
}

void CQuarnoviewApp::SaveSettings()
{
    // Another Quarnoview may have stored its own values meanwhile: only what
    // this run changed goes over them.
    const CSettingsWriteScope once;
    settingsBaseline.Save();
    if (pFileHistory)
        pFileHistory->Save();
}

void CQuarnoviewApp::WriteSettingsValues()
{
    RegWriteDword(Section("ColorWindow"), "Red", crWindow.Red());
    RegWriteDword(Section("ColorWindow"), "Green", crWindow.Green());
    RegWriteDword(Section("ColorWindow"), "Blue", crWindow.Blue());
    RegWriteDword(Section("DialogBox"), "InputX", ptInputDialog.x);
    RegWriteDword(Section("DialogBox"), "InputY", ptInputDialog.y);
    RegWriteDword(Section("PageSetup"), "B/N", bPrintBW);
    RegWriteDword(Section("PageSetup"), "ColorsLegend", nColorsLegend);
    RegWriteDword(Section("PageSetup"), "InfoLegend", nInfoLegend);
    RegWriteDword(Section("PageSetup"), "InfoMaterials", nInfoMaterials);
    RegWriteString(Section("Settings"), "PathExamples", strPathExamples);
}

bool CQuarnoviewApp::InitInstance(const CViewCommandLine& given, bool startDrawing)
{
    // The file named on the command line is found from the folder the
    // program was started in (Quarno starts it there), before the working
    // folder changes.
    CViewCommandLine commandLine = given;
    if (!commandLine.strFile.empty())
        commandLine.strFile = AbsolutePath(commandLine.strFile);
    SetSettingsTitle("Quarnodel PostProceso");
    RegisterViewerPictures();
    pFileHistory = new CRecentFiles("Quarnodel PostProceso");
    pFileHistory->Load();
    LoadSettings();
    TellExamplesNotCopied();
    if (!strPathExamples.empty() && DirectoryExists(strPathExamples)) {
        // A folder that cannot be entered leaves the current one.
        if (::chdir(strPathExamples.c_str()) != 0) {
        }
    }
    enable_splash(commandLine.bShowSplash);

    pDocument = new CQuarnoviewDoc;
    pMainFrame = new CMainFrame(pDocument);
    SetTopWindow(pMainFrame);
    pFileHistory->UseMenu(pMainFrame->GetFileMenu());
    pFileHistory->AddFilesToMenu();
    InstallAppLinks(*pMainFrame);
    show_splash(pMainFrame);
    // A file dropped on the window opens as if chosen with "Abrir".
    pMainFrame->DragAcceptFiles(true);
    pMainFrame->Bind(wxEVT_DROP_FILES, [this](wxDropFilesEvent& event) {
        if (event.GetNumberOfFiles() > 0)
            OpenDocumentFile(FileSystemName(event.GetFiles()[0]));
    });
    ShowInFront(*pMainFrame);
    if (CSplashWnd* splash = splash_window())
        splash->Raise();
    mswin_windowcolor(crWindow);
    pMainFrame->GetView()->OnInitialUpdate();
    if (!commandLine.strFile.empty())
        pDocument->OnOpenDocument(commandLine.strFile);
    // The drawing application starts once the windows shown so far have
    // been laid out and painted (the first idle time of the main loop).
    if (startDrawing)
        Bind(wxEVT_IDLE, &CQuarnoviewApp::OnFirstIdle, this);
    return true;
}

bool CQuarnoviewApp::MayStartDrawing() const
{
    // The drawing application never returns: started inside the run of a
    // box (a close asked as the start-up ended raises the quit question, or
    // the box of settings that cannot be written), it would keep that run
    // from ever ending, the program would stay, and the toolkit drops every
    // close while a box's run lasts. It starts from the main loop itself.
    const wxEventLoopBase* active = wxEventLoopBase::GetActive();
    return active && active == GetMainLoop() && !IsInputHeldBack();
}

void CQuarnoviewApp::OnFirstIdle(wxIdleEvent& event)
{
    event.Skip();
    // An idle time of a box's run: the main loop's, once the box has gone.
    if (!MayStartDrawing())
        return;
    Unbind(wxEVT_IDLE, &CQuarnoviewApp::OnFirstIdle, this);
    CallAfter([this] { StartDrawing(); });
}

void CQuarnoviewApp::StartDrawing()
{
    if (bStarted)
        return;
    // Reached inside a box's run after all (a close handled before this
    // posted start): the main loop's next idle time starts it.
    if (!MayStartDrawing()) {
        Bind(wxEVT_IDLE, &CQuarnoviewApp::OnFirstIdle, this);
        return;
    }
    bStarted = 1;
    start_app();
}

void CQuarnoviewApp::ExitInstance()
{
    SaveSettings();
    // The process ends below without running any destructor: the settings
    // are written and freed here, while the toolkit runs.
    CloseSettings();
    delete_modelo();
    mswin_free();
    if (vdevice.initialised)
        gexit();
    std::fflush(nullptr);
    // A picture half written to a file goes too.
    RemoveUnfinishedFiles();
    std::_Exit(0);
}

bool CQuarnoviewApp::CloseMainWindow()
{
    if (pDocument && !pDocument->SaveModified())
        return false;
    if (bStarted && !mswin_closing()) {
        // The drawing application ends at its next wait, whatever it runs.
        mswin_requestclose();
        return true;
    }
    if (!bStarted)
        ExitInstance();
    return true;
}

bool CQuarnoviewApp::OpenDocumentFile(const std::string& path)
{
    if (path.empty() || !pDocument)
        return false;
    if (bStarted && !pDocument->GetPathName().empty() && !pDocument->SaveModified())
        return false;
    if (!pDocument->OnOpenDocument(path))
        return false;
    AddToHistory(path);
    if (bStarted && pMainFrame)
        pMainFrame->GetView()->OnInitialUpdate();
    return true;
}

void CQuarnoviewApp::AddToHistory(const std::string& path)
{
    if (!pFileHistory)
        return;
    pFileHistory->AddFileToHistory(ToolkitFileName(AbsolutePath(path)));
}

void CQuarnoviewApp::OnAppAbout()
{
    CAboutDlg dialog(pMainFrame);
    dialog.ShowModal();
}

void CQuarnoviewApp::OnFolders()
{
    std::string path = strPathExamples;
    if (!RunWorkingFolderDialog(pMainFrame, path))
        return;
    if (!DirectoryExists(path) || ::chdir(path.c_str()) != 0)
        return;
    strPathExamples = path;
}

void CQuarnoviewApp::OnFileOpen()
{
    wxFileDialog dialog(pMainFrame, wxString::FromUTF8("Abrir"), wxString(), wxString(),
                        wxString::FromUTF8("Archivos Quarnodel Post (*.dat)|*.dat;*.DAT|Todos los archivos (*.*)|*"),
                        wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    std::string path;
    if (RunFileDialog(dialog, path))
        OpenDocumentFile(path);
}

void CQuarnoviewApp::OnRecentFile(int n)
{
    if (pFileHistory && n >= 0)
        pFileHistory->Open(static_cast<size_t>(n), [this](const std::string& path) { return OpenDocumentFile(path); });
}

// ---- Plain functions ------------------------------------------------------------

int start_app()
{
    CQuarnoviewApp* app = GetViewApp();
    if (!app || !app->GetMainFrame() || !mswin_setwindow(app->GetMainFrame()))
        return 0;
    mswin_setquit(QuitHandler);
    mswin_runapp(app_main);
    return 0;
}

void app_about()
{
    if (CQuarnoviewApp* app = GetViewApp())
        app->OnAppAbout();
}

void app_close()
{
    if (CQuarnoviewApp* app = GetViewApp())
        if (app->GetMainFrame())
            app->GetMainFrame()->Close();
}
