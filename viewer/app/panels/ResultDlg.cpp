/*
 * Lets the user pick a result and one of its components, with a different selection of entries in
 * vector mode. The lists are filled when the dialog is initialised, not in the constructor; from
 * then on each change of result rebuilds the components. OnOK reads the controls once more and
 * leaves the choice in the public members.
 */
#include "ResultDlg.h"
#include "ViewerStringIds.h"

#include "UserPrompt.h"
#include "ViewerUtil.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/listbox.h>
#include <wx/stattext.h>

#include <algorithm>

CResultDlg::CResultDlg(wxWindow* parent, bool vector_mode)
    : CViewerDialog(parent, IDD, "Selección de resultados", 190, 130), bVectorMode(vector_mode ? 1 : 0)
{
    new wxStaticText(this, wxID_ANY, Text("Resultado:"), At(7, 7), Size(60, 8));
    comboResults = new wxChoice(this, IDC_RESULTS, At(7, 17), Size(120, 14));
    new wxStaticText(this, wxID_ANY, Text("Componente:"), At(7, 36), Size(60, 8));
    listComponents = new wxListBox(this, IDC_COMPONENTS, At(7, 46), Size(120, 62));
    boxModulus = new wxCheckBox(this, IDC_MODULUS, Text("Color módulo"), At(7, 113), Size(80, 10));
    boxModulus->Show(bVectorMode != 0);
    AddButtons(133, 17);
    Bind(wxEVT_INIT_DIALOG, &CResultDlg::OnInit, this);
    Bind(wxEVT_CHOICE, &CResultDlg::OnResult, this, IDC_RESULTS);
    Bind(wxEVT_LISTBOX_DCLICK, &CResultDlg::OnOK, this, IDC_COMPONENTS);
    Bind(wxEVT_BUTTON, &CResultDlg::OnOK, this, wxID_OK);
}

void CResultDlg::OnInit(wxInitDialogEvent& event)
{
    // The load case is settled before the results are asked for, and the user is told when this
    // call had to choose one.
    if (choose_first_load_case())
        AppMessageBox(get_string(STR_NO_STEP_CHOSEN), MB_OK | MB_ICONEXCLAMATION);
    entries = result_entries(bVectorMode != 0);
    comboResults->Clear();
    for (const ResultEntry& e : entries)
        comboResults->Append(Text(e.name));
    if (!entries.empty())
        comboResults->SetSelection(0);
    // SetSelection sends no event, so OnResult does not run and the components must be filled
    // here.
    FillComponents();
    comboResults->SetFocus();
    // Lets the default handling of the event run as well.
    event.Skip();
}

void CResultDlg::FillComponents()
{
    const int selection = comboResults->GetSelection();
    // A row is not a result number: the number is looked up in the entry of that row. With no
    // entries the selection is -1 and so is nResult.
    nResult = selection >= 0 && selection < static_cast<int>(entries.size())
                  ? entries[static_cast<std::size_t>(selection)].result
                  : -1;
    listComponents->Clear();
    for (const std::string& label : component_entries(nResult, bVectorMode != 0))
        listComponents->Append(Text(label));
    const bool any = listComponents->GetCount() > 0;
    if (any)
        listComponents->SetSelection(0);
    // A result without components leaves the list and the check box disabled.
    listComponents->Enable(any);
    boxModulus->Enable(any);
}

void CResultDlg::OnResult(wxCommandEvent&)
{
    FillComponents();
}

void CResultDlg::OnOK(wxCommandEvent&)
{
    const int selection = comboResults->GetSelection();
    nResult = selection >= 0 && selection < static_cast<int>(entries.size())
                  ? entries[static_cast<std::size_t>(selection)].result
                  : -1;
    // With nothing selected this gives 0, the same as the first component, so nComponent alone
    // cannot tell the two apart.
    nComponent = std::max(listComponents->GetSelection(), 0);
    bColourModulus = boxModulus->GetValue() ? 1 : 0;
    Finish(wxID_OK);
}
