// The dialogs through which the view edits the problem record and single
// model objects: problem data, a node's coordinates, a node's point load and
// a side's distributed load. Values travel as texts and are read back with
// atof of their first token.
#pragma once

#include "MeshDialog.h"

class CNode;
class CProblema;
class CSide;
class wxCheckBox;
class wxChoice;
class wxTextCtrl;

class CProblemDataDlg : public CMeshDialog {
public:
    enum { IDD = 106, IDC_TITLE = 142, IDC_G = 143, IDC_GX = 144, IDC_GY = 145, IDC_SELF_WEIGHT = 148,
           IDC_MESH_UNIT = 101, IDC_TYPE = 147 };

    CProblemDataDlg(wxWindow* parent, const CProblema& problem);
    bool TransferDataToWindow() override;
    bool TransferDataFromWindow() override;
    void EnableGravity();
    // "Aceptar": the gravity questions, then the end with wxID_OK.
    void OnOK(wxCommandEvent& event);

    wxString strTitle, strG, strGx, strGy;
    int bSelfWeight = 0;
    int nMeshUnit = 0;
    int nProblemType = 1;
    wxTextCtrl* editTitle;
    wxTextCtrl* editG;
    wxTextCtrl* editGx;
    wxTextCtrl* editGy;
    wxCheckBox* checkSelfWeight;
    wxChoice* boxMeshUnit;
    wxChoice* boxType;
};

// The three single-object dialogs share their caption and placement.
class CObjectEditDlg : public CMeshDialog {
public:
    CObjectEditDlg(wxWindow* parent, int id, const char* caption, unsigned suffixId, int number,
                   const wxPoint& screenPoint, int width, int height);

protected:
    wxPoint ptScreen;
};

class CNodeEditDlg : public CObjectEditDlg {
public:
    enum { IDD = 105, IDC_X = 146, IDC_Y = 145 };
    CNodeEditDlg(wxWindow* parent, CNode* node, const wxPoint& screenPoint);
    bool TransferDataFromWindow() override;

    CNode* pNode;
    wxString strX, strY;  // "%f" of the node's coordinates
    wxTextCtrl* editX;
    wxTextCtrl* editY;
};

class CPointForceDlg : public CObjectEditDlg {
public:
    enum { IDD = 107, IDC_FX = 146, IDC_FY = 145, IDC_FX_UNITS = 193, IDC_FY_UNITS = 194 };
    CPointForceDlg(wxWindow* parent, CNode* node, const wxPoint& screenPoint);
    bool TransferDataFromWindow() override;

    CNode* pNode;
    wxString strFx, strFy;
    wxTextCtrl* editFx;
    wxTextCtrl* editFy;
};

class CSideForceDlg : public CObjectEditDlg {
public:
    enum { IDD = 108 };
    // Rows: node 1 to 3; columns: normal, tangential.
    static const int kEditIds[3][2];
    static const int kButtonIds[3][2];

    CSideForceDlg(wxWindow* parent, CSide* side, const wxPoint& screenPoint);
    // "Aceptar": the six texts go into the side.
    void OnOK(wxCommandEvent& event);
    bool ThirdRowShown() const;

    CSide* pSide;
    wxTextCtrl* edits[3][2];
    wxWindow* thirdRow[5];
};
