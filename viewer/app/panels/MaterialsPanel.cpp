/*
 * Draws a legend into the base class's bitmap: materials_layout supplies positions in world
 * coordinates, and Box and Label turn them into pixels with the current bitmap size.
 */
#include "MaterialsPanel.h"

#include "Panels.h"

#include <algorithm>

CMaterialsPanel::CMaterialsPanel(wxWindow* parent)
    : CPanelWindow(parent, IDD, "Materiales", 76, 74, PLACE_TOP_RIGHT)
{
}

void CMaterialsPanel::Clear()
{
    ClearRect(wxRect(ClientPixels()));
}

void CMaterialsPanel::Box(float x1, float y1, float x2, float y2)
{
    const wxSize size = ClientPixels();
    const int left = materials_column(x1, size.x), right = materials_column(x2, size.x);
    const int top = materials_row(y2, size.y), bottom = materials_row(y1, size.y);
    // Both corner points belong to the rectangle: columns 10 and 14 give a width of 5.
    FillRect(wxRect(wxPoint(std::min(left, right), std::min(top, bottom)),
                    wxPoint(std::max(left, right), std::max(top, bottom))),
             true);
}

void CMaterialsPanel::Label(float x, float y, const std::string& text)
{
    const wxSize size = ClientPixels();
    DrawText(text, materials_column(x, size.x), materials_row(y, size.y) + 1, false);
}

void CMaterialsPanel::DrawMaterials(const std::vector<int>& materials)
{
    Clear();
    for (const MaterialKey& key : materials_layout(materials)) {
        // The colour is kept in the panel and used by the next FillRect, so it has to be set
        // before Box.
        SetFillColour(key.material);
        Box(key.x1, key.y1, key.x2, key.y2);
        Label(key.label_x, key.label_y, key.label);
    }
    Refresh(false);
}
