#include "PrintedPage.h"

#include <gtk/gtk.h>
#include <wx/dcmemory.h>
#include <wx/dcprint.h>
#include <wx/gtk/print.h>
#include <wx/log.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <memory>
#include <vector>

extern char** environ;

namespace {

// The export's page, as the toolkit's GTK printer sets it up for a printout.
struct CExportJob {
    wxPrintout* printout = nullptr;
    const CSheet* sheet = nullptr;
    std::unique_ptr<wxPrinterDC> dc;
    bool drawn = false;
};

// A dialog's print takes the printer's resolution; a file printer has 300
// dots to the inch unless told otherwise.
constexpr int kResolution = 300;

void BeginPrint(GtkPrintOperation* operation, GtkPrintContext* context, gpointer data)
{
    auto* job = static_cast<CExportJob*>(data);
    wxPrintData print;
    print.SetQuality(kResolution);
    print.SetPaperId(job->sheet->paper);
    print.SetOrientation(job->sheet->orientation);
    static_cast<wxGtkPrintNativeData*>(print.GetNativeData())->SetPrintContext(context);
    job->dc = std::make_unique<wxPrinterDC>(print);
    if (!job->dc->IsOk())
        return;
    wxPrintout& printout = *job->printout;
    printout.SetPPIScreen(wxGetDisplayPPI());
    const int resolution = job->dc->GetResolution();
    printout.SetPPIPrinter(resolution, resolution);
    printout.SetDC(job->dc.get());
    int w = 0, h = 0;
    job->dc->GetSize(&w, &h);
    printout.SetPageSizePixels(w, h);
    printout.SetPaperRectPixels(wxRect(0, 0, w, h));
    int mw = 0, mh = 0;
    job->dc->GetSizeMM(&mw, &mh);
    printout.SetPageSizeMM(mw, mh);
    printout.OnPreparePrinting();
    printout.OnBeginPrinting();
    gtk_print_operation_set_n_pages(operation, 1);
}

void DrawPage(GtkPrintOperation*, GtkPrintContext*, gint, gpointer data)
{
    auto* job = static_cast<CExportJob*>(data);
    if (!job->dc || !job->dc->IsOk())
        return;
    wxPrintout& printout = *job->printout;
    if (!printout.OnBeginDocument(1, 1))
        return;
    job->dc->StartPage();
    job->drawn = printout.OnPrintPage(1);
    job->dc->EndPage();
    printout.OnEndDocument();
}

}  // namespace

const std::vector<CSheet>& Sheets()
{
    constexpr double inch = 72, quarter = inch / 4, foot = 0.56 * inch;
    static const std::vector<CSheet> sheets = {
        {"A4 portrait", wxPAPER_A4, wxPORTRAIT, 595.276, 841.89,
         wxRect2DDouble(quarter, quarter, 595.276 - 2 * quarter, 841.89 - quarter - foot)},
        {"A4 landscape", wxPAPER_A4, wxLANDSCAPE, 841.89, 595.276,
         wxRect2DDouble(foot, quarter, 841.89 - quarter - foot, 595.276 - 2 * quarter)},
        {"Letter portrait", wxPAPER_LETTER, wxPORTRAIT, 612, 792,
         wxRect2DDouble(quarter, quarter, 612 - 2 * quarter, 792 - quarter - foot)},
        {"Letter landscape", wxPAPER_LETTER, wxLANDSCAPE, 792, 612,
         wxRect2DDouble(foot, quarter, 792 - quarter - foot, 612 - 2 * quarter)},
    };
    return sheets;
}

::testing::AssertionResult PrintToPdf(wxPrintout& printout, const std::string& pdf, const CSheet& sheet)
{
    CExportJob job;
    job.printout = &printout;
    job.sheet = &sheet;
    // The sheet reaches GTK as the toolkit's printer hands it the user's:
    // the print data's paper and orientation made a page set-up with the
    // paper's default margins.
    wxPrintData data;
    data.SetPaperId(sheet.paper);
    data.SetOrientation(sheet.orientation);
    data.ConvertToNative();
    GtkPrintSettings* settings = static_cast<wxGtkPrintNativeData*>(data.GetNativeData())->GetPrintConfig();
    GtkPageSetup* setup = gtk_page_setup_new();
    gtk_page_setup_set_orientation(setup, gtk_print_settings_get_orientation(settings));
    if (GtkPaperSize* paper = gtk_print_settings_get_paper_size(settings)) {
        gtk_page_setup_set_paper_size_and_default_margins(setup, paper);
        gtk_paper_size_free(paper);
    }
    GtkPrintOperation* operation = gtk_print_operation_new();
    gtk_print_operation_set_default_page_setup(operation, setup);
    g_object_unref(setup);
    gtk_print_operation_set_export_filename(operation, pdf.c_str());
    gtk_print_operation_set_n_pages(operation, 1);
    g_signal_connect(operation, "begin-print", G_CALLBACK(BeginPrint), &job);
    g_signal_connect(operation, "draw-page", G_CALLBACK(DrawPage), &job);
    GError* error = nullptr;
    const GtkPrintOperationResult result =
        gtk_print_operation_run(operation, GTK_PRINT_OPERATION_ACTION_EXPORT, nullptr, &error);
    if (job.dc && job.dc->IsOk())
        printout.OnEndPrinting();
    printout.SetDC(nullptr);
    g_object_unref(operation);
    if (result != GTK_PRINT_OPERATION_RESULT_APPLY) {
        const std::string why = error ? error->message : "no error given";
        if (error)
            g_error_free(error);
        return ::testing::AssertionFailure() << "the export to " << pdf << " failed: " << why;
    }
    if (!job.dc || !job.dc->IsOk())
        return ::testing::AssertionFailure() << "no printer device for the page";
    if (!job.drawn)
        return ::testing::AssertionFailure() << "the printout drew no page";
    return ::testing::AssertionSuccess();
}

wxImage RenderPdf(const std::string& pdf, int dpi)
{
    const std::string png = pdf + ".png";
    std::string device = "-sDEVICE=png16m", resolution = "-r" + std::to_string(dpi),
                output = "-sOutputFile=" + png, input = pdf;
    std::vector<char*> argv;
    for (const char* fixed : {"gs", "-q", "-dSAFER", "-dBATCH", "-dNOPAUSE", "-dFirstPage=1", "-dLastPage=1"})
        argv.push_back(const_cast<char*>(fixed));
    for (std::string* given : {&device, &resolution, &output, &input})
        argv.push_back(given->data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int started = posix_spawnp(&pid, "gs", &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (started != 0)
        return wxImage();
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return wxImage();
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    wxImage page;
    wxLogNull quiet;
    page.LoadFile(png, wxBITMAP_TYPE_PNG);
    unlink(png.c_str());
    return page;
}

CPageScale::CPageScale(const wxSize& picture_, const CSheet& sheet, int dpi) : picture(picture_)
{
    const double k = dpi / 72.0;
    const wxRect2DDouble& area = sheet.printable;
    printable = wxRect(int(std::lround(area.m_x * k)), int(std::lround(area.m_y * k)),
                       int(std::lround(area.m_width * k)), int(std::lround(area.m_height * k)));
    scale = std::min(area.m_width * k / std::max(1, picture.x), area.m_height * k / std::max(1, picture.y));
}

wxPoint CPageScale::operator()(const wxPoint& p) const
{
    return wxPoint(printable.x + int(std::lround(p.x * scale)), printable.y + int(std::lround(p.y * scale)));
}

wxRect CPageScale::operator()(const wxRect& r) const
{
    const wxPoint from = (*this)(r.GetTopLeft());
    const wxPoint to = (*this)(wxPoint(r.x + r.width, r.y + r.height));
    return wxRect(from, wxSize(to.x - from.x, to.y - from.y));
}

wxRect InkBounds(const wxImage& page)
{
    int left = page.GetWidth(), top = page.GetHeight(), right = -1, bottom = -1;
    for (int y = 0; y < page.GetHeight(); ++y)
        for (int x = 0; x < page.GetWidth(); ++x)
            if (page.GetRed(x, y) + page.GetGreen(x, y) + page.GetBlue(x, y) < 3 * 230) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    return right < 0 ? wxRect() : wxRect(wxPoint(left, top), wxPoint(right, bottom));
}

::testing::AssertionResult InkInsidePicture(const wxImage& page, const CPageScale& scale, const CSheet& sheet, int dpi)
{
    const wxSize expected(int(std::lround(sheet.width * dpi / 72)), int(std::lround(sheet.height * dpi / 72)));
    if (std::abs(page.GetWidth() - expected.x) > 1 || std::abs(page.GetHeight() - expected.y) > 1)
        return ::testing::AssertionFailure() << "a page of " << page.GetWidth() << " x " << page.GetHeight()
                                             << " pixels for a sheet of " << expected.x << " x " << expected.y;
    const wxRect ink = InkBounds(page);
    wxRect allowed = scale.Picture();
    allowed.Inflate(1);
    if (ink.IsEmpty() || !allowed.Contains(ink))
        return ::testing::AssertionFailure()
               << "ink from (" << ink.x << ", " << ink.y << ") to (" << ink.GetRight() << ", " << ink.GetBottom()
               << ") outside the picture's place from (" << allowed.x << ", " << allowed.y << ") to ("
               << allowed.GetRight() << ", " << allowed.GetBottom() << ")";
    return ::testing::AssertionSuccess();
}

wxImage PrintedOnWhite(wxPrintout& printout, const wxSize& size, const std::function<void()>& onPage)
{
    wxBitmap bitmap(size.x, size.y, 24);
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        printout.SetDC(&dc);
        printout.OnPrintPage(1);
        if (onPage)
            onPage();
        printout.SetDC(nullptr);
    }
    return bitmap.ConvertToImage();
}
