// How a plane element draws itself into the mesh view: its filled outline
// (the sides of 6-, 8- and 9-node elements optionally as circular arcs), its
// number at its centre and a self-weight mark. Side elements draw nothing.
//
// The kernel calls the installed drawer from CFemElement::Draw; the program
// installs it once at start-up with InstallElementDrawer.
#pragma once

#include "DrawContext.h"
#include "FemElement.h"
#include "NumberLabels.h"

#include <wx/brush.h>
#include <wx/pen.h>

#include <vector>

class wxDC;

struct CElementDrawStyle {
    wxPen elementPen;
    wxBrush elementBrush;
    wxPen selfWeightPen;
    bool bNumbers = false;        // "DrawNosElem"
    bool bSelfWeight = false;     // "DrawForcesPes", and self weight present in the problem
    bool bCurvedSides = false;    // "DrawCostatsCorbs"
    // Set by the mesh view for a whole picture: only an element that meets
    // *pPainted is drawn, and its number and self-weight mark only where
    // they fit inside the element on the screen (a smaller element could
    // not show them legibly). Null draws everything.
    const CDeviceRect* pPainted = nullptr;
    // The number's text measured once (null: measured for each number).
    const CNumberLabels* pLabels = nullptr;
};

// Nodes on the outline: all nodes but the centre of a 9-node element; 0 for
// side elements.
int OutlineNodeCount(const CFemElement& element);

// Mean of the outline nodes' world points (z = 0).
CPoint3D ElementCentre(const CFemElement& element);

// The device points of the filled outline, in node order: one per outline
// node, or with curved sides up to 10 per side along each side's arc (30
// for a triangle less one, 40 for a quadrilateral less one).
std::vector<wxPoint> ElementOutline(const CFemElement& element, const CDrawContext& context,
                                    bool curvedSides);

// Draws a plane element into dc with the view's pens, brush and mapping; 1
// when drawn, 0 for a side element. dc's pen and brush are put back; the
// number is written in dc's current font and colours.
int DrawPlaneElement(const CFemElement& element, wxDC& dc, const CDrawContext& context,
                     const CElementDrawStyle& style);

// Puts the mesh view's drawer in place for CFemElement::Draw.
void InstallElementDrawer();
