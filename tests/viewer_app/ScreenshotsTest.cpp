// Pictures of the program with contours, vectors and the deformed shape,
// reached through the button menus, for a person to look at: written to the
// folder named by QD_SHOTS (the screenshots target). Each picture is also
// checked for what it must hold.
#include "ProgramFixture.h"
#include "ShotFolder.h"

#include "MainFrame.h"
#include "UserPrompt.h"
#include "ViewCommands.h"

#include <wx/frame.h>
#include <wx/utils.h>
#include <wx/defs.h>
#include <wx/image.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

using namespace viewer_test;

namespace {

const char* const kAskQuit = "Desea salir  de Quarnodel PostProceso ?";

// The main frame as the screen shows it, and the number of colours in the
// view's picture.
Step Shot(const std::string& folder, const std::string& name)
{
    return Do([folder, name](Script& s) {
        wxInitAllImageHandlers();
        // The whole screen, panels included, as the X server holds it.
        const std::string path = folder + "/" + name + ".png";
        const char* const argv[] = {"import", "-window", "root", path.c_str(), nullptr};
        wxExecute(argv, wxEXEC_SYNC);
        const wxImage view = ViewPicture();
        view.SaveFile(folder + "/" + name + "_view.png", wxBITMAP_TYPE_PNG);
        s.Log(name + " colours " + std::to_string(CountColours(view)) + " label '" +
              s.Frame().GetResultLabel() + "'");
    });
}

int Colours(const Outcome& out, const std::string& name)
{
    for (const std::string& line : out.log)
        if (line.rfind(name + " colours ", 0) == 0)
            return std::atoi(line.c_str() + name.size() + 9);
    return -1;
}

Step Command(int id)
{
    return Do([id](Script& s) {
        wxCommandEvent command(wxEVT_MENU, id);
        wxPostEvent(&s.Frame(), command);
    });
}

class ViewerShots : public ProgramTest {};

}  // namespace

TEST_F(ViewerShots, ALatinOneResultNameAndThePanels)
{
    const std::string shots = ShotFolder();
    ASSERT_FALSE(shots.empty());
    const std::string mesh = Example("cantilever_qu8");
    // The stress blocks named in Latin-1, as a results file from a Latin-1
    // system names them.
    const std::string res = folder.File(mesh.substr(0, mesh.rfind('.')) + ".res");
    std::ifstream in(res, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    in.close();
    std::string body = text.str();
    for (std::size_t at = 0; (at = body.find("Tensiones      ", at)) != std::string::npos;)
        body.replace(at, 15, "Tensi\xF3n        ");
    std::ofstream(res, std::ios::binary) << body;
    const Outcome out = Run({"--nosplash", mesh}, {
        WaitBar(1, "Postproceso"), Click(1), WaitBar(0, "Geometría"),
        Click(7), WaitBarNot(0, "Geometría"), WaitMs(300), Shot(shots, "latin1_results_bar"),
        Do([](Script& s) { s.Log("results: " + s.Bar(0) + " | " + s.Bar(1) + " | " + s.Bar(2)); }),
        ClickLabelled("Tensión"), WaitBarNot(1, "Zoom"), WaitMs(200),
        Do([](Script& s) { s.Log("components: " + s.Bar(0) + " | " + s.Bar(1) + " | " + s.Bar(2)); }),
        Click(0), WaitBar(0, "Geometría"), WaitMs(800), Shot(shots, "latin1_isoareas"),
        Command(ID_VIEW_MATERIALS), WaitMs(800), Shot(shots, "materials"),
        Command(ID_VIEW_MATERIALS), WaitMs(300),
        Command(ID_POST_ISOAREAS), [](Script& s) { return s.Modal() != nullptr; }, WaitMs(500),
        Shot(shots, "latin1_results_dialog"),
        [](Script& s) {
            if (!s.Modal())
                return false;
            s.Log("dialog: " + Script::Texts(*s.Modal()));
            Script::Press(*s.Modal(), wxID_CANCEL);
            return true;
        },
        WaitMs(300), Close(), Answer(kAskQuit, IDYES),
    });
    for (const std::string& line : out.log)
        std::printf("%s\n", line.c_str());
    EXPECT_EQ(0, out.status);
    EXPECT_GT(Colours(out, "latin1_isoareas"), 20);
}

TEST_F(ViewerShots, ContoursVectorsAndTheDeformedShape)
{
    const std::string shots = ShotFolder();
    ASSERT_FALSE(shots.empty());
    const std::string mesh = Example("cook_qu8_fine");
    const Outcome out = Run({"--nosplash", mesh}, {
        WaitBar(1, "Postproceso"), Shot(shots, "model"),
        Click(1), WaitBar(0, "Geometría"),
        // Isoáreas: the step's nodal results, then the result's components.
        Click(7), WaitBarNot(0, "Geometría"), Note("results menu"), WaitMs(200),
        Do([](Script& s) { s.Log("results: " + s.Bar(0) + " | " + s.Bar(1) + " | " + s.Bar(2)); }),
        Click(2), WaitBarNot(1, "Zoom"), WaitMs(200),
        Do([](Script& s) { s.Log("components: " + s.Bar(0) + " | " + s.Bar(1) + " | " + s.Bar(2)); }),
        Click(0), WaitBar(0, "Geometría"), WaitMs(500), Shot(shots, "isoareas"),
        Click(6), WaitBarNot(0, "Geometría"), WaitMs(200),
        Click(2), WaitBarNot(1, "Zoom"), WaitMs(200),
        Click(1), WaitBar(0, "Geometría"), WaitMs(500), Shot(shots, "isolines"),
        // Vectors: displacements, both components, coloured by modulus.
        Click(5), WaitBarNot(0, "Geometría"), WaitMs(200),
        Do([](Script& s) { s.Log("vector results: " + s.Bar(0) + " | " + s.Bar(1)); }),
        Click(0), WaitBarNot(1, "Zoom"), WaitMs(200),
        Do([](Script& s) { s.Log("vector components: " + s.Bar(0) + " | " + s.Bar(1) + " | " + s.Bar(2)); }),
        // "Color-Módulo", then the amplification asked until none is given.
        Click(2), WaitBar(0, "Color-Módulo"), Click(0),
        Type("1"), WaitMs(800), Shot(shots, "vectors"),
        [](Script& s) {
            if (!s.Modal())
                return false;
            Script::Press(*s.Modal(), wxID_CANCEL);
            return true;
        },
        WaitBar(0, "Geometría"),
        // The deformed shape, then with the undeformed outline.
        // "Malla" draws the whole mesh and leaves the menu.
        Click(0), WaitBar(0, "Malla"), Click(0), WaitBar(0, "Geometría"), WaitMs(200),
        Click(0), WaitBar(0, "Malla"), Click(4), WaitBar(0, "Desplazamientos"), Click(0),
        WaitBar(0, "Geometría"), WaitMs(500), Shot(shots, "deformed"),
        Click(0), WaitBar(0, "Malla"), Click(5), WaitBar(0, "Original"), Click(0),
        WaitBar(0, "Geometría"), WaitMs(500), Shot(shots, "deformed_outline"),
        // The print preview of the contour picture, with its legend column
        // and information strip.
        Click(7), WaitBarNot(0, "Geometría"), WaitMs(200), Click(2), WaitBarNot(1, "Zoom"), WaitMs(200),
        Click(0), WaitBar(0, "Geometría"), WaitMs(300),
        Do([](Script& s) {
            wxCommandEvent preview(wxEVT_MENU, wxID_PREVIEW);
            wxPostEvent(&s.Frame(), preview);
        }),
        WaitMs(1500), Shot(shots, "preview"),
        Do([](Script& s) {
            for (wxWindow* w : wxTopLevelWindows)
                if (w != &s.Frame() && dynamic_cast<wxFrame*>(w) && w->IsShown())
                    w->Close();
        }),
        WaitMs(500), Note("preview closed"),
        Close(), Answer(kAskQuit, IDYES),
    });
    for (const std::string& line : out.log)
        std::printf("%s\n", line.c_str());
    EXPECT_EQ(0, out.status);
    EXPECT_GT(Colours(out, "isoareas"), 20);
    EXPECT_GT(Colours(out, "vectors"), 3);
    EXPECT_GT(Colours(out, "deformed"), 1);
    EXPECT_TRUE(out.Logged("preview closed"));
}
