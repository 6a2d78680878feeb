// The application's drawing switches and colours as the mesh model reads
// them when it draws or measures. The application fills one and hands it to
// the document (CMeshModel::SetDrawSettings); a model without one draws with
// these defaults.
#pragma once

#include "ColorRef.h"

struct CMeshDrawSettings {
    int bNodeNumbers = 1;
    int bNodes = 1;
    int bBoundary = 1;
    int bPunctualLoad = 1;
    int bWeightLoad = 1;
    int bElementsNumbers = 1;
    int bColorMaterial = 0;
    int bDrawCurves = 0;
    COLORREF crSupports = MakeRGB(0, 128, 0);
    COLORREF crPunctualLoad = MakeRGB(255, 0, 0);
    COLORREF crDistrLoad = MakeRGB(0, 0, 255);
    COLORREF crDistrLoadTan = MakeRGB(0, 128, 128);
    // The label font's height and width in pixels (as the font object
    // reports them; the sign of the height is not used).
    int nFontHeight = 12;
    int nFontWidth = 0;
};
