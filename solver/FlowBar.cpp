#include "FlowBar.h"

#include "Pictures.h"
#include "QuarnoApp.h"
#include "ShellStrings.h"
#include "SolverPictureIds.h"
#include "SolverPictures.h"

#include <wx/artprov.h>
#include <wx/choice.h>
#include <wx/settings.h>

namespace {

wxString U8(const char* s)
{
    return wxString::FromUTF8(s);
}

}  // namespace

bool CFlowBar::Create(wxWindow* parent)
{
    bComboHidden = 0;
    if (!wxAuiToolBar::Create(parent, ID_FLOW_BAR, wxDefaultPosition, wxDefaultSize,
                              wxAUI_TB_DEFAULT_STYLE | wxAUI_TB_GRIPPER))
        return false;
    SetToolBitmapSize(wxSize(18, 18));
    SetName(wxString::FromUTF8(ShellText(STR_FLOW_TITLE)));
    wndStepCombo = new wxChoice(this, ID_FLOW_COMBO, wxDefaultPosition, wxSize(LIST_WIDTH, -1));
    wndStepCombo->SetToolTip(U8("Fase del flujo"));
    wndStepCombo->SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT));
    FillStepCombo();
    ShowCombo();
    return true;
}

void CFlowBar::FillStepCombo()
{
    if (!wndStepCombo)
        return;
    wndStepCombo->Clear();
    for (unsigned id = STR_STEP_LIST_FIRST; id < STR_STEP_LIST_FIRST + 7; ++id)
        wndStepCombo->Append(wxString::FromUTF8(ShellText(id)));
    wndStepCombo->SetSelection(wxNOT_FOUND);
}

int CFlowBar::ShowCombo()
{
    bComboHidden = 0;
    Rebuild();
    return 1;
}

int CFlowBar::HideCombo()
{
    bComboHidden = 1;
    Rebuild();
    return 1;
}

void CFlowBar::Rebuild()
{
    // The tools are added again in the new arrangement; the list's window
    // stays a child of the bar and keeps its selection.
    Clear();
    const wxSize size = GetToolBitmapSize();
    auto tool = [&](int id, const char* tip, const wxBitmap& picture) {
        AddTool(id, U8(tip), picture, U8(tip));
    };
    // The arrows are the program's own pictures: the theme's grey arrows
    // look disabled when they are not.
    RegisterSolverPictures();
    tool(ID_STEP_BACK, "Anterior", LoadPicture(PIC_FLOW_BACK));
    tool(ID_THEORY, "Teoría", wxArtProvider::GetBitmap(wxART_HELP_BOOK, wxART_TOOLBAR, size));
    tool(ID_STEP_FORWARD, "Siguiente", LoadPicture(PIC_FLOW_FORWARD));
    AddSeparator();
    if (wndStepCombo) {
        wndStepCombo->Show(!bComboHidden);
        if (!bComboHidden) {
            AddControl(wndStepCombo, U8("Fase del flujo"));
            AddSeparator();
        }
    }
    tool(ID_FLOW_DIAGRAM, "Diagrama", wxArtProvider::GetBitmap(wxART_LIST_VIEW, wxART_TOOLBAR, size));
    SetOrientation(bComboHidden ? wxVERTICAL : wxHORIZONTAL);
    Realize();
    // Measured now: once placed, the bar may be stretched to its dock or
    // its floating window, and its best size then follows that.
    InvalidateBestSize();
    szLayout = GetBestSize();
}

wxSize CFlowBar::CalcDynamicLayout(int, int mode)
{
    if (mode & LM_COMMIT) {
        if (mode & LM_VERTDOCK) {
            if (!bComboHidden)
                HideCombo();
        } else if (bComboHidden) {
            ShowCombo();
        }
        return szLayout;
    }
    const bool horizontal = (mode & (LM_HORZ | LM_HORZDOCK)) != 0 && !(mode & LM_VERTDOCK);
    if (horizontal == !bComboHidden)
        return szLayout;
    const int had = bComboHidden;
    horizontal ? ShowCombo() : HideCombo();
    const wxSize size = szLayout;
    had ? HideCombo() : ShowCombo();
    return size;
}
