// Quarno's application object: starts the program (settings, document
// template, command line, main frame with its splash), runs the session start
// once the splash has gone, carries the application's menu commands, and
// wraps the opening of documents so that the texts left by the problem
// readers reach the user once the open has returned.
#pragma once

#include "AppSettings.h"
#include "CommandLine.h"
#include "MemoryShortage.h"
#include "NumString.h"
#include "QuarnoCommands.h"

#include <wx/app.h>
#include <wx/docview.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CMainFrame;
class CQuarnoDoc;
class CRecentFiles;

using CQuarnoCommandLine = CProgramCommandLine;
inline CQuarnoCommandLine ParseQuarnoCommandLine(const std::vector<std::string>& args)
{
    return ParseProgramCommandLine(args);
}

class CQuarnoApp : public CProgramApp {
public:
    CQuarnoApp();
    ~CQuarnoApp() override;

    // The start-up sequence; false ends the program.
    bool OnInit() override;
    int OnExit() override;
    // Every event is first offered to the splash window, which eats the key
    // and mouse presses that hide it.
    int FilterEvent(wxEvent& event) override;

    // Start-up with a parsed command line (OnInit's work, callable from tests).
    virtual bool InitInstance(const CQuarnoCommandLine& commandLine);
    // Releases what InitInstance built (frame, documents, template); the
    // program's exit and the tests call it.
    void ShutDown();
    // Writes and destroys the settings while the toolkit still runs: the
    // program's every way out calls it after ShutDown.
    void ReleaseSettings();

    // Opens path in the single document; the document or null. Texts left by
    // the readers are shown once, after the open.
    virtual CQuarnoDoc* OpenDocumentFile(const std::string& path);
    // Writes the settings, then asks every document whether it may close.
    virtual bool SaveAllModified();

    // On the splash's going: 0 when the user cancels the welcome dialog.
    virtual int StartSession();
    // Every view of every document rebuilds its pens, brushes and fonts.
    virtual void UpdateAllDocuments();
    // Every document checks whether its file changed on disk. While a
    // question or dialog of the program is up the check waits, and runs once
    // that is gone.
    virtual void CheckDocumentFiles();
    virtual void CloseDocuments();
    virtual CQuarnoDoc* GetActiveDocument();

    // The settings' examples folder becomes the working folder.
    void RestoreWorkingDirectory();

    CMainFrame* GetMainFrame() const { return pMainFrame; }
    // The frame tells the application when it goes away.
    void ForgetMainFrame() { pMainFrame = nullptr; }
    wxDocManager* GetDocManager() const { return pDocManager; }
    CRecentFiles* GetFileHistory() const;

    // ---- Data -----------------------------------------------------------------
    // Set to 1 when a keyword reading ended with warnings or was aborted; 0
    // after an open that failed. Nothing reads it.
    int bReaderMessages = 0;
    // Texts left during an open by the document and the readers.
    CNumString strReadMessage;
    // Built once the window toolkit runs (its defaults read system colours);
    // registered with SetAppSettings for the dialogs and views.
    std::unique_ptr<CAppSettings> settings;
    // Builds and registers the settings when they do not exist yet.
    CAppSettings& EnsureSettings();
    // Milliseconds since the epoch at start-up (low 32 bits); nothing reads it.
    std::uint32_t dwStartTicks = 0;

    // Command handlers.
    void OnUser(wxCommandEvent& event);
    void OnNewSession(wxCommandEvent& event);
    void OnFontElements(wxCommandEvent& event);
    void OnFontNodes(wxCommandEvent& event);
    void OnAbout(wxCommandEvent& event);
    // "Nuevo": the pre-processor (or Morv) for a new problem.
    void OnNewProblem(wxCommandEvent& event);
    // "Configuración": the settings' property sheet; on OK every document
    // redraws.
    void OnConfiguration(wxCommandEvent& event);
    void OnUpdateDisabled(wxUpdateUIEvent& event);

private:
    // Runs the welcome dialog with the settings' values; on OK takes the
    // chosen mode and switch into the settings. wxID_OK or wxID_CANCEL.
    int RunWelcome();
    void ChooseFont(bool elements);

    wxDocManager* pDocManager = nullptr;
    CMainFrame* pMainFrame = nullptr;
    bool bInitialised = false;
};

// "Avisos de la lectura: " and the full path of the keyword reader's
// warnings file in the working folder.
std::string WarningsPathText();

// The running Quarno application, or null when the application object is not
// Quarno's (some tests).
CQuarnoApp* GetQuarnoApp();
