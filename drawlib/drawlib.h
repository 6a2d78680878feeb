// The drawing library: a plain-function, immediate-mode graphics interface.
//
// The caller picks a device (vinit), opens it (winopen), sets a viewport in
// device pixels and a projection in world units, then moves, draws, fills
// polygons and writes hardware text in world coordinates. Calls made between
// makeobj and closeobj are recorded into a numbered display object instead of
// drawing; callobj replays it under the matrix and viewport then current.
// Input comes from a polling event queue (qdevice, qtest, qread).
//
// Devices: "mswin" (the window device, drawlib_wx.h), "postscript",
// "ppostscript", "cps", "pcps" (the PostScript devices, file output through
// voutput) and "record" (a device that records its calls, for tests,
// RecordDevice.h).
//
// Device coordinates are pixels (1/300 inch on paper) with y upwards; the
// viewport's right and top edges are the last pixel, not one past it.
//
// Misuse and exhausted memory end the process through verror: the message
// in a warning box captioned "Error en la librería gráfica!" (through the
// prompt interface, and on the standard error stream), the device closed,
// exit status 1. Where a caller can recover the library reports and goes on
// instead: a zero-size projection (ortho, ortho2) is reported on the standard
// error stream and keeps the matrix it had; an output file that cannot be
// opened (voutput) or written (found when its device closes) is reported in
// the warning box, and the caller learns of it through the result of voutput
// and through vouterror, so that it does not announce a file as made.
//
// One thread only: the library is called from the user-interface thread.
#pragma once

// A 4 x 4 transform, row-major: m[r][c]. Points are row vectors: p' = p * M.
typedef float Matrix[4][4];

// Event-queue device numbers: 0..255 single keys (letters reported in upper
// case) and these.
enum : int {
    KEYBOARD = 257,     // the whole keyboard: the value is the character typed
    MIDDLEMOUSE = 258,
    RIGHTMOUSE = 259,
    LEFTMOUSE = 260,
    REDRAW = 261,       // the picture must be drawn again
    INPUTCHANGE = 262,  // accepted and ignored
};

// ---- Library state and devices -------------------------------------------
void vinit(const char* device);
int winopen(const char* title);
void gexit();
// Makes path the output file of the file devices. The picture is written
// aside and takes the name only when its device closes with every byte
// written (CReplacingFile): a failed write leaves the earlier file of that
// name whole, and is told in the warning box. A file given before and not
// yet taken by a device is dropped without a trace.
// Returns 1, or 0 when the file cannot be opened: that is said in the
// warning box and on the standard error stream, vouterror answers 1, and
// the next file device writes nowhere (not to the standard output).
int voutput(const char* path);
// Non-zero when the last file that a file device wrote failed: it could not
// be opened, a write failed, or closing it failed. Cleared by voutput.
int vouterror();
// pushdev switches to another device, keeping the current one's state;
// popdev closes it and gives that state back: attributes, viewport and also
// the top of the matrix stack as it was at pushdev. The matrix stack is
// shared by the devices, and what the other device's drawing left in it (a
// page's projection) is not the picture of the device that comes back.
void pushdev(const char* device);
void popdev();
void prefsize(long x, long y);
void clear();
void color(int index);
void mapcolor(int index, short red, short green, short blue);
void vflush();   // inside an object: recorded, and replayed as a flush
void pushattributes();
void popattributes();
int backbuffer(int on);
void frontbuffer(int on);
void swapbuffers();
// Shows the message, closes the device and ends the process with status 1.
[[noreturn]] void verror(const char* text);

// ---- Transforms, viewports, projections ----------------------------------
void loadmatrix(const Matrix m);
void pushmatrix();
void popmatrix();
void ortho(float left, float right, float bottom, float top, float near_, float far_);
void ortho2(float left, float right, float bottom, float top);
void viewport(int left, int right, int bottom, int top);
void pushviewport();
void popviewport();
void getviewport(short* left, short* right, short* bottom, short* top);
void fullviewport();

// ---- Primitives ------------------------------------------------------------
void move(float x, float y, float z);
void move2(float x, float y);
void draw(float x, float y, float z);
void draw2(float x, float y);
void pmv(float x, float y, float z);
void pmv2(float x, float y);
void pdr(float x, float y, float z);
void pdr2(float x, float y);
void pclos();
void polymode(int mode);    // 0 outline, other: fill (the initial mode is 1)
void rectf(float x1, float y1, float x2, float y2);
void bgnline();
void endline();
void bgnpolygon();
void endpolygon();
void endpoint();
void vertex2f(const float v[2]);
void font(int n);           // 0 small, 1 large
// Writes text with its top-left corner at the character position, on screen
// and on paper alike; the position then moves right by the text's width.
void charstr(const char* text);
void charmove(float x, float y, float z);
void charmove2(float x, float y);
int getheight();            // character height of the current font, device units
int strwidth(const char* text);
void deflinestyle(int n, unsigned short pattern);
void setlinestyle(int n);
void* vallocate(unsigned size);

// ---- Display objects -------------------------------------------------------
void makeobj(int n);
void closeobj();
void callobj(int n);
void delobj(int n);
int genobj();

// ---- Event queue -----------------------------------------------------------
void qdevice(int device);
void unqdevice(int device);
int qtest();
int qread(short* value);
void qreset();
int getvaluator(int n);     // 1: pointer x; other: pointer y (upwards)
