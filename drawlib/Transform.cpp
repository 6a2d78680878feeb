// The matrix stack, orthographic projections, the viewport stack and the
// mapping of transformed points to device coordinates.
#include "vdevice.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

MatrixNode* g_matrix_free = nullptr;
ViewportNode* g_viewport_free = nullptr;

// Mapping constants of the current viewport (device pixels).
float g_cx, g_cy, g_hw, g_hh;

// Pixel of a viewport fraction on a surface of `size` pixels. Rounded rather
// than truncated so that a viewport pushed and popped on a surface of the
// same size comes back to exactly the same pixels; never past the last pixel.
int pixelof(double fraction, int size)
{
    int p = static_cast<int>(std::floor(fraction * size + 0.5));
    if (p > size - 1)
        p = size - 1;
    return p < 0 ? 0 : p;
}

}  // namespace

void identmatrix(Matrix m)
{
    std::memset(m, 0, sizeof(Matrix));
    m[0][0] = m[1][1] = m[2][2] = m[3][3] = 1.0f;
}

void copymatrix(Matrix dst, const Matrix src)
{
    std::memcpy(dst, src, sizeof(Matrix));
}

void multvector(float out[4], const float in[4], const Matrix m)
{
    float r[4];
    for (int i = 0; i < 4; ++i)
        r[i] = in[0] * m[0][i] + in[1] * m[1][i] + in[2] * m[2][i] + in[3] * m[3][i];
    std::memcpy(out, r, sizeof r);
}

void CalcW2Vcoeffs()
{
    g_cx = (vdevice.vp_right + vdevice.vp_left) / 2.0f;
    g_cy = (vdevice.vp_top + vdevice.vp_bottom) / 2.0f;
    g_hw = (vdevice.vp_right - vdevice.vp_left) / 2.0f;
    g_hh = (vdevice.vp_top - vdevice.vp_bottom) / 2.0f;
}

namespace {

int devicecoord(float v)
{
    if (std::isnan(v))
        return 0;
    return static_cast<int>(std::clamp(v, -float(kDeviceLimit), float(kDeviceLimit)));
}

}  // namespace

int WtoVx(const float p[4])
{
    return devicecoord(g_hw * p[0] / p[3] + g_cx + 0.5f);
}

int WtoVy(const float p[4])
{
    return devicecoord(g_hh * p[1] / p[3] + g_cy + 0.5f);
}

void WtoVedgeplane(int k, double margin, double f[4])
{
    // Device x = hw x / w + cx: multiplied by w, each edge is linear in the
    // homogeneous point, so a line cut there stays a line.
    f[0] = f[1] = f[2] = 0;
    switch (k) {
    case 0: f[0] = g_hw; f[3] = g_cx + margin; break;
    case 1: f[0] = -g_hw; f[3] = vdevice.size_sx + margin - g_cx; break;
    case 2: f[1] = g_hh; f[3] = g_cy + margin; break;
    case 3: f[1] = -g_hh; f[3] = vdevice.size_sy + margin - g_cy; break;
    default: f[3] = 1; break;
    }
}

void vpixelsfromfractions()
{
    const ViewportNode* v = vdevice.viewport_top;
    vdevice.vp_left = pixelof(v->left, vdevice.size_sx);
    vdevice.vp_right = pixelof(v->right, vdevice.size_sx);
    vdevice.vp_bottom = pixelof(v->bottom, vdevice.size_sy);
    vdevice.vp_top = pixelof(v->top, vdevice.size_sy);
    CalcW2Vcoeffs();
}

// ---- Matrices -------------------------------------------------------------

void loadmatrix(const Matrix m)
{
    vcheckinit("loadmatrix: drawlib not initialised");
    if (vdevice.inobject) {
        TokenWord* t = newtokens(17);
        t[0].i = 15;
        for (int i = 0; i < 16; ++i)
            t[1 + i].f = m[i / 4][i % 4];
        return;
    }
    copymatrix(vdevice.matrix_top->m, m);
}

void pushmatrix()
{
    if (vdevice.inobject) {
        newtokens(1)[0].i = 26;
        return;
    }
    MatrixNode* n = g_matrix_free;
    if (n)
        g_matrix_free = n->next;
    else
        n = static_cast<MatrixNode*>(vallocate(sizeof(MatrixNode)));
    copymatrix(n->m, vdevice.matrix_top->m);
    n->next = vdevice.matrix_top;
    vdevice.matrix_top = n;
}

void popmatrix()
{
    if (vdevice.inobject) {
        newtokens(1)[0].i = 23;
        return;
    }
    MatrixNode* top = vdevice.matrix_top;
    if (!top || !top->next)
        verror("popmatrix: matrix stack empty");
    vdevice.matrix_top = top->next;
    top->next = g_matrix_free;
    g_matrix_free = top;
}

// A zero extent cannot be projected: it is reported on the standard error
// stream (no box: a box's own loop must not run in the middle of a drawing),
// and the current matrix stays as it was (a zoom on one point, a mesh of no
// extent must not end the program).
void ortho(float left, float right, float bottom, float top, float near_, float far_)
{
    vcheckinit("ortho: drawlib not initialised");
    const char* bad = nullptr;
    if (right - left == 0)
        bad = "ortho: left clipping plane same as right one.";
    else if (top - bottom == 0)
        bad = "ortho: bottom clipping plane same as top one.";
    else if (far_ - near_ == 0)
        bad = "ortho: near clipping plane same as far one.";
    if (bad) {
        vwarning(bad, false);
        return;
    }
    Matrix m;
    identmatrix(m);
    m[0][0] = 2.0f / (right - left);
    m[1][1] = 2.0f / (top - bottom);
    m[2][2] = -2.0f / (far_ - near_);
    m[3][0] = -(right + left) / (right - left);
    m[3][1] = -(top + bottom) / (top - bottom);
    m[3][2] = -(far_ + near_) / (far_ - near_);
    loadmatrix(m);
}

void ortho2(float left, float right, float bottom, float top)
{
    vcheckinit("ortho2: drawlib not initialised");
    const char* bad = nullptr;
    if (right - left == 0)
        bad = "ortho2: left clipping plane same as right one.";
    else if (top - bottom == 0)
        bad = "ortho2: bottom clipping plane same as top one.";
    if (bad) {
        vwarning(bad, false);
        return;
    }
    Matrix m;
    identmatrix(m);
    m[0][0] = 2.0f / (right - left);
    m[1][1] = 2.0f / (top - bottom);
    m[2][2] = -1.0f;
    m[3][0] = -(right + left) / (right - left);
    m[3][1] = -(top + bottom) / (top - bottom);
    loadmatrix(m);
}

// ---- Viewports ------------------------------------------------------------

void viewport(int left, int right, int bottom, int top)
{
    vcheckinit("viewport: drawlib not initialised");
    char buf[80];
    if (left < 0 || right < 0)
        verror("viewport: x dimension value is invalid");
    if (bottom < 0 || top < 0)
        verror("viewport: y dimension value is invalid");
    if (left >= right) {
        std::snprintf(buf, sizeof buf, "viewport: xleft(%d) >= xright(%d)", left, right);
        verror(buf);
    }
    if (bottom >= top) {
        std::snprintf(buf, sizeof buf, "viewport: ybottom(%d) >= ytop(%d)", bottom, top);
        verror(buf);
    }
    if (vdevice.inobject) {
        TokenWord* t = newtokens(5);
        t[0].i = 33;
        t[1].i = left;
        t[2].i = right;
        t[3].i = bottom;
        t[4].i = top;
        return;
    }
    if (right >= vdevice.size_sx)
        right = vdevice.size_sx - 1;
    if (top >= vdevice.size_sy)
        top = vdevice.size_sy - 1;
    ViewportNode* v = vdevice.viewport_top;
    v->left = static_cast<double>(left) / vdevice.size_sx;
    v->right = static_cast<double>(right) / vdevice.size_sx;
    v->bottom = static_cast<double>(bottom) / vdevice.size_sy;
    v->top = static_cast<double>(top) / vdevice.size_sy;
    vdevice.vp_left = left;
    vdevice.vp_right = right;
    vdevice.vp_bottom = bottom;
    vdevice.vp_top = top;
    CalcW2Vcoeffs();
}

void pushviewport()
{
    vcheckinit("pushviewport: drawlib not initialised");
    if (vdevice.inobject) {
        newtokens(1)[0].i = 27;
        return;
    }
    ViewportNode* n = g_viewport_free;
    if (n)
        g_viewport_free = n->next;
    else
        n = static_cast<ViewportNode*>(vallocate(sizeof(ViewportNode)));
    *n = *vdevice.viewport_top;
    n->next = vdevice.viewport_top;
    vdevice.viewport_top = n;
}

void popviewport()
{
    vcheckinit("popviewport: drawlib not initialised");
    if (vdevice.inobject) {
        newtokens(1)[0].i = 24;
        return;
    }
    ViewportNode* top = vdevice.viewport_top;
    if (!top->next)
        verror("popviewport: viewport stack underflow");
    vdevice.viewport_top = top->next;
    top->next = g_viewport_free;
    g_viewport_free = top;
    vpixelsfromfractions();
}

void getviewport(short* left, short* right, short* bottom, short* top)
{
    *left = static_cast<short>(vdevice.vp_left);
    *right = static_cast<short>(vdevice.vp_right);
    *bottom = static_cast<short>(vdevice.vp_bottom);
    *top = static_cast<short>(vdevice.vp_top);
}

void fullviewport()
{
    viewport(0, vdevice.size_sx - 1, 0, vdevice.size_sy - 1);
}
