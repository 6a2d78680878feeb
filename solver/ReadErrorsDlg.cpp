#include "ReadErrorsDlg.h"

#include "LineCountFile.h"

#include <wx/button.h>
#include <wx/textctrl.h>


CReadErrorsDlg::CReadErrorsDlg(wxWindow* parent, const std::string& fileName)
    : wxDialog(parent, IDD, "Errores de lectura", wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      strFileName(fileName)
{
    SetClientSize(wxDLG_UNIT(this, wxSize(300, 180)));
    editText = new wxTextCtrl(this, IDC_TEXT, wxString(), wxDLG_UNIT(this, wxPoint(7, 7)),
                              wxDLG_UNIT(this, wxSize(286, 148)), wxTE_MULTILINE | wxHSCROLL);
    auto* close = new wxButton(this, wxID_CANCEL, "Cerrar", wxDLG_UNIT(this, wxPoint(125, 160)),
                               wxDLG_UNIT(this, wxSize(50, 14)));
    close->SetDefault();
    Bind(wxEVT_INIT_DIALOG, &CReadErrorsDlg::OnInitDialog, this);
}

void CReadErrorsDlg::OnInitDialog(wxInitDialogEvent&)
{
    if (strFileName.empty())
        return;
    // Only a regular file is read, and no further than its size; CR LF line
    // ends read as LF.
    CLineCountFile in;
    std::string text, line;
    in.Open(strFileName, CLineCountFile::modeRead);
    while (in.ReadString(line)) {
        text += line;
        text += '\n';
    }
    editText->ChangeValue(wxString::FromUTF8(text.c_str()));
    editText->SetEditable(false);
}
