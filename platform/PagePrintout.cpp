#include "PagePrintout.h"

#include <gtk/gtk.h>
#include <wx/dcgraph.h>
#include <wx/dcmemory.h>
#include <wx/dcprint.h>
#include <wx/gtk/print.h>
#include <wx/image.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// The printer device context keeps the print data it was made with (and
// with it GTK's print context) to itself; a pointer to the protected member
// taken through a derived class reads it without touching the object.
struct CPrinterDCData : wxGtkPrinterDCImpl {
    using wxGtkPrinterDCImpl::GetPrintData;
};

GtkPrintContext* PrintContext(wxDC& dc)
{
    auto* printer = dynamic_cast<wxPrinterDC*>(&dc);
    auto* impl = printer ? dynamic_cast<wxGtkPrinterDCImpl*>(printer->GetImpl()) : nullptr;
    if (!impl)
        return nullptr;
    wxPrintData& data = (impl->*(&CPrinterDCData::GetPrintData))();
    auto* native = dynamic_cast<wxGtkPrintNativeData*>(data.GetNativeData());
    return native ? native->GetPrintContext() : nullptr;
}

// The margins in points of the sheet as it is read (turned for landscape):
// left, top, right, bottom. GtkPageSetup keeps the margins of the sheet
// held upright; GTK moves the origin into them turned with the sheet (for
// landscape the bottom margin lies on the left, the left one at the top)
// and gives the page's width and height between them.
struct CMargins {
    double left, top, right, bottom;
};

CMargins SheetMargins(GtkPageSetup* setup)
{
    const double top = gtk_page_setup_get_top_margin(setup, GTK_UNIT_POINTS);
    const double bottom = gtk_page_setup_get_bottom_margin(setup, GTK_UNIT_POINTS);
    const double left = gtk_page_setup_get_left_margin(setup, GTK_UNIT_POINTS);
    const double right = gtk_page_setup_get_right_margin(setup, GTK_UNIT_POINTS);
    switch (gtk_page_setup_get_orientation(setup)) {
    case GTK_PAGE_ORIENTATION_LANDSCAPE:
        return {bottom, left, top, right};
    case GTK_PAGE_ORIENTATION_REVERSE_PORTRAIT:
        return {right, bottom, left, top};
    case GTK_PAGE_ORIENTATION_REVERSE_LANDSCAPE:
        return {top, right, bottom, left};
    default:
        return {left, top, right, bottom};
    }
}

// The page set-up a preview shows: the orientation of its print data and
// the default margins of its paper (of the locale's paper when the data
// names none), as the print dialog starts the page set-up.
GtkPageSetup* PreviewPageSetup(const wxPrintData& given)
{
    wxPrintData data(given);
    data.ConvertToNative();
    auto* native = dynamic_cast<wxGtkPrintNativeData*>(data.GetNativeData());
    GtkPrintSettings* settings = native ? native->GetPrintConfig() : nullptr;
    if (!settings)
        return nullptr;
    GtkPaperSize* paper = gtk_print_settings_get_paper_size(settings);
    if (!paper)
        paper = gtk_paper_size_new(nullptr);
    GtkPageSetup* setup = gtk_page_setup_new();
    gtk_page_setup_set_orientation(setup, gtk_print_settings_get_orientation(settings));
    gtk_page_setup_set_paper_size_and_default_margins(setup, paper);
    gtk_paper_size_free(paper);
    return setup;
}

wxRect ToPixels(const wxRect2DDouble& r, double pixelsPerPointX, double pixelsPerPointY)
{
    const int x = int(std::ceil(r.m_x * pixelsPerPointX - 1e-6));
    const int y = int(std::ceil(r.m_y * pixelsPerPointY - 1e-6));
    const int right = int(std::floor((r.m_x + r.m_width) * pixelsPerPointX + 1e-6));
    const int bottom = int(std::floor((r.m_y + r.m_height) * pixelsPerPointY + 1e-6));
    return wxRect(x, y, std::max(1, right - x), std::max(1, bottom - y));
}

}  // namespace

CPagePrintout::CPagePrintout(const wxString& title) : wxPrintout(title) {}

void CPagePrintout::GetPageInfo(int* minPage, int* maxPage, int* selFrom, int* selTo)
{
    *minPage = *maxPage = *selFrom = *selTo = 1;
}

wxRect CPagePrintout::PrintableArea() const
{
    wxDC* dc = GetDC();
    if (!dc)
        return wxRect();
    int w = 0, h = 0;
    dc->GetSize(&w, &h);
    const wxRect whole(0, 0, std::max(1, w), std::max(1, h));
    if (GtkPrintContext* context = PrintContext(*dc)) {
        // The printer's pixels count from where its device context put the
        // origin: in StartPage it moves GTK's origin back by the page
        // set-up's left and top margins (as kept for the upright sheet) and
        // scales points to its resolution. GTK's own origin is the printable
        // area's corner, and the context's width and height its size.
        GtkPageSetup* setup = gtk_print_context_get_page_setup(context);
        const double dpiX = gtk_print_context_get_dpi_x(context), dpiY = gtk_print_context_get_dpi_y(context);
        if (!setup || dpiX <= 0 || dpiY <= 0)
            return whole;
        const wxSize ppi = dc->GetPPI();
        const wxRect2DDouble area(gtk_page_setup_get_left_margin(setup, GTK_UNIT_POINTS),
                                  gtk_page_setup_get_top_margin(setup, GTK_UNIT_POINTS),
                                  gtk_print_context_get_width(context) * 72 / dpiX,
                                  gtk_print_context_get_height(context) * 72 / dpiY);
        return ToPixels(area, ppi.x / 72.0, ppi.y / 72.0);
    }
    // A preview's page: the device is the sheet the preview shows (its
    // size in millimetres the printout's), at the preview's zoom.
    // The toolkit hands the printout its own preview object (a
    // wxPrintPreviewBase of the platform's, not the wxPrintPreview wrapping
    // it) under the wrapper's type; it is used as what it is.
    auto* preview = reinterpret_cast<wxPrintPreviewBase*>(GetPreview());
    int mmW = 0, mmH = 0;
    GetPageSizeMM(&mmW, &mmH);
    if (!preview || mmW <= 0 || mmH <= 0)
        return whole;
    GtkPageSetup* setup = PreviewPageSetup(preview->GetPrintDialogData().GetPrintData());
    if (!setup)
        return whole;
    const CMargins m = SheetMargins(setup);
    g_object_unref(setup);
    const double sheetW = mmW * 72 / 25.4, sheetH = mmH * 72 / 25.4;
    return ToPixels(wxRect2DDouble(m.left, m.top, sheetW - m.left - m.right, sheetH - m.top - m.bottom),
                    whole.width / sheetW, whole.height / sheetH);
}

bool CPagePrintout::OnPrintPage(int page)
{
    wxDC* dc = GetDC();
    if (!dc || page != 1)
        return false;
    const wxSize given = PictureSize();
    const wxSize picture(std::max(1, given.x), std::max(1, given.y));
    const wxRect area = PrintableArea();
    const double scale = std::min(double(area.width) / picture.x, double(area.height) / picture.y);
    std::unique_ptr<wxGCDC> graphics;
    if (auto* printer = dynamic_cast<wxPrinterDC*>(dc))
        graphics = std::make_unique<wxGCDC>(*printer);
    const bool onGraphics = graphics && graphics->IsOk();
    wxDC& target = onGraphics ? *graphics : *dc;
    target.SetDeviceOrigin(area.x, area.y);
    target.SetLogicalOrigin(0, 0);
    target.SetUserScale(scale, scale);
    // The printer's own device context takes no clipping region; it is only
    // drawn on directly when no graphics context could be made over it.
    const bool clip = onGraphics || !dynamic_cast<wxPrinterDC*>(dc);
    if (clip)
        target.SetClippingRegion(0, 0, picture.x, picture.y);
    if (scale < 1 && !graphics) {
        // A page smaller than the picture (the preview): the picture drawn
        // whole on white, then shrunk by averaging.
        wxBitmap whole(picture.x, picture.y, 24);
        {
            wxMemoryDC memory(whole);
            memory.SetBackground(*wxWHITE_BRUSH);
            memory.Clear();
            DrawPicture(memory);
        }
        DrawPictureBitmap(target, whole);
    } else {
        DrawPicture(target);
    }
    if (clip)
        target.DestroyClippingRegion();
    return true;
}

void DrawPictureBitmap(wxDC& dc, const wxBitmap& picture)
{
    const wxPoint from = dc.LogicalToDevice(0, 0);
    const wxPoint to = dc.LogicalToDevice(picture.GetWidth(), picture.GetHeight());
    const int width = to.x - from.x;
    const int height = to.y - from.y;
    if (width >= picture.GetWidth() && height >= picture.GetHeight()) {
        dc.DrawBitmap(picture, 0, 0);
        return;
    }
    if (width <= 0 || height <= 0)
        return;
    const wxBitmap shrunk(picture.ConvertToImage().Scale(width, height, wxIMAGE_QUALITY_BOX_AVERAGE));
    double userX = 1, userY = 1, logicalX = 1, logicalY = 1;
    dc.GetUserScale(&userX, &userY);
    dc.GetLogicalScale(&logicalX, &logicalY);
    // One logical unit a device pixel while the shrunk picture is drawn.
    dc.SetUserScale(1 / logicalX, 1 / logicalY);
    dc.DrawBitmap(shrunk, dc.DeviceToLogical(from));
    dc.SetUserScale(userX, userY);
}
