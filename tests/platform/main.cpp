// GoogleTest main of the platform layer's window tests.
#include "WindowTestMain.h"

int main(int argc, char** argv)
{
    return RunWindowTests(argc, argv, [] () -> wxApp* { return new wxApp; }, "platform_tests", "Quarnodel");
}
