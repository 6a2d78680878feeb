/*
 * Ties the frame's menu commands to dialogs and drawing calls, and composes the printed page. A
 * command typically fills a record or a few numbers, runs its dialog on them and, once accepted,
 * hands the result to the drawing code; the shared modelo and the shown flags decide what is
 * enabled. Printing goes through OnPrint, which first has PreparePrintPicture draw the model on
 * white into bmpPrint. PrintSize and PrintPage then work from that bitmap, so it must be prepared
 * before either is used. The strip texts and the legend are read from modelo when the page is
 * drawn, not when the picture is taken.
 */
#include "QuarnoviewView.h"
#include "ViewerStringIds.h"

#include "FileNames.h"

#include "Contours.h"
#include "FrameHooks.h"
#include "Graf.h"
#include "MainFrame.h"
#include "MenuTables.h"
#include "ModelDrawing.h"
#include "Modelo.h"
#include "PagePrintout.h"
#include "PageSetup.h"
#include "QuarnoviewApp.h"
#include "QuarnoviewDoc.h"
#include "ResultsReader.h"
#include "SendMail.h"
#include "Vectors.h"
#include "ViewCommands.h"
#include "ViewPrintout.h"
#include "ViewerHelp.h"
#include "ViewerUtil.h"
#include "drawlib.h"
#include "drawlib_wx.h"

#include <wx/colordlg.h>
#include <wx/dc.h>
#include <wx/dcmemory.h>
#include <wx/fontdlg.h>
#include <wx/image.h>
#include <wx/prntbase.h>

#include <cmath>
#include <cstring>
#include <ctime>

namespace {

// Serves both as a guard and as the enabling rule of most commands. A model counts as loaded only
// with a file name and at least one point, so an empty record keeps the commands grey.
bool ModelLoaded()
{
    return modelo && !modelo->file_name.empty() && !modelo->puntos.empty();
}

// Includes ModelLoaded, which also keeps modelo from being read while it is null.
bool ResultsLoaded()
{
    return ModelLoaded() && modelo->results_loaded;
}

// The mesh file shown; empty while none is.
std::string DocumentPath()
{
    const CQuarnoviewApp* app = GetViewApp();
    const CQuarnoviewDoc* doc = app ? app->GetDocument() : nullptr;
    return doc && ModelLoaded() ? doc->GetPathName() : std::string();
}

// The first word of text, words ending at any of delimiters.
std::string FirstWord(const std::string& text, const char* delimiters)
{
    // Leading delimiters are skipped first, so " Stress: x" with blank and colon as delimiters
    // gives "Stress". Text made of delimiters alone gives an empty string, and a last word with
    // nothing after it runs to the end.
    const std::string::size_type start = text.find_first_not_of(delimiters);
    if (start == std::string::npos)
        return std::string();
    const std::string::size_type end = text.find_first_of(delimiters, start);
    return text.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

std::string TrimRight(std::string text)
{
    // strchr also matches the terminating zero of its list, so trailing null characters are
    // removed along with the blanks.
    while (!text.empty() && std::strchr(" \t\r\n", text.back()))
        text.pop_back();
    return text;
}

}  // namespace

void attach_view(wxWindow* view)
{
    mswin_attach(view);
}

CQuarnoviewView::CQuarnoviewView(wxWindow* parent) : CDrawlibView(parent, wxID_ANY)
{
}

void CQuarnoviewView::OnInitialUpdate()
{
    CQuarnoviewApp* app = GetViewApp();
    // The device is attached at most once, and only while the application has not finished
    // starting or when there is none. Later calls skip this and go straight to the drawing.
    if (!bAttached && (!app || !app->bStarted)) {
        attach_view(this);
        bAttached = true;
    }
    if (ModelLoaded() && vdevice_open())
        first_drawing();
}

void CQuarnoviewView::Resized(int width, int height)
{
    // Back from print preview at the size it had: the picture stays.
    if (bPreview) {
        // OnPrint stored the frame's size, not the view's, so the frame is what must be compared
        // here. Returning early skips the base class, which would otherwise handle the resize; a
        // frame of another size falls through to it.
        const wxSize size = wxGetTopLevelParent(this)->GetSize();
        if (size.x == nFrameWidth && size.y == nFrameHeight)
            return;
    }
    CDrawlibView::Resized(width, height);
}

void CQuarnoviewView::BindCommands(CMainFrame& frame)
{
    // Binds the action to the menu event and, when a rule is given, the rule to the update event
    // that enables the item. The rule is a plain function pointer, so only functions and lambdas
    // without captures fit. The action is copied into the handler, and many actions hold this, so
    // the view must live as long as the frame can send commands.
    auto command = [&frame](int id, std::function<void()> action, bool (*enabled)()) {
        frame.Bind(wxEVT_MENU, [action](wxCommandEvent&) { action(); }, id);
        if (enabled)
            frame.Bind(wxEVT_UPDATE_UI, [enabled](wxUpdateUIEvent& e) { e.Enable(enabled()); }, id);
    };
    auto always = []() { return true; };
    command(ID_POST_GEOMETRY, [this] { OnGeometry(); }, ModelLoaded);
    command(ID_VIEW_ZOOM, [] { zoom(); }, ModelLoaded);
    command(ID_VIEW_HOME, [] { zoom_home(); }, ModelLoaded);
    command(ID_VIEW_PREVIOUS, [] { zoom_previous(); }, ModelLoaded);
    command(ID_POST_LABELS, [this] { OnLabels(); }, ModelLoaded);
    command(ID_OPT_ADD_RESULTS, [] {
        add_results();
        refresh_model_info();
    }, ModelLoaded);
    command(ID_OPT_COLOR, [this] {
        CQuarnoviewApp* app = GetViewApp();
        wxColourData data;
        // The dialog starts from the current colour. A cancelled dialog returns before crWindow or
        // the device is touched.
        data.SetColour(app->crWindow);
        wxColourDialog dialog(wxGetTopLevelParent(this), &data);
        if (dialog.ShowModal() != wxID_OK)
            return;
        app->crWindow = dialog.GetColourData().GetColour();
        mswin_windowcolor(app->crWindow);
    }, always);
    command(ID_OPT_FONT, [this] {
        wxFontData data;
        data.SetInitialFont(mswin_getfont());
        wxFontDialog dialog(wxGetTopLevelParent(this), data);
        if (dialog.ShowModal() == wxID_OK)
            mswin_setfont(dialog.GetFontData().GetChosenFont());
    }, always);
    command(ID_POST_VECTORS, [this] { OnResultCommand(ID_POST_VECTORS); }, ResultsLoaded);
    command(ID_POST_ISOLINES, [this] { OnResultCommand(ID_POST_ISOLINES); }, ResultsLoaded);
    command(ID_POST_ISOAREAS, [this] { OnResultCommand(ID_POST_ISOAREAS); }, ResultsLoaded);
    command(ID_OPT_LOAD_CASE, [&frame] { RunLoadCaseDialog(frame); }, ModelLoaded);
    command(ID_OPT_PREFERENCES, [this] { OnPreferences(); }, ModelLoaded);
    command(ID_POST_POSTSCRIPT, [this] { OnPostScript(); }, ModelLoaded);
    // No rule is passed, because the update handler bound next sets the check mark as well as the
    // enabling.
    command(ID_POST_DEFORMED, [this] { OnDeformed(); }, nullptr);
    frame.Bind(wxEVT_UPDATE_UI, [](wxUpdateUIEvent& e) {
        e.Enable(ResultsLoaded());
        e.Check(deformed_shown != 0);
    }, ID_POST_DEFORMED);
    command(ID_POST_DEFORMED_ORIGINAL, [this] { OnDeformedOriginal(); }, nullptr);
    frame.Bind(wxEVT_UPDATE_UI, [](wxUpdateUIEvent& e) {
        e.Enable(ResultsLoaded());
        // Checked only while the deformed shape and the outline are both shown, whereas the item
        // above needs only the deformed shape.
        e.Check(deformed_shown && outline_shown);
    }, ID_POST_DEFORMED_ORIGINAL);
    command(ID_FILE_PAGE_SETUP, [&frame, this] {
        CQuarnoviewApp* app = GetViewApp();
        // The dialog works on copies, and the settings are written back only after it is accepted.
        // The black and white choice lives in the application, the other three in this view.
        int bw = app->bPrintBW, legend = bPrintLegend, strip = bPrintStrip, date = bPrintDate;
        if (!RunPageSetupDialog(frame, bw, legend, strip, date))
            return;
        app->bPrintBW = bw;
        bPrintLegend = legend;
        bPrintStrip = strip;
        bPrintDate = date;
    }, always);
    command(wxID_PRINT, [this] { OnPrint(false); }, always);
    command(wxID_PREVIEW, [this] { OnPrint(true); }, always);
    command(wxID_PRINT_SETUP, [this] {
        RunPrinterSetup(wxGetTopLevelParent(this));
    }, always);
    // Bound directly because the enabling rule depends on the document's path at that moment and
    // not just on a model being loaded.
    frame.Bind(wxEVT_MENU, [](wxCommandEvent&) { SendMail(DocumentPath()); }, ID_FILE_SEND);
    frame.Bind(wxEVT_UPDATE_UI, [](wxUpdateUIEvent& e) { e.Enable(CanSendMail(DocumentPath())); },
               ID_FILE_SEND);
    command(ID_HELP_USING, [] { ShowViewerHelp(); }, always);
}

void CQuarnoviewView::OnGeometry()
{
    CMainFrame* frame = GetViewFrame();
    if (!frame || !ModelLoaded())
        return;
    GeometryRecord record = geometry_from_model();
    // A copy from before the dialog, so that geometry_changes can be given the old and the new
    // state. It runs ahead of apply_geometry.
    const GeometryRecord before = record;
    if (!RunGeometryDialog(*frame, record))
        return;
    geometry_changes(record, before);
    apply_geometry(record);
}

void CQuarnoviewView::OnLabels()
{
    // The dialog's return value goes straight to apply_labels, so whatever it returns on cancel
    // must be a value that apply_labels accepts.
    CMainFrame* frame = GetViewFrame();
    if (frame)
        apply_labels(RunLabelsDialog(*frame));
}

void CQuarnoviewView::OnResultCommand(int id)
{
    CMainFrame* frame = GetViewFrame();
    if (!frame)
        return;
    // One dialog serves the three result commands; its flag is true for vectors only. The modulus
    // choice is likewise passed on only to show_vectors, while isolines and isoareas take just the
    // result and the component.
    int result = 0, component = 0, modulus = 0;
    if (!RunResultDialog(*frame, id == ID_POST_VECTORS, result, component, modulus))
        return;
    if (id == ID_POST_VECTORS)
        show_vectors(result, component, modulus);
    else if (id == ID_POST_ISOLINES)
        draw_isolines(result, component);
    else
        draw_isoareas(result, component);
}

void CQuarnoviewView::OnPreferences()
{
    CMainFrame* frame = GetViewFrame();
    OptionsRecord record = options_from_settings();
    // The frame is tested first, so without one the dialog is not run and the settings stay as
    // they are.
    if (frame && RunOptionsDialog(*frame, record))
        apply_options(record);
}

void CQuarnoviewView::OnPostScript()
{
    CMainFrame* frame = GetViewFrame();
    int printer = 0;
    std::string file;
    if (frame && RunPostScriptDialog(*frame, printer, file))
        export_postscript_file(printer, file);
}

void CQuarnoviewView::OnDeformed()
{
    // Works as a switch: the same command shows the deformed shape of the first result or goes
    // back to the undeformed one.
    if (deformed_shown)
        show_undeformed();
    else
        deform_first_result();
}

void CQuarnoviewView::OnDeformedOriginal()
{
    // Turning the outline off also leaves the deformed shape if it is shown. Turning it on asks
    // for the deformed shape first when that is missing, so that one command requests both states
    // its check mark tests.
    if (outline_shown) {
        hide_outline();
        if (deformed_shown)
            show_undeformed();
    } else {
        if (!deformed_shown)
            deform_first_result();
        show_outline();
    }
}

// ---- Printing ----------------------------------------------------------------------

void CQuarnoviewView::OnPrint(bool preview)
{
    CMainFrame* frame = GetViewFrame();
    if (!frame)
        return;
    // Needed by both branches, since PrintPage draws from bmpPrint and not from the window.
    PreparePrintPicture();
    if (preview) {
        // Flag and frame size are stored before the preview opens, because Resized compares
        // against them. The flag is cleared again when the preview window is destroyed or could
        // not be made.
        bPreview = 1;
        const wxSize size = frame->GetSize();
        nFrameWidth = size.x;
        nFrameHeight = size.y;
        ShowViewPreview(*frame, *this);
    } else {
        RunViewPrint(*frame, *this);
    }
}

void CQuarnoviewView::PreparePrintPicture()
{
    CQuarnoviewApp* app = GetViewApp();
    const wxSize size = GetClientSize();
    // A bitmap needs at least one pixel each way, so a view of zero width or height still gives a
    // valid one.
    bmpPrint = wxBitmap(std::max(size.x, 1), std::max(size.y, 1), 24);
    if (!app || !vdevice_open())
        return;
    // The greys have to be in the colour table before the redraw below, which is what puts them
    // into the picture.
    if (app->bPrintBW)
        define_grises(static_cast<unsigned>(scale_count));
    // The user's window colour is kept here while the device is switched to white, and is handed
    // back after the picture is copied.
    const wxColour window = app->crWindow;
    mswin_windowcolor(*wxWHITE);
    mapcolor(16, 255, 255, 255);
    reset_view();
    redraw_mesh();
    {
        // The inner block ends the memory DC before the bitmap is used elsewhere; while selected
        // into a DC, a bitmap cannot be relied on for drawing.
        wxMemoryDC dc(bmpPrint);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        mswin_blit(dc);
    }
    // The legend is printed in the colours of the picture (greys too).
    const wxColour* table = mswin_colortable();
    // Copied by value, and before the colour scale is restored below. A pointer to the live table
    // would show the legend in the screen's colours next to a grey picture.
    aPrintColours.assign(table, table + 256);
    if (app->bPrintBW)
        define_colores(static_cast<unsigned>(scale_count));
    // Window colour and view are reset and the mesh is drawn a second time, so the device's own
    // picture no longer holds the white print version.
    mswin_windowcolor(window);
    reset_view();
    redraw_mesh();
}

wxSize CQuarnoviewView::PrintSize() const
{
    // A part that is switched off takes no room. With an 800 x 600 picture, a legend of 100 and a
    // strip of 30 the size is 900 x 630; with both off it is 800 x 600. PrintPage repeats these
    // sums, and the two must agree or the page is scaled to the wrong size.
    const int w = bPrintLegend ? nLegendWidth : 0;
    const int s = bPrintStrip ? nStripHeight : 0;
    const int cw = bmpPrint.IsOk() ? bmpPrint.GetWidth() : 1;
    const int ch = bmpPrint.IsOk() ? bmpPrint.GetHeight() : 1;
    return wxSize(cw + w, ch + s);
}

void CQuarnoviewView::PrintPage(wxDC& dc)
{
    const int w = bPrintLegend ? nLegendWidth : 0;
    const int s = bPrintStrip ? nStripHeight : 0;
    const int cw = bmpPrint.IsOk() ? bmpPrint.GetWidth() : 1;
    const int ch = bmpPrint.IsOk() ? bmpPrint.GetHeight() : 1;
    dc.SetBackground(*wxWHITE_BRUSH);
    if (bmpPrint.IsOk())
        DrawPictureBitmap(dc, bmpPrint);
    dc.SetPen(*wxBLACK_PEN);
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    // The strip is only as wide as the picture, while the column runs the full height beside both.
    // For an 800 x 600 picture with the default sizes the strip is 800 x 30 at (0, 600) and the
    // column 100 x 630 at (800, 0).
    const wxRect strip(0, ch, cw, s);
    const wxRect column(cw, 0, w, ch + s);
    if (bPrintStrip) {
        dc.DrawRectangle(strip);
        DrawStrip(dc, strip);
    } else {
        // Without the strip's rectangle this line closes the picture's lower edge; the legend's
        // else branch does the same on the right. The left and top edges are drawn last in either
        // case.
        dc.DrawLine(0, ch, cw, ch);
    }
    if (bPrintLegend) {
        dc.DrawRectangle(column);
        DrawLegend(dc, column);
    } else {
        dc.DrawLine(cw, 0, cw, ch);
    }
    dc.DrawLine(0, ch, 0, 0);
    dc.DrawLine(0, 0, cw, 0);
}

std::string CQuarnoviewView::StripFileText() const
{
    if (!modelo || modelo->file_name.empty())
        return std::string();
    std::string text = modelo->file_name;
    // Both kinds of slash are accepted, and only what follows the last one is kept. A name without
    // a slash stays whole.
    const std::string::size_type slash = text.find_last_of("/\\");
    if (slash != std::string::npos)
        text.erase(0, slash + 1);
    if (bPrintDate) {
        char date[64];
        const std::time_t now = std::time(nullptr);
        // The format starts with a blank, which separates the date from the file name. The time is
        // that of drawing the page.
        std::strftime(date, sizeof date, " %d/%m/%y %H:%M", std::localtime(&now));
        text += date;
    }
    return text;
}

std::string CQuarnoviewView::StripResultText() const
{
    if (!modelo || modelo->cur_result == NONE_SELECTED)
        return std::string();
    const Resultado* r = step_result(modelo->cur_result);
    if (!r)
        return std::string();
    const int c = modelo->cur_component;
    // With no valid component, or one without a name, the result's whole name is used. Past this
    // test the component's name has at least one character, so reading component[0] below is
    // valid.
    if (c == NONE_SELECTED || c < 0 || c >= static_cast<int>(r->components.size()) ||
        r->components[static_cast<std::size_t>(c)].name.empty())
        return TrimRight(r->name);
    const std::string& component = r->components[static_cast<std::size_t>(c)].name;
    // Only first words are joined: result "Stress (kg)" and component "Sx-top" give "Stress Sx",
    // since the hyphen ends a word in the component but not in the result. For result 0, a
    // component whose name starts with a bar adds nothing.
    std::string text = FirstWord(r->name, " \n\t,:=");
    if (modelo->cur_result == 0 && component[0] == '|')
        return text;
    return text + " " + FirstWord(component, " \n\t,:=-");
}

std::string CQuarnoviewView::StripUnitsText() const
{
    if (!modelo || modelo->cur_result == NONE_SELECTED || !step_result(modelo->cur_result))
        return std::string();
    // The force entries open the parenthesis and the surface entries close it, so index 1 in both
    // gives "(kg" + "/" + "cm2)", that is "(kg/cm2)".
    static const char* const kLength[3] = {"(m)", "(cm)", "(mm)"};
    static const char* const kForce[3] = {"(N", "(kg", "(t"};
    static const char* const kSurface[3] = {"m2)", "cm2)", "mm2)"};
    const int r = modelo->cur_result;
    std::string units;
    // Only results 0, 2 and 4 carry units. The range tests protect the three-entry tables; an
    // index outside them leaves the text empty, and then the introducing words are left out too.
    if (r == 0 && displacement_unit >= 0 && displacement_unit < 3)
        units = kLength[displacement_unit];
    else if ((r == 2 || r == 4) && force_unit >= 0 && force_unit < 3 && surface_unit >= 0 && surface_unit < 3)
        units = std::string(kForce[force_unit]) + "/" + kSurface[surface_unit];
    return units.empty() ? std::string() : get_string(STR_UNITS_IN) + units;
}

void CQuarnoviewView::DrawStrip(wxDC& dc, const wxRect& strip)
{
    // An empty file text leaves the whole strip blank, result and units included.
    const std::string file = StripFileText();
    if (file.empty())
        return;
    dc.SetFont(wxFont(wxFontInfo(8).FaceName("Arial")));
    dc.SetTextForeground(*wxBLACK);
    dc.DrawText(DisplayFileName(file), strip.x + 5, strip.y + 5);
    const wxString result = wxString::FromUTF8(StripResultText());
    if (!result.empty()) {
        const wxSize size = dc.GetTextExtent(result);
        // Centres the text: in a strip 800 wide, a text of 100 starts at 350.
        dc.DrawText(result, strip.x + (strip.width - size.x) / 2, strip.y + 5);
    }
    const wxString units = wxString::FromUTF8(StripUnitsText());
    if (!units.empty()) {
        const wxSize size = dc.GetTextExtent(units);
        // Aligned to the right with a margin of 5: GetRight is 799 for a strip 800 wide from 0, so
        // a text of 100 starts at 694.
        dc.DrawText(units, strip.GetRight() - 5 - size.x, strip.y + 5);
    }
}

void CQuarnoviewView::DrawLegend(wxDC& dc, const wxRect& column)
{
    // The legend belongs to two kinds of drawing only: 3 means isolines, as tested below, and 2
    // gets filled bands. It also needs a complete selection, from analysis down to component.
    if (!modelo || (modelo->result_shown != 2 && modelo->result_shown != 3) ||
        modelo->cur_analysis == NONE_SELECTED || modelo->cur_step == NONE_SELECTED ||
        modelo->cur_result == NONE_SELECTED || modelo->cur_component == NONE_SELECTED)
        return;
    const Resultado* r = step_result(modelo->cur_result);
    if (!r || modelo->cur_component >= static_cast<int>(r->components.size()))
        return;
    const Componente& c = r->components[static_cast<std::size_t>(modelo->cur_component)];
    // The bands' pens and brushes end with the legend: the page's frame is
    // drawn after it with the pen it had before.
    wxDCPenChanger pen(dc, dc.GetPen());
    wxDCBrushChanger brush(dc, dc.GetBrush());
    const float min = c.min, max = c.max;
    const int x0 = column.x, y0 = column.y, w = column.width;
    const int ym = y0 + column.height / 2;
    // The bar is half the column high and starts 30 below its top. A column of 630 from 0 has its
    // middle at 315, so the bar runs from 30 to 345.
    const wxRect bar(x0 + 5, y0 + 30, 25, ym - y0);
    const wxRect labels(x0 + 35, y0 - 5, w - 30, ym - y0);
    dc.SetTextForeground(*wxBLACK);
    dc.SetFont(wxFont(wxFontInfo(8).FaceName("Arial")));
    dc.DrawText(wxString::FromUTF8(get_string(STR_LEGEND)), x0 + 5, y0 + 5);
    dc.SetFont(wxFont(wxFontInfo(6).FaceName("Arial")));
    const bool isolines = modelo->result_shown == 3;
    const int n = isolines ? line_count : colour_count;
    // These tests keep the divisions by n - 1 and by max - min valid, and refuse ranges that are
    // not finite. When they fail, only the title and the two extremes are printed.
    if (max > min && n > 1 && std::isfinite(max - min)) {
        // There are n - 1 steps between the extremes. With min 0, max 10 and n 11 the step is 1,
        // giving ten bands that start at 0 to 9.
        const float step = (max - min) / static_cast<float>(n - 1);
        const float label_step = (max - min) / 20.0f;
        float next_label = min;
        // The colours saved with the print picture are preferred; the live table stands in when no
        // full set of 256 was saved.
        const wxColour* table = aPrintColours.size() == 256 ? aPrintColours.data() : mswin_colortable();
        // Turns a value into a height in the rectangle, with max at the top and min at the bottom.
        // For a bar at 30 that is 315 high and a range of 0 to 10, the value 5 gives 30 + 157 =
        // 187.
        auto row = [&](const wxRect& rect, float u) {
            return rect.y + static_cast<int>(rect.height * (max - u) / (max - min));
        };
        // Each v is worked out anew from the band number, so rounding errors do not add up along
        // the scale.
        int i = 0;
        // A fixed count of bands (at most the scale's size) ends the walk
        // whatever the rounding of v.
        for (float v = min; v < max && i < n && i < MAX_SCALE_COLOURS; v = min + step * static_cast<float>(++i)) {
            // Band i takes scale entry i + 1, limited to 256, and the mask keeps the colour inside
            // the 256-entry table.
            const int colour = scale_index[std::min(i + 1, 256)];
            dc.SetPen(wxPen(table[colour & 0xFF]));
            dc.SetBrush(wxBrush(table[colour & 0xFF]));
            // The top is limited to max so that rounding cannot push the last band above the bar.
            // An isoline is a line one pixel high at its value, and a filled band is at least one
            // pixel high so that narrow bands stay visible.
            const int top = row(bar, std::min(v + step, max));
            const int bottom = row(bar, v);
            if (isolines)
                dc.DrawRectangle(bar.x, bottom, bar.width, 1);
            else
                dc.DrawRectangle(bar.x, top, bar.width, std::max(bottom - top, 1));
            // Labels are thinned to about a twentieth of the range. The first band starts at min
            // and is not above next_label, so it gets none here; min is printed under the bar
            // instead.
            if (v > next_label) {
                next_label += label_step;
                char text[32];
                std::snprintf(text, sizeof text, "%g", static_cast<double>(v));
                dc.DrawText(text, labels.x, row(labels, v));
            }
        }
    }
    dc.SetFont(wxFont(wxFontInfo(8).FaceName("Arial")));
    char text[64];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(min));
    // Under the colour bar, which ends 30 pixels below the column's middle.
    dc.DrawText(wxString::FromUTF8(get_string(STR_MIN)) + text, x0 + 5, ym + 35);
    std::snprintf(text, sizeof text, "%g", static_cast<double>(max));
    dc.DrawText(wxString::FromUTF8(get_string(STR_MAX)) + text, x0 + 5, ym + 45);
}
