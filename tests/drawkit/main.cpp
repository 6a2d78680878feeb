// GoogleTest main of the drawing kit's window tests.
#include "WindowTestMain.h"

int main(int argc, char** argv)
{
    return RunWindowTests(argc, argv, [] () -> wxApp* { return new wxApp; }, "drawkit_tests", "Quarnodel");
}
