// The event queue: a polling reader over the device's checkkey, getkey and
// locator, with a mask of the devices wanted and one pending event.
//
// The waits here (qread, and qtest through checkkey) are the only places
// where the window device lets user input and commands through; see
// drawlib_wx.h for the run loop.
#include "vdevice.h"

#include <cstring>

namespace {

bool bit(int d)
{
    if (d < 0 || d > 262)
        return false;
    return (vdevice.event_mask[d / 8] >> (d % 8)) & 1;
}

void setbit(int d, bool on)
{
    unsigned char m = static_cast<unsigned char>(1u << (d % 8));
    if (on)
        vdevice.event_mask[d / 8] |= m;
    else
        vdevice.event_mask[d / 8] &= static_cast<unsigned char>(~m);
}

// The second key that a key brings with it (minus and underscore, ...), or -1.
int partner(int d)
{
    switch (d) {
    case 45: return 95;
    case 61: return 43;
    case 91: return 123;
    case 92: return 124;
    case 93: return 125;
    }
    if (d >= 'A' && d <= 'Z')
        return d + 32;
    return -1;
}

int upper(int k)
{
    return (k >= 'a' && k <= 'z') ? k - 32 : k;
}

// Button device of a locator result; 0 for none (also for "no pointer").
int buttondevice(int buttons)
{
    if (buttons < 0)
        return 0;
    if (buttons & 1)
        return LEFTMOUSE;
    if (buttons & 2)
        return RIGHTMOUSE;
    if (buttons & 4)
        return MIDDLEMOUSE;
    return 0;
}

void checkdevice(int d)
{
    if (d < 0 || d > 262)
        verror("qdevice: bad device number passed\n");
}

}  // namespace

void vqueuereset()
{
    std::memset(vdevice.event_mask, 0, sizeof vdevice.event_mask);
    vdevice.keyboard_queued = vdevice.keys_queued = vdevice.mouse_queued = false;
    vdevice.event_pending = false;
    vdevice.pending_device = vdevice.pending_value = 0;
}

void qdevice(int d)
{
    vcheckinit("qdevice: drawlib not initialised\n");
    checkdevice(d);
    if (d == INPUTCHANGE)
        return;
    if (d == KEYBOARD) {
        bool redraw = bit(REDRAW);
        std::memset(vdevice.event_mask, 0xFF, sizeof vdevice.event_mask);
        setbit(0, false);
        setbit(REDRAW, redraw);
        vdevice.keyboard_queued = vdevice.keys_queued = true;
        return;
    }
    if (d >= MIDDLEMOUSE && d <= LEFTMOUSE) {
        setbit(d, true);
        vdevice.mouse_queued = true;
        return;
    }
    setbit(d, true);
    if (partner(d) >= 0)
        setbit(partner(d), true);
    vdevice.keys_queued = true;
}

void unqdevice(int d)
{
    vcheckinit("qdevice: drawlib not initialised\n");
    checkdevice(d);
    if (d == INPUTCHANGE)
        return;
    if (d == KEYBOARD) {
        vdevice.keyboard_queued = false;
        std::memset(vdevice.event_mask, 0, sizeof vdevice.event_mask);
    } else {
        setbit(d, false);
        if (partner(d) >= 0)
            setbit(partner(d), false);
    }
    vdevice.keys_queued = false;
    for (int i = 0; i < 32; ++i)
        if (vdevice.event_mask[i])
            vdevice.keys_queued = true;
    vdevice.mouse_queued = vdevice.event_mask[32] || vdevice.event_mask[33];
}

int qtest()
{
    vcheckinit("qtest: drawlib not initialised\n");
    if (vdevice.event_pending)
        return vdevice.pending_device;
    int k = vdevice.dev.checkkey();
    int x, y;
    int buttons = vdevice.dev.locator(&x, &y);
    // A key not asked for (one held down) does not hide a press.
    if (k > 0 && !bit(k) && buttondevice(buttons))
        k = 0;
    int tested;
    if (k > 0) {
        tested = k;
        if (vdevice.keyboard_queued) {
            vdevice.pending_device = KEYBOARD;
            vdevice.pending_value = k;
        } else {
            vdevice.pending_device = upper(k);
            vdevice.pending_value = 1;
        }
    } else {
        vdevice.pending_device = buttondevice(buttons);
        vdevice.pending_value = 1;
        tested = vdevice.pending_device;
    }
    if (tested > 0 && bit(tested)) {
        vdevice.event_pending = true;
        return 1;
    }
    return 0;
}

int qread(short* value)
{
    vcheckinit("qread: drawlib not initialised\n");
    if (vdevice.event_pending && bit(vdevice.pending_device)) {
        *value = static_cast<short>(vdevice.pending_value);
        if (vdevice.keyboard_queued || vdevice.pending_value != 1)
            vdevice.event_pending = false;
        else
            vdevice.pending_value = 0;
        return vdevice.pending_device;
    }

    int found = 0;      // a key code (> 0) or a button device
    bool is_key = false;
    int x, y;
    if (vdevice.keys_queued && !vdevice.mouse_queued) {
        for (;;) {
            int k = vdevice.dev.getkey();
            if (k < 0)
                return k;
            if (k > 0 && bit(k)) {
                found = k;
                break;
            }
        }
        is_key = true;
    } else if (vdevice.mouse_queued && !vdevice.keys_queued) {
        for (;;) {
            int b = vdevice.dev.locator(&x, &y);
            if (b < 0)
                return b;
            int d = buttondevice(b);
            if (d && bit(d)) {
                found = d;
                break;
            }
        }
    } else if (vdevice.keys_queued && vdevice.mouse_queued) {
        for (;;) {
            int k = vdevice.dev.checkkey();
            int b = vdevice.dev.locator(&x, &y);
            if (k < 0 && b < 0)
                return -1;
            if (k > 0 && bit(k)) {
                found = k;
                is_key = true;
                break;
            }
            // A key not asked for (one held down, or whose release went to
            // another window) does not hide the buttons.
            int d = buttondevice(b);
            if (d && bit(d)) {
                found = d;
                break;
            }
        }
    } else {
        return -1;
    }

    if (is_key && vdevice.keyboard_queued) {
        *value = static_cast<short>(found);
        return KEYBOARD;
    }
    int device = is_key ? upper(found) : found;
    *value = 1;
    vdevice.pending_device = device;
    vdevice.pending_value = 0;
    vdevice.event_pending = true;
    return device;
}

void qreset()
{
    while (vdevice.dev.checkkey() > 0) {
    }
    vdevice.event_pending = false;
}

int getvaluator(int n)
{
    vcheckinit("getvaluator: drawlib not initialised");
    int x, y;
    vdevice.position_only = true;
    const int buttons = vdevice.dev.locator(&x, &y);
    vdevice.position_only = false;
    if (buttons < 0)
        return -1;
    return n == 1 ? x : y;
}
