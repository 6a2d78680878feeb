#include "EditBar.h"

#include "MeshCommands.h"
#include "MeshPictureIds.h"
#include "Pictures.h"

#include <wx/choice.h>

#include <algorithm>

namespace {

struct ButtonDef {
    int command;       // 0: a separator
    int picture;
    const char* tip;   // status text, then the tool tip after the line end
};

const ButtonDef kButtons[] = {
    {ID_MODE_NODE, MPIC_BUTTON_NODE, "Edita la posición de un nodo\nNodo"},
    {ID_MODE_ELEMENT, MPIC_BUTTON_ELEMENT, "Modo de creación de elementos\nElemento"},
    {0, 0, nullptr},
    {ID_MODE_POINT_LOAD, MPIC_BUTTON_POINT_LOAD, "Modo de creación/edición de cargas puntuales\nCarga puntual"},
    {ID_MODE_SIDE_LOAD, MPIC_BUTTON_SIDE_LOAD,
     "Modo de creación/edición de cargas repartidas en lado\nCarga repartida"},
    {0, 0, nullptr},
    {ID_MODE_FIX_XY, MPIC_BUTTON_FIX_XY, "Modo de imposición de apoyo empotrado\nRestricción X e Y"},
    {ID_MODE_FIX_Y, MPIC_BUTTON_FIX_Y, "Modo de imposición de apoyo deslizante\nRestricción Y"},
    {ID_MODE_FIX_X, MPIC_BUTTON_FIX_X, "Modo de imposición de apoyo deslizante\nRestricción X"},
    {0, 0, nullptr},
    {ID_MODE_ERASE, MPIC_BUTTON_ERASE, "Modo de borrado de objetos\nBorrar"},
};

wxString TipOf(const char* text)
{
    wxString s = wxString::FromUTF8(text);
    return s.AfterFirst('\n');
}

wxString StatusOf(const char* text)
{
    return wxString::FromUTF8(text).BeforeFirst('\n');
}

} // namespace

CEditBar::CEditBar(wxWindow* parent)
    : wxAuiToolBar(parent, ID_EDIT_BAR, wxDefaultPosition, wxDefaultSize,
                   wxAUI_TB_DEFAULT_STYLE | wxAUI_TB_GRIPPER)
{
    SetToolBitmapSize(wxSize(18, 18));
    boxMaterial = new wxChoice(this, IDC_MATERIAL_BOX, wxDefaultPosition, wxSize(150, -1));
    boxType = new wxChoice(this, IDC_TYPE_BOX, wxDefaultPosition, wxSize(150, -1));
    boxMaterial->SetToolTip(wxString::FromUTF8("Material"));
    boxType->SetToolTip(wxString::FromUTF8("Tipo elemento"));
    boxMaterial->SetHelpText(wxString::FromUTF8("Selecciona el material por defecto"));
    boxType->SetHelpText(wxString::FromUTF8("Selecciona el tipo de elemento"));
    SetVerticalLayout(false);
}

void CEditBar::SetVerticalLayout(bool vertical)
{
    if (bVertical == int(vertical))
        return;
    bVertical = vertical;
    Rebuild();
}

bool CEditBar::FitBox(wxChoice* box)
{
    box->InvalidateBestSize();
    box->SetMinSize(wxDefaultSize);
    const int width = std::max(150, box->GetBestSize().x);
    box->SetMinSize(wxSize(width, -1));
    if (box->GetSize().x == width)
        return false;
    box->SetSize(wxSize(width, -1));
    Rebuild();
    return true;
}

void CEditBar::Rebuild()
{
    Clear();
    if (!bVertical) {
        boxMaterial->Show();
        boxType->Show();
        AddControl(boxMaterial);
        AddControl(boxType);
        AddSeparator();
    } else {
        boxMaterial->Hide();
        boxType->Hide();
    }
    bool leading = bVertical != 0;
    for (const ButtonDef& b : kButtons) {
        if (!b.command) {
            if (!leading)
                AddSeparator();
            continue;
        }
        leading = false;
        AddTool(b.command, TipOf(b.tip), LoadPicture(b.picture), TipOf(b.tip), wxITEM_CHECK);
        SetToolLongHelp(b.command, StatusOf(b.tip));
    }
    SetOrientation(bVertical ? wxVERTICAL : wxHORIZONTAL);
    Realize();
}
