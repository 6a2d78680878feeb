// GoogleTest main of the pre-processor's window tests.
#include "WindowTestMain.h"

int main(int argc, char** argv)
{
    return RunWindowTests(argc, argv, [] () -> wxApp* { return new wxApp; }, "quarnomesh_tests",
                          "Quarnodel PreProceso");
}
