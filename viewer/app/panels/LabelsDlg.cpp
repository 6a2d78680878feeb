/*
 * Turns a check box and four radio buttons into the single code the dialog ends with. Button i has
 * the id LABELS_NODES + i and OnOK passes that same sum to Finish, so the captions, the buttons
 * and the codes must keep one common order.
 */
#include "LabelsDlg.h"

#include "DialogChoices.h"
#include "UserPrompt.h"

#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/statbox.h>

CLabelsDlg::CLabelsDlg(wxWindow* parent)
    : CViewerDialog(parent, IDD, "Etiquetas", 170, 86)
{
    boxUse = new wxCheckBox(this, IDC_USE, "&Usar etiquetas", At(7, 7), Size(90, 10));
    new wxStaticBox(this, wxID_ANY, wxString(), At(7, 20), Size(100, 60));
    const char* const texts[4] = {"&Nodos", "&Elementos", "N&odos y elementos", "&Puntos de Gauss"};
    // The group style on the first button alone makes the four exclude one another.
    for (int i = 0; i < 4; ++i)
        radios[i] = new wxRadioButton(this, LABELS_NODES + i, texts[i], At(13, 29 + 12 * i),
                                      Size(90, 10), i == 0 ? wxRB_GROUP : 0);
    AddButtons(113, 7);
    boxUse->SetValue(bUseLabels != 0);
    radios[0]->SetValue(true);
    Bind(wxEVT_CHECKBOX, &CLabelsDlg::OnUse, this, IDC_USE);
    Bind(wxEVT_BUTTON, &CLabelsDlg::OnOK, this, wxID_OK);
}

void CLabelsDlg::OnUse(wxCommandEvent&)
{
    bUseLabels = boxUse->GetValue() ? 1 : 0;
    for (wxRadioButton* radio : radios)
        radio->Enable(bUseLabels != 0);
}

void CLabelsDlg::OnOK(wxCommandEvent&)
{
    bUseLabels = boxUse->GetValue() ? 1 : 0;
    if (!bUseLabels) {
        Finish(LABELS_NONE);
        return;
    }
    for (int i = 3; i >= 0; --i) {
        if (radios[i]->GetValue()) {
            // With the third button set, i is 2 and the code is LABELS_NODES + 2.
            Finish(LABELS_NODES + i);
            return;
        }
    }
    Finish(IDOK);
}
