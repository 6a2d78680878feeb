// "Introducción de valores": the value entry of every prompt of the on-screen
// menus. It opens where the user left it last time (the application keeps
// that place between runs) when enough of it would be on the desktop.
#pragma once

#include "ViewerDialog.h"

class wxStaticText;
class wxTextCtrl;

class CValueDlg : public CViewerDialog {
public:
    enum { IDD = 135, IDC_PROMPT = 1006, IDC_VALUE = 1007 };

    // position: the stored screen position, (-2000, -2000) when none.
    CValueDlg(wxWindow* parent, const std::string& prompt, const wxPoint& position);

    // The first showing: moves to ptPos when more than 10 x 10 pixels of the
    // dialog would be on the desktop, else ptPos becomes where it stands.
    void PlaceAtStoredPosition();
    void OnOK(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);

    wxPoint ptPos;  // screen position; stored again on OK and Cancel
    std::string strPrompt;
    std::string strValue;
    wxTextCtrl* editValue;

private:
    void OnShow(wxShowEvent& event);
    bool bPlaced = false;
};
