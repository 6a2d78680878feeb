// CLoadTypeDlg (help topic 144, "Fuerzas nodales equivalentes"): the load
// step's chooser. One button per load kind, enabled while the kind is still
// to compute, "Ensamb." (in guided mode "Aceptar" while a kind is pending),
// "Cancelar", "Ayuda" and "Auto". It computes nothing: it reads and clears
// the tracker's kinds and ends with the code of the dialog to open next
// (LOADTYPE_*) or IDCANCEL.
#pragma once

#include <wx/dialog.h>

class CImageButton;
class CLoadTracker;
class wxButton;

class CLoadTypeDlg : public wxDialog {
public:
    enum { IDD = 144 };
    // tracker: borrowed for the dialog's life.
    explicit CLoadTypeDlg(CLoadTracker* tracker, wxWindow* parent = nullptr);

    // The presses, callable from tests.
    void PressKind(int id);
    void PressAssemble();
    void PressAuto();
    void PressCancel();
    void PressEnter(int focusedId);

    bool IsGuided() const { return bGuided; }
    CImageButton* AssembleButton() const { return btnAssemble; }
    CImageButton* AutoButton() const { return btnAuto; }
    wxButton* KindButton(int kind) const { return kindButtons[kind]; }

private:
    void ShowPending();
    // The result: ends a modal run, or is only kept when the dialog is not
    // running modally (tests).
    void End(int code);

    CLoadTracker* pTracker;
    bool bGuided;
    wxButton* kindButtons[5] = {};  // [1..4]
    CImageButton* btnAssemble = nullptr;
    CImageButton* btnCancel = nullptr;
    CImageButton* btnHelp = nullptr;
    CImageButton* btnAuto = nullptr;
};
