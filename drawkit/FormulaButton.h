// CFormulaButton: a pane showing a formula picture with numbers written into
// it at fixed fractions of its size (labels), optionally on a button frame.
#pragma once

#include "NumString.h"
#include "OwnerDrawButton.h"

#include <memory>
#include <vector>

// A text centred on the point (u · width, v · height) of its button.
class CFormulaLabel {
public:
    CFormulaLabel(const CNumString& text, double u, double v) : strText(text), u(u), v(v) {}

    CNumString strText;
    double u, v;
};

class CFormulaButton : public COwnerDrawButton {
public:
    CFormulaButton() = default;

    // A label already at exactly (u, v) gets the new text; otherwise one is
    // added.
    void AddLabel(const CNumString& text, double u, double v);
    void RemoveAllLabels();

    void DrawItem(wxDC& dc, const wxRect& rect, unsigned state) override;
    // Fills the client area with the button-face colour.
    void EraseBackground(wxDC& dc) override;
    // Draws the frame for the item state when a picture is set; a pressed
    // frame adds (2, 2) to offset.
    void DrawFrame(wxDC& dc, unsigned state, wxPoint& offset);
    void DrawLabel(wxDC& dc, const CNumString& text, double u, double v);

    int nBitmapID = 0;          // 0: none
    int nDisabledBitmapID = 0;  // 0: the normal picture while disabled too
    int bFrame = 0;
    int bFixedFrame = 0;        // a second frame, whose shift is not applied
    int bFixedPressed = 1;      // ... always with the pressed look
    int bStretch = 0;
    std::vector<std::unique_ptr<CFormulaLabel>> arrLabels; // owned

private:
    wxSize ClientSize(wxDC& dc) const;
};
