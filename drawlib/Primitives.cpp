// Moves and draws with clipping, polygons, vertex modes, hardware text and
// line styles.
#include "vdevice.h"

#include "Utf8.h"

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

// Clipping plane k as coefficients f of a transformed point p: f . p is its
// signed distance, >= 0 inside. On a device that clips for itself the planes
// are the guard rectangle's edges, and depth is not clipped (planes 4 and 5
// are left out).
void clipplane(int k, double f[4])
{
    if (vdevice.noclip) {
        WtoVedgeplane(k, kGuard, f);
        return;
    }
    f[0] = f[1] = f[2] = 0;
    f[3] = 1;
    switch (k) {
    case 0: f[0] = 1; break;
    case 1: f[0] = -1; break;
    case 2: f[1] = 1; break;
    case 3: f[1] = -1; break;
    case 4: f[2] = 1; break;
    case 5: f[2] = -1; break;
    default: verror("visible: ridiculous side value");
    }
}

int planecount()
{
    return vdevice.noclip ? 4 : 6;
}

double dot(const double f[4], const float p[4])
{
    return f[0] * p[0] + f[1] * p[1] + f[2] * p[2] + f[3] * p[3];
}

// Signed distance of the transformed point p to clipping plane k (0..5);
// >= 0 is inside.
double planedist(const float p[4], int k)
{
    if (k >= planecount())
        return 1.0;
    double f[4];
    clipplane(k, f);
    return dot(f, p);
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

// The point where the line through the world points s and e (w = 1) meets
// the world plane g, into out (x, y, z). It is found from the line's minors
// s_i e_j - s_j e_i, each a difference of two products of floats that are
// exact in double, and not by stepping from an end: stepping loses the
// window in the rounding of ends far outside it (an amplification of 1e30),
// while the minors cut such a line as exactly as a short one.
void cutline(const float s[4], const float e[4], const double g[4], double out[3])
{
    double p[4];
    for (int i = 0; i < 4; ++i) {
        p[i] = 0;
        for (int j = 0; j < 4; ++j)
            if (j != i)
                p[i] += g[j] * (double(s[i]) * e[j] - double(s[j]) * e[i]);
    }
    for (int i = 0; i < 3; ++i)
        out[i] = p[i] / p[3];
}

// Draws the line between the world points s and e (w = 1) cut to the
// clipping planes. The planes are taken back to world coordinates, so that
// the ends are neither transformed nor cut in floats before they are known
// to be near the surface (a far end times the matrix can overflow a float).
// The cuts are ordered by their positions along the line, not by their
// fractions of it: of two ends 1e30 away, every plane lies half-way.
void clipline(const float s[4], const float e[4])
{
    if (!finite4(s) || !finite4(e))
        return;
    const Matrix& m = vdevice.matrix_top->m;
    const double d[3] = {double(e[0]) - s[0], double(e[1]) - s[1], double(e[2]) - s[2]};
    float a[4] = {s[0], s[1], s[2], 1.0f}, b[4] = {e[0], e[1], e[2], 1.0f};
    bool entered = false, left = false;
    double in = 0, out = 0;   // positions (d . point) of the cuts kept in a and b
    for (int k = 0; k < planecount(); ++k) {
        double f[4], g[4];   // plane k's coefficients of a transformed and of a world point
        clipplane(k, f);
        for (int j = 0; j < 4; ++j)
            g[j] = m[j][0] * f[0] + m[j][1] * f[1] + m[j][2] * f[2] + m[j][3] * f[3];
        const double ds = dot(g, s), de = dot(g, e);
        if (ds >= 0 && de >= 0)
            continue;
        if (ds < 0 && de < 0)
            return;
        double c[3];
        cutline(s, e, g, c);
        const double at = d[0] * c[0] + d[1] * c[1] + d[2] * c[2];
        float* end = nullptr;
        if (ds < 0 && (!entered || at > in)) {
            entered = true;
            in = at;
            end = a;
        } else if (ds >= 0 && (!left || at < out)) {
            left = true;
            out = at;
            end = b;
        }
        if (end)
            for (int i = 0; i < 3; ++i)
                end[i] = static_cast<float>(c[i]);
    }
    if (entered && left && out < in)
        return;
    float ta[4], tb[4];
    multvector(ta, a, m);
    multvector(tb, b, m);
    devicedraw(ta, tb);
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

// Bytes of the character at c: those of its UTF-8 form (1 to 4), or one
// for a byte that starts none (taken as Latin-1 itself), as the devices read
// texts.
int charbytes(const char* c)
{
    const Utf8Char read = ReadUtf8Char(c);
    return read.length > 0 ? static_cast<int>(read.length) : 1;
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
                    char one[5] = {};
                    std::memcpy(one, c, static_cast<std::size_t>(bytes));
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
    if (vdevice.inobject) {
        TokenWord* t = newtokens(4);
        t[0].i = 17;
        t[1].f = x;
        t[2].f = y;
        t[3].f = z;
        return;
    }
    if (vdevice.noclip) {
        float p[4];
        multvector(p, vdevice.world_pos, vdevice.matrix_top->m);
        vdevice.dev_x = WtoVx(p);
        vdevice.dev_y = WtoVy(p);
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
        TokenWord* t = newtokens(4);
        t[0].i = 8;
        t[1].f = x;
        t[2].f = y;
        t[3].f = z;
        return;
    }
    float start[4];
    std::memcpy(start, vdevice.world_pos, sizeof start);
    start[3] = 1.0f;
    vdevice.world_pos[0] = x;
    vdevice.world_pos[1] = y;
    vdevice.world_pos[2] = z;
    vdevice.world_pos[3] = 1.0f;
    // A device that clips for itself gets the line cut to the guard
    // rectangle only (clipplane).
    clipline(start, vdevice.world_pos);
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
