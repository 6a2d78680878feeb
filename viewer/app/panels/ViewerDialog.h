// The base of Quarnoview's modal dialogs: controls placed in dialog units, the
// buttons "Aceptar", "Cancelar" and "Ayuda" (help topic of the template), and
// a modal end that also works when a test drives the dialog without showing
// it. Enter presses "Aceptar" and Esc "Cancelar".
#pragma once

#include <wx/dialog.h>

#include <string>

class CViewerDialog : public wxDialog {
public:
    // "Ayuda" takes the toolkit's help id: ids stop at 32767.
    enum { IDC_HELP = wxID_HELP };

    // width, height: the client size in dialog units.
    CViewerDialog(wxWindow* parent, int id, const std::string& caption, int width, int height);

    // Ends a modal run with code; outside one (tests) only records the code.
    void Finish(int code);

protected:
    wxPoint At(int x, int y);
    wxSize Size(int w, int h);
    // "Aceptar", "Cancelar" and "Ayuda" from (x, y): in a column, or in a row.
    void AddButtons(int x, int y, bool row = false);
    static wxString Text(const std::string& utf8) { return wxString::FromUTF8(utf8); }
    static std::string Utf8(const wxString& text) { return std::string(text.utf8_str()); }

private:
    void OnHelp(wxCommandEvent& event);
};
