// A printout of one page: a picture drawn in the screen's pixels, scaled
// into the printable area of the page with its aspect kept, from the area's
// top-left corner, and clipped to the picture's rectangle: the page shows
// what the view shows, no more. The programs' printouts say only the
// picture's size and how to draw it.
//
// On a printer the picture is drawn through a graphics context over the
// printer's page. GTK's printer device context notes the last colour it gave
// cairo and gives a pen's, brush's or text's colour only when it differs
// from the note; but it draws circles and polygons between a cairo save and
// restore, which gives cairo back the colour it had before the shape and
// leaves the note on the shape's outline colour. A text or line that then
// asks for that colour (black, a node circle's outline) is drawn in the one
// cairo got back (white, the fill of the circle before): node numbers
// printed white. The graphics context gives cairo the colour of every fill,
// line and text (and takes a clipping region, which the printer's device
// context cannot). The preview's page is a memory device and is drawn on
// directly.
#pragma once

#include <wx/bitmap.h>
#include <wx/dc.h>
#include <wx/gdicmn.h>
#include <wx/print.h>

class CPagePrintout : public wxPrintout {
public:
    explicit CPagePrintout(const wxString& title);

    bool HasPage(int page) override { return page == 1; }
    void GetPageInfo(int* minPage, int* maxPage, int* selFrom, int* selTo) override;
    bool OnPrintPage(int page) override;

    // The printable area of the page (inside the margins of the page set-up
    // being printed or previewed) in the pixels of the device the printout
    // holds; the whole device when no page set-up is known.
    wxRect PrintableArea() const;

protected:
    // The picture's size in its own pixels (both at least 1), fitted to the
    // page.
    virtual wxSize PictureSize() const = 0;
    // Draws the picture on dc, whose user scale fits it to the page.
    virtual void DrawPicture(wxDC& dc) = 0;
};

// Draws picture with its corner at dc's logical origin, one logical unit a
// pixel. A device that gets it smaller than its size (the preview at its
// zoom) would pick some of its pixels and drop the others, one-pixel lines
// among them; it gets the picture already shrunk to its size in device
// pixels by averaging, so that thin lines come out lighter but all there.
void DrawPictureBitmap(wxDC& dc, const wxBitmap& picture);
