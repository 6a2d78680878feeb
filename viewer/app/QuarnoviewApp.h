// Quarnoview's application object: settings, the main frame with its
// document and view, and the start of the drawing application, which runs
// inside the first turn of the main loop for the rest of the process. Every
// way out (the menus' "Salir", the File menu, the close box, from any menu
// depth or drawing) ends in ExitInstance, which writes the settings and
// ends the process with exit code 0.
#pragma once

#include "MemoryShortage.h"
#include "Registry.h"

#include <wx/app.h>
#include <wx/colour.h>
#include <wx/gdicmn.h>

#include <string>
#include <vector>

class CMainFrame;
class CQuarnoviewDoc;
class CRecentFiles;

struct CViewCommandLine {
    bool bShowSplash = true;  // "--nosplash" turns the splash off
    std::string strFile;      // the mesh file to open, empty for none
};
CViewCommandLine ParseViewCommandLine(const std::vector<std::string>& args);

class CQuarnoviewApp : public CProgramApp {
public:
    CQuarnoviewApp();
    ~CQuarnoviewApp() override;

    bool OnInit() override;
    int OnExit() override;
    int FilterEvent(wxEvent& event) override;

    // Start-up with a parsed command line; false ends the program. With
    // startDrawing the drawing application starts in the first turn of the
    // main loop (the tests start it themselves).
    bool InitInstance(const CViewCommandLine& commandLine, bool startDrawing = true);
    // Writes the settings, frees the drawing side and ends the process with
    // exit code 0.
    [[noreturn]] void ExitInstance();
    // The settings, also written by ExitInstance. A save writes over the
    // file only the values changed since the load (another Quarnoview may
    // have stored its own), and the recent files.
    void LoadSettings();
    void SaveSettings();

    // Opens path through the document (after asking to replace the file
    // shown); before the drawing application runs only records it.
    bool OpenDocumentFile(const std::string& path);
    // The close that every way out goes through: asks, then ends the
    // process (at the drawing application's next wait while it runs).
    // False when the user chose to stay.
    bool CloseMainWindow();

    void OnAppAbout();
    void OnFolders();
    void OnFileOpen();
    void OnRecentFile(int n);
    // The file, with its full path, first in the recent-file list.
    void AddToHistory(const std::string& path);

    CMainFrame* GetMainFrame() const { return pMainFrame; }
    CQuarnoviewDoc* GetDocument() const { return pDocument; }
    CRecentFiles* GetFileHistory() const { return pFileHistory; }

    wxPoint ptInputDialog{-2000, -2000};  // value-entry dialog; -2000: not placed yet
    int bStarted = 0;
    std::string szDocFile;                // the document file, any length
    wxColour crWindow;
    int bPrintBW = 1;
    std::string strPathExamples;
    int nColorsLegend = 0, nInfoLegend = 0, nInfoMaterials = 0;

private:
    // Writes every stored value but the recent files.
    void WriteSettingsValues();
    CSettingsBaseline settingsBaseline{[this] { WriteSettingsValues(); }};

    // Whether the drawing application may start now: from the main loop
    // itself, no box's run nor partial yield under way.
    bool MayStartDrawing() const;
    void OnFirstIdle(wxIdleEvent& event);
    void StartDrawing();

    CMainFrame* pMainFrame = nullptr;
    CQuarnoviewDoc* pDocument = nullptr;
    CRecentFiles* pFileHistory = nullptr;
};

CQuarnoviewApp* GetViewApp();

// The plain functions through which the drawing application reaches the
// application and its windows.
int start_app();
void app_about();
void app_close();
// The examples folder of a first start (ProgramExamplesFolder): never the
// source tree's, for a program run from its build tree.
std::string DefaultExamplesFolder();
