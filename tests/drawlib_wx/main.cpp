// GoogleTest main of the drawing library's window-device tests.
#include "WindowTestMain.h"

int main(int argc, char** argv)
{
    return RunWindowTests(argc, argv, [] () -> wxApp* { return new wxApp; }, "drawlib_wx_tests", "Quarnodel");
}
