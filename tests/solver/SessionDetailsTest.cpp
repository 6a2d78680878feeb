// Details of Quarno's session: the font chooser opens on the current font
// and colour and hands both back, a problem read with warnings says where
// the warnings file is, the examples folder that ships with the program is
// found from the program's own path, the mesh view's cursors are pictures
// of their own, and the window gives the toolkit no size it refuses.
#include "ShellFixture.h"

#include "EmbeddedPictures.h"
#include "FontChooserDlg.h"
#include "KeywordReaderSupport.h"
#include "MainFrm.h"
#include "Pictures.h"
#include "ProgramFaults.h"
#include "QuarnoView.h"
#include "SolverPictureIds.h"
#include "StderrCapture.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/clrpicker.h>
#include <wx/listbox.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>

#include <cstdio>
#include <filesystem>
#include <set>
#include <string>

#include <unistd.h>

class SessionDetails : public ShellTest {};

TEST_F(SessionDetails, FontChooserOpensOnTheFontAndItsColourAndGivesBothBack)
{
    ASSERT_TRUE(app->InitInstance(ParseQuarnoCommandLine({"quarno", "--nosplash"})));
    CAppSettings& s = *app->settings;
    const wxFont start(wxFontInfo(11).FaceName("DejaVu Sans").Bold());
    ASSERT_TRUE(start.IsOk());
    s.fontElements = start;
    s.crTextElem = MakeRGB(200, 10, 20);
    int runs = 0;
    SetModalResponder([&](wxDialog& dialog) {
        auto* chooser = dynamic_cast<CFontChooserDlg*>(&dialog);
        if (!chooser)
            return int(wxID_CANCEL);
        ++runs;
        const int face = chooser->listFaces->GetSelection();
        EXPECT_NE(face, wxNOT_FOUND);
        if (face != wxNOT_FOUND) {
            EXPECT_EQ(chooser->listFaces->GetString(face), "DejaVu Sans");
        }
        EXPECT_EQ(chooser->choiceStyle->GetStringSelection(), "Negrita");
        EXPECT_EQ(chooser->spinSize->GetValue(), 11);
        EXPECT_EQ(chooser->GetColour(), wxColour(200, 10, 20));
        // The student picks 14 points, italic, underlined, green.
        chooser->spinSize->SetValue(14);
        chooser->choiceStyle->SetSelection(1);
        chooser->checkUnderline->SetValue(true);
        chooser->pickColour->SetColour(wxColour(0, 128, 0));
        chooser->UpdateSample();
        EXPECT_EQ(chooser->textSample->GetForegroundColour(), wxColour(0, 128, 0));
        return int(wxID_OK);
    });
    wxCommandEvent command(wxEVT_MENU, ID_FONT_ELEMENTS);
    app->ProcessEvent(command);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(s.crTextElem, MakeRGB(0, 128, 0));
    EXPECT_EQ(s.fontElements.GetPointSize(), 14);
    EXPECT_EQ(s.fontElements.GetStyle(), wxFONTSTYLE_ITALIC);
    EXPECT_TRUE(s.fontElements.GetUnderlined());
    EXPECT_EQ(s.fontElements.GetFaceName(), "DejaVu Sans");

    // Cancelled: nothing changes.
    SetModalResponder([](wxDialog&) { return int(wxID_CANCEL); });
    wxCommandEvent again(wxEVT_MENU, ID_FONT_ELEMENTS);
    app->ProcessEvent(again);
    EXPECT_EQ(s.crTextElem, MakeRGB(0, 128, 0));
    EXPECT_EQ(s.fontElements.GetPointSize(), 14);
}

// A card the reader does not know: the problem is read, and one box says
// so and where the warnings file is; the problem stays open.
TEST_F(SessionDetails, ReadWithWarningsSaysWhereTheWarningsAre)
{
    ASSERT_TRUE(app->InitInstance(ParseQuarnoCommandLine({"quarno", "--nosplash"})));
    std::string text = StripProblem(true);
    const std::string start = "START:\n";
    text.insert(text.find(start) + start.size(), "TARJETA_DESCONOCIDA\n");
    const std::string path = Problem("avisos.gen", text);
    prompt.shown.clear();
    CQuarnoDoc* doc = app->OpenDocumentFile(path);
    ASSERT_NE(doc, nullptr);
    EXPECT_TRUE(doc->HasProblem());
    EXPECT_EQ(app->bReaderMessages, 1);
    const std::string where = std::filesystem::current_path().string() + "/" + keyword::WarningsPath();
    ASSERT_TRUE(std::filesystem::exists(where));
    int told = 0;
    for (const auto& box : prompt.shown)
        if (box.text.find("Avisos de la lectura: " + where) != std::string::npos) {
            ++told;
            EXPECT_NE(box.text.find("leído con avisos"), std::string::npos);
        }
    EXPECT_EQ(told, 1);
}

// A program that is not installed: its own folder, then one and two folders
// up (the build tree's program beside the source tree).
TEST_F(SessionDetails, BundledExamplesAreFoundFromTheProgramsPath)
{
    namespace fs = std::filesystem;
    const std::string tree = root + "/arbol";
    fs::create_directories(tree + "/build/solver");
    EXPECT_EQ(BundledExamplesPath(tree + "/build/solver/quarno"), "");
    fs::create_directories(tree + "/examples");
    EXPECT_EQ(fs::path(BundledExamplesPath(tree + "/build/solver/quarno")), fs::canonical(tree + "/examples"));
    fs::create_directories(tree + "/build/examples");
    EXPECT_EQ(fs::path(BundledExamplesPath(tree + "/build/solver/quarno")),
              fs::canonical(tree + "/build/examples"));
    EXPECT_EQ(BundledExamplesPath("quarno"), "");

    // This test program sits in the build tree: the first run finds the
    // source tree's examples unless the problem-file type names a folder.
    EXPECT_EQ(fs::path(GetRegisteredExamplesPath()), fs::canonical(std::string(QD_SOURCE_DIR) + "/examples"));
    // It works in the user's own copy of them: the source tree is never
    // written.
    EXPECT_EQ(DefaultExamplesFolder(), root + "/data/Quarnodel/ejemplos");
    EXPECT_TRUE(fs::is_regular_file(root + "/data/Quarnodel/ejemplos/cook_qu4.gen"));
}

// Zoom and the six picking modes have cursors drawn for them.
TEST_F(SessionDetails, MeshViewCursorsArePictures)
{
    const int kCursors[] = {PIC_CURSOR_ZOOM,     PIC_CURSOR_STIFFNESS, PIC_CURSOR_LOADS,    PIC_CURSOR_BOUNDARY,
                            PIC_CURSOR_STRESSES, PIC_CURSOR_STRAINS,   PIC_CURSOR_REACTIONS};
    std::set<int> cursors;
    for (const CEmbeddedPicture* p = g_solverPictures; p->id != 0; ++p)
        if (std::string(p->meaning).rfind("cursor", 0) == 0)
            cursors.insert(p->id);
    for (int id : kCursors)
        EXPECT_EQ(cursors.count(id), 1u) << id;
    RegisterViewCursors();
    for (int id : kCursors) {
        const wxCursor c = LoadAppCursor(id);
        EXPECT_TRUE(c.IsOk()) << id;
    }
}

namespace {

void Pump()
{
    for (int k = 0; k < 5; ++k)
        wxYield();
}

} // namespace

// Opening a problem, resizing the window down to a sliver and back, and
// walking the flow to its end draws no pane at a size the toolkit refuses.
TEST_F(SessionDetails, ResizingAndWalkingTheFlowRaiseNoToolkitWarnings)
{
    StderrCapture capture;
    ASSERT_TRUE(app->InitInstance(ParseQuarnoCommandLine({"quarno", "--nosplash"})));
    CMainFrame* frame = app->GetMainFrame();
    ASSERT_NE(frame, nullptr);
    frame->Show();
    Pump();
    CQuarnoDoc* doc = app->OpenDocumentFile(Example("plate_qu4.gen"));
    ASSERT_NE(doc, nullptr);
    Pump();
    for (const wxSize& size : {wxSize(1100, 800), wxSize(300, 200), wxSize(120, 90), wxSize(40, 30),
                               wxSize(900, 60), wxSize(1000, 700)}) {
        frame->SetSize(size);
        Pump();
    }
    for (int step = 0; step < 8; ++step) {
        doc->AdvanceStep();
        doc->UpdateAllViews();
        Pump();
    }
    const std::string text = capture.Text();
    EXPECT_EQ(FaultsWritten(text), "") << text;
    EXPECT_EQ(text.find("Gtk-WARNING"), std::string::npos) << text;
    EXPECT_EQ(text.find("invalid rectangle"), std::string::npos) << text;
}
