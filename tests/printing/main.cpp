// GoogleTest main of the printed-page tests, with Quarno's application
// object (not started); Quarnomesh's view needs none of its own.
#include "QuarnoApp.h"
#include "WindowTestMain.h"

int main(int argc, char** argv)
{
    return RunWindowTests(argc, argv, [] () -> wxApp* { return new CQuarnoApp; }, "printing_tests", "Quarnodel");
}
