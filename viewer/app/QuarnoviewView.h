// Quarnoview's view: the drawing surface of the window device (it feeds the
// device with the pointer, buttons and keys, shows its off-screen picture
// and makes a new one when its size changes), the view commands of the
// menus and tool bar, and printing with a legend column and an
// information strip.
#pragma once

#include "DrawlibView.h"

#include <wx/bitmap.h>

#include <string>
#include <vector>

class CMainFrame;
class wxDC;
class wxUpdateUIEvent;

class CQuarnoviewView : public CDrawlibView {
public:
    explicit CQuarnoviewView(wxWindow* parent);

    // First call: attaches the window device to this window. Every call
    // then draws the model when there is one.
    void OnInitialUpdate();
    // The view's commands and their enabling rules, on the frame.
    void BindCommands(CMainFrame& frame);

    // The printed page: the picture on white, the strip under it and the
    // legend column on its right, in the view's pixels; PrintSize is the
    // size that the printout fits to the page.
    void PreparePrintPicture();
    wxSize PrintSize() const;
    void PrintPage(wxDC& dc);

    int bPreview = 0;
    int nFrameWidth = 0, nFrameHeight = 0;
    int bPrintStrip = 1;
    int bPrintLegend = 1;
    int nLegendWidth = 100;  // pixels of the view
    int nStripHeight = 30;   // pixels of the view
    int bPrintDate = 1;

    // The information strip's texts: file and date, the result shown, and
    // the units (empty when none).
    std::string StripFileText() const;
    std::string StripResultText() const;
    std::string StripUnitsText() const;

protected:
    void Resized(int width, int height) override;

private:
    void DrawStrip(wxDC& dc, const wxRect& strip);
    void DrawLegend(wxDC& dc, const wxRect& column);
    void OnGeometry();
    void OnLabels();
    void OnResultCommand(int id);
    void OnPreferences();
    void OnPostScript();
    void OnDeformed();
    void OnDeformedOriginal();
    void OnPrint(bool preview);

    bool bAttached = false;
    wxBitmap bmpPrint;  // the picture drawn on white for the page
    std::vector<wxColour> aPrintColours;  // the colour map it was drawn with
};

// The window device's surface: attaches it to the view window.
void attach_view(wxWindow* view);
