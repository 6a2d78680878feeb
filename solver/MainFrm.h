// Quarno's single main window: the mesh view on the left, the band-profile
// and step-text panes on the right (one above the other), the tool bar, and a
// status bar whose pane 0 carries the prompts of the computation and, while a
// problem is read, a progress bar. It remembers its position among the
// settings, never gets smaller than 300 x 300 pixels, and checks on every
// activation whether another program changed the open problem file.
#pragma once

#include "DockManager.h"
#include "KeyLocks.h"
#include "NumString.h"

#include <wx/aui/framemanager.h>
#include <wx/docview.h>
#include <wx/event.h>

#include <functional>

class CFlowBar;
class CInfoPane;
class CPerfilPane;
class CQuarnoCanvas;
class wxChoice;
class wxGauge;
class wxPanel;
class wxSplitterWindow;
class wxStatusBar;
class wxAuiToolBar;

// The frame's docking manager, which paints the panes once per resize. A bar
// is laid out for floating (lying horizontally) just before its floating
// window is made, since the window takes its size and smallest size from the
// bar as the bar is at that moment.
class CBarDockManager : public CDockManager {
public:
    // Called with the pane that is about to float; it may change the pane's
    // best size and the bar's arrangement.
    std::function<void(wxAuiPaneInfo&)> layOutForFloating;

    // Moves back each tool bar docked at an offset (pixels along its dock)
    // that reaches past the end of its dock, as after the window became
    // smaller, until its far end is inside; but never onto the bars before
    // it in its row. A bar that does not fit after the bars before it goes,
    // with the bars after it, to a new row next to its row, so that every
    // button of a docked bar can be seen and clicked (only a bar alone in a
    // row longer than the window is still cut off). Nothing is left to move
    // after the next Update: each row then fits. True when a bar moved (the
    // layout is then to be updated).
    bool PullBarsIntoDocks();

protected:
    wxAuiFloatingFrame* CreateFloatingFrame(wxWindow* parent, const wxAuiPaneInfo& pane) override;
};

// Sent with id WM_FILE_CHANGED (0x402) to the main frame when the open file
// changed on disk; the frame hands it to the active document.
wxDECLARE_EVENT(wxEVT_FILE_CHANGED, wxCommandEvent);

class CMainFrame : public wxDocParentFrame {
public:
    // Status-bar panes.
    enum { PANE_PROMPT = 0, PANE_X = 1, PANE_Y = 2, PANE_CAPS = 3, PANE_NUM = 4, PANE_SCROLL = 5 };
    enum { ID_PROGRESS = 104 };
    // The main window's resource, whose help topic F1 opens.
    enum { IDR_MAINFRAME = 2 };
    // The least width of the mesh view and of the right column, and the
    // least height of the band profile and of the step text, pixels.
    enum { MIN_PANE_WIDTH = 100, MIN_PANE_HEIGHT = 80 };

    explicit CMainFrame(wxDocManager* manager);
    ~CMainFrame() override;

    // Shows the splash over this frame when the command line allowed it.
    void ShowSplashIfEnabled();
    // Problem files dropped on the window are opened.
    void AcceptDroppedFiles();
    // "<document title> - Quarnodel".
    void UpdateTitle();

    // Writes text into pane 0, unless a progress bar is showing there.
    void SetPromptText(CNumString text);
    // Menu items and tools without a help text of their own leave pane 0
    // alone: it keeps telling the student what to do.
    void DoGiveHelp(const wxString& help, bool show) override;
    // The progress bar of a reading: "Leyendo..." and a bar 0..100 in pane 0.
    int BeginProgress();
    void SetProgress(int position);
    int EndProgress();
    // The flow bar's step list: selects position index (0..6; -1 clears the
    // selection); the selected position, -1 for none.
    void SetFlowComboSel(int index);
    int GetFlowComboSel() const;
    CFlowBar* GetFlowBar() const { return wndFlowBar; }
    wxAuiToolBar* GetMainToolBar() const { return wndToolBar; }
    bool IsFlowBarShown() const;
    // The docking panes of the two bars and the panes' splitter.
    wxAuiManager& GetDockManager() { return auiManager; }
    // Arranges the flow bar for where it now is (docked vertically: without
    // the list) and lays the panes out again when that changed its size.
    void UpdateFlowBarLayout();

    CQuarnoCanvas* GetMeshCanvas() const { return pMeshCanvas; }
    CPerfilPane* GetProfilePane() const { return pProfilePane; }
    CInfoPane* GetInfoPane() const { return pInfoPane; }
    wxSplitterWindow* GetSplitter() const { return wndSplitter; }
    wxSplitterWindow* GetSplitterRight() const { return wndSplitterRight; }
    wxGauge* GetProgressControl() const { return pProgress; }

    // Saved position under "Position": read and applied, or written.
    void RestorePosition();
    void SavePosition();
    // Where the bars are docked or float, and whether they show, saved as
    // "Layout" under "Bars": written at close, read at start.
    void RestoreBarLayout();
    void SaveBarLayout();

    // Reads the lock keys shown in panes 3 to 5 at idle time; tests put
    // their own keyboard here.
    std::function<CKeyLocks()> readKeyLocks = ReadKeyLocks;

    // Handlers (public so that tests can send what the toolkit would).
    void OnClose(wxCloseEvent& event);
    void OnActivate(wxActivateEvent& event);
    void OnStartSession(wxCommandEvent& event);
    void OnFileChanged(wxCommandEvent& event);
    void OnViewFlowBar(wxCommandEvent& event);
    void OnUpdateViewFlowBar(wxUpdateUIEvent& event);
    void OnIdle(wxIdleEvent& event);

private:
    void CreateMenus();
    void CreateToolBarButtons();
    void CreateFlowBar();
    void CreateStatusPanes();
    void CreateClient();
    void KeepDockedBarsInFrame();
    void LayOutForFloating(wxAuiPaneInfo& pane);

    CBarDockManager auiManager;  // docks the bars round the panes
    wxSplitterWindow* wndSplitter = nullptr;       // mesh view | right column
    wxSplitterWindow* wndSplitterRight = nullptr;  // band profile above step text
    CQuarnoCanvas* pMeshCanvas = nullptr;
    CPerfilPane* pProfilePane = nullptr;
    CInfoPane* pInfoPane = nullptr;
    wxAuiToolBar* wndToolBar = nullptr;  // "Barra de botones"
    CFlowBar* wndFlowBar = nullptr;      // "Flujo de cálculo"
    int bProgress = 0;
    wxGauge* pProgress = nullptr;  // owned by the status bar while it exists

    wxDECLARE_CLASS(CMainFrame);
};
