// CNodeInfoDlg (help topic 169): the small modeless "Información nodal" window
// of one node: a picture of its kind of support and its two global degree-of-
// freedom numbers. The boundary and reactions dialogs each own one, show it
// with "Num." and destroy it with themselves; "Cancelar", Escape and the
// close box only hide it.
#pragma once

#include "SystemDlg.h"

class CFemProblem;

enum : int {
    NODEINFO_ID_PICTURE = 266,
    NODEINFO_ID_DOFS = 267,
    NODEINFO_ID_SPARE = 268,
};

class CNodeInfoDlg : public CSystemDlg {
public:
    enum { IDD = 169 };
    // problem is borrowed; node from 1. Created hidden.
    CNodeInfoDlg(int node, const CFemProblem* problem, wxWindow* owner);

    // PIC_SUPPORT_PIN both directions fixed, PIC_SUPPORT_ROLLER_WALL x only,
    // PIC_SUPPORT_ROLLER_GROUND y only, 0 neither.
    static int SupportPicture(const CFemProblem& problem, int node);
    int GetSupportPicture() const { return nPicture; }
    // "a, b": the node's two equation numbers.
    wxString DofText() const;

private:
    void OnPaint(wxPaintEvent&);

    int nNode;
    int nPicture;
};
