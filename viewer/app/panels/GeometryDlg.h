// "Geometría": which materials are shown, whether the Gauss points are, and
// whether the whole mesh or only its contour is drawn.
#pragma once

#include "DialogChoices.h"
#include "ViewerDialog.h"

class wxCheckBox;
class wxRadioButton;
class wxTextCtrl;

class CGeometryDlg : public CViewerDialog {
public:
    enum {
        IDD = 131, IDC_MESH = 1003, IDC_CONTOUR = 1004, IDC_ALL = 1005, IDC_SELECTION = 1006,
        IDC_GAUSS = 1007, IDC_MATERIALS = 1008, IDC_MATERIAL = 1009
    };

    CGeometryDlg(wxWindow* parent, const GeometryRecord& record);

    void OnMaterials(wxCommandEvent& event);
    void OnChoice(wxCommandEvent& event);
    void OnOK(wxCommandEvent& event);

    GeometryRecord rec;
    wxCheckBox* boxMaterials;
    wxRadioButton* radioAll;
    wxRadioButton* radioSelection;
    wxTextCtrl* editMaterial;
    wxCheckBox* boxGauss;
    wxRadioButton* radioMesh;
    wxRadioButton* radioContour;

private:
    void EnableMaterials();
};
