// GoogleTest main of the solver's window tests, with Quarno's application
// object (not started).
#include "QuarnoApp.h"
#include "WindowTestMain.h"

int main(int argc, char** argv)
{
    return RunWindowTests(argc, argv, [] () -> wxApp* { return new CQuarnoApp; }, "quarno_tests", "Quarnodel");
}
