// The window device "mswin" of the drawing library, on wxWidgets, and the
// run loop that the drawing application lives in.
//
// Drawing. The device draws into an off-screen bitmap of the view's client
// size (a persistent memory DC, without smoothing, so that fills meet without
// seams and colours stay exact). The view shows only finished pictures: its
// paint handler copies a second bitmap (mswin_paint) that holds the last
// one. In front-buffer mode each primitive marks the rectangle it touched,
// and the next wait copies what changed to that bitmap and has it painted;
// in back-buffer mode the whole picture is shown at swapbuffers. So a paint
// that comes during a long drawing shows the picture before it, never a
// cleared or half-drawn one. A size change makes a new bitmap and queues
// the redraw event REDRAW (261); until the program has drawn the picture at
// the new size, the view's paints show the one before (toolkit paints that
// come with the size change included), and it is painted once more when the
// new one is finished.
// Device y runs upwards: client y = height - 1 - device y, so that device
// rows 0 .. height - 1 (the viewport's edges) are the bitmap's rows.
//
// The run loop. The drawing application (app_main) runs inside the first
// turn of the program's main loop and never returns: it draws, then waits in
// the event queue (qread, qtest) for the user. The rules:
//
// 1. Inside a primitive, and so inside a display-object replay, the device
//    pumps only what is not user input: paint, timers, size changes
//    (wxEVT_CATEGORY_UI and wxEVT_CATEGORY_TIMER), at most every 20 ms. Mouse,
//    keys, menu commands and button presses stay queued; no handler of the
//    program runs in the middle of a primitive or a replay, so nothing can
//    delete or re-record an object while it replays, and no command draws
//    over half a picture.
// 2. Input and commands are dispatched only in the waits: the device's
//    checkkey, getkey and locator (hence qtest, qread, qreset, getvaluator).
//    There a command handler may draw and run menu loops of its own: it runs
//    between primitives, never inside one. A wait hands the queued input
//    over up to the first press or typed key (a click on the button bar
//    included): what was queued behind it waits for the next wait, so that
//    two clicks made before the program looked are read one after the
//    other, each by whoever waits then, not the second in the first's place.
// 3. No sentinel message: a pump is a bounded yield, not a nested loop that
//    waits for a message of its own, so a modal dialog cannot swallow what
//    ends it.
// 4. Closing. A close request from any depth (the frame's close handler, a
//    "Salir" action) calls mswin_requestclose and returns; it never destroys
//    windows or exits itself. From then on primitives draw nothing, so a
//    drawing under way runs quickly to its end without being unwound. The
//    next wait calls the quit handler (mswin_setquit), which writes the
//    settings and ends the process. Should the handler return (the user chose
//    to stay), the wait reports REDRAW so that the picture skipped is drawn
//    again.
// 5. Paint and size handlers never call the library; they only copy the
//    finished picture or make a new bitmap (mswin_paint, mswin_resize).
//
// Starting. The drawing application must run inside the running main loop
// (for instance CallAfter from OnInit, then mswin_runapp): the waits block on
// that loop. Before a loop runs they can only yield and nap.
//
// Binding. The program's view (a CDrawlibView, or any window that feeds the
// input functions below and paints with mswin_paint) is handed to
// mswin_attach when first shown, before winopen("mswin"). The main frame is
// given to mswin_setwindow; its close handler calls mswin_requestclose while
// the drawing application runs.
#pragma once

#include <wx/colour.h>
#include <wx/dc.h>
#include <wx/font.h>
#include <wx/window.h>

// Makes view the drawing surface: a bitmap of its client size filled with
// the window colour, the fonts, the device ready to draw; also installs the
// device "mswin" in the library. Returns 1, or 0 for no view.
int mswin_attach(wxWindow* view);
// The window that owns the device's boxes (the main frame). 1, or 0 for none.
int mswin_setwindow(wxWindow* window);
// Runs the drawing application; it is not expected to return.
void mswin_runapp(void (*app)());
// The view's size changed: a new bitmap of width x height (the view's client
// size when both are 0), filled with the window colour; REDRAW is reported.
// Ignored while not attached, while the frame is minimised, for an empty
// client area or for the size the bitmap already has.
void mswin_resize(wxWindow* window, int width, int height);
// Releases the bitmap, the memory DC and the fonts (program exit).
void mswin_free();
// Copies the whole bitmap, as drawn so far, to (0, 0) of dc (printing and
// pictures taken of the view).
void mswin_blit(wxDC& dc);
// Copies the last finished picture to (0, 0) of dc (the view's paint
// handler); its size may still be the view's size before a change.
void mswin_paint(wxDC& dc);
// The window colour: the background of every clear and colour 16. Reports
// REDRAW.
void mswin_windowcolor(const wxColour& colour);
// The small font, and a replacement for it (reports REDRAW).
wxFont mswin_getfont();
int mswin_setfont(const wxFont& font);
// The 256 colours of the device's colour map.
const wxColour* mswin_colortable();
// The busy cursor on and off.
void mswin_beginwait();
void mswin_endwait();

// Input feed from the view, in client pixels and wx key codes.
void mswin_mousemove(int x, int y);
void mswin_leftdown();
void mswin_leftup();
void mswin_middledown();
void mswin_middleup();
void mswin_rightdown();
void mswin_rightup();
void mswin_keydown(int character);   // a character typed
void mswin_keyup(int keycode);       // a key released (modifier keys keep the held key)
// The view lost the keyboard (a dialog or another window took it): a key
// held now is released where the view does not see it, so none counts as
// held any more.
void mswin_releasekeys();

// Closing (see above). The quit handler is called by the next wait after a
// request; without one, the device is closed and the process ends with 0.
void mswin_requestclose();
bool mswin_closing();
void mswin_setquit(void (*quit)());
