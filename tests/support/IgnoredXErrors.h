// While it lives, the X errors of the display are ignored: a window of
// another program that went between the listing of the windows and a
// question about it (BadWindow) leaves the answer empty instead of ending
// the test program through the toolkit's or Xlib's error handler. The
// handler is the process's: scopes on several threads (each with a display
// of its own) share it, and the handler before the first comes back after
// the last.
#pragma once

#include <X11/Xlib.h>

#include <mutex>

class CIgnoredXErrors {
public:
    explicit CIgnoredXErrors(Display* display) : x(display)
    {
        XSync(x, False);  // errors of earlier requests are not ours to ignore
        std::lock_guard<std::mutex> lock(Mutex());
        if (Scopes()++ == 0)
            Before() = XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    }
    ~CIgnoredXErrors()
    {
        XSync(x, False);  // the errors of this scope's requests arrive now
        std::lock_guard<std::mutex> lock(Mutex());
        if (--Scopes() == 0)
            XSetErrorHandler(Before());
    }
    CIgnoredXErrors(const CIgnoredXErrors&) = delete;
    CIgnoredXErrors& operator=(const CIgnoredXErrors&) = delete;

private:
    static std::mutex& Mutex()
    {
        static std::mutex m;
        return m;
    }
    static int& Scopes()
    {
        static int n = 0;
        return n;
    }
    static XErrorHandler& Before()
    {
        static XErrorHandler h = nullptr;
        return h;
    }

    Display* x;
};
