/*
 * Builds and runs the modal dialog that lists the seven steps of the computation, each with a
 * picture and a description. RunFlowDiagram constructs the dialog, raises the open flag, runs it
 * and lowers the flag again. The constructor lays out all controls in dialog units from parallel
 * tables and sets one description in bold if asked; closing the splash and centring wait until the
 * dialog is shown.
 */
#include "FlowDiagramDlg.h"

#include "CenterDialog.h"
#include "SolverPictureIds.h"
#include "SolverPictures.h"
#include "HelpViewer.h"
#include "MessageDlg.h"
#include "Pictures.h"
#include "QuarnoApp.h"
#include "MainFrm.h"
#include "SplashWnd.h"

#include <wx/button.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

// Only RunFlowDiagram changes this; constructing the dialog by itself leaves it false. It is a
// flag and not a count, so diagrams must not be nested.
bool CFlowDiagramDlg::bFlowDiagramOpen = false;

// The three id tables, kLabels and kRowsY share one index: entry i of each belongs to step i + 1,
// so a change of order must be made in all five.
const int CFlowDiagramDlg::buttonIds[7] = {192, 193, 196, 197, 198, 199, 200};
const int CFlowDiagramDlg::labelIds[7] = {IDC_LABEL_STIFFNESS, IDC_LABEL_LOADS,
                                          IDC_LABEL_BOUNDARY,  IDC_LABEL_SOLVE,
                                          IDC_LABEL_STRAINS,   IDC_LABEL_STRESSES,
                                          IDC_LABEL_REACTIONS};
const int CFlowDiagramDlg::pictureIds[7] = {PIC_FLOW_STIFFNESS, PIC_FLOW_LOADS,   PIC_FLOW_BOUNDARY,
                                            PIC_FLOW_SOLVE,     PIC_FLOW_STRAINS, PIC_FLOW_STRESSES,
                                            PIC_FLOW_REACTIONS};

namespace {

wxString U8(const char* s) { return wxString::FromUTF8(s); }

const char* const kLabels[7] = {
    "1- Cálculo y ensamblaje de la matriz de rigidez\n    de cada elemento.",
    "2- Cálculo y ensamblaje del vector de fuerzas\n     de cada elemento.",
    "3- Imposición de las condiciones de contorno\n     en los nodos coaccionados.",
    "4- Resolución del sistema lineal.",
    "5- Cálculo del vector de deformaciones de\n     cada elemento.",
    "6- Cálculo del vector de tensiones de cada\n     elemento.",
    "7- Cálculo de las reacciones en los nodos\n     coaccionados.",
};
// Top of each row in dialog units. The pictures are 20 high, so the last one ends at 231, just
// above the buttons at 232.
const int kRowsY[7] = {30, 60, 90, 120, 150, 180, 211};

}  // namespace

void RegisterFlowPictures()
{
    RegisterSolverPictures();
}

CFlowDiagramDlg::CFlowDiagramDlg(const std::string& message, int label, wxWindow* parent)
    : wxDialog(parent, IDD, U8("Flujo de cálculo")), nHighlightLabel(label), strMessage(message)
{
    SetClientSize(wxDLG_UNIT(this, wxSize(269, 250)));
    // Dialog units follow the dialog's font, so positions and sizes go through these two and the
    // layout scales with it.
    auto at = [this](int x, int y) { return wxDLG_UNIT(this, wxPoint(x, y)); };
    auto size = [this](int w, int h) { return wxDLG_UNIT(this, wxSize(w, h)); };

    wndMessage = new wxStaticText(this, IDC_MESSAGE,
                                  U8("El flujo de cálculo del programa es el siguiente:"),
                                  at(10, 7), size(250, 14));
    if (!strMessage.empty())
        wndMessage->SetLabel(wxString::FromUTF8(strMessage));
    // Both fonts derive from the message's original font, so it is read before the larger one is
    // set. The size is cut to whole points: 9 becomes 10.8 and then 10.
    boldFont = wndMessage->GetFont();
    boldFont.SetWeight(wxFONTWEIGHT_BOLD);
    largeBoldFont = boldFont;
    largeBoldFont.SetPointSize(static_cast<int>(boldFont.GetPointSize() * 1.2));
    wndMessage->SetFont(largeBoldFont);

    RegisterFlowPictures();
    for (int i = 0; i < 7; ++i) {
        const wxSize box = size(20, 20);
        wxBitmap picture = LoadPicture(pictureIds[i]);
        // A static bitmap with a raised border: it looks like a button, but no handler is bound to
        // it.
        auto* button = new wxStaticBitmap(this, buttonIds[i], picture, at(17, kRowsY[i]), box);
        button->SetWindowStyleFlag(wxBORDER_RAISED);
        new wxStaticText(this, labelIds[i], U8(kLabels[i]), at(50, kRowsY[i] + 2), size(210, 20));
    }
    new wxButton(this, wxID_OK, U8("Aceptar"), at(150, 232), size(50, 14));
    new wxButton(this, ID_HELP_BUTTON, U8("Ayuda"), at(209, 232), size(50, 14));
    SetDefaultItem(FindWindow(wxID_OK));

    Bind(wxEVT_SHOW, &CFlowDiagramDlg::OnShow, this);
    Bind(wxEVT_BUTTON, &CFlowDiagramDlg::OnHelp, this, ID_HELP_BUTTON);
    // Must follow the loop, since FindWindow finds only labels already created. An id that matches
    // no window leaves every description in normal type.
    if (nHighlightLabel)
        if (wxWindow* label = FindWindow(nHighlightLabel))
            label->SetFont(boldFont);
}

// The event also arrives when the dialog is hidden, which must not centre it again. Skip lets the
// toolkit's own handling go on.
void CFlowDiagramDlg::OnShow(wxShowEvent& event)
{
    event.Skip();
    if (!event.IsShown())
        return;
    if (CSplashWnd* splash = CSplashWnd::GetSplashWnd())
        splash->Close();
    CenterDialog(this);
}

void CFlowDiagramDlg::OnHelp(wxCommandEvent&)
{
    ShowHelpTopic(HelpTopicForTemplate(IDD), "Flujo de cálculo");
}

// The call returns only when the dialog has been closed; the dialog lives on the stack and goes
// with it. Without an application object it runs without a parent.
void RunFlowDiagram(const std::string& message, int label)
{
    CQuarnoApp* app = GetQuarnoApp();
    CFlowDiagramDlg dialog(message, label, app ? app->GetMainFrame() : nullptr);
    CFlowDiagramDlg::bFlowDiagramOpen = true;
    RunModal(dialog);
    CFlowDiagramDlg::bFlowDiagramOpen = false;
}
