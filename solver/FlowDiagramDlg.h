// The flow diagram (help topic 191, "Flujo de cálculo", 269 x 242 dialog
// units): the seven steps of the computation as pictures with their
// descriptions, a message above them in large bold type, and optionally one
// step's description in bold. The document shows it at the start of a guided
// flow, before each step's prompt and on the command "Diagrama".
#pragma once

#include <wx/dialog.h>
#include <wx/font.h>

#include <string>

class wxStaticText;

class CFlowDiagramDlg : public wxDialog {
public:
    enum {
        IDD = 191,
        IDC_MESSAGE = 296,
        // Step labels, steps 1..7.
        IDC_LABEL_STIFFNESS = 247, IDC_LABEL_LOADS = 248, IDC_LABEL_BOUNDARY = 249,
        IDC_LABEL_SOLVE = 292, IDC_LABEL_STRAINS = 293, IDC_LABEL_STRESSES = 294,
        IDC_LABEL_REACTIONS = 295,
        ID_HELP_BUTTON = wxID_HELP,  // "Ayuda"
    };
    // Picture buttons and their pictures (PIC_FLOW_*), steps 1..7.
    static const int buttonIds[7];
    static const int labelIds[7];
    static const int pictureIds[7];

    // message: text for IDC_MESSAGE (empty keeps its default); label: id of
    // the step label shown in bold, 0 for none.
    CFlowDiagramDlg(const std::string& message, int label, wxWindow* parent);

    // Set while a diagram is open (one per process).
    static bool bFlowDiagramOpen;

    int nHighlightLabel = 0;
    std::string strMessage;
    wxFont boldFont;
    wxFont largeBoldFont;
    wxStaticText* wndMessage = nullptr;

private:
    void OnShow(wxShowEvent& event);
    void OnHelp(wxCommandEvent& event);
};

// Runs the diagram modally over the main window with bFlowDiagramOpen set
// meanwhile; the splash, if still up, goes first.
void RunFlowDiagram(const std::string& message, int label);

// Registers the seven step pictures (PIC_FLOW_*, 30 x 30 pixels).
void RegisterFlowPictures();
