// Quarno's only document: one problem file read into a CFemProblem, with
// everything the computation will later present computed at once when the
// file is opened (element matrices and load vectors, assembly, point loads,
// boundary conditions, solution, reactions). It keeps copies of the global
// system taken before the boundary conditions, of the node coordinates and
// connectivity, and the bookkeeping maps that the views and the step dialogs
// read. It never writes the problem file.
//
// All matrices and vectors count from 1; n below is the problem's nTotalDofs.
#pragma once

#include "BandIntMatrix.h"
#include "BandMatrix.h"
#include "FileSnapshot.h"
#include "Matrix.h"
#include "NumString.h"

#include <wx/docview.h>

#include <ctime>
#include <functional>
#include <memory>
#include <string>

class CCalcFlow;
class CFemProblem;
class CInfoView;
class CMainFrame;
class CQuarnoShell;
class CPerfilView;
class CQuarnoView;
class wxDialog;
class wxView;

// Format of a problem file: FORMAT_KEYWORD (4) when "QUARNODEL" is the first
// token of some line, FORMAT_FIXED (1) when line 0 starts with a non-zero
// integer and line 2 with four non-zero integers, else 0 (unknown).
int DetectProblemFormat(const std::string& path);

class CQuarnoDoc : public wxDocument {
public:
    CQuarnoDoc();
    ~CQuarnoDoc() override;

    // ---- Document life -------------------------------------------------------
    // Empties the document (problem, copies, maps, picking modes).
    bool DeleteContents() override;
    // Empties the document, titles it "Sin título" and rebuilds the views.
    bool OnNewDocument() override;
    // Checks that the file can be read, empties the document, then reads and
    // precomputes the problem; false when any of that fails.
    bool OnOpenDocument(const wxString& path) override;
    // The problem file is never written.
    bool OnSaveDocument(const wxString& path) override { return true; }
    // Asks before a guided example under way is dropped; false keeps it.
    bool OnSaveModified() override;
    bool SaveModified() { return OnSaveModified(); }

    // ---- Reading -------------------------------------------------------------
    // 1 when the problem was read and precomputed, else 0. Texts for the user
    // go to the application's strReadMessage, or in a box for an unknown
    // format.
    virtual int ReadProblem(const std::string& path);
    // 1 when a problem object was created (its reading may still have failed).
    virtual int CreateProblemFixed(const std::string& path);
    virtual int CreateProblemKeyword(const std::string& path);
    virtual void MarkNonZeroCells();

    // ---- Computation flow -----------------------------------------------------------
    // The prompt of the current step: 0 starts the flow, 1..7 prompt the step
    // and set its picking mode, 8 says the flow is finished.
    virtual void PromptNextStep();
    // The next step, then its prompt.
    void AdvanceStep();
    // Marks the document modified; in guided mode shows the flow diagram and
    // advances to step 1.
    void StartFlow();
    // Guided mode only: the flow diagram with the step's label in bold, then
    // the step's status-bar prompt.
    void PromptStiffnessStep();
    void PromptLoadStep();
    void PromptBoundaryStep();
    void PromptSolveStep();
    void PromptStrainStep();
    void PromptStressStep();
    void PromptReactionStep();
    // Clears the eight picking modes.
    void ClearStepModes();
    // Clears them, then sets the mode of step index + 1 (none for the solve
    // step, 8 or anything else).
    void SetStepMode(int index);
    // The picking mode of step, and the flow bar's list shows it.
    void SetCurrentStep(int step);
    // The flow bar's list chose a step (asks to complete earlier steps).
    void OnFlowComboChange();
    // Every view but the mesh view is updated (the mesh view is the sender).
    void UpdateOtherViews();
    // Pane 0 of the status bar back to the help prompt, when there is nothing
    // to pick (no problem, a flow not started or finished).
    void ShowIdlePrompt();
    // Guided mode (the settings' mode is not exercise).
    static bool IsGuided();
    // Holds the wait cursor until nConfirmWaitMs have passed since start
    // (milliseconds of wxGetLocalTimeMillis).
    void HoldWaitCursor(long long start);

    // ---- Commands of the flow ----------------------------------------------------
    // Enable rules of the menus and bars. step: 1..7 of a step command.
    bool IsStepCommandEnabled(int step) const;
    // The check mark: the step's picking mode is set.
    bool IsStepCommandChecked(int step) const;
    // ID_STEP_BACK, ID_STEP_FORWARD, ID_THEORY, ID_FLOW_DIAGRAM, ID_FLOW_COMBO,
    // ID_DISPLACEMENTS.
    bool IsFlowCommandEnabled(int id) const;
    void OnStepCommand(wxCommandEvent& event);
    void OnUpdateStepCommand(wxUpdateUIEvent& event);
    void OnFlowCommand(wxCommandEvent& event);
    void OnUpdateFlowCommand(wxUpdateUIEvent& event);
    void OnFlowCombo(wxCommandEvent& event);

    // ---- Results for the post-processor -------------------------------------------
    // "Guardar como": asks for the results name, writes the mesh and results
    // files, and offers to start the post-processor.
    void OnSaveResultsAs(wxCommandEvent& event);
    // "PostProceso": writes the files under the default name and starts the
    // post-processor without asking.
    void OnPostprocess(wxCommandEvent& event);
    void OnUpdateResultsCommand(wxUpdateUIEvent& event);
    // "Enviar": the problem file attached to a new message of the desktop's
    // mail client; disabled without a path or without a mail client.
    void OnSendMail(wxCommandEvent& event);
    void OnUpdateSendMail(wxUpdateUIEvent& event);
    // Marks every step up to the solution done when the student agrees
    // (STR_ASK_SOLVE); false when the student refuses.
    bool ConfirmSolved();
    // Writes the mesh file for path and its results file; false, after
    // telling the student why, when either cannot be written.
    virtual bool WriteResultFiles(const std::string& path);
    // Starts the post-processor (or Morv) on a written pair.
    virtual void RunPostprocessor(const std::string& path, bool ask);
    // The document's path with the text from its last '.' replaced by ".dat"
    // (".dat" appended when it has none); "_malla" goes before ".dat" when
    // the mesh or results file would otherwise be the problem file itself.
    CNumString DefaultResultsName() const;
    // The save dialog for the results name ("dat" added to a name without
    // an extension); false when cancelled. Tests answer through
    // resultsChooser instead.
    bool ChooseResultsPath(std::string& path);
    std::function<bool(std::string&)> resultsChooser;
    // Before results are saved under path: when either file of the pair
    // (path and its ".res") is there already, asks once, naming each file
    // that would be replaced; true when nothing is there or the answer is
    // Yes.
    bool ConfirmResultsReplace(const std::string& path);

    // ---- Step actions (the mesh view hands its picks to these) ------------------
    // The argument is the 1-based element or node number the student
    // picked, -1 when the click hit nothing.
    virtual void DoStiffnessStep(int element);
    virtual void DoLoadStep(int element);
    virtual void DoBoundaryStep(int node);
    virtual void ShowNodeDisplacements(int node);
    virtual void DoStressStep(int element);
    virtual void DoStrainStep(int element);
    virtual void DoReactionStep(int node);
    virtual void DoSolveStep();
    // kinds (1..4: point loads, self weight, loads on the element, loads on
    // sides) of element; 1 when any load acts on it.
    virtual int GetElementLoadKinds(int element, CIntVector& kinds);
    // 1 when element occurs among the problem's loaded sides.
    virtual int HasLoadedSide(int element);
    // The first loaded side s >= start naming element, -1 when none.
    virtual int NextLoadedSide(int element, int start);
    // Position (from 1) of node in the problem's list of prescribed nodes; 0
    // when the node is not prescribed.
    virtual int GetPrescribedIndex(int node);

    // ---- Step dialog factories ---------------------------------------------------
    // Each makes the dialog of the element's type on the heap, or null when
    // its class is not available; the caller runs it modally and deletes it.
    virtual wxDialog* CreateStiffnessDialog(int element);
    virtual wxDialog* CreateAssemblyDialog(int element);
    virtual wxDialog* CreateLoadAssemblyDialog(int element);
    virtual wxDialog* CreatePointLoadDialog(int element);
    virtual wxDialog* CreateSelfWeightDialog(int element);
    virtual wxDialog* CreateSideLoadDialog(int element, int side);
    virtual wxDialog* CreateStressDialog(int element);
    virtual wxDialog* CreateStrainDialog(int element);

    // ---- File-change check -------------------------------------------------------
    void RememberFileStatus(const std::string& path);
    // True once for each new content of the file: a change of its status
    // alone (a touch, a new mode, a link, an attribute) is none.
    bool IsFileChanged();
    // Tells the main frame (synchronously) when the file changed on disk.
    void CheckFileChanged();
    // Offers to read the changed file again.
    void OnFileChanged();
    // Empties the document as a new one titled "Sin título" and updates every
    // view (the new-session command).
    void CloseProblem();

    // ---- Services for the views ----------------------------------------------------
    virtual int ScanMaxima();
    virtual int TrackMaxSideLoad(double x);
    virtual double GetMaxSideLoad() { return dMaxSideLoad; }
    virtual void SetArrowFactor(double factor) { dArrowFactor = factor; }
    virtual double GetArrowFactor() { return dArrowFactor; }
    // Copies the problem's coordinates and connectivity and gives every view
    // its initial update.
    virtual int RebuildViewData();

    // The program around the document: the one set by SetShell, else the
    // program's own over the document's views (MakeViewShell). The document
    // reaches the frame, the flow bar, the flow diagram, the panes and the
    // session through it, and tells its views of a change through the
    // framework (UpdateAllViews). It builds and runs the step dialogs itself
    // (the factories above, StepDialogs.h) and the file dialog of "Guardar
    // como" (owned by the shell's DialogParent), and tells and asks the
    // student through the message boxes of UserPrompt.h.
    CQuarnoShell& GetShell() const;
    // Borrowed; null goes back to the program's own.
    void SetShell(CQuarnoShell* shell) { pShell = shell; }

    // The document's windows, for the windows and tests that start from the
    // document (defined with the program's shell, ViewShell.cpp).
    CQuarnoView* GetMainView() const;
    // The band-profile and step-text views; null when the frame has none.
    CPerfilView* GetPerfilView() const;
    CInfoView* GetInfoView() const;
    // The frame that holds the main view; null without a main view.
    CMainFrame* GetMainFrame() const;

    std::string GetPath() const;
    bool HasProblem() const { return pProblem != nullptr; }
    // Read completely: the problem is usable and its computation ran.
    bool IsRead() const { return bReadComplete != 0; }
    // The problem was read but its system could not be solved: the mesh is
    // shown, nothing is presented as a result.
    bool IsSolveFailed() const { return bSolveFailed != 0; }

    // ---- Data ---------------------------------------------------------------------
    CCalcFlow* pFlow = nullptr;   // owned; non-null exactly when a problem was read completely
    // How long the wait cursor stays after a "do it now" answer.
    int nConfirmWaitMs = 1000;
    CFileSnapshot fileStatus;     // the problem file as last read
    CFemProblem* pProblem = nullptr;  // owned; null when empty
    CBandMatrix globalK0;         // K after assembly, before the boundary conditions
    CVector globalF0;             // f at the same moment
    CVector reactions;            // R = K0 u - f0
    CMatrix coordsCopy;           // row = node, columns x, y; 1 x 1 when empty
    CIntMatrix connectivityCopy;  // row = element, 9 columns; 1 x 1 when empty
    // n x n maps of the global stiffness matrix, stored over its band only
    // (cells outside the band read 0 and cannot be marked).
    CBandIntMatrix assemblyMap;   // assembly state of each cell, 0 after reading
    CIntVector loadMap;           // assembly state of each force entry, 0 after reading
    CBandIntMatrix nonZeroK;      // 3 where K0 is non-zero
    CIntVector nonZeroF;          // 3 where f0 is non-zero
    // Picking modes of the mesh view; at most one is set.
    int bPickStiffness = 0, bPickSolve = 0, bPickLoads = 0, bPickBoundary = 0;
    int bPickDisplacement = 0, bPickStresses = 0, bPickStrains = 0, bPickReactions = 0;
    double dMaxSideLoad = 0.0;    // largest |side load|: normaliser of side-load arrows
    double dArrowFactor = 1.0;    // model extent, set by the view
    bool bReading = false;        // the change check reports nothing meanwhile
    int bReadComplete = 0;
    int bSolveFailed = 0;

private:
    void ClearPicking();
    void SetUntitled();
    // The document takes path (file system bytes) as its file and its name
    // as its title.
    void TakeName(const std::string& path);
    // The main window's title follows the document's at once.
    void ShowTitle();

    // The problem's point-load cells (CFemProblem::GetPointLoadCells), taken
    // once while the reading asks every element for its loads, so that each
    // question costs no rescan; 1 x 1 otherwise.
    CIntMatrix pointLoadCells;
    const CFemProblem* pCellsOf = nullptr;  // the problem pointLoadCells belongs to

    CQuarnoShell* pShell = nullptr;                    // borrowed; see SetShell
    mutable std::unique_ptr<CQuarnoShell> pViewShell;  // the program's own, made on first use

    wxDECLARE_DYNAMIC_CLASS(CQuarnoDoc);
};

// Progress in the main frame's status bar while a problem is read, through
// the document's shell. The bar shown by Begin goes at End or, at the
// latest, with this object (an exception leaves no gauge behind).
class CStatusProgress {
public:
    explicit CStatusProgress(CQuarnoShell& shell) : shell(shell) {}
    ~CStatusProgress() { End(); }
    CStatusProgress(const CStatusProgress&) = delete;
    CStatusProgress& operator=(const CStatusProgress&) = delete;
    void Begin();
    void SetPos(int percent);
    void End();
    CQuarnoShell& shell;

    // Called with the new position at each step, before the bar shows it
    // (and lets window events and timers run); tests make a reading last
    // with it. Empty by default.
    static std::function<void(int percent)> onStep;

private:
    bool bShown = false;
};
