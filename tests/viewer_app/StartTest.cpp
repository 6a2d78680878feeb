// The program's start: the file that a file manager passes through the
// installed desktop entry (an absolute path), the boxes of a bad results
// file owned by the main window, and the bar before a model is read.
#include "ProgramFixture.h"

#include <gtest/gtest-spi.h>

#include "ButtonBar.h"
#include "FileNames.h"
#include "MainFrame.h"
#include "ModalRun.h"
#include "Modelo.h"
#include "OtherUser.h"
#include "QuarnoviewApp.h"
#include "QuarnoviewView.h"
#include "RecentFiles.h"
#include "RecentMenu.h"
#include "Registry.h"
#include "SplashWnd.h"
#include "TextFile.h"
#include "UserPrompt.h"
#include "ViewerUtil.h"
#include "WaitUntil.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/dcclient.h>
#include <wx/dialog.h>
#include <wx/filedlg.h>
#include <wx/image.h>
#include <wx/statusbr.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

using namespace viewer_test;

namespace {

const char* const kAskQuit = "Desea salir  de Quarnodel PostProceso ?";

// The arguments that the desktop entry's command line gives for file, the
// program's own name left out.
std::vector<std::string> DesktopArguments(const std::string& file)
{
    std::ifstream in(std::string(QD_SOURCE_DIR) + "/resources/desktop/quarnoview.desktop");
    std::string line;
    while (std::getline(in, line) && line.rfind("Exec=", 0) != 0) {
    }
    std::istringstream words(line.substr(5));
    std::vector<std::string> args;
    for (std::string word; words >> word;)
        args.push_back(word == "%f" ? file : word);
    if (!args.empty())
        args.erase(args.begin());
    return args;
}

// The example's results replaced by a block that the file cannot hold: the
// mesh file's name, or "" when the results could not be written.
std::string BadPair(const CScratchFolder& folder, const std::string& mesh)
{
    const std::string results = mesh.substr(0, mesh.rfind('.')) + ".res";
    std::FILE* f = std::fopen(folder.File(results).c_str(), "w");
    if (!f)
        return std::string();
    std::fputs("Desplazamientos    2    1    2    1    0\n1 0 0\n", f);
    std::fclose(f);
    return mesh;
}

// Waits for the model to be read, logs its file and quits.
std::vector<Step> OpenedModelSteps()
{
    return {
        WaitBar(1, "Postproceso"),
        ModelRead(),
        Close(),
        Answer(kAskQuit, IDYES),
    };
}

}  // namespace

TEST_F(ProgramTest, TheDesktopEntryOpensAFileGivenByItsAbsolutePath)
{
    const std::string mesh = folder.File(Example("cook_qu4"));
    ASSERT_EQ('/', mesh[0]);
    const std::vector<std::string> args = DesktopArguments(mesh);
    ASSERT_EQ(std::vector<std::string>{mesh}, args);
    const Outcome out = Run(args, OpenedModelSteps());
    EXPECT_EQ(0, out.status);
    EXPECT_TRUE(out.Logged("model " + mesh)) << ::testing::PrintToString(out.log);
}

// A name that begins with "-", given after "--" as Quarno's PostProceso may
// pass it, is a file, not a switch.
TEST_F(ProgramTest, ANameThatBeginsWithAMinusIsOpenedAfterTheSwitchesEnd)
{
    const std::string mesh = folder.File(Example("cook_qu4"));
    const std::string to = folder.File("-viga.dat");
    ASSERT_EQ(0, std::rename(mesh.c_str(), to.c_str()));
    ASSERT_EQ(0, std::rename((mesh.substr(0, mesh.size() - 4) + ".res").c_str(), folder.File("-viga.res").c_str()));
    const Outcome out = Run({"--", "-viga.dat"}, OpenedModelSteps());
    EXPECT_EQ(0, out.status);
    EXPECT_TRUE(out.Logged("model " + to)) << ::testing::PrintToString(out.log);
}

// A name made on a Latin-1 system ("viña" with the byte F1, no UTF-8) given
// on the command line: the pair is read by those bytes and the name is shown
// as Latin-1 over the picture.
TEST_F(ProgramTest, ALatin1NameOnTheCommandLineIsOpenedAndShown)
{
    const std::string mesh = folder.File(Example("cook_qu4"));
    const std::string to = folder.File("vi\xf1" "a.dat");
    ASSERT_EQ(0, std::rename(mesh.c_str(), to.c_str()));
    ASSERT_EQ(0, std::rename((mesh.substr(0, mesh.size() - 4) + ".res").c_str(), folder.File("vi\xf1" "a.res").c_str()));
    std::vector<Step> steps = OpenedModelSteps();
    steps.insert(steps.begin() + 2, Do([](Script& s) {
        s.Log("shown " + DisplayFileNameUtf8(s.Frame().GetView()->StripFileText()).substr(0, 9));
    }));
    const Outcome out = Run({"vi\xf1" "a.dat"}, steps);
    EXPECT_EQ(0, out.status);
    EXPECT_TRUE(out.Logged("model " + to)) << ::testing::PrintToString(out.log);
    EXPECT_TRUE(out.Logged("shown vi\xc3\xb1" "a.dat")) << ::testing::PrintToString(out.log);
}

TEST_F(ProgramTest, TheBoxesOfABadResultsFileBelongToTheMainWindow)
{
    const std::string mesh = BadPair(folder, Example("cook_qu4"));
    ASSERT_FALSE(mesh.empty());
    auto owned = [](const std::string& text) {
        return [text](Script& s) {
            wxDialog* d = s.Modal();
            if (!d || Script::Texts(*d).find(text) == std::string::npos)
                return false;
            s.Log(text + (d->GetParent() == &s.Frame() ? " owned" : " not owned"));
            d->EndModal(IDOK);
            return true;
        };
    };
    const Outcome out = Run({"--nosplash", mesh}, {
        owned("Final de archivo"),
        owned("Error leyendo resultados"),
        WaitBar(1, "Postproceso"),
        Close(),
        Answer(kAskQuit, IDYES),
    });
    EXPECT_EQ(0, out.status);
    EXPECT_TRUE(out.Logged("Final de archivo owned")) << ::testing::PrintToString(out.log);
    EXPECT_TRUE(out.Logged("Error leyendo resultados owned")) << ::testing::PrintToString(out.log);
}

// The first box of a bad pair named on the command line does not open under
// the splash window: the splash has gone when the box is up.
TEST_F(ProgramTest, TheSplashGoesBeforeTheFirstBoxOfABadPair)
{
    const std::string mesh = BadPair(folder, Example("cook_qu4"));
    ASSERT_FALSE(mesh.empty());
    const Outcome out = Run({mesh}, {
        [](Script& s) {
            wxDialog* d = s.Modal();
            if (!d)
                return false;
            const bool up = splash_window() && splash_window()->IsShown();
            s.Log(std::string("first box, splash ") + (up ? "up" : "gone"));
            d->EndModal(IDOK);
            return true;
        },
        Answer("Error leyendo resultados", IDOK),
        WaitBar(1, "Postproceso"),
        Close(),
        Answer(kAskQuit, IDYES),
    });
    EXPECT_EQ(0, out.status);
    EXPECT_TRUE(out.Logged("first box, splash gone")) << ::testing::PrintToString(out.log);
}

// The splash clicked away with the pointer as soon as it shows, then Return
// and Escape: the program goes on answering and ends as the user closes it.
TEST_F(ProgramTest, AClickOnTheSplashThenKeysLeaveTheProgramAnswering)
{
    const Outcome out = Run({}, {
        [](Script&) { return splash_window() && splash_window()->IsShownOnScreen(); },
        WaitMs(300),
        [](Script& s) {
            if (CSplashWnd* splash = splash_window()) {
                const wxRect r = splash->GetScreenRect();
                s.MovePointer(wxPoint(r.x + r.width / 2, r.y + r.height / 2));
                s.LeftButton(true);
                s.LeftButton(false);
            }
            return true;
        },
        [](Script&) { return splash_window() == nullptr; },
        Key(WXK_RETURN),
        WaitMs(200),
        Key(WXK_ESCAPE),
        WaitMs(200),
        WaitBar(1, "Postproceso"),
        Note("answering"),
        Close(),
        Answer(kAskQuit, IDYES),
    });
    EXPECT_TRUE(out.exited);
    EXPECT_EQ(0, out.status);
    EXPECT_TRUE(out.Logged("answering")) << ::testing::PrintToString(out.log);
}

TEST_F(ProgramTest, PostprocesoIsGreyedUntilAModelIsRead)
{
    // The button's state is set at the program's idle time.
    auto logWhen = [](const std::string& when, bool enabled) {
        return Step(std::string("\"Postproceso\" ") + (enabled ? "enabled" : "greyed") + " with " + when,
                    [when, enabled](Script& s) {
                        if (s.Frame().GetButtonBar()->GetButton(1)->IsEnabled() != enabled)
                            return false;
                        s.Log(when + (enabled ? " enabled" : " greyed"));
                        return true;
                    });
    };
    const std::string mesh = folder.File(Example("cook_qu4"));
    const Outcome out = Run({"--nosplash"}, {
        WaitBar(1, "Postproceso"),
        logWhen("no model", false),
        Do([mesh](Script&) { wxTheApp->CallAfter([mesh] { GetViewApp()->OpenDocumentFile(mesh); }); }),
        logWhen("model", true),
        Close(),
        Answer(kAskQuit, IDYES),
    });
    EXPECT_EQ(0, out.status);
    EXPECT_TRUE(out.Logged("no model greyed")) << ::testing::PrintToString(out.log);
    EXPECT_TRUE(out.Logged("model enabled")) << ::testing::PrintToString(out.log);
}

// The lock panes follow the keyboard's locks, read while the program waits
// for the user; locked, each holds its text with the field's text margins
// (2 px a side) in the window's default size, the last one also beside the
// size grip (a square as high as the bar) drawn over its right end.
TEST_F(ProgramTest, TheStatusBarLockPanesFollowTheKeysAndHoldTheirTexts)
{
    std::vector<Step> steps = {WaitBar(1, "Postproceso")};
    for (int mask : {0, 1, 2, 4, 7}) {
        steps.push_back(Do([mask](Script& s) {
            CKeyLocks locks;
            locks.caps = mask & 1;
            locks.num = mask & 2;
            locks.scroll = mask & 4;
            s.Frame().readKeyLocks = [locks] { return locks; };
        }));
        // The panes change when the program next waits: logged once they
        // hold a text for each lock on, whatever texts they hold.
        steps.push_back(Step("the lock panes of mask " + std::to_string(mask), [mask](Script& s) {
            wxStatusBar* bar = s.Frame().GetStatusBar();
            const int last = bar->GetFieldsCount() - 1;
            int held = 0;
            for (int pane = 1; pane <= last; ++pane)
                held += bar->GetStatusText(pane).empty() ? 0 : 1 << (pane - 1);
            if (held != mask)
                return false;
            wxClientDC dc(bar);
            dc.SetFont(bar->GetFont());
            std::string shown = std::to_string(mask) + ":";
            for (int pane = 1; pane <= last; ++pane) {
                wxRect field;
                bar->GetFieldRect(pane, field);
                const wxString text = bar->GetStatusText(pane);
                shown += " [" + text.ToStdString() + "]";
                int room = field.GetWidth() - 4;
                if (pane == last)
                    room -= bar->GetClientSize().GetHeight();
                const int need = dc.GetTextExtent(text).GetWidth();
                if (need > room)
                    s.Log(text.ToStdString() + " cut: " + std::to_string(need) + " > " + std::to_string(room));
            }
            s.Log(shown);
            return true;
        }));
    }
    steps.push_back(Close());
    steps.push_back(Answer(kAskQuit, IDYES));
    const Outcome out = Run({"--nosplash"}, steps);
    EXPECT_EQ(0, out.status);
    for (const char* shown : {"0: [] [] []", "1: [MAY] [] []", "2: [] [NUM] []", "4: [] [] [SCRL]",
                              "7: [MAY] [NUM] [SCRL]"})
        EXPECT_TRUE(out.Logged(shown)) << shown << " " << ::testing::PrintToString(out.log);
    for (const std::string& line : out.log)
        EXPECT_EQ(std::string::npos, line.find(" cut: ")) << line;
}

TEST_F(ProgramTest, AFileDroppedOnTheWindowOpens)
{
    const std::string mesh = folder.File(Example("cook_qu4"));
    const Outcome out = Run({"--nosplash"}, {
        WaitBar(1, "Postproceso"),
        Do([mesh](Script& s) {
            // The event owns the list of names.
            wxString* files = new wxString[1]{wxString::FromUTF8(mesh)};
            wxDropFilesEvent drop(wxEVT_DROP_FILES, 1, files);
            drop.SetEventObject(&s.Frame());
            wxPostEvent(&s.Frame(), drop);
        }),
        ModelRead(),
        Close(),
        Answer(kAskQuit, IDYES),
    });
    EXPECT_EQ(0, out.status);
    EXPECT_TRUE(out.Logged("model " + mesh)) << ::testing::PrintToString(out.log);
}

// A recent entry chosen from the menu whose file does not open: the open's
// message is shown, and when the file is gone the entry leaves the list, the
// menu (where the entries stand above "Salir") and the saved settings; a
// file that is still there keeps its entry.
TEST_F(ProgramTest, ARecentEntryWhoseFileIsGoneGoesAfterItsFailedOpen)
{
    const RecentOpenCase cases[] = {
        {"borrado.dat", true, "No pudo abrirse este archivo.", "|&1 %s|&Salir"},
        {"roto.dat", false, "Error en l\xc3\xadnea n\xc2\xba. 1.", "|&1 roto.dat,&2 %s|&Salir"},
    };
    const std::string keptName = Example("cook_qu4");
    const std::string kept = folder.File(keptName);
    for (const RecentOpenCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string entry = folder.File(c.name);
        if (c.gone)
            std::filesystem::remove(entry);
        else
            std::ofstream(entry) << "no es una malla\n";
        std::filesystem::create_directories(folder.path + "/.config/Quarnodel");
        std::ofstream(folder.path + "/.config/Quarnodel/Quarnodel PostProceso.ini")
            << "[Software/Ostrelka/Quarnodel\\ PostProceso/Recent\\ File\\ List]\nfile1=" << entry
            << "\nfile2=" << kept << "\n";
        auto logEntries = [](Script& s) {
            std::string list;
            for (const std::string& entry : RecentEntries(*GetViewApp()->GetFileHistory()))
                list += "[" + entry + "]";
            s.Log("list " + list);
            s.Log("menu " + RecentMenuTail(*s.Frame().GetFileMenu()));
        };
        const Outcome out = Run({"--nosplash"}, {
            WaitBar(1, "Postproceso"),
            Do(logEntries),
            Do([](Script& s) { wxPostEvent(&s.Frame(), wxCommandEvent(wxEVT_MENU, wxID_FILE1)); }),
            Answer(c.message, IDOK),
            Do(logEntries),
            Close(),
        });
        EXPECT_EQ(0, out.status);
        const std::string before = "[" + entry + "][" + kept + "]";
        EXPECT_TRUE(out.Logged("list " + before)) << ::testing::PrintToString(out.log);
        EXPECT_TRUE(out.Logged(std::string("menu |&1 ") + c.name + ",&2 " + keptName + "|&Salir"))
            << ::testing::PrintToString(out.log);
        EXPECT_TRUE(out.Logged("list " + (c.gone ? "[" + kept + "]" : before))) << ::testing::PrintToString(out.log);
        EXPECT_TRUE(out.Logged("menu " + wxString::Format(c.tail, keptName).utf8_string()))
            << ::testing::PrintToString(out.log);
        EXPECT_EQ(Settings().find(entry) != std::string::npos, !c.gone) << Settings();
        EXPECT_NE(Settings().find(kept), std::string::npos) << Settings();
    }
}

// Another Quarnoview stores its settings while this one runs: at its exit
// this run writes what it changed and leaves the other's values as they are.
TEST_F(ProgramTest, AnExitLeavesWhatAnotherRunStoredMeanwhile)
{
    Outcome out = Run({"--nosplash"}, {WaitBar(1, "Postproceso"), Close()});
    ASSERT_EQ(0, out.status);
    ASSERT_NE(Settings().find("InfoLegend=0"), std::string::npos) << Settings();
    out = Run({"--nosplash"}, {
        WaitBar(1, "Postproceso"),
        Do([](Script&) {
            const std::string path = SettingsFilePath();
            std::string text = ReadText(path);
            const std::string from = "InfoLegend=0";
            const size_t at = text.find(from);
            if (at != std::string::npos)
                WriteText(path, text.replace(at, from.size(), "InfoLegend=1"));
            GetViewApp()->nColorsLegend = 1;
        }),
        Close(),
    });
    EXPECT_EQ(0, out.status);
    EXPECT_NE(Settings().find("InfoLegend=1"), std::string::npos) << Settings();
    EXPECT_NE(Settings().find("ColorsLegend=1"), std::string::npos) << Settings();
}

// A mesh file the user may not read, by each way in: a box names the file
// and the system's reason, and no model is shown.
TEST_F(ProgramTest, AMeshFileTheUserMayNotReadIsToldWithTheSystemsReason)
{
    const std::string locked = folder.File("cerrado.dat");
    std::filesystem::copy_file(folder.File(Example("cook_qu4")), locked);
    ASSERT_EQ(0, ::chmod(locked.c_str(), 0));
    // Boxes are logged and answered as they show, those of the start-up
    // included.
    static bool told = false;
    OnBoxShown([](Script& s, wxDialog& box) {
        if (box.GetName() == "answered")
            return;
        box.SetName("answered");
        s.Log("box: " + Script::Texts(box));
        told = true;
        wxTheApp->CallAfter([&box] { box.EndModal(IDOK); });
    });
    // Until a box has been told, within the deadline of a state.
    const Step waitTold = [](Script& s) {
        static const auto start = std::chrono::steady_clock::now();
        if (told)
            return true;
        if (std::chrono::steady_clock::now() - start < std::chrono::seconds(deadlines::kStateSeconds))
            return false;
        s.Log("no box");
        return true;
    };
    struct Way {
        const char* name;
        std::vector<std::string> args;
        Step open;
    };
    const Way ways[] = {
        {"command line", {"--nosplash", locked}, Note("started")},
        {"Abrir", {"--nosplash"}, Do([locked](Script& s) {
             SetModalResponder([locked](wxDialog& d) {
                 auto* files = dynamic_cast<wxFileDialog*>(&d);
                 if (!files)
                     return int(wxID_CANCEL);
                 // The chooser takes the name while its events run, the
                 // folder's reading first: the program reads it from there.
                 for (int i = 0; i < 20; ++i)
                     wxYield();
                 const wxString name = wxString::FromUTF8(locked);
                 files->SetPath(name);
                 WaitUntil([&] { return files->GetPath() == name; });
                 return int(wxID_OK);
             });
             wxPostEvent(&s.Frame(), wxCommandEvent(wxEVT_MENU, wxID_OPEN));
         })},
        {"recent list", {"--nosplash"}, Do([locked](Script& s) {
             GetViewApp()->GetFileHistory()->AddFileToHistory(wxString::FromUTF8(locked));
             wxPostEvent(&s.Frame(), wxCommandEvent(wxEVT_MENU, wxID_FILE1));
         })},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        Outcome out;
        {
            // The program, a process of the test's, with an ordinary user's
            // rights on files.
            CWithFileRights rights;
            out = Run(way.args, {
                WaitBar(1, "Postproceso"),
                way.open,
                waitTold,
                WaitMs(300),
                Do([](Script& s) { s.Log("model " + (modelo ? modelo->file_name : std::string())); }),
                Close(),
            });
        }
        EXPECT_EQ(0, out.status);
        // The log holds the box's text line by line.
        const std::vector<std::string> box = {"box: Quarnodel PostProceso No pudo abrirse este archivo.", locked,
                                              "Permiso denegado"};
        EXPECT_NE(std::search(out.log.begin(), out.log.end(), box.begin(), box.end()), out.log.end())
            << ::testing::PrintToString(out.log);
        EXPECT_TRUE(out.Logged("model ")) << ::testing::PrintToString(out.log);
    }
    OnBoxShown(nullptr);
}

// A start under a window manager that reports its decoration sizes (as the
// desktops of the lab do) lays the tool bar out at a real width: the toolkit
// writes no complaint to stderr (a critical message fails every run already,
// a warning fails this one).
TEST_F(ProgramTest, AStartUnderAWindowManagerWritesNoToolkitComplaints)
{
    // The window manager sometimes fails to reach a display that has just
    // started while many displays come and go: start another.
    display.reset();
    for (int attempt = 0; attempt < 3 && !(display && display->Ok()); ++attempt)
        display = std::make_unique<COwnDisplay>(true);
    if (!display->Ok())
        GTEST_SKIP() << display->error;
    const std::string mesh = folder.File(Example("cook_qu4"));
    const Outcome out = Run({"--nosplash", mesh}, OpenedModelSteps());
    EXPECT_EQ(0, out.status);
    EXPECT_TRUE(out.Logged("model " + mesh)) << ::testing::PrintToString(out.log);
    EXPECT_EQ(std::string::npos, out.errors.find("Gtk-WARNING")) << out.errors;
}

// A toolkit assertion tripped inside the program: its handler writes it
// and the program goes on to its ordinary end, but the test that ran it
// fails.
TEST_F(ProgramTest, AToolkitAssertionInTheProgramFailsTheTestThatRanIt)
{
    Outcome out;
    const auto run = [&] {
        out = Run({"--nosplash"}, {
            WaitBar(0, "Abrir"),
            Do([](Script&) { wxImage().GetWidth(); }),
            Close(),
            Answer(kAskQuit, IDYES),
        });
    };
    EXPECT_NONFATAL_FAILURE(run(), "toolkit assertion");
    EXPECT_TRUE(out.exited);
    EXPECT_EQ(0, out.status);
    EXPECT_NE(std::string::npos, out.errors.find("invalid image")) << out.errors;
}

// The main window closed as soon as the start-up box of a refused file has
// ended, before the program has begun to draw, while its settings cannot be
// written: the box that says so as the program ends is answered and the
// program ends. The drawing never returns: begun inside that box's run (the
// loop's first idle time comes there), it kept the run from ending, the
// program stayed and the toolkit dropped every later close.
TEST_F(ProgramTest, ACloseJustAfterTheStartUpBoxEndsTheProgram)
{
    struct Case {
        const char* name;
        bool folder;  // else missing
    };
    const Case cases[] = {{"falta.dat", false}, {"carpeta.dat", true}};
    // The settings file's name taken by a folder: the exit raises a box.
    std::filesystem::create_directories(folder.path + "/.config/Quarnodel/Quarnodel PostProceso.ini");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file = folder.File(c.name);
        if (c.folder)
            std::filesystem::create_directories(file);
        // Every box is answered as it shows, once its run has begun (a box
        // may be shown again as it settles: answered once).
        OnBoxShown([](Script& s, wxDialog& box) {
            if (box.GetName() == "answered")
                return;
            box.SetName("answered");
            std::string text = Script::Texts(box);
            text = text.substr(0, text.find('\n'));
            s.Log("box: " + text);
            wxTheApp->CallAfter([&box] { box.EndModal(IDOK); });
        });
        AtFirstIdle([](Script& s) {
            s.Log("close");
            s.WindowManagerClose();
        });
        const Outcome out = Run({"--nosplash", file}, {
            WaitBar(1, "Postproceso"),
            Note("drawing after the close"),
            Do([](Script&) { std::_Exit(9); }),
        });
        OnBoxShown(nullptr);
        AtFirstIdle(nullptr);
        EXPECT_TRUE(out.exited);
        EXPECT_EQ(0, out.status);
        const std::vector<std::string> expected = {
            "box: Quarnodel PostProceso No pudo abrirse este archivo.", "close",
            "box: Quarnodel PostProceso No se ha podido guardar la configuraci\xc3\xb3n del programa en"};
        EXPECT_EQ(expected, out.log);
    }
}
