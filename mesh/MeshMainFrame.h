// Quarnomesh's main window: the view filling the client area, the tool bars
// "Barra de botones", "Barra de edición" (the edit bar) and "Herramientas"
// (construction lines), all dockable on every side, and a status bar whose
// panes 1 and 2 show the cursor's world coordinates and 3 to 5 the lock keys. It remembers its
// placement among the settings and, when activated, has the document check
// whether another program changed its file.
#pragma once

#include "DockManager.h"
#include "KeyLocks.h"

#include <wx/aui/framemanager.h>
#include <wx/docview.h>

#include <functional>

class CEditBar;
class CQuarnomeshView;
class wxAuiToolBar;
class wxGauge;

// The help topic a window of the main frame asks for: a command's own
// (0x10000 + its id) for the menu and bar commands, else the main window's.
unsigned MeshHelpTopic(int windowId);

class CMeshMainFrame : public wxDocParentFrame {
public:
    // The main window's resource, whose help topic the context help gives.
    enum { IDR_MAINFRAME = 2 };

    explicit CMeshMainFrame(wxDocManager* manager);
    ~CMeshMainFrame() override;

    CQuarnomeshView* GetView() const { return pView; }
    CEditBar* GetEditBar() const { return pEditBar; }

    // Where the lock panes read the keyboard's locks from, when idle.
    std::function<CKeyLocks()> readKeyLocks = ReadKeyLocks;
    // The application's part, set by whoever made the frame (empty: nothing
    // happens): "C&arpetas", "Acerca de", the check of the document's file
    // when the frame is activated, and the frame's destruction.
    std::function<void()> onFolders;
    std::function<void()> onAbout;
    std::function<void()> onActivated;
    std::function<void()> onDestroyed;
    wxAuiManager& GetDockManager() { return auiManager; }

    // The element-type box from the settings' element type.
    void FillElementTypeBox();
    // Shows or hides a bar (the commands "Barra de e&dición" and "Barra de
    // &herramientas").
    void ToggleBar(wxWindow* bar);
    bool IsBarShown(wxWindow* bar);
    // The edit bar's layout follows its docking side.
    void UpdateEditBarLayout();
    // Stored placement under "Window": read and applied, or written.
    void RestorePlacement();
    void SavePlacement();
    // "<title> - Quarnodel PreProceso".
    void UpdateTitle();
    // A long reading's progress (percent) in the status bar's first pane,
    // "Leyendo..." and a gauge, shown at the first call of a reading;
    // EndReadProgress puts the help prompt back.
    void ShowReadProgress(int percent);
    void EndReadProgress();
    wxGauge* GetReadGauge() const { return pReadGauge; }

    void OnElementTypeCommand();
    void OnElementTypeBox();
    void OnPrint();
    // The edit bar is hidden while the preview is shown, and shown again
    // when the preview closes if it was shown before.
    void OnPrintPreview();

    wxAuiToolBar* pButtonBar = nullptr;
    wxAuiToolBar* pToolsBar = nullptr;

private:
    void CreateMenus();
    void CreateBars();
    void BindCommands();
    void OnShowFirst();
    // Lays the docked bars out again; the view repaints once afterwards,
    // from the event loop, instead of during each layout pass.
    void UpdateDocking();
    // The preview has closed (or never opened): the edit bar as before it.
    void EndPreview();

    CDockManager auiManager;
    CQuarnomeshView* pView = nullptr;
    CEditBar* pEditBar = nullptr;
    int bFirstShow = 1;
    wxGauge* pReadGauge = nullptr;   // owned by the status bar while it shows
};
