// "Información": the model's file, counts and current load case, one line
// each, on the band of the graphics window's material area.
#pragma once

#include "PanelWindow.h"

#include <vector>

class CInfoPanel : public CPanelWindow {
public:
    enum { IDD = 138 };

    explicit CInfoPanel(wxWindow* parent);

    void Clear();
    // text centred on the row of height a in the band from b to c, indented
    // by a tenth of the panel's height; left out when the row lies outside.
    void Text(float a, float b, float c, const std::string& text);
    // Clears the panel and writes the lines; repaints when visible.
    void SetLines(const std::vector<std::string>& lines);
    // The lines that SetLines wrote last.
    const std::vector<std::string>& Lines() const { return aLines; }

private:
    std::vector<std::string> aLines;
};
