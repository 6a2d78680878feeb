/*
 * Looks up a node's supports and equation numbers once, in the constructor, and then only shows
 * them. The support picture is kept as an id and loaded at each paint. Cancelling hides the window
 * instead of ending it, so its owner can show the same one again.
 */
#include "NodeInfoDlg.h"

#include "FemProblem.h"
#include "Pictures.h"
#include "SolverPictureIds.h"
#include "SolverStringIds.h"
#include "UserPrompt.h"

#include <wx/dcclient.h>
#include <wx/stattext.h>

namespace {

} // namespace

CNodeInfoDlg::CNodeInfoDlg(int node, const CFemProblem* problem, wxWindow* owner)
    : CSystemDlg(owner, IDD, wxString::FromUTF8("Información nodal"), wxSize(194, 66)), nNode(node),
      nPicture(problem ? SupportPicture(*problem, node) : 0)
{
    AddArea(NODEINFO_ID_PICTURE, 7, 7, 52, 52);
    AddText(wxID_ANY, "Grados de libertad:", 62, 14, 68, 10, wxALIGN_RIGHT);
    AddText(NODEINFO_ID_DOFS, "", 132, 14, 56, 10, wxALIGN_CENTRE_HORIZONTAL);
    AddText(NODEINFO_ID_SPARE, "", 62, 27, 126, 10, wxALIGN_CENTRE_HORIZONTAL);
    AddButton(SYS_ID_CANCEL, "Cancelar", PIC_CANCEL, 66, 42, 58, 16, true);
    AddButton(SYS_ID_HELP, "Ayuda", PIC_HELP, 130, 42, 58, 16, true);

    SetTitle(wxString::FromUTF8(LoadResourceString(STR_GLOBAL_NUMBERING_NODE)) + wxString::Format("%d", node));
    if (problem) {
        // With 2 degrees of freedom per node, node 3 has base 4 and shows 5, 6.
        const int base = (node - 1) * problem->nDofPerNode;
        FindWindow(NODEINFO_ID_DOFS)->SetLabel(wxString::Format("%d, %d", base + 1, base + 2));
    }

    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Hide(); }, SYS_ID_CANCEL);
    BindCancel([this] { Hide(); });
    Bind(wxEVT_PAINT, &CNodeInfoDlg::OnPaint, this);
}

int CNodeInfoDlg::SupportPicture(const CFemProblem& problem, int node)
{
    // A node may appear in several prescribed entries, so the flags add up: one entry fixing x and
    // another fixing y give the pin. The second fixity column is read only when nodes have at
    // least two degrees of freedom.
    bool x = false, y = false;
    for (int k = 1; k <= problem.nPrescribed; ++k) {
        if (problem.prescribedNodes(k) != node)
            continue;
        x = x || problem.fixity(k, 1) == 1;
        y = y || (problem.nDofPerNode >= 2 && problem.fixity(k, 2) == 1);
    }
    if (x && y)
        return PIC_SUPPORT_PIN;
    if (x)
        return PIC_SUPPORT_ROLLER_WALL;
    return y ? PIC_SUPPORT_ROLLER_GROUND : 0;
}

wxString CNodeInfoDlg::DofText() const
{
    wxWindow* w = FindWindow(NODEINFO_ID_DOFS);
    return w ? w->GetLabel() : wxString();
}

void CNodeInfoDlg::OnPaint(wxPaintEvent&)
{
    // The paint DC is created even when there is no picture, because wxWidgets requires one in
    // every paint handler.
    wxPaintDC dc(this);
    if (!nPicture)
        return;
    const wxBitmap picture = LoadMappedPicture(nPicture);
    if (!picture.IsOk())
        return;
    const wxRect area = ControlRect(NODEINFO_ID_PICTURE);
    dc.DrawBitmap(picture, area.x + (area.width - picture.GetWidth()) / 2,
                  area.y + (area.height - picture.GetHeight()) / 2, false);
}
