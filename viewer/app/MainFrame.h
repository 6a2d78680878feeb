// Quarnoview's main frame: menus, tool bar with the result label, status
// bar, the button bar on the right, the view, and the three modeless panels.
// Its prompt and answer carry the value entry of the drawing application.
#pragma once

#include "KeyLocks.h"

#include <wx/frame.h>

#include <functional>
#include <string>
#include <vector>

class CButtonBar;
class CInfoPanel;
class CMaterialsPanel;
class CQuarnoviewDoc;
class CQuarnoviewView;
class CValuesPanel;
class wxMenu;
class wxStaticText;
class wxToolBar;

class CMainFrame : public wxFrame {
public:
    // The main window's resource, whose help topic the context help gives.
    enum { IDR_MAINFRAME = 128 };

    explicit CMainFrame(CQuarnoviewDoc* document);
    ~CMainFrame() override;

    CQuarnoviewView* GetView() const { return pView; }
    CButtonBar* GetButtonBar() const { return pButtonBar; }
    wxMenu* GetFileMenu() const { return pFileMenu; }
    CQuarnoviewDoc* GetDocument() const { return pDocument; }

    // Status pane 0; empty: "Pulse F1 para ayuda".
    void SetStatusMessage(const std::string& text);
    // The result label in the tool bar.
    void SetResultLabel(const std::string& text);
    std::string GetResultLabel() const;
    // 1 when the prompt is not empty.
    int SetPrompt(const std::string& text);
    // The value-entry dialog with the prompt: 1 after OK, 0 after Cancel;
    // the answer (empty after Cancel) is kept.
    int AskValue();
    const std::string& GetAnswer() const { return strAnswer; }
    // A bar button pressed: the press reaches the menu loop that waits.
    void PressBarButton(int index);
    void ShowButtonBar(bool show);

    std::string strPrompt;
    std::string strAnswer;
    int bWantMaterials = 1;
    int bWantValues = 1;
    CValuesPanel* pValuesPanel = nullptr;
    CInfoPanel* pInfoPanel = nullptr;
    CMaterialsPanel* pMaterialsPanel = nullptr;
    int bValuesBeforePreview = 0;

    // One item of an isoline or isoarea drop-down menu.
    struct DropItem {
        std::string name;
        int result = 0;
        int component = 0;
    };
    std::vector<DropItem> aDropItems;
    // Fills menu with the current step's results and their components,
    // commands base + n; empty without a load case and step.
    void FillDropMenu(wxMenu& menu, int base);
    // Reads the keyboard's locks for the status bar's lock panes, each time
    // the program is idle (tests give states of their own).
    std::function<CKeyLocks()> readKeyLocks = ReadKeyLocks;

private:
    void MakeMenus();
    void MakeToolBar();
    void OnClose(wxCloseEvent& event);
    void OnDropDown(wxCommandEvent& event);
    void OnDropCommand(wxCommandEvent& event);
    void OnBarsMenu(wxMouseEvent& event);

    CQuarnoviewDoc* pDocument;
    CQuarnoviewView* pView = nullptr;
    CButtonBar* pButtonBar = nullptr;
    wxMenu* pFileMenu = nullptr;
    wxToolBar* pToolBar = nullptr;
    wxStaticText* pResultLabel = nullptr;
};

CMainFrame* GetViewFrame();

// The frame operations of the drawing code.
void set_status_text(const std::string& text);
void send_open_command();
int ask_value();
