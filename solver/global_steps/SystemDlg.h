// CSystemDlg: what the global step dialogs (boundary conditions, global
// system, reactions, node information) share: a template laid out in dialog
// units, picture buttons with or without their caption, the help topic of
// the template, centring over the owner when shown, the mode read once and
// the score hook.
#pragma once

#include "ImageButton.h"

#include <wx/dialog.h>

#include <functional>

class wxStaticText;

enum : int {
    SYS_ID_ACCEPT = 1,
    SYS_ID_CANCEL = 2,
    SYS_ID_NUM = 5,         // "Num." (node information) or "Info."
    SYS_ID_AUTO = 6,
    SYS_ID_HELP = wxID_HELP,  // "Ayuda"
    SYS_ID_UP_LEFT = 192,     // "RV_11"
    SYS_ID_UP = 193,          // "RV01"
    SYS_ID_UP_RIGHT = 194,    // "RV11"
    SYS_ID_LEFT = 195,        // "RV_10"
    SYS_ID_TIP = 196,         // "RV00" (tip) or "RVC" (apply the condition)
    SYS_ID_RIGHT = 197,       // "RV10"
    SYS_ID_DOWN_LEFT = 199,   // "RV_1_1"
    SYS_ID_DOWN = 200,        // "RV0_1"
    SYS_ID_DOWN_RIGHT = 201,  // "RV1_1"
    SYS_ID_FORMULA = 206,
    SYS_ID_AREA = 247,        // sizes the grid, or is the K area
    SYS_ID_LABEL = 248,       // global numbers of the selection (reactions: the u column)
    SYS_ID_RIGHT_BOUND = 250, // bounds the columns (reactions: the R column)
};

// The move of an arrow button (column step, row step), or (0, 0).
wxPoint ArrowStep(int id);

class CSystemDlg : public wxDialog {
public:
    // dlu: the template's size in dialog units.
    CSystemDlg(wxWindow* parent, int templateId, const wxString& caption, const wxSize& dlu,
               long style = wxDEFAULT_DIALOG_STYLE);

    int GetTemplateId() const { return nTemplate; }
    // The picture button of that id, or null.
    CImageButton* Button(int id) const;
    // Gives button id another picture and repaints it.
    void SetButtonPicture(int id, int picture);
    // The control's rectangle in client coordinates.
    wxRect ControlRect(int id) const;

protected:
    wxPoint At(int x, int y) { return wxDLG_UNIT(this, wxPoint(x, y)); }
    wxSize Units(int w, int h) { return wxDLG_UNIT(this, wxSize(w, h)); }
    // A picture button; with caption the picture stands at the left and the
    // caption beside it, otherwise the picture alone, centred.
    CImageButton* AddButton(int id, const char* caption, int picture, int x, int y, int w, int h, bool withCaption);
    // A hidden control standing for an area of the template.
    wxWindow* AddArea(int id, int x, int y, int w, int h);
    wxStaticText* AddText(int id, const char* text, int x, int y, int w, int h, long style);
    // Escape and the close box both call cancel.
    void BindCancel(std::function<void()> cancel);
    // Clicks and double clicks in the client area call click (point, double
    // click).
    void BindClicks(std::function<void(const wxPoint&, bool)> click);
    // Ends a modal run with code; a window shown without one (a test, a
    // screenshot) keeps the code and hides.
    void EndWith(int code);
    // Reports points to the score hook of the settings.
    static void Score(int points);
    // The application's mode at construction: guided unless exercise.
    static bool ReadGuided();

    int nTemplate;

private:
    std::function<void(const wxPoint&, bool)> areaClick;  // null: presses only keep the keyboard
};
