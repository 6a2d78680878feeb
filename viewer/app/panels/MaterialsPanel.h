// "Materiales": one coloured box and label per material of the material
// picture. Positions given to it are world coordinates of the graphics
// window's material area.
#pragma once

#include "PanelWindow.h"

#include <vector>

class CMaterialsPanel : public CPanelWindow {
public:
    enum { IDD = 139 };

    explicit CMaterialsPanel(wxWindow* parent);

    void Clear();
    // A box filled with the fill colour and outlined, corners in any order.
    void Box(float x1, float y1, float x2, float y2);
    // text with its bottom on the row of y, from the column of x; what falls
    // outside the panel is clipped.
    void Label(float x, float y, const std::string& text);
    // The legend of the materials in order of first appearance, each box in
    // the colour of its material number.
    void DrawMaterials(const std::vector<int>& materials);

    int bShown = 0;  // the panel should be visible
};
