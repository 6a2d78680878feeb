// Fixture of the tests of Quarno's application, document, mesh view and main
// frame: a fresh settings home (from the settings tests), scripted message
// boxes, small problem files written on the fly, and the application object
// shut down after each test.
#pragma once

#include "AppSettings.h"
#include "FlowBar.h"
#include "MainFrm.h"
#include "MessageDlg.h"
#include "QuarnoApp.h"
#include "QuarnoDoc.h"
#include "SettingsTestHome.h"
#include "SolverPictures.h"
#include "StringTable.h"
#include "WaitUntil.h"

#include <wx/aui/framemanager.h>
#include <wx/dialog.h>
#include <wx/window.h>

#include <unistd.h>

#include <chrono>
#include <climits>
#include <string>

class ShellTest : public SettingsHome {
protected:
    void SetUp() override
    {
        SettingsHome::SetUp();
        char cwd[PATH_MAX];
        if (getcwd(cwd, sizeof cwd))
            oldCwd = cwd;
        // The keyword reader writes its warnings file in the working folder.
        ASSERT_EQ(chdir(root.c_str()), 0);
        app = GetQuarnoApp();
        ASSERT_NE(app, nullptr);
        app->strReadMessage = CNumString();
        app->bReaderMessages = 0;
        // Dialogs that a test does not answer itself (the flow diagram of a
        // guided open) end at once with OK; their titles are kept.
        SetModalResponder([this](wxDialog& dialog) {
            dialogs.push_back(std::string(dialog.GetTitle().utf8_str()));
            return int(wxID_OK);
        });
    }

    void TearDown() override
    {
        app->ShutDown();
        app->settings.reset();
        if (!oldCwd.empty() && chdir(oldCwd.c_str()) != 0)
            ADD_FAILURE() << "cannot return to " << oldCwd;
        SettingsHome::TearDown();
    }

    // A path inside the test's own folder, the file written with text.
    std::string Problem(const std::string& name, const std::string& text)
    {
        const std::string path = root + "/problems/" + name;
        WriteFile(path, text);
        return path;
    }

    static std::string Example(const std::string& name)
    {
        return std::string(QD_SOURCE_DIR) + "/examples/" + name;
    }

    // Texts of the boxes shown so far, in order.
    std::vector<std::string> ShownTexts() const
    {
        std::vector<std::string> texts;
        for (const auto& s : prompt.shown)
            texts.push_back(s.text);
        return texts;
    }

    CQuarnoApp* app = nullptr;
    std::string oldCwd;
    std::vector<std::string> dialogs;  // titles of the dialogs run modally
};

// A document of its own opened in example mode, with the program's texts
// and pictures: the fixture of the step dialogs' tests.
class ExampleModeDocumentTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        settings.nMode = MODE_EXAMPLE;
        SetAppSettings(&settings);
        prompt.SetTable(&SolverString);
        RegisterSolverPictures();
    }

    void TearDown() override
    {
        SetAppSettings(nullptr);
        ShellTest::TearDown();
    }

    void Open(const std::string& name, const std::string& text)
    {
        ASSERT_TRUE(doc.OnOpenDocument(Problem(name, text))) << app->strReadMessage.GetText();
        prompt.shown.clear();
        dialogs.clear();
    }

    CAppSettings settings;
    CQuarnoDoc doc;
};

// A strip of two 1 x 1 four-node elements in plane stress, nodes
//   2---4---6
//   | 1 | 2 |
//   1---3---5
// with a point load (0, -5) N at node 5 and nodes 1 and 2 fixed in x and y
// when supported; otherwise fixed in x only, which leaves a mechanism (the
// strip slides along y).
// boundary, when given, replaces the lines of the supports ("node code x y").
// faceLoads, when given, goes between FACE_LOAD and END_FACE_LOAD.
inline std::string StripProblem(bool supported, const std::string& type = "PLANE_STRESS",
                                const std::string& boundary = std::string(),
                                const std::string& faceLoads = std::string())
{
    std::string text =
        "QUARNODEL: Tira de dos elementos\n"
        "START:\n"
        "CONTROL_DATA\n"
        "   GEOMETRY: 2D\n"
        "   PROBLEM_TYPE: " + type + "\n"
        "   DIMENSIONS: NPOIN= 6 NELEM= 2 /\n"
        "               NSETS= 1\n"
        "   POSTPROCESS_UNITS: STRESS_FORCE = NEWTONS STRESS_SURFACE = M2 /\n"
        "                      DISPLACEMENTS = M REACTIONS = NEWTONS\n"
        "END_CONTROL_DATA\n"
        "GENERAL_DATA\n"
        "  GEOMETRY: NO_INTERPOLATE    MESH = M\n"
        "        1       1       1      3      4      2\n"
        "        2       1       3      5      6      4\n"
        "        1        0.0        0.0\n"
        "        2        0.0        1.0\n"
        "        3        1.0        0.0\n"
        "        4        1.0        1.0\n"
        "        5        2.0        0.0\n"
        "        6        2.0        1.0\n"
        "  END_GEOMETRY\n"
        "  SETS\n"
        "   SET= 1 TYPE=1 NODES= 4\n"
        "     ELEMENT_DATA: INT_RULE=3 INT_POINTS= 4 MODEL=ELASTIC THICKNESS=0.1\n"
        "     MATERIAL_DATA: DENSI=7850 YOUNG=2.0e+11 POISS=0.3 DESCRIPTOR='Acero'\n"
        "   END_SET\n"
        "  END_SETS\n"
        "END_GENERAL_DATA\n"
        "INTERVAL_DATA: NSTEP=1\n"
        "  LOAD: NEW_LOAD\n"
        "    POINT_LOAD\n"
        "      NODE= 5 FX=0 FY=-5\n"
        "    END_POINT_LOAD\n"
        "    FACE_LOAD\n" + faceLoads +
        "    END_FACE_LOAD\n"
        "  END_LOAD\n"
        "  BOUNDARY: NEW_BOUNDARY\n";
    const std::string code = supported ? "11" : "10";
    if (!boundary.empty())
        text += boundary;
    else
        text += "       1 " + code + "  0.0  0.0\n"
                "       2 " + code + "  0.0  0.0\n";
    text += "  END_BOUNDARY\n"
            "END_INTERVAL_DATA\n"
            "STOP\n";
    return text;
}

// Whether the window of a floating bar holds a bar of bar pixels and little
// more: its client area is the bar's size, up to 8 pixels larger each way.
inline ::testing::AssertionResult HugsTheBar(const wxWindow* window, const wxSize& bar)
{
    const wxSize c = window->GetClientSize();
    if (c.x >= bar.x && c.x <= bar.x + 8 && c.y >= bar.y && c.y <= bar.y + 8)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "window " << c.x << "x" << c.y << " for a bar of " << bar.x << "x"
                                         << bar.y;
}

// Docks both bars of frame side by side in the top row, the flow bar just
// after the tool bar.
inline void DockBarsInOneRow(CMainFrame* frame)
{
    wxAuiManager& dock = frame->GetDockManager();
    wxAuiPaneInfo& tools = dock.GetPane(frame->GetMainToolBar());
    tools.Top().Row(0).Position(0).Dock();
    dock.GetPane(frame->GetFlowBar()).Top().Row(0).Position(tools.best_size.x + 8).Dock();
    dock.Update();
}

// Whether every tool of bar, and every control on it, lies inside the
// client area of frame at its full size, where the pointer reaches it.
inline ::testing::AssertionResult EveryToolInside(CMainFrame* frame, wxAuiToolBar* bar)
{
    const wxRect client(wxPoint(0, 0), frame->GetClientSize());
    for (size_t i = 0; i < bar->GetToolCount(); ++i) {
        const wxAuiToolBarItem* item = bar->FindToolByIndex(int(i));
        if (!item || item->GetKind() == wxITEM_SEPARATOR)
            continue;
        if (!item->GetSizerItem() || !item->GetSizerItem()->IsShown())
            return ::testing::AssertionFailure() << "\"" << item->GetLabel() << "\" is hidden";
        const wxSizerItem& placed = *item->GetSizerItem();
        const wxRect r(bar->GetPosition() + placed.GetPosition(), placed.GetSize());
        if (r.width < placed.GetMinSize().x || r.height < placed.GetMinSize().y || r.IsEmpty())
            return ::testing::AssertionFailure() << "\"" << item->GetLabel() << "\" squeezed to " << r.width << "x"
                                                 << r.height;
        if (!client.Contains(r))
            return ::testing::AssertionFailure()
                   << "\"" << item->GetLabel() << "\" at " << r.x << ".." << r.GetRight() << " of a window "
                   << client.width << " wide";
    }
    return ::testing::AssertionSuccess();
}

// Whether the bars of frame have settled in the top dock, the flow bar after
// the tool bar or in a row below it, with every tool inside the window: the
// layout comes to rest (neither bar takes a new size for half a second while
// the event loop runs on, which a layout that queues itself again never
// does) within the deadline of a state, and a call queued on the frame is
// answered.
inline ::testing::AssertionResult BarsSettledAtTheTop(CMainFrame* frame)
{
    using Clock = std::chrono::steady_clock;
    int sizes = 0;
    Clock::time_point lastSize = Clock::now();
    const auto count = [&](wxSizeEvent& e) {
        e.Skip();
        ++sizes;
        lastSize = Clock::now();
    };
    wxWindow* bars[] = {frame->GetMainToolBar(), frame->GetFlowBar()};
    for (wxWindow* bar : bars)
        bar->Bind(wxEVT_SIZE, count);
    bool answered = false;
    frame->CallAfter([&answered] { answered = true; });
    const bool rest =
        WaitUntil([&] { return answered && Clock::now() - lastSize > std::chrono::milliseconds(500); });
    for (wxWindow* bar : bars)
        bar->Unbind(wxEVT_SIZE, count);
    const wxAuiPaneInfo& pane = frame->GetDockManager().GetPane(frame->GetFlowBar());
    if (!answered)
        return ::testing::AssertionFailure() << "a queued call was not answered";
    if (!rest)
        return ::testing::AssertionFailure() << sizes << " new sizes of the bars, more coming while nothing changed";
    if (!pane.IsDocked() || pane.dock_direction != wxAUI_DOCK_TOP)
        return ::testing::AssertionFailure() << "the flow bar left the top";
    const wxRect tools = frame->GetMainToolBar()->GetRect();
    const wxRect flow = frame->GetFlowBar()->GetRect();
    if (flow.Intersects(tools))
        return ::testing::AssertionFailure() << "the flow bar lies over the tool bar";
    if (flow.y < tools.GetBottom() && flow.x < tools.GetRight())
        return ::testing::AssertionFailure() << "the flow bar stands before the tool bar";
    return EveryToolInside(frame, frame->GetFlowBar());
}
