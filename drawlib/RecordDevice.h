// The device "record": draws nothing and writes one line of text for each
// operation the library calls, with device coordinates, so that tests can
// read what the library asked of a device. Its input side plays a script.
//
// Lines: "init", "exit", "clear", "color I", "mapcolor I R G B", "draw X0 Y0
// X1 Y1" (from dev_x, dev_y), "fill N X1 Y1 ... XN YN", "string X Y TEXT",
// "char X Y C", "font NAME", "setls P" (hexadecimal), "setlw W", "sync",
// "backb", "frontb", "swapb".
//
// Fonts: "small" 8 x 16 device units per character, "large" 10 x 20.
#pragma once

#include <string>
#include <vector>

// Every line so far, oldest first; record_clear empties it.
const std::vector<std::string>& record_calls();
void record_clear();

// Surface size given by the next init (640 x 480 unless set).
void record_setsize(int width, int height);
// Whether the next init makes the device clip for itself (noclip).
void record_setnoclip(bool noclip);

// Input script. checkkey and getkey take the keys in order; once the keys run
// out checkkey and getkey return -1 (nothing more will come). locator gives
// the pointer and takes the button states in order (bits 1 left, 2 right,
// 4 middle); once they run out it returns -1.
void record_pushkey(int code);
void record_pushbuttons(int buttons);
void record_setpointer(int x, int y);
void record_clearinput();
