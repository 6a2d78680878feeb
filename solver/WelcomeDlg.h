// The welcome dialog of a session start and of "Nueva sesión": the student
// chooses guided or unguided work. The caller fills nMode, bNoShowAtStart
// and strUser, runs it (RunModal), and on wxID_OK takes nMode and
// bNoShowAtStart back into the settings.
#pragma once

#include <wx/bitmap.h>
#include <wx/dialog.h>
#include <wx/font.h>

#include <string>

class wxRadioButton;
class wxCheckBox;
class wxTextCtrl;
class wxPanel;

class CWelcomeDlg : public wxDialog {
public:
    enum {
        IDC_USER = 282, IDC_NO_SHOW = 317, IDC_EXERCISE = 290, IDC_EXAMPLE = 291,
        IDC_PANEL = 405, IDD = 190,
    };

    explicit CWelcomeDlg(wxWindow* parent);

    std::string strUser;
    int bNoShowAtStart = 0;
    int nMode = 0;             // MODE_EXAMPLE or MODE_EXERCISE

    wxBitmap bmpTop;           // PIC_WELCOME_TOP, 217 x 47 pixels
    wxBitmap bmpCorner;        // PIC_WELCOME_CORNER, 178 x 123 pixels
    wxFont fontTitle;
    std::string strTitle;      // "Bienvenidos"

    // Paints the picture panel into dc of the given size (pixels).
    void DrawPanel(wxDC& dc, const wxSize& size);

    wxRadioButton* radioExample = nullptr;
    wxRadioButton* radioExercise = nullptr;
    wxCheckBox* checkNoShow = nullptr;
    wxTextCtrl* editUser = nullptr;
    wxPanel* panel = nullptr;

    // Takes the mode and the check box from the controls (on "Aceptar").
    bool TransferDataFromWindow() override;

private:
    void OnInitDialog(wxInitDialogEvent& event);
    void OnHelp(wxCommandEvent& event);
};
