/*
 * Edits a copy of the contour settings, which the caller gets back through Record. Text goes
 * through strict parsers that take a field whole or refuse it, and ReadFields stores the values
 * one after the other until one is refused. The check box decides which fields can be edited, but
 * all three are read in either state.
 */
#include "OptionsDlg.h"

#include "UserPrompt.h"

#include <wx/checkbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

// Nothing but blanks from end on.
bool OnlyBlanks(const char* end)
{
    while (*end == ' ' || *end == '\t')
        ++end;
    return *end == '\0';
}

// A whole field that is an integer (blanks around it allowed).
bool ReadInteger(const wxString& text, int& value)
{
    const std::string s(text.utf8_str());
    char* end = nullptr;
    // strtol sets errno on overflow but does not reset it on success, so an older ERANGE would
    // refuse a good number.
    errno = 0;
    const long v = std::strtol(s.c_str(), &end, 10);
    // "12 " passes because only a blank is left over, while "12.5" stops at ".5" and is refused,
    // as is an empty field. The comparison with INT_MIN and INT_MAX matters where long is wider
    // than int.
    if (end == s.c_str() || errno == ERANGE || v < INT_MIN || v > INT_MAX || !OnlyBlanks(end))
        return false;
    value = static_cast<int>(v);
    return true;
}

bool ReadReal(const wxString& text, float& value)
{
    const std::string s(text.utf8_str());
    char* end = nullptr;
    const double v = std::strtod(s.c_str(), &end);
    // strtod also accepts "inf" and "nan", which isfinite refuses. The limit keeps the cast within
    // the range of float: 1e40 is a valid double but is turned away.
    if (end == s.c_str() || !std::isfinite(v) || std::fabs(v) > 3.4e38 || !OnlyBlanks(end))
        return false;
    value = static_cast<float>(v);
    return true;
}

wxString Number(const char* format, double value)
{
    char text[64];
    // The format must be one for a double. The integer counts arrive converted, hence their
    // "%.0f", which writes 16 as "16".
    std::snprintf(text, sizeof text, format, value);
    return text;
}

} // namespace

COptionsDlg::COptionsDlg(wxWindow* parent, const OptionsRecord& record)
    : CViewerDialog(parent, IDD, "Opciones del programa", 190, 70),
      bFixed(record.bFixed), fInterval(record.fInterval), nColours(record.nColours),
      nLines(record.nLines)
{
    boxFixed = new wxCheckBox(this, IDC_FIXED, Text("Intervalos fijos:"), At(7, 9), Size(70, 10));
    editInterval = new wxTextCtrl(this, IDC_INTERVAL, Number("%g", fInterval), At(80, 7), Size(45, 12));
    new wxStaticText(this, wxID_ANY, Text("Nº de Colores:"), At(7, 29), Size(70, 8));
    editColours = new wxTextCtrl(this, IDC_COLOURS, Number("%.0f", nColours), At(80, 27), Size(45, 12));
    new wxStaticText(this, wxID_ANY, Text("Número de líneas:"), At(7, 47), Size(70, 8));
    editLines = new wxTextCtrl(this, IDC_LINES, Number("%.0f", nLines), At(80, 45), Size(45, 12));
    AddButtons(133, 7);
    boxFixed->SetValue(bFixed != 0);
    EnableFields();
    Bind(wxEVT_CHECKBOX, &COptionsDlg::OnFixed, this, IDC_FIXED);
    Bind(wxEVT_BUTTON, &COptionsDlg::OnOK, this, wxID_OK);
}

void COptionsDlg::EnableFields()
{
    const bool fixed = boxFixed->GetValue();
    editInterval->Enable(fixed);
    editColours->Enable(!fixed);
    editLines->Enable(!fixed);
}

bool COptionsDlg::ReadFields()
{
    bFixed = boxFixed->GetValue() ? 1 : 0;
    // Returns false so that a failed check can report, select the text and leave ReadFields in one
    // statement.
    auto refuse = [](wxTextCtrl* edit, const std::string& text) {
        AppMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
        edit->SetFocus();
        edit->SelectAll();
        return false;
    };
    if (!ReadReal(editInterval->GetValue(), fInterval))
        return refuse(editInterval, "Introduzca un número.");
    const struct {
        wxTextCtrl* edit;
        int* value;
        int max;
    } counts[2] = {{editColours, &nColours, MAX_OPTION_COLOURS}, {editLines, &nLines, MAX_OPTION_LINES}};
    for (const auto& c : counts) {
        int value = 0;
        if (!ReadInteger(c.edit->GetValue(), value))
            return refuse(c.edit, "Introduzca un número entero.");
        // The number is still in a local variable here, so a refused count leaves its member
        // unchanged; fields accepted before it stay stored.
        if (value < 1 || value > c.max)
            return refuse(c.edit, "Introduzca un número entero entre 1 y " + std::to_string(c.max) + ".");
        *c.value = value;
    }
    return true;
}

void COptionsDlg::OnFixed(wxCommandEvent&)
{
    // The result is not needed: bFixed is stored before any field is checked, and the fields are
    // switched even when one is refused.
    ReadFields();
    EnableFields();
}

void COptionsDlg::OnOK(wxCommandEvent&)
{
    if (ReadFields())
        Finish(wxID_OK);
}
