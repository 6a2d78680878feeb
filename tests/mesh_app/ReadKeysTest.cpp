// Keys pressed while Quarnomesh reads a long file answer none of the boxes
// that the reading raises afterwards: each box waits on the screen for a key
// pressed while it shows. Real keys under a window manager, on a display of
// the test's own; the files are made here, long enough for the progress in
// the status bar.
#include "LineCountFile.h"
#include "MeshMainFrame.h"
#include "MeshStrings.h"
#include "MeshProgramStrings.h"
#include "MeshText.h"
#include "ModalScript.h"
#include "OwnDisplay.h"
#include "QuarnomeshApp.h"
#include "QuarnomeshDoc.h"
#include "ScratchFolder.h"
#include "TextFile.h"
#include "TimedScript.h"
#include "WaitUntil.h"
#include "WxUserPrompt.h"

#include <gtest/gtest.h>

#include <X11/keysym.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

const char* const kInnerRun = "QD_MESH_READ_KEYS_RUN";

// The program's own boxes, noting what each was asked to show.
class CBoxesAsked : public CWxUserPrompt {
public:
    CBoxesAsked() : CWxUserPrompt(&QuarnomeshString, MeshText(MSTR_TITLE)) { SetUserPrompt(this); }
    ~CBoxesAsked() override { SetUserPrompt(nullptr); }
    CBoxesAsked(const CBoxesAsked&) = delete;
    CBoxesAsked& operator=(const CBoxesAsked&) = delete;

    int MessageBox(const std::string& text, const std::string& caption, unsigned style) override
    {
        texts.push_back(text);
        return CWxUserPrompt::MessageBox(text, caption, style);
    }

    std::vector<std::string> texts;
};

// A problem file's text: its control data for nodes nodes and one element.
std::string ProblemStart(int nodes)
{
    return "QUARNODEL: Lectura larga\n"
           "START:\n"
           "CONTROL_DATA\n"
           "   GEOMETRY: 2D\n"
           "   PROBLEM_TYPE: PLANE_STRESS\n"
           "   DIMENSIONS: NPOIN= " + std::to_string(nodes) + " NELEM= 1 /\n"
           "               NSETS= 1\n"
           "END_CONTROL_DATA\n"
           "GENERAL_DATA\n"
           "  GEOMETRY: NO_INTERPOLATE    MESH = M\n"
           "        1       1       1      2      3\n";
}

struct CLongFile {
    const char* name;
    std::function<std::string()> text;
    int boxes;  // the boxes that its reading raises
};

void PrintTo(const CLongFile& file, std::ostream* out)
{
    *out << file.name;
}

class UnderWindowManagerRead : public ::testing::TestWithParam<CLongFile> {
protected:
    void SetUp() override
    {
        if (!std::getenv(kInnerRun))
            GTEST_SKIP() << "runs on the display that ProgramOnItsOwnDisplay starts";
        app = GetMeshApp();
        ASSERT_TRUE(app->InitInstance(ParseMeshCommandLine({"quarnomesh", "--nosplash"})));
        frame = app->GetMainFrame();
        ASSERT_NE(frame, nullptr);
    }

    void TearDown() override
    {
        if (app)
            app->ShutDown();
    }

    CBoxesAsked boxes;
    CScratchFolder folder;
    CQuarnomeshApp* app = nullptr;
    CMeshMainFrame* frame = nullptr;
};

const int kLongLines = 200 * CLineCountFile::kProgressLines;

} // namespace

// Escape pressed at the main window while the gauge shows; the reading then
// fails. Every box it raises is seen on the screen, with the keys, before
// Return answers it, "Formato de archivo no esperado." among them.
TEST_P(UnderWindowManagerRead, AKeyPressedWhileReadingAnswersNoBoxUnseen)
{
    const CLongFile& file = GetParam();
    const std::string path = folder.File("larga.gen");
    WriteText(path, file.text());
    // The keys go to the main window, as the user's go to what the user sees.
    ASSERT_TRUE(WaitUntil(Settled([this] { return frame->IsActive() ? frame : nullptr; })));

    CQuarnomeshDoc* doc = app->GetDocument();
    ASSERT_NE(doc, nullptr);
    bool pressedWhileReading = false;
    const auto progress = doc->onReadProgress;
    doc->onReadProgress = [&](int percent) {
        progress(percent);
        if (!pressedWhileReading && percent < 50 && frame->GetReadGauge()) {
            // SendKey returns once the display has taken the press: it
            // waits in the program's queue while the reading goes on.
            SendKey(XK_Escape);
            pressedWhileReading = true;
        }
    };

    std::vector<size_t> seen;  // the boxes (in the order asked) seen with the keys
    std::vector<TimedScript::Step> steps;
    for (size_t k = 0; k < size_t(file.boxes); ++k) {
        const std::string box = "box " + std::to_string(k + 1);
        steps.push_back({box + " on the screen with the keys",
                         [&, k, settled = Settled(&ModalDialogUp)]() mutable {
                             wxDialog* up = ModalDialogUp();
                             if (!settled() || !up->IsActive() || boxes.texts.size() != k + 1)
                                 return false;
                             seen.push_back(k);
                             return true;
                         }});
        steps.push_back({"Return at " + box, [] {
                             SendKey(XK_Return);
                             return true;
                         }});
        steps.push_back({box + " answered", [&, k] { return boxes.texts.size() > k + 1 || !ModalDialogUp(); }});
    }
    TimedScript script(steps);
    script.Start();
    EXPECT_FALSE(app->OpenDocument(path));
    ASSERT_TRUE(WaitUntil([&] { return script.Done(); }, deadlines::kInnerRunSeconds));
    EXPECT_EQ(script.failed, "");
    EXPECT_TRUE(pressedWhileReading) << "the reading showed no progress";
    const std::vector<std::string>& asked = boxes.texts;
    EXPECT_EQ(asked.size(), size_t(file.boxes));
    EXPECT_NE(std::find(asked.begin(), asked.end(), MeshModelString(IDS_MESH_UNEXPECTED_FORMAT)), asked.end());
    std::vector<size_t> all(asked.size());
    for (size_t k = 0; k < all.size(); ++k)
        all[k] = k;
    EXPECT_EQ(seen, all) << "a box was answered before it showed";
    EXPECT_EQ(frame->GetReadGauge(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    , UnderWindowManagerRead,
    ::testing::Values(
        // A sound start, then nothing but comments to the end: the format
        // is not the expected one, and the problem is incomplete.
        CLongFile{"CommentsAfterASoundStart",
                  [] {
                      std::string text = "QUARNODEL: Lectura larga\nSTART:\n";
                      for (int i = 0; i < kLongLines; ++i)
                          text += "$ comentario\n";
                      return text;
                  },
                  2},
        // Nodes for a long stretch, then a line that is none: the line is
        // told, then the format.
        CLongFile{"ALineOfNoLayoutAfterManyNodes",
                  [] {
                      std::string text = ProblemStart(kLongLines);
                      for (int i = 1; i <= kLongLines; ++i)
                          text += "  " + std::to_string(i) + "  0.5  0.25\n";
                      return text + "esto no es un nodo\n";
                  },
                  2}),
    [](const ::testing::TestParamInfo<CLongFile>& info) { return std::string(info.param.name); });

// The reads above, in a process of their own on a display with a window
// manager.
TEST(ProgramOnItsOwnDisplay, KeysPressedWhileReadingAnswerNoBoxUnseen)
{
    std::unique_ptr<COwnDisplay> display;
    if (const std::string skip = own_display::StartForOuterRun(kInnerRun, display); !skip.empty())
        GTEST_SKIP() << skip;
    own_display::ExpectInnerRunPasses(*display, kInnerRun, "UnderWindowManagerRead.*", "the long reads");
}
