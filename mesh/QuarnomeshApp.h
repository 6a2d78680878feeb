// Quarnomesh's application object: starts the program (settings, document
// template, command line, main frame with its splash), keeps the settings
// for the whole run and writes them at the end, and carries the commands of
// the application (new, open, recent files, about, folders).
#pragma once

#include "CommandLine.h"
#include "MemoryShortage.h"
#include "MeshSettings.h"

#include <wx/app.h>
#include <wx/docview.h>

#include <string>
#include <vector>

class CMeshMainFrame;
class CQuarnomeshDoc;

using CMeshCommandLine = CProgramCommandLine;
inline CMeshCommandLine ParseMeshCommandLine(const std::vector<std::string>& args)
{
    return ParseProgramCommandLine(args);
}

class CQuarnomeshApp : public CProgramApp, public CMeshSettings {
public:
    CQuarnomeshApp();
    ~CQuarnomeshApp() override;

    bool OnInit() override;
    int OnExit() override;
    int FilterEvent(wxEvent& event) override;

    // Start-up with a parsed command line; false ends the program.
    // A relative file name is taken from the working folder at the call.
    bool InitInstance(const CMeshCommandLine& given);
    void ShutDown();

    CQuarnomeshDoc* GetDocument();
    // Empties the document (after asking to save it) and refits the view.
    bool NewDocument();
    // Opens path in the one document; false when it could not be read.
    bool OpenDocument(const std::string& path);
    // The document checks whether its file changed outside. Never nested,
    // and never while a document is being opened or emptied (the file then
    // is one the user is leaving).
    void CheckDocumentFiles();
    // "C&arpetas".
    void OnFolders();
    void OnAbout();

    CMeshMainFrame* GetMainFrame() const { return pMainFrame; }
    // The main window's destructor: the application stops pointing to it.
    void MainFrameDestroyed(CMeshMainFrame* frame);
    wxDocManager* GetDocManager() const { return pDocManager; }

private:
    void AfterDocumentChange();

    wxDocManager* pDocManager = nullptr;
    CMeshMainFrame* pMainFrame = nullptr;
    bool bInitialised = false;
    // Set while the files are checked, and while a document is opened or
    // emptied.
    bool bFilesBusy = false;
};

// The running Quarnomesh application, or null (tests without one).
CQuarnomeshApp* GetMeshApp();
