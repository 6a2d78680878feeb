// The "&Biblioteca" dialogs: the material sets of the document, and the
// element type that new elements take.
#pragma once

#include "MeshDialog.h"

#include <wx/bitmap.h>

class CMeshModel;
class CElementBib;
class wxChoice;
class wxStaticBitmap;
class wxStaticText;
class wxTextCtrl;

// Edits the document's material sets in place. The shown values keep the
// text the user saw: a value is stored back only when its text was edited,
// so an untouched value never loses decimals.
class CMaterialLibraryDlg : public CMeshDialog {
public:
    enum { IDD = 101, IDC_BOX = 140, IDC_YOUNG = 142, IDC_POISSON = 143, IDC_THICKNESS = 144,
           IDC_DENSITY = 145, IDC_FIFTH = 146, IDC_RENAME = 119, IDC_NEW = 154, IDC_DELETE = 155,
           IDC_YOUNG_UNITS = 193, IDC_THICKNESS_UNITS = 194, IDC_DENSITY_UNITS = 195 };

    // index: 0-based position of the set to show first.
    CMaterialLibraryDlg(wxWindow* parent, CMeshModel& model, int index);

    void ShowSet(int index);
    // The texts into the set shown (only those edited since it was shown).
    void StoreShown();
    void OnSelect(int index);
    void OnNew();
    void OnRename();
    void OnDelete();
    // Every set checked; the message lists the failures. True when all pass.
    bool ValidateAll();
    void OnOK(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);

    CMeshModel& model;
    int nIndex = 0;
    wxChoice* box;
    wxTextCtrl* edits[5];

private:
    void RefillBox();
    wxString shown[5];
};

// The messages of the material check, empty when every set passes.
std::string MaterialValidationText(const CMeshModel& model);

class CElementTypeDlg : public CMeshDialog {
public:
    enum { IDD = 102, IDC_TYPE = 137, IDC_PICTURE = 119, IDC_NODES = 116, IDC_GAUSS = 117, IDC_SIDE = 118 };

    explicit CElementTypeDlg(wxWindow* parent);
    void UpdateType();
    void OnOK(wxCommandEvent& event);

    wxChoice* box;
    wxStaticBitmap* picture;
    wxStaticText* labels[3];
    int nPictureId = 0;
};
