// A printout's page printed to a PDF file through the toolkit's GTK printer
// device context, as the print dialog's "Imprimir a un archivo" prints it,
// and the file rendered back to pixels with Ghostscript.
//
// GTK prints to a file without its dialog only by exporting (its printer
// lookup passes over the file printer): the export's page is handed to a
// wxPrinterDC made as the toolkit's own printer makes one for the dialog's
// printer, so the printout draws on the device class a student's print
// reaches.
#pragma once

#include <gtest/gtest.h>
#include <wx/cmndata.h>
#include <wx/geometry.h>
#include <wx/image.h>
#include <wx/print.h>

#include <functional>
#include <string>
#include <vector>

// A sheet to print on, and where the print dialog's page set-up leaves the
// printable area on it: the paper's default margins, a quarter inch and
// 0.56 inch at the foot of the upright sheet (the foot lies on the left of a
// landscape sheet). Sizes in points, from the sheet's top-left corner as it
// is read.
struct CSheet {
    const char* name;
    wxPaperSize paper;
    wxPrintOrientation orientation;
    double width, height;
    wxRect2DDouble printable;
};

// A4 and US Letter, portrait and landscape.
const std::vector<CSheet>& Sheets();

// Prints page 1 of printout into the PDF file pdf on sheet.
::testing::AssertionResult PrintToPdf(wxPrintout& printout, const std::string& pdf, const CSheet& sheet);

// Page 1 of printout drawn on a white memory page of size pixels, as a
// preview draws it; onPage runs while the printout still holds the page.
wxImage PrintedOnWhite(wxPrintout& printout, const wxSize& size, const std::function<void()>& onPage = {});

// Page 1 of the PDF file at dpi pixels to the inch; an invalid image when
// Ghostscript cannot render it.
wxImage RenderPdf(const std::string& pdf, int dpi);

// The printed picture's pixels: where a pixel of a picture of size picture
// lies on the sheet rendered at dpi, the picture fitted with its aspect into
// the sheet's printable area from the area's top-left corner.
class CPageScale {
public:
    CPageScale(const wxSize& picture, const CSheet& sheet, int dpi);
    wxPoint operator()(const wxPoint& p) const;
    wxRect operator()(const wxRect& r) const;
    double Scale() const { return scale; }
    // The printable area and the whole picture in the page's pixels.
    wxRect Printable() const { return printable; }
    wxRect Picture() const { return (*this)(wxRect(wxPoint(0, 0), picture)); }

private:
    wxSize picture;
    wxRect printable;
    double scale;
};

// The smallest rectangle holding every pixel of page darker than a light
// grey; empty for a blank page.
wxRect InkBounds(const wxImage& page);

// Expects the page rendered from sheet at dpi to be the sheet's size, and
// its ink inside the picture fitted into the printable area (within a pixel
// for lines on its edges).
::testing::AssertionResult InkInsidePicture(const wxImage& page, const CPageScale& scale, const CSheet& sheet, int dpi);
