// What Quarno's document asks of the program around it, and nothing more:
// the status prompt, a reading's progress bar, the flow bar's step list, the
// views and panes, the flow diagram, and the session's part in a reading.
// The program's implementation (ViewShell.cpp) goes to the document's views,
// their frame and the application; a test hands the document a recording
// shell of its own (CQuarnoDoc::SetShell) and runs the flow without a window.
#pragma once

#include "NumString.h"

#include <memory>
#include <string>

class CFemProblem;
class CQuarnoDoc;
class wxView;
class wxWindow;

class CQuarnoShell {
public:
    virtual ~CQuarnoShell() = default;

    // Status-bar pane 0: a text, or the guided prompt of a step by its
    // string id (shown through the mesh view, which knows the picking mode).
    virtual void SetPromptText(const CNumString& text) = 0;
    virtual void ShowStepPrompt(unsigned promptId) = 0;

    // The frame's caption follows the document's title.
    virtual void UpdateTitle() = 0;

    // The progress bar of a reading, 0..100, in pane 0.
    virtual void BeginProgress() = 0;
    virtual void SetProgress(int percent) = 0;
    virtual void EndProgress() = 0;

    // The flow bar's step list: position 0..6, -1 for no selection.
    virtual void SetFlowComboSel(int index) = 0;
    virtual int GetFlowComboSel() const = 0;

    // The mesh view, which draws its own changes: the document updates the
    // other views and panes (null when there is none).
    virtual wxView* GetMeshView() const = 0;
    // The problem's drawing data changed: the mesh view and the band profile
    // fit it afresh and the mesh view draws at once.
    virtual void RefitViews() = 0;
    // A problem was read again: the mesh view starts afresh.
    virtual void ResetMeshView() = 0;
    // The band profile shows problem (null: none).
    virtual void ShowProblem(CFemProblem* problem) = 0;

    // The commands the document hands on: a step's picking begun in the mesh
    // view (1..7), the displacement picking, and the step-text pane's back,
    // forward and theory.
    virtual void BeginStep(int step) = 0;
    virtual void BeginDisplacements() = 0;
    virtual void StepBack() = 0;
    virtual void StepForward() = 0;
    virtual void ShowTheory() = 0;

    // The flow diagram: whether it is open, and a modal run of it with a
    // message and the label of step (1..7) in bold (0: none).
    virtual bool IsFlowDiagramOpen() const = 0;
    virtual void RunFlowDiagram(const std::string& message, int step) = 0;

    // The document's file changed on disk: the main frame is told, which
    // hands it to the active document; without a main frame the document
    // offers to read it again at once (OnFileChanged).
    virtual void FileChanged() = 0;

    // The owner of the document's own file dialogs (null: none).
    virtual wxWindow* DialogParent() const = 0;

    // The session's part in a reading: a text the user is shown once the
    // open has returned (taken: given and forgotten), the note that the
    // reader wrote to its warnings file, the splash that may not start the
    // session while a reading runs, and the splash closed before a box.
    virtual void LeaveReadMessage(const CNumString& text) = 0;
    virtual CNumString TakeReadMessage() = 0;
    virtual void NoteReaderMessages() = 0;
    virtual void SetReading(bool reading) = 0;
    virtual void CloseSplash() = 0;
};

// The program's shell of a document: its views, their frame, the flow
// diagram, the splash and the application.
std::unique_ptr<CQuarnoShell> MakeViewShell(const CQuarnoDoc& doc);
