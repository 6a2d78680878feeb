// GoogleTest main of Quarnomesh's program tests, with the program's
// application object (not started: each test starts and ends it).
#include "QuarnomeshApp.h"
#include "WindowTestMain.h"

int main(int argc, char** argv)
{
    return RunWindowTests(argc, argv, [] () -> wxApp* { return new CQuarnomeshApp; }, "quarnomesh_app_tests",
                          "Quarnodel PreProceso");
}
