// CFontChooserDlg: the font dialog of the programs, in Spanish: face, style,
// size, the effects (struck out, underlined) and the text colour, with a
// sample. The toolkit's own font dialog on this platform offers no colour.
#pragma once

#include <wx/dialog.h>
#include <wx/font.h>

class wxCheckBox;
class wxChoice;
class wxColourPickerCtrl;
class wxListBox;
class wxSpinCtrl;
class wxStaticText;

class CFontChooserDlg : public wxDialog {
public:
    // Opens on font and colour; a face the system lacks selects none.
    CFontChooserDlg(wxWindow* parent, const wxFont& font, const wxColour& colour);

    wxFont GetChosenFont() const;
    wxColour GetColour() const;

    wxListBox* listFaces;
    wxChoice* choiceStyle;  // "Normal", "Cursiva", "Negrita", "Negrita cursiva"
    wxSpinCtrl* spinSize;   // points
    wxCheckBox* checkStrike;
    wxCheckBox* checkUnderline;
    wxColourPickerCtrl* pickColour;
    wxStaticText* textSample;

    // Shows the chosen font and colour in the sample.
    void UpdateSample();

private:
    wxString strFace;  // the face when the list has none selected
};
