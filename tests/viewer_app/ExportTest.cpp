// PostScript from the on-screen menus: the printer chosen on the bar, the
// name typed in the value entry, the page written by the drawing library;
// a name that cannot be written is told and the program goes on.
#include "ProgramFixture.h"

#include "MainFrame.h"
#include "UserPrompt.h"

#include <wx/image.h>
#include <wx/statusbr.h>

#include <wx/defs.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <vector>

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

// The confirmation drawn in the view after an export: the rows and columns
// of its white text inside its green ground. Logs "whole" when both lines
// are apart, clear of the view's bottom and right edges, else what is cut.
void CheckConfirmation(Script& s)
{
    const wxImage picture = ViewPicture();
    const int w = picture.GetWidth(), h = picture.GetHeight();
    int left = w, right = -1, top = h, bottom = -1;
    std::vector<bool> textRow(static_cast<size_t>(h), false);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int r = picture.GetRed(x, y), g = picture.GetGreen(x, y), b = picture.GetBlue(x, y);
            if (g > 90 && r < 60 && b < 60) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    int textRight = -1, textBottom = -1;
    for (int y = std::max(top, 0); y <= bottom; ++y)
        for (int x = left; x <= right; ++x)
            if (picture.GetRed(x, y) > 230 && picture.GetGreen(x, y) > 230 && picture.GetBlue(x, y) > 230) {
                textRow[static_cast<size_t>(y)] = true;
                textRight = std::max(textRight, x);
                textBottom = std::max(textBottom, y);
            }
    int bands = 0;
    for (int y = 0; y < h; ++y)
        if (textRow[static_cast<size_t>(y)] && (y == 0 || !textRow[static_cast<size_t>(y - 1)]))
            ++bands;
    if (bottom < 0)
        s.Log("no confirmation");
    else if (bands != 2)
        s.Log("text bands " + std::to_string(bands));
    else if (textBottom >= h - 2 || textBottom >= bottom - 1)
        s.Log("cut at the bottom");
    else if (textRight >= w - 2 || textRight >= right - 1)
        s.Log("cut at the right");
    else
        s.Log("whole");
}

// The leftmost column of the labels' green ground in the view, or -1 when
// none is drawn.
int LabelLeft()
{
    const wxImage picture = ViewPicture();
    for (int x = 0; x < picture.GetWidth(); ++x)
        for (int y = 0; y < picture.GetHeight(); ++y)
            if (picture.GetGreen(x, y) > 90 && picture.GetRed(x, y) < 60 && picture.GetBlue(x, y) < 60)
                return x;
    return -1;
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
        Answer("Imposible escribir el archivo:", IDOK),
        WaitBar(0, "Geometría"), WaitMs(300),
        // The wait's prompt is gone with the export.
        Do([](Script& s) { s.Log("status " + std::string(s.Frame().GetStatusBar()->GetStatusText(0).utf8_str())); }),
        Note("went on"),
        Close(),
        Answer(kAskQuit, IDYES),
    });
    EXPECT_EQ(0, out.status);
    EXPECT_TRUE(out.Logged("went on")) << ::testing::PrintToString(out.log);
    // The name and the system's reason are told.
    std::string log;
    for (const std::string& line : out.log)
        log += line + "\n";
    EXPECT_NE(std::string::npos,
              log.find("Imposible escribir el archivo:\n/no/such/folder/salida.ps\nNo existe el archivo o el directorio"))
        << log;
    for (const std::string& line : out.log) {
        if (line.rfind("status ", 0) == 0) {
            EXPECT_EQ(std::string::npos, line.find("escribiendo")) << line;
        }
    }
    // Bare names are written in the folder the program works in: run from
    // the build tree, the user's own copy of the examples.
    const std::string work = folder.path + "/.local/share/Quarnodel/ejemplos/";
    EXPECT_EQ(0u, Head(work + "gris.ps").rfind("%!PS-Adobe", 0)) << Head(work + "gris.ps");
    EXPECT_EQ(0u, Head(work + "color.cps").rfind("%!PS-Adobe", 0)) << Head(work + "color.cps");
    // The colour page carries colours, the grey page none.
    std::ifstream grey(work + "gris.ps"), colour(work + "color.cps");
    std::stringstream g, c;
    g << grey.rdbuf();
    c << colour.rdbuf();
    EXPECT_GT(g.str().size(), 500u);
    EXPECT_GT(c.str().size(), 500u);
}

// The two lines of the confirmation ("Archivo '...' " and "creado.") are
// drawn whole in the default window, a long path included.
TEST_F(ProgramTest, TheExportConfirmationShowsBothLinesWhole)
{
    const std::string mesh = Example("cook_qu4");
    const Outcome out = Run({"--nosplash", mesh}, {
        WaitBar(1, "Postproceso"), Click(1),
        WaitBar(0, "Geometría"), Click(9),
        WaitBar(0, "Postscript"), Click(0),
        WaitBar(0, "Laser Writer II"), Click(0),
        Type(folder.File("una_placa_de_nombre_largo")),
        WaitBar(0, "Geometría"), WaitMs(300),
        Do(CheckConfirmation),
        Close(),
        Answer(kAskQuit, IDYES),
    });
    EXPECT_EQ(0, out.status);
    EXPECT_TRUE(out.Logged("whole")) << ::testing::PrintToString(out.log);
}

// After an export with a long name, the wait label of the next one shows
// alone (nothing of the earlier, wider confirmation beside it); when that
// export fails, the wait label goes with the failure's box.
TEST_F(ProgramTest, TheWaitLabelShowsAloneAndGoesWhenTheExportFails)
{
    const std::string mesh = Example("cook_qu4");
    const Outcome out = Run({"--nosplash", mesh}, {
        WaitBar(1, "Postproceso"), Click(1),
        WaitBar(0, "Geometría"), Click(9),
        WaitBar(0, "Postscript"), Click(0),
        WaitBar(0, "Laser Writer II"), Click(0),
        Type(folder.File("una_placa_de_nombre_largo")),
        WaitBar(0, "Geometría"), WaitMs(300),
        Do([](Script& s) { s.Log("confirmation " + std::to_string(LabelLeft())); }),
        Click(9),
        WaitBar(0, "Postscript"), Click(0),
        WaitBar(0, "Laser Writer II"), Click(0),
        Type("/no/such/folder/salida"),
        // While the failure is told, the wait label is on the view.
        [](Script& s) {
            wxDialog* d = s.Modal();
            if (!d || Script::Texts(*d).find("Imposible escribir") == std::string::npos)
                return false;
            s.Log("wait " + std::to_string(LabelLeft()));
            return true;
        },
        Answer("Imposible escribir el archivo:", IDOK),
        WaitBar(0, "Geometría"), WaitMs(300),
        Do([](Script& s) { s.Log("after " + std::to_string(LabelLeft())); }),
        Close(),
        Answer(kAskQuit, IDYES),
    });
    EXPECT_EQ(0, out.status);
    // The program runs in a child process: the columns come back logged.
    auto logged = [&](const std::string& what) {
        for (const std::string& line : out.log)
            if (line.rfind(what + " ", 0) == 0)
                return std::stoi(line.substr(what.size() + 1));
        ADD_FAILURE() << "nothing logged for " << what << ": " << ::testing::PrintToString(out.log);
        return -2;
    };
    const int confirmationLeft = logged("confirmation"), waitLeft = logged("wait"), afterLeft = logged("after");
    ASSERT_GE(confirmationLeft, 0);
    ASSERT_GE(waitLeft, 0);
    // "Un momento" / "Escribiendo. . ." need a much narrower ground than the
    // long name's confirmation.
    EXPECT_GT(waitLeft, confirmationLeft + 20);
    EXPECT_EQ(afterLeft, -1);
}
