// Moves and draws with clipping, polygons, vertex modes, hardware text and
// line styles.
#include "vdevice.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

const int kMaxVertices = 256;

// The polygon being collected: world coordinates, w = 1.
float g_poly[kMaxVertices][4];
int g_polylast = -1;
int g_polymode = 1;

// Character position, device units; the top-left corner of the next text.
int g_charx = 0, g_chary = 0;

bool g_vertex_sync = false;   // sync as it was when the open vertex mode began

// ---- Clipping ----

// A device that clips for itself (noclip) still gets no point farther than
// this many device units beyond its surface: lines and polygons are cut
// there, out of sight, so that what it is handed is the picture it would
// have drawn and its coordinates never overflow.
const double kGuard = 4096;

bool finite4(const float p[4])
{
    return std::isfinite(p[0]) && std::isfinite(p[1]) && std::isfinite(p[2]) && std::isfinite(p[3]);
}

// Signed distance of p to clipping plane k (0..5); >= 0 is inside. On a
// device that clips for itself the planes are the guard rectangle's edges,
// and depth is not clipped.
double planedist(const float p[4], int k)
{
    if (vdevice.noclip)
        return k < 4 ? WtoVedge(p, k, kGuard) : 1.0;
    const double x = p[0], y = p[1], z = p[2], w = p[3];
    switch (k) {
    case 0: return w + x;
    case 1: return w - x;
    case 2: return w + y;
    case 3: return w - y;
    case 4: return w + z;
    case 5: return w - z;
    }
    verror("visible: ridiculous side value");
}

int outcode(const float p[4])
{
    int code = 0;
    for (int k = 0; k < 6; ++k)
        if (planedist(p, k) < 0)
            code |= 1 << k;
    return code;
}

void devicedraw(const float s[4], const float e[4])
{
    vdevice.dev_x = WtoVx(s);
    vdevice.dev_y = WtoVy(s);
    int x = WtoVx(e), y = WtoVy(e);
    vdevice.dev.draw(x, y);
    vdevice.dev_x = x;
    vdevice.dev_y = y;
}

// Full clip of the line s-e; e is left where the clip left it.
void fullclip(float s[4], float e[4])
{
    if (!finite4(s) || !finite4(e)) {
        vdevice.devpos_valid = false;
        return;
    }
    if (outcode(s) & outcode(e))
        return;
    double tin = 0, tout = 1;
    for (int k = 0; k < 6; ++k) {
        double ds = planedist(s, k), de = planedist(e, k);
        if (ds >= 0 && de >= 0)
            continue;
        double t = ds / (ds - de);
        if (ds >= 0) {
            if (t < tout)
                tout = t;
        } else if (t > tin) {
            tin = t;
        }
    }
    if (tout < tin)
        return;
    double d[4];
    for (int i = 0; i < 4; ++i)
        d[i] = double(e[i]) - s[i];
    vdevice.devpos_valid = true;
    if (tout != 1) {
        for (int i = 0; i < 4; ++i)
            e[i] = static_cast<float>(s[i] + tout * d[i]);
        vdevice.devpos_valid = false;
    }
    float s2[4];
    std::memcpy(s2, s, sizeof s2);
    if (tin != 0)
        for (int i = 0; i < 4; ++i)
            s2[i] = static_cast<float>(s[i] + tin * d[i]);
    devicedraw(s2, e);
}

// s is the unclipped end of the previous line, so inside every plane.
void quickclip(const float s[4], float e[4])
{
    if (!finite4(e)) {
        vdevice.devpos_valid = false;
        return;
    }
    double tout = 1;
    for (int k = 0; k < 6; ++k) {
        double ds = planedist(s, k), de = planedist(e, k);
        if (ds >= 0 && de < 0) {
            double t = ds / (ds - de);
            if (t < tout)
                tout = t;
        }
    }
    vdevice.devpos_valid = true;
    if (tout != 1) {
        for (int i = 0; i < 4; ++i)
            e[i] = static_cast<float>(s[i] + tout * (double(e[i]) - s[i]));
        vdevice.devpos_valid = false;
    }
    int x = WtoVx(e), y = WtoVy(e);
    vdevice.dev.draw(x, y);
    vdevice.dev_x = x;
    vdevice.dev_y = y;
}

// Polygon clipping, plane by plane (Sutherland-Hodgman, one vertex at a
// time). The output grows as needed: clipping can add vertices.
struct PlaneState {
    bool first;            // no vertex has reached this plane yet
    float firstv[4], lastv[4];
};
PlaneState g_planes[6];
std::vector<int> g_outx, g_outy;

bool intersect(int k, const float v[4], float out[4])
{
    if (k < 0 || k > 5)
        verror("intersect: ridiculous side value");
    const double a = planedist(v, k), b = planedist(g_planes[k].lastv, k);
    if (a * b >= 0)
        return false;
    const double t = a / (a - b);
    if (t < 0 || t > 1)
        return false;
    for (int i = 0; i < 4; ++i)
        out[i] = static_cast<float>(v[i] + t * (double(g_planes[k].lastv[i]) - v[i]));
    return true;
}

void clipvertex(const float v[4], int k)
{
    if (k == 6) {
        g_outx.push_back(WtoVx(v));
        g_outy.push_back(WtoVy(v));
        return;
    }
    PlaneState& p = g_planes[k];
    float c[4];
    if (p.first) {
        p.first = false;
        std::memcpy(p.firstv, v, sizeof p.firstv);
    } else if (intersect(k, v, c)) {
        clipvertex(c, k + 1);
    }
    std::memcpy(p.lastv, v, sizeof p.lastv);
    if (planedist(v, k) >= 0)
        clipvertex(v, k + 1);
}

void closeclip(int k)
{
    if (k > 5)
        return;
    PlaneState& p = g_planes[k];
    float c[4];
    // A plane that received no vertex has nothing to close: its first and
    // last vertices are those of an earlier polygon.
    if (!p.first && intersect(k, p.firstv, c))
        clipvertex(c, k + 1);
    closeclip(k + 1);
    p.first = true;
}

// Bytes of the character at c: two for the UTF-8 form of a Latin-1 letter
// (a lead byte 0xC0-0xDF and a continuation byte), else one (ASCII, and
// bytes taken as Latin-1 themselves), as the devices read texts.
int charbytes(const char* c)
{
    const unsigned char lead = static_cast<unsigned char>(c[0]);
    const unsigned char next = static_cast<unsigned char>(c[1]);
    return (lead & 0xE0) == 0xC0 && (next & 0xC0) == 0x80 ? 2 : 1;
}

// Characters (not bytes) of a text: each takes one cell.
int charcount(const char* text)
{
    int n = 0;
    for (const char* c = text; *c; c += charbytes(c))
        ++n;
    return n;
}

void drawtext(const char* text)
{
    int len = charcount(text);
    int savex = vdevice.dev_x, savey = vdevice.dev_y;
    vdevice.dev_x = g_charx;
    vdevice.dev_y = g_chary;
    int w = static_cast<int>(vdevice.char_width);
    int h = static_cast<int>(vdevice.char_height);
    int cx = g_charx, cy = g_chary;
    bool fits = vdevice.vp_left < cx && cy - h < vdevice.vp_top && vdevice.vp_bottom < cy &&
                cx + static_cast<int>((len + 1) * vdevice.char_width) < vdevice.vp_right;
    if (vdevice.noclip || fits) {
        vdevice.dev.string(text);
    } else {
        for (const char* c = text; *c;) {
            const int bytes = charbytes(c);
            if (vdevice.vp_left < vdevice.dev_x && vdevice.dev_x < vdevice.vp_right - w) {
                if (bytes == 1) {
                    vdevice.dev.chr(*c);
                } else {
                    const char one[3] = {c[0], c[1], 0};
                    vdevice.dev.string(one);
                }
            }
            vdevice.dev_x += w;
            c += bytes;
        }
    }
    g_charx += len * w;
    vdevice.dev_x = savex;
    vdevice.dev_y = savey;
}

// ---- Line styles ----
struct LineStyle {
    int n;
    unsigned short pattern;
    LineStyle* next;
};
LineStyle* g_styles[11];

LineStyle* findstyle(int n)
{
    for (LineStyle* s = g_styles[((n % 11) + 11) % 11]; s; s = s->next)
        if (s->n == n)
            return s;
    return nullptr;
}

void definestyle(int n, unsigned short pattern)
{
    if (LineStyle* s = findstyle(n)) {
        s->pattern = pattern;
        return;
    }
    LineStyle* s = static_cast<LineStyle*>(vallocate(sizeof(LineStyle)));
    int b = ((n % 11) + 11) % 11;
    *s = LineStyle{n, pattern, g_styles[b]};
    g_styles[b] = s;
}

}  // namespace

void polyreset()
{
    g_polylast = -1;
    for (PlaneState& p : g_planes)
        p.first = true;
}

int polymode_current()
{
    return g_polymode;
}

// ---- Moves and draws --------------------------------------------------------

void move(float x, float y, float z)
{
    vcheckinit("move: drawlib not initialised");
    vdevice.world_pos[0] = x;
    vdevice.world_pos[1] = y;
    vdevice.world_pos[2] = z;
    vdevice.world_pos[3] = 1.0f;
    vdevice.devpos_valid = false;
    if (vdevice.inobject) {
        TokenWord* t = newtokens(4);
        t[0].i = 17;
        t[1].f = x;
        t[2].f = y;
        t[3].f = z;
        return;
    }
    if (vdevice.noclip) {
        multvector(vdevice.world_pos_t, vdevice.world_pos, vdevice.matrix_top->m);
        vdevice.dev_x = WtoVx(vdevice.world_pos_t);
        vdevice.dev_y = WtoVy(vdevice.world_pos_t);
    }
}

void move2(float x, float y)
{
    vcheckinit("move2: drawlib not initialised");
    move(x, y, 0);
}

void draw(float x, float y, float z)
{
    vcheckinit("draw: drawlib not initialised");
    if (vdevice.inobject) {
        vdevice.world_pos[0] = x;
        vdevice.world_pos[1] = y;
        vdevice.world_pos[2] = z;
        vdevice.devpos_valid = false;
        TokenWord* t = newtokens(4);
        t[0].i = 8;
        t[1].f = x;
        t[2].f = y;
        t[3].f = z;
        return;
    }
    if (!vdevice.devpos_valid)
        multvector(vdevice.world_pos_t, vdevice.world_pos, vdevice.matrix_top->m);
    vdevice.world_pos[0] = x;
    vdevice.world_pos[1] = y;
    vdevice.world_pos[2] = z;
    vdevice.world_pos[3] = 1.0f;
    float p[4];
    multvector(p, vdevice.world_pos, vdevice.matrix_top->m);
    // A device that clips for itself gets the line cut to the guard
    // rectangle only (planedist), by the same clips.
    if (vdevice.devpos_valid) {
        quickclip(vdevice.world_pos_t, p);
    } else {
        fullclip(vdevice.world_pos_t, p);
    }
    std::memcpy(vdevice.world_pos_t, p, sizeof p);
}

void draw2(float x, float y)
{
    vcheckinit("draw2: drawlib not initialised");
    draw(x, y, 0);
}

// ---- Polygons ---------------------------------------------------------------

void pmv(float x, float y, float z)
{
    vdevice.inpolygon = true;
    vdevice.polyfill = g_polymode != 0;
    g_polylast = 0;
    g_poly[0][0] = x;
    g_poly[0][1] = y;
    g_poly[0][2] = z;
    g_poly[0][3] = 1.0f;
}

void pmv2(float x, float y)
{
    pmv(x, y, vdevice.world_pos[2]);
}

void pdr(float x, float y, float z)
{
    if (g_polylast + 1 >= kMaxVertices) {
        char buf[80];
        std::snprintf(buf, sizeof buf, "pdr: can't draw a polygon with more than %d vertices",
                      kMaxVertices);
        verror(buf);
    }
    ++g_polylast;
    g_poly[g_polylast][0] = x;
    g_poly[g_polylast][1] = y;
    g_poly[g_polylast][2] = z;
    g_poly[g_polylast][3] = 1.0f;
}

void pdr2(float x, float y)
{
    pdr(x, y, vdevice.world_pos[2]);
}

void pclos()
{
    vcheckinit("pclos: drawlib not initialised");
    vdevice.inpolygon = false;
    int n = g_polylast + 1;
    if (vdevice.inobject) {
        TokenWord* t = newtokens(2 + 3 * n);
        t[0].i = 43;
        t[1].i = n;
        for (int i = 0; i < n; ++i)
            for (int c = 0; c < 3; ++c)
                t[2 + 3 * i + c].f = g_poly[i][c];
        return;
    }
    if (n <= 0)
        return;
    float last[3] = {g_poly[n - 1][0], g_poly[n - 1][1], g_poly[n - 1][2]};
    static float tv[kMaxVertices][4];
    for (int i = 0; i < n; ++i)
        multvector(tv[i], g_poly[i], vdevice.matrix_top->m);
    dopoly(n, tv);
    vdevice.world_pos[0] = last[0];
    vdevice.world_pos[1] = last[1];
    vdevice.world_pos[2] = last[2];
    vdevice.world_pos[3] = 1.0f;
    vdevice.devpos_valid = false;
}

void dopoly(int n, float (*verts)[4])
{
    if (n > kMaxVertices) {
        char buf[80];
        std::snprintf(buf, sizeof buf, "dopoly: can't fill a polygon with more than %d vertices",
                      kMaxVertices);
        verror(buf);
    }
    vsyncafter([&] {
        g_outx.clear();
        g_outy.clear();
        bool finite = true;
        for (int i = 0; i < n; ++i)
            finite = finite && finite4(verts[i]);
        // A polygon with a vertex that is not a number has no shape: nothing
        // is drawn. On a device that clips for itself the planes are the
        // guard rectangle's (planedist).
        if (finite) {
            for (PlaneState& p : g_planes)
                p.first = true;
            for (int i = 0; i < n; ++i)
                clipvertex(verts[i], 0);
            closeclip(0);
        }
        int m = static_cast<int>(g_outx.size());
        if (!vdevice.polyfill) {
            if (m > 0) {
                vdevice.dev_x = g_outx[0];
                vdevice.dev_y = g_outy[0];
            }
            vdevice.devpos_valid = false;
            if (m >= 3) {
                for (int i = 1; i <= m; ++i) {
                    int j = i % m;
                    vdevice.dev.draw(g_outx[j], g_outy[j]);
                    vdevice.dev_x = g_outx[j];
                    vdevice.dev_y = g_outy[j];
                }
            }
        } else if (m > 2) {
            vdevice.dev.fill(m, g_outx.data(), g_outy.data());
        }
    });
    vdevice.polyfill = false;
}

void polymode(int mode)
{
    vcheckinit("polymode: drawlib not initialised");
    if (vdevice.inobject) {
        TokenWord* t = newtokens(2);
        t[0].i = 45;
        t[1].i = mode;
        return;
    }
    g_polymode = mode;
}

void rectf(float x1, float y1, float x2, float y2)
{
    vcheckinit("rect: drawlib not initialised");
    if (vdevice.inobject) {
        TokenWord* t = newtokens(5);
        t[0].i = 44;
        t[1].f = x1;
        t[2].f = y1;
        t[3].f = x2;
        t[4].f = y2;
        return;
    }
    pmv2(x1, y1);
    pdr2(x2, y1);
    pdr2(x2, y2);
    pdr2(x1, y2);
    pdr2(x1, y1);
    pclos();
}

// ---- Vertex modes -----------------------------------------------------------

void bgnline()
{
    if (vdevice.vertex_mode != 0)
        verror("drawlib: bgnline mode already belongs to some other bgn routine");
    vdevice.vertex_mode = 2;
    vdevice.vertex_first = true;
    g_vertex_sync = vdevice.sync;
    vdevice.sync = false;
}

void endline()
{
    vdevice.vertex_mode = 0;
    vdevice.vertex_first = false;
    if (g_vertex_sync) {
        g_vertex_sync = false;
        vdevice.sync = true;
        if (vdevice.initialised && !vdevice.inobject)
            vdevice.dev.sync();
    }
}

void bgnpolygon()
{
    if (vdevice.vertex_mode != 0)
        verror("drawlib: bgnpolygon mode already belongs to some other bgn routine");
    vdevice.vertex_mode = 4;
    vdevice.polyfill = g_polymode != 0;
    vdevice.vertex_first = true;
    vdevice.inpolygon = true;
}

void endpolygon()
{
    pclos();
    vdevice.vertex_mode = 0;
    vdevice.polyfill = false;
    vdevice.inpolygon = false;
    vdevice.vertex_first = false;
}

void endpoint()
{
    vdevice.vertex_mode = 0;
    vdevice.vertex_first = false;
}

void vertex2f(const float v[2])
{
    bool first = vdevice.vertex_first;
    switch (vdevice.vertex_mode) {
    case 2:
        vdevice.vertex_first = false;
        if (first)
            move(v[0], v[1], 0);
        else
            draw(v[0], v[1], 0);
        break;
    case 4:
        vdevice.vertex_first = false;
        if (first)
            pmv(v[0], v[1], 0);
        else
            pdr(v[0], v[1], 0);
        break;
    default:
        move(v[0], v[1], 0);
    }
}

// ---- Text ---------------------------------------------------------------------

void font(int n)
{
    vcheckinit("font: drawlib not initialised");
    if (n < 0 || n >= vdevice.font_count)
        verror("font: font number is out of range");
    if (vdevice.inobject) {
        TokenWord* t = newtokens(2);
        t[0].i = 12;
        t[1].i = n;
        return;
    }
    if (n == 1) {
        if (vdevice.dev.font(vdevice.dev.large) == 0)
            verror("font: unable to open large font");
    } else if (vdevice.dev.font(vdevice.dev.small) == 0) {
        verror("font: unable to open small font");
    }
    vdevice.attr_top->fontnum = n;
}

void charstr(const char* text)
{
    vcheckinit("charstr: drawlib not initialized");
    if (vdevice.inobject) {
        int len = static_cast<int>(std::strlen(text));
        TokenWord* t = newtokens(2 + len / 4);
        t[0].i = 10;
        std::memset(&t[1], 0, 4 * (1 + len / 4));
        std::memcpy(&t[1], text, len);
        return;
    }
    vsyncafter([&] { drawtext(text); });
}

void charmove(float x, float y, float z)
{
    if (vdevice.inobject) {
        TokenWord* t = newtokens(4);
        t[0].i = 46;
        t[1].f = x;
        t[2].f = y;
        t[3].f = z;
        return;
    }
    float p[4] = {x, y, z, 1.0f}, q[4];
    multvector(q, p, vdevice.matrix_top->m);
    g_charx = WtoVx(q);
    g_chary = WtoVy(q);
}

void charmove2(float x, float y)
{
    charmove(x, y, 0);
}

int getheight()
{
    vcheckinit("getheight: drawlib not initialized");
    return static_cast<int>(vdevice.char_height);
}

int strwidth(const char* text)
{
    return static_cast<int>(charcount(text) * vdevice.char_width);
}

// ---- Line styles -------------------------------------------------------------

void deflinestyle_solid()
{
    definestyle(0, 0xFFFF);
}

void deflinestyle(int n, unsigned short pattern)
{
    if (n == 0)
        verror("drawlib: deflinestyle can't redefine 0");
    definestyle(n, pattern);
}

void setlinestyle(int n)
{
    vcheckinit("setlinestyle: drawlib not initialised");
    if (vdevice.inobject) {
        TokenWord* t = newtokens(2);
        t[0].i = 47;
        t[1].i = n;
        return;
    }
    LineStyle* s = findstyle(n);
    if (!s)
        verror("drawlib: undefined linestyle used.");
    vdevice.attr_top->ls = s->pattern;
    vdevice.dev.setls(s->pattern);
}

void* vallocate(unsigned size)
{
    void* p = std::malloc(size);
    if (!p) {
        char buf[80];
        std::snprintf(buf, sizeof buf, "vallocate: request for %u bytes returned NULL", size);
        verror(buf);
    }
    return p;
}
