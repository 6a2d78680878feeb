// CLoadedSideDlg (help topic 187, "Fuerzas repartidas en los lados"): which of
// the element's loaded sides to compute next, when it carries two or more.
// Lists each side by its nodes; guided mode opens on the side the load step
// found pending and refuses one already computed. It computes nothing and
// only reads the tracker.
#pragma once

#include <wx/dialog.h>

class CFemProblem;
class CLoadTracker;
class wxListBox;

class CLoadedSideDlg : public wxDialog {
public:
    enum { IDD = 187 };
    // sideList: 4 loaded-side numbers, 0 in unused entries; result: where
    // "Aceptar" writes the chosen side's number. All borrowed.
    CLoadedSideDlg(CLoadTracker* tracker, const int* sideList, int* result, CFemProblem* problem,
                   wxWindow* parent = nullptr);

    // "Aceptar", the Enter key and a double click on an item.
    void PressAccept();
    wxListBox* List() const { return list; }

private:
    CLoadTracker* pTracker;
    const int* pSideList;
    int* pResult;
    CFemProblem* pProblem;
    bool bGuided;
    wxListBox* list = nullptr;
};
