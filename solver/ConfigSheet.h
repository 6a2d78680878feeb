// "Configuración": the property sheet through which the user edits the
// settings: what the mesh view draws, which loads it draws, the message
// mode, the ten view colours, the examples folder and the two other
// programs, and the Morv integration. Each page works on its own copy of its
// values; apply writes the copy into the settings (in memory: they reach the
// settings file when the program ends), cancel puts back what the page found
// when the sheet was built. Only pages that have been shown apply or cancel.
#pragma once

#include "AppSettings.h"

#include <wx/panel.h>
#include <wx/bookctrl.h>
#include <wx/propdlg.h>

#include <string>
#include <vector>

class CColorSwatch;
class CConfigSheet;
class wxCheckBox;
class wxChoice;
class wxRadioButton;
class wxTextCtrl;

// One page; the sheet calls ApplyPage and ResetPage only once it was shown.
class CConfigPage : public wxPanel {
public:
    enum { IDC_DEFAULTS = 163 };

    CConfigPage(wxWindow* parent, CAppSettings& settings);
    // Reads the controls and writes the edit copy into the settings; false
    // (after telling the user why) keeps the sheet open.
    virtual bool ApplyPage() = 0;
    // Puts the copy at opening back into the settings.
    virtual void ResetPage() = 0;
    // "Configuración por defecto" (IDC_DEFAULTS).
    virtual void SetPageDefaults() = 0;
    // Marks the page changed, which enables the sheet's apply button.
    void SetModified(bool modified = true);

    bool bShown = false;
    bool bModified = false;

protected:
    CAppSettings& settings;
    void AddDefaultsButton(const wxPoint& at);
};

// Pages 1 ("Dibujo") and 2 ("Fuerzas"): check boxes bound to switches.
class CConfigCheckPage : public CConfigPage {
public:
    struct Switch {
        int nId;
        const char* text;
        int CAppSettings::*field;
        int nDefault;  // value of "Configuración por defecto"
    };
    CConfigCheckPage(wxWindow* parent, CAppSettings& settings, std::vector<Switch> switches);
    bool ApplyPage() override;
    void ResetPage() override;
    void SetPageDefaults() override;

    std::vector<Switch> switches;
    std::vector<int> editCopy, openCopy;
    std::vector<wxCheckBox*> checks;
};

class CConfigPage1 : public CConfigCheckPage {
public:
    CConfigPage1(wxWindow* parent, CAppSettings& settings);
};

class CConfigPage2 : public CConfigCheckPage {
public:
    CConfigPage2(wxWindow* parent, CAppSettings& settings);
};

// "Mensajes": shows the message mode; its controls are disabled.
class CConfigPage3 : public CConfigPage {
public:
    CConfigPage3(wxWindow* parent, CAppSettings& settings);
    bool ApplyPage() override;
    void ResetPage() override;
    void SetPageDefaults() override;
    static int RadioFromMode(int mode);
    static int ModeFromRadio(int radio);

    int nRadio = 1, nRadioOpen = 1;
    int switches[NUM_OPTIONAL_MESSAGES] = {}, switchesOpen[NUM_OPTIONAL_MESSAGES] = {};
    wxRadioButton* radios[3] = {nullptr, nullptr, nullptr};
};

// "Colores": the ten colours of the views.
class CConfigPage4 : public CConfigPage {
public:
    enum { NUM_COLOURS = 10 };
    CConfigPage4(wxWindow* parent, CAppSettings& settings);
    bool ApplyPage() override;
    void ResetPage() override;
    void SetPageDefaults() override;
    // Shows entry index of the list in the swatch.
    void SelectEntry(int index);
    // "Edición": the colour dialog on the swatch colour.
    void EditColour();
    static COLORREF CAppSettings::*const fields[NUM_COLOURS];

    COLORREF editCopy[NUM_COLOURS] = {}, openCopy[NUM_COLOURS] = {};
    COLORREF crSwatch = 0;
    int nSelected = 0;
    CColorSwatch* wndSwatch = nullptr;
    wxChoice* wndList = nullptr;
};

// "Directorios": the examples folder and the two programs.
class CConfigPage5 : public CConfigPage {
public:
    // The edit boxes and their "..." buttons.
    enum {
        IDC_EXAMPLES = 399, IDC_EXAMPLES_BROWSE = 195, IDC_PRE = 400, IDC_PRE_BROWSE = 192,
        IDC_POST = 401, IDC_POST_BROWSE = 193,
    };

    CConfigPage5(wxWindow* parent, CAppSettings& settings);
    bool ApplyPage() override;
    void ResetPage() override;
    void SetPageDefaults() override;

    std::string openExamples, openPre, openPost;
    wxTextCtrl* wndExamples = nullptr;  // accepts a dropped file or folder
    wxTextCtrl* wndPre = nullptr;       // the pre-processor's program
    wxTextCtrl* wndPost = nullptr;      // the post-processor's program
};

// "MORV": the outside pre- and post-processor.
class CConfigPage6 : public CConfigPage {
public:
    CConfigPage6(wxWindow* parent, CAppSettings& settings);
    bool ApplyPage() override;
    void ResetPage() override;
    void SetPageDefaults() override;
    // The controls follow "MORVInstalled".
    void EnableMorvControls();

    int bUsesOpen = 0, bUsesPostOpen = 0;
    std::string pathOpen, cmdOpen, cmdPostOpen;
    std::string strMorvPath;  // edit copy of the read-only path
    wxCheckBox* wndUses = nullptr;
    wxCheckBox* wndUsesPost = nullptr;
    wxTextCtrl* wndPath = nullptr;
    wxTextCtrl* wndCmd = nullptr;
    wxTextCtrl* wndCmdPost = nullptr;
};

class CConfigSheet : public wxPropertySheetDialog {
public:
    explicit CConfigSheet(wxWindow* parent, CAppSettings* settings = nullptr);

    // Apply of every shown page; false when one refused (it is selected).
    bool ApplyShownPages();
    // Cancel of every shown page.
    void ResetShownPages();
    // Enables the apply button while a page is changed.
    void UpdateApplyButton();
    CConfigPage* GetConfigPage(int index) const { return pages[index]; }
    // Shows page index (0..5), as choosing its tab does.
    void ShowPage(int index);

    CConfigPage* pages[6] = {};

private:
    void OnButton(wxCommandEvent& event);
    void OnPageChanged(wxBookCtrlEvent& event);
};

// Repaints the main view of the active document; with views, first every
// view of it updates (recreating pens and brushes).
void RepaintActiveDocument(bool updateViews);
