// The drawing library's state record and its device table, for the library's
// own files and its device drivers. Callers use drawlib.h.
//
// A device is one deventry: its name, the names of its large and small
// hardware fonts, then 19 operations in a fixed order. The core transforms
// and (unless the device sets noclip) clips before it calls an operation, so
// a driver sees device coordinates only: integers, y upwards, inside
// 0..size_sx-1 x 0..size_sy-1 when the core clips. The current position of
// the device is vdevice.dev_x, dev_y; the core moves it, not the driver,
// except where an operation says otherwise.
//
// Operations (results: >= 0 done, < 0 not supported):
//   backb()                  switch to back-buffer drawing
//   chr(c)                   one character at dev_x, dev_y (its top-left corner)
//   checkkey()               pending key or event code without waiting, 0 none
//   clear()                  clear the surface (a file device starts a page)
//   color(i)                 make colour index i current
//   draw(x, y)               line from dev_x, dev_y to x, y
//   exit()                   close the device
//   fill(n, x[], y[])        fill the polygon; afterwards dev_x, dev_y = the
//                            last point (the driver sets them)
//   font(name)               select the hardware font "small" or "large" and
//                            set vdevice.char_width, char_height; 0: failure
//   frontb()                 switch to front-buffer drawing
//   getkey()                 wait for a key or event code
//   init()                   open the device and set size_sx, size_sy; 0: failure
//   locator(&x, &y)          pointer in device units and the button bits
//                            1 left, 2 right, 4 middle; < 0: no pointer.
//                            A device that sees presses come and go between
//                            two looks reports such a press once, as down,
//                            unless vdevice.position_only is set (getvaluator
//                            asks for the pointer alone and leaves the press
//                            to the event queue). The look that reports a
//                            press reports the point pressed, and so do the
//                            reads of the pointer alone until the next look
//   mapcolor(i, r, g, b)     colour-map entry, components 0..255
//   setls(pattern)           line style, 16 bits, 0xFFFF solid
//   setlw(w)                 line width
//   string(text)             text at dev_x, dev_y (its top-left corner)
//   swapb()                  show the back buffer
//   sync()                   flush pending output
//
// Driver state: a device that keeps state of its own (a file, a colour
// table) keeps it in an object that its init creates and hangs on `state`,
// and that its exit releases. pushdev saves the whole record, `dev` with its
// state included, so a device pushed over another (even of the same kind)
// starts clean and the one below gets its own state back at popdev.
#pragma once

#include "drawlib.h"

struct deventry {
    const char* devname;
    const char* large;
    const char* small;
    int (*backb)();
    int (*chr)(char c);
    int (*checkkey)();
    int (*clear)();
    int (*color)(int index);
    int (*draw)(int x, int y);
    int (*exit)();
    int (*fill)(int n, const int* x, const int* y);
    int (*font)(const char* name);
    int (*frontb)();
    int (*getkey)();
    int (*init)();
    int (*locator)(int* x, int* y);
    int (*mapcolor)(int index, int red, int green, int blue);
    int (*setls)(int pattern);
    int (*setlw)(int width);
    int (*string)(const char* text);
    int (*swapb)();
    int (*sync)();
    void* state;   // the driver's own state; owned by the driver (see above)
};

// One 32-bit word of a display object: a token code, an integer or a float.
union TokenWord {
    int i;
    float f;
};
// A block of an object's tokens; an object's tokens are its blocks' used
// words in block order. A token never spans two blocks.
struct TokenBlock {
    int used;             // words used
    int capacity;         // max(32, request) words
    TokenWord* words;
    TokenBlock* next;
};
struct MatrixNode {
    Matrix m;
    MatrixNode* next;
};
struct AttributeNode {
    int color;            // -1 until the first color()
    int fontnum;          // 0 small, 1 large
    unsigned short ls;    // line-style pattern
    short lw;             // line width
    AttributeNode* next;
};
struct ViewportNode {
    // Edges as fractions of size_sx (left, right) and size_sy (bottom, top).
    double left, right, bottom, top;
    ViewportNode* next;
};

// The library's whole state; one instance, `vdevice`. pushdev copies it whole.
struct DrawState {
    bool initialised;
    bool noclip;          // the device clips for itself
    bool inobject;        // recording a display object
    bool inpolygon;
    bool polyfill;
    bool sync;
    bool inbackbuffer;
    TokenBlock* tokens;   // first block of the object being recorded
    MatrixNode* matrix_top;
    AttributeNode* attr_top;
    ViewportNode* viewport_top;
    float char_height, char_width;   // device units
    float world_pos[4];
    int vp_right, vp_left, vp_top, vp_bottom;
    int size_sx, size_sy;
    int dev_x, dev_y;
    deventry dev;
    unsigned char vertex_mode;       // 0 none, 2 line, 4 polygon
    bool vertex_first;
    char device_name[32];            // empty: none named
    // Event queue (EventQueue.cpp).
    unsigned char event_mask[34];    // bit d % 8 of byte d / 8: device d queued
    bool keyboard_queued, keys_queued, mouse_queued, event_pending;
    int pending_device, pending_value;
    bool position_only;              // the locator is asked for the pointer alone
    int font_count;
};

extern DrawState vdevice;

// ---- Shared inside the library --------------------------------------------
// The output stream of the file devices (standard output unless voutput
// opened a file). A file device takes it at init and hands it back at exit.
void* vtakeoutput();                  // FILE*; the caller owns it until vgiveoutput
void vgiveoutput(void* file, bool failed);  // closes unless stdout; records failure

// Registers a device's selection routine under its name ("mswin" from the
// window device). The routine fills `entry`.
void vregisterdevice(const char* name, void (*devcpy)(deventry& entry));

// Selection routines of the built-in devices (PostScript.cpp, RecordDevice.cpp).
void ps_devcpy(deventry& entry);     // "postscript": grey, landscape
void pps_devcpy(deventry& entry);    // "ppostscript": grey, portrait
void cps_devcpy(deventry& entry);    // "cps": colour, landscape
void pcps_devcpy(deventry& entry);   // "pcps": colour, portrait
void record_devcpy(deventry& entry); // "record"

// Stops through verror with message unless the library is open.
inline void vcheckinit(const char* message)
{
    if (!vdevice.initialised)
        verror(message);
}

// A device's surface changed size (the window device on a resize): the
// device named devname takes width x height, whether it is current (its
// viewport then keeps its fractions and gets new pixels) or saved under a
// pushed device (it gets them back at popdev).
void vsetsurface(const char* devname, int width, int height);

// Reports a problem the caller can recover from on the standard error stream
// and, with box, in a warning box too; no exit.
void vwarning(const char* text, bool box);

// Transforms (Transform.cpp).
void multvector(float out[4], const float in[4], const Matrix m);
// Device coordinates of a transformed point. Far points are held to
// +-kDeviceLimit and a point that is not a number goes to 0, so that any
// float becomes a valid int; the clipping keeps what is drawn well inside.
const int kDeviceLimit = 1 << 22;
int WtoVx(const float p[4]);
int WtoVy(const float p[4]);
// The edge k (0 left, 1 right, 2 bottom, 3 top) of the device rectangle
// that reaches margin device units beyond every side of the surface, as
// coefficients f of a transformed point p: f . p is its signed distance,
// scaled by its w, and >= 0 is inside.
void WtoVedgeplane(int k, double margin, double f[4]);
void identmatrix(Matrix m);
void copymatrix(Matrix dst, const Matrix src);
void CalcW2Vcoeffs();
void vpixelsfromfractions();    // viewport pixels from the top node's fractions

// Primitives (Primitives.cpp).
void dopoly(int n, float (*verts)[4]);
void polyreset();
void deflinestyle_solid();      // style 0, at the first start               // forgets the polygon being collected (winopen)
int polymode_current();

// Display objects (Objects.cpp).
TokenWord* newtokens(int n);    // room for n words at the end of the object

// Event queue (EventQueue.cpp): cleared by winopen.
void vqueuereset();

// Runs fn with sync cleared and, if sync was set, sets it and syncs after.
template <class F> void vsyncafter(F fn)
{
    bool was = vdevice.sync;
    vdevice.sync = false;
    fn();
    if (was) {
        vdevice.sync = true;
        vdevice.dev.sync();
    }
}
