// The unit dialogs: five conversions behind the "..." buttons (the value typed
// in another unit comes back in N, m and kg), the unit system of the
// results, the typed coordinates of a point, and a material's name.
//
// A kilogram-force counts as 10 N and a tonne-force as 10000 N; a tonne of
// mass is 1000 kg.
#pragma once

#include "MeshDialog.h"

#include <vector>

class wxChoice;
class wxStaticText;
class wxTextCtrl;

struct CUnitChoice {
    const char* text;
    double factor;  // units of the system per unit chosen
};

// One conversion dialog's differences.
struct CUnitConversion {
    int templateId;
    const char* caption;
    const char* quantity;     // the label beside the edit
    std::vector<CUnitChoice> first;   // box IDC_FIRST; empty: hidden, factor 1
    std::vector<CUnitChoice> second;  // box IDC_SECOND
    const char* resultFormat; // "%g" of the converted value inside
    bool bNumeric;            // the value is exchanged as a number (length)
};

enum UnitConversionKind { UNITS_YOUNG, UNITS_LENGTH, UNITS_DENSITY, UNITS_FORCE, UNITS_SIDE_FORCE };
const CUnitConversion& UnitConversion(UnitConversionKind kind);

// value × the factor of each box (indices 0-based; out of range: factor 1).
double ConvertUnits(const CUnitConversion& c, double value, int first, int second);

class CUnitConvertDlg : public CMeshDialog {
public:
    enum { IDC_VALUE = 142, IDC_FIRST = 101, IDC_SECOND = 102 };

    CUnitConvertDlg(wxWindow* parent, UnitConversionKind kind, double value);

    // Re-reads the edit and the boxes and writes the result label. False when
    // a numeric value cannot be read (the edit then shows the last valid one).
    bool UpdateResult();
    // "Aceptar": dValue becomes the converted value.
    void OnOK(wxCommandEvent& event);

    double dValue;          // given, then converted on "Aceptar"
    int nFirst = 0, nSecond = 0;
    wxTextCtrl* editValue;
    wxChoice* boxFirst;
    wxChoice* boxSecond;
    wxStaticText* labelResult;

private:
    const CUnitConversion& conv;
    bool bUpdating = false;
};

// Runs the conversion dialog of kind on the first token of text; on
// "Aceptar" text becomes the converted value in "%g". True when accepted.
bool RunUnitConversion(wxWindow* parent, UnitConversionKind kind, wxString& text);

// The units in which the solver writes the results (indices into the force,
// surface and length tables; -1 until set).
class CUnitSystemDlg : public CMeshDialog {
public:
    enum { IDD = 2009, IDC_FORCE = 101, IDC_SURFACE = 102, IDC_DISPLACEMENT = 103,
           IDC_REACTION = 104, IDC_SI = 119 };

    explicit CUnitSystemDlg(wxWindow* parent);
    bool TransferDataToWindow() override;
    bool TransferDataFromWindow() override;
    void OnSI(wxCommandEvent& event);

    int nForce = -1, nSurface = -1, nDisplacement = -1, nReaction = -1;
    wxChoice* boxes[4];
};

// A typed point: x and y as floats (6 significant digits).
class CCoordinateEditDlg : public CMeshDialog {
public:
    enum { IDD = 2004, IDC_X = 146, IDC_Y = 145 };

    CCoordinateEditDlg(wxWindow* parent, float x, float y, const wxPoint& screenPoint);
    // Disables what may not be edited and puts the focus where it may.
    void PrepareFields();
    bool TransferDataFromWindow() override;
    void OnOK(wxCommandEvent& event);

    float fX, fY;
    int bXEditable = 1, bYEditable = 1;
    wxPoint ptScreen;
    wxTextCtrl* editX;
    wxTextCtrl* editY;
};

// A material's name; any text, the empty one included.
class CMaterialNameDlg : public CMeshDialog {
public:
    enum { IDD = 110, IDC_NAME = 142 };

    CMaterialNameDlg(wxWindow* parent, const std::string& name);
    bool TransferDataFromWindow() override;

    std::string strName;
    wxTextCtrl* editName;
};
