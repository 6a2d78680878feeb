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
#include <wx/image.h>
#include <wx/print.h>

#include <string>

// Prints page 1 of printout into the PDF file pdf (letter or A4 paper, as
// the locale gives).
::testing::AssertionResult PrintToPdf(wxPrintout& printout, const std::string& pdf);

// Page 1 of the PDF file at dpi pixels to the inch; an invalid image when
// Ghostscript cannot render it.
wxImage RenderPdf(const std::string& pdf, int dpi);

// The printed picture's pixels: where a pixel of a picture of size picture
// (fitted to the paper with its aspect, from the paper's top-left corner,
// as the printouts fit it) lies on the rendered page.
class CPageScale {
public:
    CPageScale(const wxSize& picture, const wxImage& page);
    wxPoint operator()(const wxPoint& p) const;
    wxRect operator()(const wxRect& r) const;
    double Scale() const { return scale; }

private:
    double scale;
};
