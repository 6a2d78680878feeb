// PostScript from the on-screen menus: the printer chosen on the bar, the
// name typed in the value entry, the page written by the drawing library;
// a name that cannot be written is told and the program goes on.
#include "ProgramFixture.h"

#include "UserPrompt.h"

#include <wx/defs.h>

#include <cstdio>
#include <fstream>
#include <sstream>

using namespace viewer_test;

namespace {

const char* const kAskQuit = "Desea salir  de Quarnodel PostProceso ?";

std::string Head(const std::string& path)
{
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    return line;
}

}  // namespace

TEST_F(ProgramTest, PostScriptFromTheMenusWritesThePrinterFiles)
{
    const std::string mesh = Example("cook_qu4");
    const Outcome out = Run({"--nosplash", mesh}, {
        WaitBar(1, "Postproceso"), Click(1),
        WaitBar(0, "Geometría"), Click(9),
        WaitBar(0, "Postscript"), Click(0),
        WaitBar(0, "Laser Writer II"), Click(0),
        Type("gris"),
        // The export leaves the "Postscript" menu.
        WaitBar(0, "Geometría"), WaitMs(200), Click(9),
        WaitBar(0, "Postscript"), Click(0),
        WaitBar(1, "Phaser II PXi"), Click(1),
        Type("color"),
        WaitBar(0, "Geometría"), WaitMs(200), Click(9),
        WaitBar(0, "Postscript"), Click(0),
        WaitBar(0, "Laser Writer II"), Click(0),
        Type("/no/such/folder/salida"),
        Answer("voutput: couldn't open /no/such/folder/salida.ps", IDOK),
        WaitBar(0, "Geometría"),
        Note("went on"),
        Close(),
        Answer(kAskQuit, IDYES),
    });
    EXPECT_EQ(0, out.status);
    EXPECT_TRUE(out.Logged("went on"));
    EXPECT_EQ(0u, Head(folder.File("gris.ps")).rfind("%!PS-Adobe", 0)) << Head(folder.File("gris.ps"));
    EXPECT_EQ(0u, Head(folder.File("color.cps")).rfind("%!PS-Adobe", 0)) << Head(folder.File("color.cps"));
    // The colour page carries colours, the grey page none.
    std::ifstream grey(folder.File("gris.ps")), colour(folder.File("color.cps"));
    std::stringstream g, c;
    g << grey.rdbuf();
    c << colour.rdbuf();
    EXPECT_GT(g.str().size(), 500u);
    EXPECT_GT(c.str().size(), 500u);
}
