// The window device "mswin" (see drawlib_wx.h for the run loop).
#include "drawlib_wx.h"

#include "CrispDrawing.h"
#include "PartialYield.h"
#include "UnfinishedFiles.h"
#include "vdevice.h"

#include <wx/app.h>
#include <wx/apptrait.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/evtloop.h>
#include <wx/graphics.h>
#include <wx/msgdlg.h>
#include <wx/settings.h>
#include <wx/toplevel.h>
#include <wx/utils.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include <cstring>
#include <algorithm>

namespace {

struct Mswin {
    wxWindow* view = nullptr;        // the drawing surface (mswin_attach)
    wxWindow* target = nullptr;      // owner of boxes (mswin_setwindow)
    std::unique_ptr<wxBitmap> bitmap;
    std::unique_ptr<wxMemoryDC> memdc;
    // The last finished picture: what the view's paints show while the
    // primitives draw the next one into the bitmap above. A picture is
    // finished when the program waits for the user (or swaps buffers).
    std::unique_ptr<wxBitmap> shown_bitmap;
    std::unique_ptr<wxMemoryDC> shown_dc;
    wxRect changed;                  // drawn since the last picture was shown
    // The bitmap was made anew for a size change and holds no picture yet:
    // until the program has had the redraw event and waited again, the
    // waits do not show it.
    bool stale = false;
    bool stale_reported = false;
    std::optional<CCrispDrawing> crisp;
    int sx = 0, sy = 0;              // bitmap size, pixels
    wxColour table[256];
    wxColour window_colour = wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW);
    wxColour cur = *wxBLACK;
    bool front = true;
    int pen_width = 1;
    wxFont small_font, large_font;
    bool large_current = true;
    int char_w = 0, char_h = 0;
    int mouse_x = 0, mouse_y = 0;
    bool left = false, middle = false, right = false;
    // Buttons pressed since the last look (bits 1 left, 2 right, 4 middle):
    // a press released before a wait looked is still reported once.
    int pressed = 0;
    // Where the first of those presses happened. The look that reports it
    // reports that point, and so do the reads of the pointer alone until the
    // next look: a pointer dragged on before the program looked does not
    // move the point pressed.
    wxPoint press_at;
    std::optional<wxPoint> press_reported;
    int held_key = 0;
    int typed_key = 0;               // typed and released before a wait looked
    int pending_event = 0;
    // What the memory DC holds now, so that a long run of lines or fills in
    // one colour makes its pen or brush once (width 0: the transparent pen,
    // -1: not known, a new DC's own).
    wxColour dc_pen;
    int dc_pen_width = -1;
    wxColour dc_brush;
    // A line leaves out its last pixel; it is drawn only when the next line
    // does not start there in the same pen (a polyline's joints are covered
    // by the next segment), at the latest before anything else is drawn or
    // the picture is shown.
    bool end_pending = false;
    wxPoint end_point;
    // Lines in the current pen not yet stroked: stroked as one path, which
    // sets the same pixels as one stroke each and costs far less.
    std::optional<wxGraphicsPath> lines;
    int line_count = 0;
    bool closing = false;
    void (*quit)() = nullptr;
    std::chrono::steady_clock::time_point last_pump{};
    // Looks at the input in a row (checkkey, locator) that found nothing new
    // (no event, no key typed, no press, the key held and the buttons down as
    // the look before found them), with no drawing between.
    int quiet_looks = 0;
    int last_key = 0;       // what the last checkkey reported
    int last_buttons = 0;   // what the last locator reported (not for the pointer alone)
    // A press or a typed key came in the look under way (checkkey and the
    // locator after it are one look): the input queued behind it waits for
    // the next look. The driver holds one press and one typed key, and the
    // button bar one pending press, so a second click handed over in the
    // same look would take the first one's place before the program had
    // read it.
    bool input_came = false;
    bool look_open = false;  // checkkey has pumped; its locator has not yet
};

Mswin& M()
{
    static Mswin m;
    return m;
}

bool ready()
{
    return M().bitmap && M().memdc;
}

const wxFont& curfont()
{
    return M().large_current ? M().large_font : M().small_font;
}

void measure()
{
    Mswin& m = M();
    if (!ready())
        return;
    m.memdc->SetFont(curfont());
    m.char_w = m.memdc->GetCharWidth();
    m.char_h = m.memdc->GetCharHeight();
    if (vdevice.dev.devname && std::string(vdevice.dev.devname) == "mswin") {
        vdevice.char_width = static_cast<float>(m.char_w);
        vdevice.char_height = static_cast<float>(m.char_h);
    }
}

// Runs fn on the running event loop, or on one of our own when none runs
// (the drawing application before the main loop, tests).
template <class F> void withloop(F fn)
{
    wxEventLoopBase* loop = wxEventLoopBase::GetActive();
    std::unique_ptr<wxEventLoopBase> own;
    if (!loop) {
        own.reset(wxTheApp->GetTraits()->CreateEventLoop());
        loop = own.get();
    }
    fn(*loop);
}

// Pumps what is not user input (paint, timers, size changes), at most every
// 20 ms so that long drawings are not slowed by the toolkit.
void dispatch()
{
    Mswin& m = M();
    if (!wxTheApp)
        return;
    auto now = std::chrono::steady_clock::now();
    if (now - m.last_pump < std::chrono::milliseconds(20))
        return;
    m.last_pump = now;
    withloop([](wxEventLoopBase& loop) { YieldWithoutInput(loop, wxEVT_CATEGORY_UI | wxEVT_CATEGORY_TIMER); });
}

// A look at the input dispatches everything, input and commands included.
// The program looks in loops (qtest, qread) until something comes, but also
// probes once or twice to drain what is there: the third look in a row that
// found nothing new, with nothing drawn between (setting a font or a colour
// is not drawing), waits for the next message
// instead of returning at once, so that a waiting program sleeps.
bool mustwait()
{
    return M().quiet_looks >= 2;
}

// fresh: a new look, which may take the next press or key.
void pumpall(bool wait, bool fresh)
{
    if (!wxTheApp)
        return;
    if (fresh)
        M().input_came = false;
    withloop([&](wxEventLoopBase& loop) {
        auto idle = [&loop] { return !loop.Pending() && !wxTheApp->HasPendingEvents(); };
        if (!loop.IsRunning()) {
            // Before the main loop runs (tests, start-up): no blocking
            // dispatch exists, so yield, and nap when there was nothing.
            const bool nothing = idle();
            loop.YieldFor(wxEVT_CATEGORY_ALL);
            if (wait && nothing) {
                wxMilliSleep(10);
                loop.YieldFor(wxEVT_CATEGORY_ALL);
            }
            return;
        }
        if (wait && idle()) {
            // Idle work first, while it asks for more and nothing comes
            // (bounded: a window that always asks must not keep the wait
            // from sleeping); then sleep until a message arrives.
            for (int round = 0; round < 100 && wxTheApp->ProcessIdle() && idle(); ++round) {
            }
            if (idle())
                loop.Dispatch();
        }
        // One toolkit event a dispatch: the pump stops after the event that
        // brought a press or a key.
        while (!M().input_came && loop.Pending())
            loop.Dispatch();
        wxTheApp->ProcessPendingEvents();
    });
    // The first primitive after a wait pumps at once.
    M().last_pump = {};
}

// After a close request, the first wait hands over to the quit handler.
void takeclose()
{
    Mswin& m = M();
    if (!m.closing)
        return;
    m.closing = false;
    if (m.quit) {
        m.quit();
    } else {
        if (vdevice.initialised)
            gexit();
        mswin_free();
        std::fflush(nullptr);
        // _Exit runs no destructor: a picture half written to a file goes now.
        RemoveUnfinishedFiles();
        std::_Exit(0);
    }
    // The handler returned: the user stays, and the picture skipped since the
    // request is drawn again.
    m.pending_event = REDRAW;
}

bool drawing()
{
    return ready() && !M().closing;
}

// Marks r as drawn: shown at the next wait (front-buffer mode).
void show(const wxRect& r)
{
    Mswin& m = M();
    // The program is drawing: its next looks at the input are probes.
    m.quiet_looks = 0;
    if (m.front)
        m.changed.Union(r);
}

wxRect bounds(int n, const wxPoint* p)
{
    int x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
    for (int i = 1; i < n; ++i) {
        x0 = std::min(x0, p[i].x);
        x1 = std::max(x1, p[i].x);
        y0 = std::min(y0, p[i].y);
        y1 = std::max(y1, p[i].y);
    }
    return wxRect(x0, y0, x1 - x0 + 1, y1 - y0 + 1);
}

// Strokes the lines gathered so far in the pen they were gathered in.
void strokelines()
{
    Mswin& m = M();
    if (!m.lines)
        return;
    if (m.line_count > 0 && m.memdc)
        if (wxGraphicsContext* gc = m.memdc->GetGraphicsContext())
            gc->StrokePath(*m.lines);
    m.lines.reset();
    m.line_count = 0;
}

// The pen of lines in the current colour and width.
void linepen()
{
    Mswin& m = M();
    if (m.dc_pen_width != m.pen_width || m.dc_pen != m.cur) {
        strokelines();
        m.memdc->SetPen(wxPen(m.cur, m.pen_width));
        m.dc_pen = m.cur;
        m.dc_pen_width = m.pen_width;
    }
}

// Shapes without outline in colour.
void fillwith(const wxColour& colour)
{
    Mswin& m = M();
    strokelines();
    if (m.dc_pen_width != 0) {
        m.memdc->SetPen(*wxTRANSPARENT_PEN);
        m.dc_pen_width = 0;
    }
    if (m.dc_brush != colour || !m.dc_brush.IsOk()) {
        m.memdc->SetBrush(wxBrush(colour));
        m.dc_brush = colour;
    }
}

// Draws the last pixel of the last line, if it is still owed, in the pen
// that drew the line.
void endpoint()
{
    Mswin& m = M();
    if (!m.end_pending)
        return;
    m.end_pending = false;
    if (m.memdc)
        m.memdc->DrawPoint(m.end_point);
}

// Everything owed by the lines drawn so far, before anything else is drawn
// or the picture is shown.
void flushend()
{
    strokelines();
    endpoint();
}

// The picture drawn so far becomes the one that paints show, and the view
// is painted where it changed.
void publish()
{
    Mswin& m = M();
    if (!ready())
        return;
    flushend();
    if (!m.shown_bitmap || m.shown_bitmap->GetWidth() != m.sx || m.shown_bitmap->GetHeight() != m.sy) {
        m.shown_dc.reset();
        m.shown_bitmap = std::make_unique<wxBitmap>(m.sx, m.sy, 24);
        m.shown_dc = std::make_unique<wxMemoryDC>(*m.shown_bitmap);
        m.changed = wxRect(0, 0, m.sx, m.sy);
    }
    const wxRect r = m.changed.Intersect(wxRect(0, 0, m.sx, m.sy));
    if (!r.IsEmpty()) {
        m.shown_dc->Blit(r.x, r.y, r.width, r.height, m.memdc.get(), r.x, r.y);
        if (m.view)
            m.view->RefreshRect(r, false);
    }
    m.changed = wxRect();
}

// A wait or a swap shows the picture the program has drawn, unless a size
// change has made it out of date: the redraw that follows finishes the one
// to show.
void showfinished()
{
    Mswin& m = M();
    if (!m.stale && m.pending_event != REDRAW)
        publish();
}

// ---- Device operations ----

int w_backb()
{
    M().front = false;
    dispatch();
    return 1;
}

void drawtext(const wxString& text, int x, int y)
{
    Mswin& m = M();
    flushend();
    m.memdc->SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    m.memdc->SetTextForeground(m.cur);
    m.memdc->SetFont(curfont());
    m.memdc->DrawText(text, x, y);
}

int w_char(char c)
{
    if (drawing()) {
        Mswin& m = M();
        int x = vdevice.dev_x, y = m.sy - 1 - vdevice.dev_y;
        drawtext(wxString(c), x, y);
        show(wxRect(x, y, m.char_w, m.char_h));
    }
    dispatch();
    return 1;
}

int w_string(const char* text)
{
    if (drawing()) {
        Mswin& m = M();
        int x = vdevice.dev_x, y = m.sy - 1 - vdevice.dev_y;
        wxString s = wxString::FromUTF8(text);
        if (s.empty() && *text)
            s = wxString::From8BitData(text);
        drawtext(s, x, y);
        show(wxRect(x, y, static_cast<int>(std::strlen(text)) * m.char_w, m.char_h));
    }
    dispatch();
    return 1;
}

int w_checkkey()
{
    Mswin& m = M();
    if (m.stale && m.stale_reported)
        m.stale = false;
    showfinished();
    // A redraw owed is reported at once.
    pumpall(m.pending_event == 0 && mustwait(), true);
    m.look_open = true;
    takeclose();
    int k = m.pending_event ? m.pending_event : (m.held_key ? m.held_key : m.typed_key);
    // A key held down is reported again and again, but is nothing new; its
    // release is: a program that reads the held key's reports until it is let
    // go (a held Esc drained) must see that it has been at once, not after
    // yet another message.
    m.quiet_looks = (m.pending_event || m.typed_key || k != m.last_key) ? 0 : m.quiet_looks + 1;
    m.last_key = k;
    if (!m.pending_event)
        m.typed_key = 0;
    if (m.pending_event == REDRAW && m.stale)
        m.stale_reported = true;
    m.pending_event = 0;
    return k;
}

int w_clear()
{
    if (drawing()) {
        Mswin& m = M();
        // The lines under the clear are gone: their last pixels too.
        m.end_pending = false;
        m.lines.reset();
        m.line_count = 0;
        fillwith(m.window_colour);
        m.memdc->DrawRectangle(0, 0, m.sx, m.sy);
        show(wxRect(0, 0, m.sx, m.sy));
    }
    dispatch();
    return 1;
}

int w_color(int i)
{
    M().cur = M().table[((i % 256) + 256) % 256];
    return 1;
}

int w_draw(int x, int y)
{
    if (drawing()) {
        Mswin& m = M();
        wxPoint a(vdevice.dev_x, m.sy - 1 - vdevice.dev_y), b(x, m.sy - 1 - y);
        // DrawLine leaves out the last pixel; the end point belongs to the
        // line. A line that goes on from it in the same pen draws it anyway.
        if (m.end_pending && (a != m.end_point || m.dc_pen != m.cur || m.dc_pen_width != m.pen_width))
            endpoint();
        m.end_pending = false;
        linepen();
        wxGraphicsContext* gc = m.memdc->GetGraphicsContext();
        if (gc) {
            if (!m.lines)
                m.lines = gc->CreatePath();
            m.lines->MoveToPoint(a.x, a.y);
            m.lines->AddLineToPoint(b.x, b.y);
            if (++m.line_count >= 4096)
                strokelines();
        } else {
            m.memdc->DrawLine(a, b);
        }
        m.end_pending = true;
        m.end_point = b;
        wxPoint p[2] = {a, b};
        wxRect r = bounds(2, p);
        r.Inflate(m.pen_width);
        show(r);
    }
    dispatch();
    return 1;
}

int w_exit()
{
    return 1;
}

int w_fill(int n, const int* x, const int* y)
{
    if (n > 0 && drawing()) {
        Mswin& m = M();
        std::vector<wxPoint> p(n);
        for (int i = 0; i < n; ++i)
            p[i] = wxPoint(x[i], m.sy - 1 - y[i]);
        flushend();
        fillwith(m.cur);
        // The DC's fill leaves out the polygon's bottom row and right
        // column, where lines do draw: an outline of one pixel in the same
        // colour takes them, so that a box drawn over an area (the redraw's
        // background) repaints all that lines left there.
        m.memdc->SetPen(wxPen(m.cur, 1));
        m.dc_pen = m.cur;
        m.dc_pen_width = 1;
        m.memdc->DrawPolygon(n, p.data(), 0, 0, wxWINDING_RULE);
        show(bounds(n, p.data()));
    }
    if (n > 0) {
        vdevice.dev_x = x[n - 1];
        vdevice.dev_y = y[n - 1];
    }
    dispatch();
    return 1;
}

int w_font(const char* name)
{
    std::string n = name;
    if (n == "small")
        M().large_current = false;
    else if (n == "large")
        M().large_current = true;
    measure();
    vdevice.char_width = static_cast<float>(M().char_w);
    vdevice.char_height = static_cast<float>(M().char_h);
    if (ready())
        dispatch();
    return 1;
}

int w_frontb()
{
    M().front = true;
    dispatch();
    return 0;
}

int w_getkey()
{
    for (;;) {
        int k = w_checkkey();
        if (k != 0)
            return k;
    }
}

int w_init()
{
    Mswin& m = M();
    vdevice.noclip = true;
    static const unsigned char kBase[8][3] = {{0, 0, 0}, {255, 0, 0}, {0, 255, 0}, {255, 255, 0},
                                              {0, 0, 255}, {255, 0, 255}, {0, 255, 255}, {255, 255, 255}};
    for (int i = 0; i < 8; ++i)
        m.table[i] = wxColour(kBase[i][0], kBase[i][1], kBase[i][2]);
    m.table[16] = m.window_colour;
    m.front = true;
    m.pen_width = 1;
    if (ready()) {
        vdevice.size_sx = m.sx;
        vdevice.size_sy = m.sy;
    } else {
        vdevice.size_sx = 640;
        vdevice.size_sy = 480;
    }
    dispatch();
    return 1;
}

int w_locator(int* x, int* y)
{
    Mswin& m = M();
    showfinished();
    // Asked for the pointer alone (getvaluator), it never waits.
    pumpall(!vdevice.position_only && mustwait(), !m.look_open);
    m.look_open = false;
    takeclose();
    wxPoint at(m.mouse_x, m.mouse_y);
    if (vdevice.position_only) {
        if (m.press_reported)
            at = *m.press_reported;
    } else if (m.pressed) {
        at = m.press_at;
        m.press_reported = at;
    } else {
        m.press_reported.reset();
    }
    *x = at.x;
    *y = m.sy - 1 - at.y;
    const int buttons = (m.left ? 1 : 0) | (m.right ? 2 : 0) | (m.middle ? 4 : 0) | m.pressed;
    if (!vdevice.position_only) {
        m.quiet_looks = (m.pressed || buttons != m.last_buttons) ? 0 : m.quiet_looks + 1;
        m.last_buttons = buttons;
        m.pressed = 0;
    }
    return buttons;
}

int w_mapcolor(int i, int r, int g, int b)
{
    if (i < 0 || i > 255)
        return -1;
    Mswin& m = M();
    m.table[i] = (i == 16) ? m.window_colour : wxColour(r, g, b);
    dispatch();
    return 0;
}

int w_setls(int)
{
    return 1;
}

int w_setlw(int w)
{
    M().pen_width = w < 1 ? 1 : w;
    return 1;
}

int w_swapb()
{
    Mswin& m = M();
    if (drawing()) {
        m.changed = wxRect(0, 0, m.sx, m.sy);
        showfinished();
    }
    dispatch();
    return 0;
}

int w_sync()
{
    return -1;
}

void mswin_devcpy(deventry& e)
{
    e = deventry{"mswin", "large", "small", w_backb, w_char, w_checkkey, w_clear, w_color,
                 w_draw, w_exit, w_fill, w_font, w_frontb, w_getkey, w_init, w_locator,
                 w_mapcolor, w_setls, w_setlw, w_string, w_swapb, w_sync, nullptr};
}

void makebitmap(int w, int h)
{
    Mswin& m = M();
    m.end_pending = false;
    m.lines.reset();
    m.line_count = 0;
    m.dc_pen_width = -1;
    m.dc_brush = wxColour();
    m.crisp.reset();
    m.memdc.reset();
    m.bitmap = std::make_unique<wxBitmap>(w, h, 24);
    m.memdc = std::make_unique<wxMemoryDC>(*m.bitmap);
    m.crisp.emplace(*m.memdc);
    m.sx = w;
    m.sy = h;
    m.memdc->SetBackground(wxBrush(m.window_colour));
    m.memdc->Clear();
}

}  // namespace

int mswin_attach(wxWindow* view)
{
    Mswin& m = M();
    if (!view)
        return 0;
    vregisterdevice("mswin", mswin_devcpy);
    m.view = view;
    if (!m.target)
        m.target = view;
    wxSize size = view->GetClientSize();
    makebitmap(std::max(size.x, 1), std::max(size.y, 1));
    publish();
    vsetsurface("mswin", m.sx, m.sy);
    m.small_font = wxFont(wxFontInfo(wxSize(0, 20)).Family(wxFONTFAMILY_TELETYPE).FaceName("Courier New"));
    m.large_font = wxFont(wxFontInfo(wxSize(0, 26)).Family(wxFONTFAMILY_TELETYPE).FaceName("Courier New"));
    m.large_current = true;
    measure();
    return 1;
}

int mswin_setwindow(wxWindow* window)
{
    if (!window)
        return 0;
    M().target = window;
    return 1;
}

void mswin_runapp(void (*app)())
{
    app();
}

void mswin_resize(wxWindow* window, int width, int height)
{
    Mswin& m = M();
    if (!ready())
        return;
    if (wxTopLevelWindow* top = window ? dynamic_cast<wxTopLevelWindow*>(wxGetTopLevelParent(window)) : nullptr)
        if (top->IsIconized())
            return;
    if (width == 0 && height == 0) {
        wxSize s = m.view ? m.view->GetClientSize() : wxSize(0, 0);
        width = s.x;
        height = s.y;
    }
    if (width <= 0 || height <= 0)
        return;
    // The toolkit may report one new size twice (as it lays the window out,
    // then as the size is set): the bitmap made the first time holds the
    // picture drawn since.
    if (m.bitmap && width == m.sx && height == m.sy)
        return;
    makebitmap(width, height);
    vsetsurface("mswin", width, height);
    m.pending_event = REDRAW;
    m.stale = true;
    m.stale_reported = false;
}

void mswin_free()
{
    Mswin& m = M();
    m.shown_dc.reset();
    m.shown_bitmap.reset();
    m.changed = wxRect();
    m.end_pending = false;
    m.lines.reset();
    m.line_count = 0;
    m.crisp.reset();
    m.memdc.reset();
    m.bitmap.reset();
    m.small_font = wxNullFont;
    m.large_font = wxNullFont;
    m.view = nullptr;
    m.target = nullptr;
}

void mswin_blit(wxDC& dc)
{
    Mswin& m = M();
    if (!ready())
        return;
    flushend();
    dc.Blit(0, 0, m.sx, m.sy, m.memdc.get(), 0, 0);
}

void mswin_paint(wxDC& dc)
{
    Mswin& m = M();
    if (m.shown_dc)
        dc.Blit(0, 0, m.shown_bitmap->GetWidth(), m.shown_bitmap->GetHeight(), m.shown_dc.get(), 0, 0);
}

void mswin_windowcolor(const wxColour& colour)
{
    Mswin& m = M();
    m.window_colour = colour;
    m.table[16] = colour;
    m.pending_event = REDRAW;
}

wxFont mswin_getfont()
{
    return M().small_font;
}

int mswin_setfont(const wxFont& font)
{
    if (!font.IsOk())
        return 0;
    Mswin& m = M();
    m.small_font = font;
    if (!m.large_current)
        w_font("small");
    m.pending_event = REDRAW;
    return 1;
}

const wxColour* mswin_colortable()
{
    return M().table;
}

void mswin_beginwait()
{
    wxBeginBusyCursor();
}

void mswin_endwait()
{
    if (wxIsBusy())
        wxEndBusyCursor();
}

void mswin_mousemove(int x, int y)
{
    M().mouse_x = x;
    M().mouse_y = y;
}
namespace {

// A press not yet looked at: where it happened, and the next looks report
// it without waiting for another message first.
void press(int bit)
{
    Mswin& m = M();
    if (!m.pressed)
        m.press_at = wxPoint(m.mouse_x, m.mouse_y);
    m.pressed |= bit;
    m.quiet_looks = 0;
    m.input_came = true;
}

// A button or key let go: the next looks report it without waiting for
// another message first, whether or not a look has seen it held since.
void release()
{
    M().quiet_looks = 0;
}

}  // namespace

void mswin_leftdown()
{
    M().left = true;
    press(1);
}
void mswin_leftup()
{
    M().left = false;
    release();
}
void mswin_middledown()
{
    M().middle = true;
    press(4);
}
void mswin_middleup()
{
    M().middle = false;
    release();
}
void mswin_rightdown()
{
    M().right = true;
    press(2);
}
void mswin_rightup()
{
    M().right = false;
    release();
}

void mswin_keydown(int character)
{
    M().held_key = character;
    M().typed_key = character;
    M().input_came = true;
}

void mswin_keyup(int keycode)
{
    switch (keycode) {
    case WXK_SHIFT:
    case WXK_CONTROL:
    case WXK_ALT:
    case WXK_CAPITAL:
    case WXK_NUMLOCK:
        return;
    }
    M().held_key = 0;
    release();
}

void mswin_releasekeys()
{
    M().held_key = 0;
    release();
}

void mswin_requestclose()
{
    M().closing = true;
}

bool mswin_closing()
{
    return M().closing;
}

void mswin_setquit(void (*quit)())
{
    M().quit = quit;
}
