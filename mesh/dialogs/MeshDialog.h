// The base of the pre-processor's dialogs: controls placed in dialog units as
// the templates place them, a modal end that also works when a test drives
// the dialog without showing it, and the two placements the dialogs use.
#pragma once

#include <wx/dialog.h>

#include <string>

class wxButton;
class wxTextCtrl;

class CMeshDialog : public wxDialog {
public:
    // width, height: the client size in dialog units.
    CMeshDialog(wxWindow* parent, int id, const std::string& caption, int width, int height);

    // Ends a modal run with code; outside one (tests) only records the code.
    void Finish(int code);

    // The first token of a text (" \n\t,:=") read with atof: a decimal comma
    // ends the number, a text that is no number gives 0.
    static double FirstTokenValue(const wxString& text);
    // "%g" / "%f" / "%.2f" of a value, in the C locale.
    static wxString Format(const char* format, double value);
    // True when a mesh can hold the point (x, y) (CNode::IsCoordinateValid);
    // otherwise says so in a message box and answers false.
    static bool CheckCoordinates(double x, double y);

protected:
    wxPoint At(int x, int y);
    wxSize Size(int w, int h);
    // A drop-down list w dialog units wide at the toolkit's own height (the
    // templates' heights count the open list).
    wxSize ChoiceSize(int w);
    // A small "..." button fitted to its label.
    wxButton* DotsButton(int id, const wxPoint& at, const wxSize& size);
    // Centred horizontally on a screen point, the top edge half the dialog's
    // height below it; as near to that as the work area lets it (a point by
    // a screen edge).
    void PlaceBelowPoint(const wxPoint& screen);
    // Grows the client area so that every control lies inside it with the
    // templates' margin of 7 dialog units; never shrinks it.
    void FitClientToControls();
    // 30 pixels right and down from where it stands, inside the work area.
    void ShiftFromTemplatePlace();
    // The "Aceptar" and "Cancelar" buttons at (x, y) and (x2, y2).
    void AddOkCancel(int x, int y, int x2, int y2, const char* okText = "Aceptar");
};
