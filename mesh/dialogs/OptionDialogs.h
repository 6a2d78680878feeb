// The "&Opciones" dialogs: the drawing window, grid and switches; the
// drawing colours; the working folder. They work on copies that the callers
// give them and take back on wxID_OK.
#pragma once

#include "ColorRef.h"
#include "MeshDialog.h"

class wxCheckBox;
class wxListBox;
class wxPanel;
class wxTextCtrl;

class CDrawOptionsDlg : public CMeshDialog {
public:
    enum { IDD = 115, IDC_XMAX = 157, IDC_YMAX = 158, IDC_XMIN = 159, IDC_YMIN = 160, IDC_GRIDX = 166,
           IDC_GRIDY = 167, IDC_DEFAULTS = 169 };
    enum { SW_NODE_NUMBERS, SW_ELEMENT_NUMBERS, SW_POINT_LOADS, SW_WEIGHT, SW_SIDE_LOADS, SW_SUPPORTS,
           SW_NODES, SW_CURVES, SW_MATERIAL_COLOR, NUM_SWITCHES };

    explicit CDrawOptionsDlg(wxWindow* parent);
    bool TransferDataToWindow() override;
    // The number check: false (with "Introduzca un número.") for a text
    // that is no number.
    bool TransferDataFromWindow() override;
    void OnOK(wxCommandEvent& event);
    void OnDefaults(wxCommandEvent& event);

    double dXMax = 10, dYMax = 10, dXMin = 0, dYMin = 0, dGridX = 3, dGridY = 3;
    int bSwitch[NUM_SWITCHES] = {};
    wxTextCtrl* edits[6];
    wxCheckBox* checks[NUM_SWITCHES];
};

class CColorsDlg : public CMeshDialog {
public:
    enum { IDD = 198, IDC_LIST = 307, IDC_SWATCH = 119, IDC_EDIT = 122 };
    static constexpr int NUM_ENTRIES = 12;

    // Copies the twelve colours from the running program's settings.
    explicit CColorsDlg(wxWindow* parent);
    void Select(int entry);
    // "Edición": the system colour dialog on the swatch colour.
    void OnEdit(wxCommandEvent& event);
    void SetEntryColor(int entry, COLORREF c);
    // "Aceptar": the colours go back into the settings.
    void OnOK(wxCommandEvent& event);

    COLORREF colors[NUM_ENTRIES];
    COLORREF crSwatch;
    wxListBox* list;
    wxPanel* swatch;
};

class CWorkFolderDlg : public CMeshDialog {
public:
    enum { IDD = 130, IDC_PATH = 184, IDC_BROWSE = 119, IDC_CURRENT = 185 };

    CWorkFolderDlg(wxWindow* parent, const std::string& path);
    void OnUseCurrent(wxCommandEvent& event);
    void OnBrowse(wxCommandEvent& event);
    void OnOK(wxCommandEvent& event);

    std::string strPath;
    wxTextCtrl* editPath;

private:
    std::string strGiven;  // the folder given, which the box shows as FolderInBox tells
};
