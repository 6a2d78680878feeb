/*
 * Turns the loaded sides of an element into list rows and an accept press into one written side
 * number plus IDOK. The constructor builds the controls, reads the problem's side table once and
 * selects the opening row. Afterwards the button, the double click and the default button all
 * reach PressAccept, which passes the selected row to LoadedSideAccept and only acts on its
 * verdict: close, warn or beep.
 */
#include "LoadedSideDlg.h"

#include "CenterDialog.h"
#include "DetailDlg.h"
#include "FemProblem.h"
#include "HelpViewer.h"
#include "LoadTracker.h"
#include "LoadedSideChoice.h"
#include "QuarnoDoc.h"
#include "SolverStringIds.h"
#include "UserPrompt.h"

#include <wx/button.h>
#include <wx/listbox.h>
#include <wx/stattext.h>
#include <wx/utils.h>

namespace {

}

CLoadedSideDlg::CLoadedSideDlg(CLoadTracker* tracker, const int* sideList, int* result, CFemProblem* problem,
                               wxWindow* parent)
    : wxDialog(parent, wxID_ANY, wxString::FromUTF8("Fuerzas repartidas en los lados")), pTracker(tracker),
      pSideList(sideList), pResult(result), pProblem(problem), bGuided(CQuarnoDoc::IsGuided())
{
    SetFont(wxFont(wxFontInfo(8).Family(wxFONTFAMILY_SWISS)));
    SetClientSize(wxDLG_UNIT(this, wxSize(190, 92)));
    new wxStaticText(this, wxID_ANY,
                     wxString::FromUTF8("En este caso hay más de un lado cargado en el elemento.\n"
                                        "Escoja el lado a calcular entre los siguientes:"),
                     wxDLG_UNIT(this, wxPoint(7, 5)), wxDLG_UNIT(this, wxSize(178, 26)));
    list = new wxListBox(this, LOADED_SIDE_ID_LIST, wxDLG_UNIT(this, wxPoint(7, 34)),
                         wxDLG_UNIT(this, wxSize(120, 52)), 0, nullptr, wxLB_SINGLE);
    auto* accept = new wxButton(this, IDOK, wxString::FromUTF8("Aceptar"), wxDLG_UNIT(this, wxPoint(133, 34)),
                                wxDLG_UNIT(this, wxSize(50, 14)));
    new wxButton(this, IDCANCEL, wxString::FromUTF8("Cancelar"), wxDLG_UNIT(this, wxPoint(133, 52)),
                 wxDLG_UNIT(this, wxSize(50, 14)));
    new wxButton(this, wxID_HELP, wxString::FromUTF8("Ayuda"), wxDLG_UNIT(this, wxPoint(133, 70)),
                 wxDLG_UNIT(this, wxSize(50, 14)));
    accept->SetDefault();
    // The document reads the message-box codes IDOK and IDCANCEL.
    SetAffirmativeId(IDOK);
    SetEscapeId(IDCANCEL);

    // With no problem, a 1 x 3 table and two nodes per side stand in, so the rows can still be
    // built.
    const CIntMatrix table = pProblem ? pProblem->GetSideLoadNodes() : CIntMatrix(1, 3);
    const int perSide = pProblem ? pProblem->nSideNodes : 2;
    // Rows are appended in the order of pSideList from its entry 0, so a row number in the list is
    // also an index into pSideList. Sorting the list would break PressAccept, which hands over the
    // bare row number.
    for (int k = 0; k < LoadedSideCount(pSideList); ++k)
        list->Append(wxString::FromUTF8(LoadedSideText(table, pSideList[k], perSide)));
    // The helpers take the tracker by reference, so a null pointer is replaced by a
    // default-constructed one.
    const CLoadTracker none;
    const int selection = LoadedSideOpening(pTracker ? *pTracker : none, pSideList, bGuided);
    // A negative result leaves no row selected; an accept press then has no side to take.
    if (selection >= 0)
        list->SetSelection(selection);

    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { PressAccept(); }, IDOK);
    // Cancelling leaves the caller's result untouched. The return code is set even without a modal
    // run, where EndModal may not be called.
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        SetReturnCode(IDCANCEL);
        if (IsModal())
            EndModal(IDCANCEL);
    }, IDCANCEL);
    Bind(wxEVT_LISTBOX_DCLICK, [this](wxCommandEvent&) { PressAccept(); }, LOADED_SIDE_ID_LIST);
    BindAreaPresses(*this);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        ShowHelpTopic(HelpTopicForTemplate(IDD), GetTitle().utf8_string());
    }, wxID_HELP);
    Bind(wxEVT_SHOW, [this](wxShowEvent& e) {
        e.Skip();
        if (e.IsShown())
            CenterDialog(this);
    });
}

void CLoadedSideDlg::PressAccept()
{
    const CLoadTracker none;
    switch (LoadedSideAccept(pTracker ? *pTracker : none, pSideList, list->GetSelection(), bGuided, pResult)) {
    case LOADED_SIDE_TAKE:
        SetReturnCode(IDOK);
        if (IsModal())
            EndModal(IDOK);
        break;
    // The dialog stays open after the warning, so another row can be picked.
    case LOADED_SIDE_COMPUTED:
        AppMessageBox(LoadResourceString(STR_SIDE_COMPUTED), MB_OK | MB_ICONWARNING | MB_TASKMODAL);
        break;
    default:
        wxBell();  // nothing selected
        break;
    }
}
