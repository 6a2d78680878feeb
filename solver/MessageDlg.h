// Quarno's own message box: the button, icon and default-button bits of the
// system message box (MB_* in UserPrompt.h), with Spanish captions from the
// string table. COptionalMessageDlg adds the check box with which the
// student switches a hint off for good; ShowOptionalMessage decides from the
// settings whether a hint shows at all.
#pragma once

#include "ModalRun.h"

#include <wx/dialog.h>

#include <functional>
#include <string>

class wxButton;
class wxCheckBox;
class wxStaticBitmap;
class wxStaticText;
class wxKeyEvent;


class CMessageDlg : public wxDialog {
public:
    // Control ids of the box.
    enum {
        IDC_BTN_TOP = 192, IDC_BTN_MIDDLE = 193, IDC_BTN_BOTTOM = 163,
        IDC_BTN2_TOP = 164, IDC_BTN2_MIDDLE = 165,
        IDC_TEXT = 296, IDC_ICON = 347, IDC_DONT_SHOW = 317,
    };

    CMessageDlg(wxWindow* parent, const std::string& text, const std::string& caption,
                int style);

    // Runs a box without parent modally.
    static int Show(const std::string& text, const std::string& caption, int style);

    // The button of one of the five ids, and the code it returns (0 = the
    // button is not used by the style's set).
    wxButton* GetButtonById(int id) const;
    int ResultCodeOf(int id) const;
    // The button that Enter presses (0 = none): the default button chosen by
    // the style, or the button the focus moved to since.
    int FocusedButton() const { return nFocusId; }

    // What the keys and buttons do; public so that tests can press them.
    void PressButton(int id);
    void PressEnter();
    void PressEscape();

    std::string strMessage;
    std::string strCaption;
    int nStyle = 0;
    int nButtonSet = -1;       // 0..5, or -1 when the style names no set
    int bDontShowAgain = 0;    // state of IDC_DONT_SHOW when the box closed

protected:
    void OnInitDialog(wxInitDialogEvent& event);
    virtual void OnShowBox();

    wxCheckBox* checkDontShow = nullptr;

private:
    void SetupButtons(int set);
    void SetupIcon(int icon);
    void SetDefaultButton(int bits);
    void Finish(int code);
    void OnButton(wxCommandEvent& event);
    void OnCharHook(wxKeyEvent& event);
    void OnClose(wxCloseEvent& event);

    static constexpr int NUM_BUTTONS = 5;
    static const int buttonIds[NUM_BUTTONS];
    int resultCodes[NUM_BUTTONS] = {};
    wxButton* buttons[NUM_BUTTONS] = {};
    wxStaticBitmap* iconCtrl = nullptr;
    wxStaticText* textCtrl = nullptr;
    int nFocusId = 0;
    bool bInitDone = false;
};

class COptionalMessageDlg : public CMessageDlg {
public:
    COptionalMessageDlg(wxWindow* parent, const std::string& text, const std::string& caption,
                        int style);

protected:
    void OnShowBox() override;
};

// Shows hint id (2000 + n, n = 0..19: the hint's switch in the settings)
// when the resolution mode is guided and the message mode and switch allow;
// returns the code of the button that closed it, or 1 when it was not
// shown. Ticking the box clears the switch in memory. Ids outside
// 2000..2019 are refused (1, nothing shown).
int ShowOptionalMessage(int id, const std::string& text, const std::string& caption, int style);
