// A program's printed page as the table of the printed-page tests holds it:
// the printout, the picture's size, and where numbers and fills fall on it.
#pragma once

#include <wx/colour.h>
#include <wx/gdicmn.h>
#include <wx/print.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class CQuarnomeshView;

// A number on the page: its label box in the picture's pixels, the node it
// belongs to (its black circle is left out) and the colour it prints in.
struct CPrintedNumber {
    std::string what;
    wxRect box;
    wxPoint node;  // far outside the box for an element's number
    wxColour colour;
};

// A point inside an element, clear of its number, and the element's fill.
struct CPrintedFill {
    std::string what;
    wxPoint at;
    wxColour colour;
};

struct CPrintedPage {
    std::string program;
    std::unique_ptr<wxPrintout> printout;
    // Another printout of the same page, for a preview to own.
    std::function<wxPrintout*()> another;
    wxSize picture;
    std::vector<CPrintedNumber> numbers;
    std::vector<CPrintedFill> fills;
};

// Quarnomesh's view of a plate of two four-node elements drawn with the
// mouse, one above the other, in a frame of its own with the program's
// default settings; the lower corners' numbers lie below the plate.
class CMeshPage {
public:
    CMeshPage();
    ~CMeshPage();
    CMeshPage(const CMeshPage&) = delete;
    CMeshPage& operator=(const CMeshPage&) = delete;

    // The page; without a printout when the plate could not be drawn.
    CPrintedPage Page();
    // Once Page() has drawn the plate: the view zoomed on the plate's upper
    // right part, which leaves the world origin below the view.
    bool ZoomOnTheUpperRight();
    // The view the page prints, fitted to the plate once Page() has drawn it.
    CQuarnomeshView& View();

private:
    struct CParts;
    std::unique_ptr<CParts> parts;
};
