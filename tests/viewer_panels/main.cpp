// GoogleTest main of the window tests of Quarnoview's panels and dialogs.
#include "WindowTestMain.h"

int main(int argc, char** argv)
{
    return RunWindowTests(argc, argv, [] () -> wxApp* { return new wxApp; }, "quarnoview_panels_tests",
                          "Quarnodel PostProceso");
}
