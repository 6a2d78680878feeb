// The PostScript devices "postscript" (grey, landscape), "ppostscript" (grey,
// portrait), "cps" (colour, landscape) and "pcps" (colour, portrait): an
// Encapsulated PostScript page in device units of 1/300 inch, y upwards,
// written to the library's output stream (voutput).
//
// Each device opened (winopen or pushdev) has a driver state of its own,
// created by its init and released by its exit: the output file, the page,
// the last point and the colour mode. A PostScript device pushed over another
// therefore starts its file with a clean header and the one below goes on
// with its own file and colours after popdev.
//
// Texts are placed by their top-left corner, as on the screen: the baseline
// is set one ascent below the character position. Texts are UTF-8 (bytes
// that are not are taken as Latin-1) and print in Courier with the Latin-1
// encoding, accented letters included.
#include "vdevice.h"

#include "NumericLocale.h"
#include "Utf8.h"

#include <cstdarg>
#include <cstdio>
#include <string>

namespace {

// Grey levels of colours 0 to 7 (black, red, green, yellow, blue, magenta,
// cyan, white): the luminance 0.30 r + 0.59 g + 0.11 b of each.
const float kGrey[8] = {0.0f, 0.30f, 0.59f, 0.89f, 0.11f, 0.41f, 0.70f, 0.99f};

struct PsState {
    FILE* out;            // owned from init to exit; null: write nowhere
    bool failed;          // a write failed
    bool colour_mode;
    bool portrait;
    int page;
    bool page_drawn;
    int last_x, last_y;   // where the PostScript current point stands; -1 none
    int cur_colour;
    int font_size;        // size given to the last "h", device units
    float table[256][3];  // red, green, blue, 0..1
};

PsState* ps()
{
    return static_cast<PsState*>(vdevice.dev.state);
}

void out(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
void out(const char* fmt, ...)
{
    PsState* s = ps();
    if (!s || !s->out)
        return;
    CNumericLocaleScope c;
    va_list ap;
    va_start(ap, fmt);
    if (std::vfprintf(s->out, fmt, ap) < 0)
        s->failed = true;
    va_end(ap);
}

void outraw(const char* text)
{
    PsState* s = ps();
    if (s && s->out && std::fputs(text, s->out) < 0)
        s->failed = true;
}

void setentry(PsState* s, int i, int r, int g, int b)
{
    s->table[i][0] = r / 255.0f;
    s->table[i][1] = g / 255.0f;
    s->table[i][2] = b / 255.0f;
}

// Grey of colour i: the fixed table for 0..7, the luminance of the mapped
// colour above (black where nothing was mapped).
float greyof(int i)
{
    PsState* s = ps();
    if (i >= 0 && i < 8)
        return kGrey[i];
    i = ((i % 256) + 256) % 256;
    return 0.30f * s->table[i][0] + 0.59f * s->table[i][1] + 0.11f * s->table[i][2];
}

void prologue()
{
    PsState* s = ps();
    out("2 setlinewidth\n1 setlinejoin\n1 setlinecap\n");
    out("/sf /Courier findfont def\n");
    // Latin-1 encoding, for the accented letters of the texts.
    out("/sf sf dup length dict begin { 1 index /FID ne { def } { pop pop } ifelse } forall "
        "/Encoding ISOLatin1Encoding def currentdict end /Courier-ISOLatin1 exch definefont def\n");
    out("/m /moveto load def\n");
    out("/d { lineto currentpoint stroke moveto } def\n");
    out("/p /lineto load def\n");
    out("/h { sf exch scalefont setfont } def\n");
    out("/s /show load def\n");
    out("/g /setgray load def\n");
    if (s->colour_mode)
        out("/c /setrgbcolor load def\n");
    static const int kBase[8][3] = {{0, 0, 0}, {255, 0, 0}, {0, 255, 0}, {255, 255, 0},
                                    {0, 0, 255}, {255, 0, 255}, {0, 255, 255}, {255, 255, 255}};
    for (int i = 0; i < 8; ++i)
        setentry(s, i, kBase[i][0], kBase[i][1], kBase[i][2]);
    out("45 h\n");
    s->font_size = 45;
}

int startdevice(bool colour, bool portrait)
{
    PsState* s = new PsState{};
    s->out = static_cast<FILE*>(vtakeoutput());
    s->colour_mode = colour;
    s->portrait = portrait;
    s->page = 1;
    s->last_x = s->last_y = -1;
    vdevice.dev.state = s;
    outraw("%!PS-Adobe-2.0 EPSF-1.2\n");
    if (portrait) {
        outraw("%%BoundingBox: 72 96 526 728\n");
        out("%%%%Page: %d\n", s->page);
        outraw("%%EndComments\n");
        out("72 300 div dup scale\n300 400 translate\n");
        vdevice.size_sx = 1890;
        vdevice.size_sy = 2634;
    } else {
        outraw("%%BoundingBox: 74 96 528 728\n");
        out("%%%%Page: %d %d\n", s->page, s->page);
        outraw("%%EndComments\n");
        out("72 300 div dup scale\n90 rotate\n400 -2200 translate\n");
        vdevice.size_sx = 2634;
        vdevice.size_sy = 1890;
    }
    prologue();
    return 1;
}

int ps_init() { return startdevice(false, false); }
int pps_init() { return startdevice(false, true); }
int cps_init() { return startdevice(true, false); }
int pcps_init() { return startdevice(true, true); }

int unsupported() { return -1; }
int unsupportedlocator(int*, int*) { return -1; }

void movetodev()
{
    PsState* s = ps();
    if (vdevice.dev_x != s->last_x || vdevice.dev_y != s->last_y)
        out("%d %d m\n", vdevice.dev_x, vdevice.dev_y);
}

int ps_draw(int x, int y)
{
    PsState* s = ps();
    movetodev();
    out("%d %d d\n", x, y);
    s->last_x = x;
    s->last_y = y;
    s->page_drawn = true;
    return 1;
}

void showtext(const char* text)
{
    PsState* s = ps();
    // The character position is the text's top-left corner.
    int ascent = static_cast<int>(s->font_size * 0.75f + 0.5f);
    out("%d %d m\n", vdevice.dev_x, vdevice.dev_y - ascent);
    outraw("(");
    for (const char* c = text; *c;) {
        // A UTF-8 character, of which Courier's Latin-1 encoding has only
        // the first 256 ('?' stands for the others); a byte that starts none
        // is a Latin-1 letter itself.
        const Utf8Char read = ReadUtf8Char(c);
        unsigned code = static_cast<unsigned char>(*c);
        if (read.length > 0)
            code = read.code > 0xFF ? '?' : static_cast<unsigned>(read.code);
        c += read.length > 0 ? read.length : 1;
        if (code == '(' || code == ')' || code == '\\') {
            char esc[3] = {'\\', static_cast<char>(code), 0};
            outraw(esc);
        } else if (code >= 0x80) {
            out("\\%03o", code);
        } else {
            char one[2] = {static_cast<char>(code), 0};
            outraw(one);
        }
    }
    outraw(") s \n");
    s->page_drawn = true;
    s->last_x = s->last_y = -1;
}

int ps_char(char c)
{
    char text[2] = {c, 0};
    showtext(text);
    return 1;
}

int ps_string(const char* text)
{
    showtext(text);
    return 0;
}

int ps_fill(int n, const int* x, const int* y)
{
    PsState* s = ps();
    out("newpath \n");
    out("%d %d m\n", x[0], y[0]);
    for (int i = 1; i < n; ++i)
        out("%d %d p\n", x[i], y[i]);
    out("closepath\n");
    if (!s->colour_mode)
        out("%3.2f g\n", greyof(s->cur_colour));
    out("fill\n");
    if (!s->colour_mode)
        out("0 g\n");
    vdevice.dev_x = x[n - 1];
    vdevice.dev_y = y[n - 1];
    s->last_x = s->last_y = -1;
    return 1;
}

int ps_color(int i)
{
    PsState* s = ps();
    s->cur_colour = i;
    if (s->colour_mode) {
        int k = ((i % 256) + 256) % 256;
        out("%3.2f %3.2f %3.2f c\n", s->table[k][0], s->table[k][1], s->table[k][2]);
    }
    return 1;
}

int ps_mapcolor(int i, int r, int g, int b)
{
    // Grey devices keep the table too: it gives the grey of colours above 7.
    if (i >= 0 && i < 256)
        setentry(ps(), i, r, g, b);
    return i;
}

int ps_font(const char* name)
{
    PsState* s = ps();
    std::string n = name;
    float w;
    if (n == "small")
        w = 22;
    else if (n == "large")
        w = 35;
    else
        return 0;
    vdevice.char_width = w;
    vdevice.char_height = w * 1.833f;
    s->font_size = static_cast<int>(vdevice.char_height);
    out("%d h\n", s->font_size);
    return 1;
}

int ps_setlw(int w)
{
    out("%d setlinewidth\n", 2 * w + 1);
    return 1;
}

// Dash pattern of a 16-bit line style: each run of equal bits from the
// lowest, its length doubled plus one; the offset is the lowest set bit.
int ps_setls(int pattern)
{
    pattern &= 0xFFFF;
    if (pattern == 0xFFFF || pattern == 0) {
        out("[] 0 setdash\n");
        return 1;
    }
    outraw("[");
    int i = 0;
    while (i < 16) {
        int b = (pattern >> i) & 1;
        int run = 0;
        while (i < 16 && ((pattern >> i) & 1) == b) {
            ++run;
            ++i;
        }
        out("%d ", 2 * run + 1);
    }
    int first = 0;
    while (!((pattern >> first) & 1))
        ++first;
    out("] %d setdash\n", first);
    return 1;
}

int ps_clear()
{
    PsState* s = ps();
    if (s->page_drawn) {
        out("gsave showpage grestore\n");
        outraw("%%PageTrailer\n");
        ++s->page;
        out("%%%%Page: %d %d\n", s->page, s->page);
    }
    s->page_drawn = false;
    return 1;
}

int ps_exit()
{
    PsState* s = ps();
    if (!s)
        return 0;
    out("showpage\n");
    outraw("%%Trailer\n");
    vgiveoutput(s->out, s->failed);
    delete s;
    vdevice.dev.state = nullptr;
    return 0;
}

void psentry(deventry& e, const char* name, int (*init)())
{
    e = deventry{name, "large", "small", unsupported, ps_char, unsupported, ps_clear,
                 ps_color, ps_draw, ps_exit, ps_fill, ps_font, unsupported, unsupported,
                 init, unsupportedlocator, ps_mapcolor, ps_setls, ps_setlw, ps_string,
                 unsupported, unsupported, nullptr};
}

}  // namespace

void ps_devcpy(deventry& e) { psentry(e, "postscript", ps_init); }
void pps_devcpy(deventry& e) { psentry(e, "ppostscript", pps_init); }
void cps_devcpy(deventry& e) { psentry(e, "cps", cps_init); }
void pcps_devcpy(deventry& e) { psentry(e, "pcps", pcps_init); }
