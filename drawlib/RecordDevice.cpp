// The device "record" (see RecordDevice.h).
#include "RecordDevice.h"

#include "vdevice.h"

#include <cstdarg>
#include <cstdio>
#include <deque>

namespace {

// Lines pile up across devices: neither init nor exit empties the list, only record_clear.
std::vector<std::string> g_calls;
int g_width = 640, g_height = 480;
bool g_noclip = false;
std::deque<int> g_keys, g_buttons;
int g_px = 0, g_py = 0;

// Declared apart from its body to carry the format attribute, which lets the compiler check the
// arguments against fmt.
void log(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
void log(const char* fmt, ...)
{
    // A longer line is cut to 4095 characters.
    char buf[4096];
    va_list ap;
    va_start(ap, fmt);
    std::vsnprintf(buf, sizeof buf, fmt, ap);
    va_end(ap);
    g_calls.emplace_back(buf);
}

int r_backb() { log("backb"); return 1; }
int r_char(char c) { log("char %d %d %c", vdevice.dev_x, vdevice.dev_y, c); return 1; }
int r_checkkey()
{
    if (g_keys.empty())
        return -1;
    int k = g_keys.front();
    g_keys.pop_front();
    return k;
}
int r_clear() { log("clear"); return 1; }
int r_color(int i) { log("color %d", i); return 1; }
// Logs the start from dev_x and dev_y but leaves them alone; devicedraw and dopoly move them on
// after the call.
int r_draw(int x, int y) { log("draw %d %d %d %d", vdevice.dev_x, vdevice.dev_y, x, y); return 1; }
int r_exit() { log("exit"); return 1; }
int r_fill(int n, const int* x, const int* y)
{
    // Built as a string, not through log, so a polygon of many vertices is not cut to log's
    // buffer.
    std::string s = "fill " + std::to_string(n);
    for (int i = 0; i < n; ++i)
        s += " " + std::to_string(x[i]) + " " + std::to_string(y[i]);
    g_calls.push_back(s);
    // Needs n >= 1; dopoly calls fill only with more than two vertices.
    vdevice.dev_x = x[n - 1];
    vdevice.dev_y = y[n - 1];
    return 1;
}
int r_font(const char* name)
{
    std::string n = name;
    if (n == "small") {
        vdevice.char_width = 8;
        vdevice.char_height = 16;
    } else if (n == "large") {
        vdevice.char_width = 10;
        vdevice.char_height = 20;
    } else {
        // An unknown name changes and logs nothing; the 0 makes font() end in verror.
        return 0;
    }
    log("font %s", name);
    return 1;
}
int r_frontb() { log("frontb"); return 1; }
int r_getkey() { return r_checkkey(); }
int r_init()
{
    // The size and noclip must be set here: winopen resets noclip before init and builds the
    // viewport from the size after it.
    vdevice.size_sx = g_width;
    vdevice.size_sy = g_height;
    vdevice.noclip = g_noclip;
    log("init");
    return 1;
}
int r_locator(int* x, int* y)
{
    *x = g_px;
    *y = g_py;
    // The pointer is already stored, so it is valid even when -1 is returned.
    if (g_buttons.empty())
        return -1;
    int b = g_buttons.front();
    g_buttons.pop_front();
    return b;
}
int r_mapcolor(int i, int r, int g, int b) { log("mapcolor %d %d %d %d", i, r, g, b); return 0; }
// The mask keeps 16 bits, so a solid style reads "setls ffff" even if it arrives as -1.
int r_setls(int p) { log("setls %x", p & 0xFFFF); return 1; }
int r_setlw(int w) { log("setlw %d", w); return 1; }
int r_string(const char* s) { log("string %d %d %s", vdevice.dev_x, vdevice.dev_y, s); return 1; }
int r_swapb() { log("swapb"); return 1; }
int r_sync() { log("sync"); return 1; }

}  // namespace

void record_devcpy(deventry& e)
{
    // Values go by position, so their order must follow deventry; swapping two functions of the
    // same signature would still compile.
    e = deventry{"record", "large", "small", r_backb, r_char, r_checkkey, r_clear, r_color,
                 r_draw, r_exit, r_fill, r_font, r_frontb, r_getkey, r_init, r_locator,
                 r_mapcolor, r_setls, r_setlw, r_string, r_swapb, r_sync, nullptr};
}

// Refers to the live list: later calls add to it.
const std::vector<std::string>& record_calls() { return g_calls; }
void record_clear() { g_calls.clear(); }
void record_setsize(int width, int height)
{
    g_width = width;
    g_height = height;
}
void record_setnoclip(bool noclip) { g_noclip = noclip; }
void record_pushkey(int code) { g_keys.push_back(code); }
void record_pushbuttons(int buttons) { g_buttons.push_back(buttons); }
void record_setpointer(int x, int y)
{
    g_px = x;
    g_py = y;
}
// The pointer keeps its position.
void record_clearinput()
{
    g_keys.clear();
    g_buttons.clear();
}
