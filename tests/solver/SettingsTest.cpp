// The solver's settings: first run, written at exit and read at the next
// start, the loader's rules, and a settings file that cannot be used.
#include "SettingsTestHome.h"

#include "AnotherRun.h"

#include "SessionText.h"

#include <wx/frame.h>
#include <wx/stdpaths.h>

namespace {

using Settings = SettingsHome;

const CFileVersion kVersion = [] {
    CFileVersion v;
    v.bAvailable = true;
    v.wMajor = 2;
    v.wMinor = 0;
    v.wBuild = 0;
    v.wRevision = 5;
    return v;
}();

std::string Stored(const std::string& name)
{
    std::string key = SettingsHome::Key();
    std::string value = name;
    std::string::size_type cut = name.rfind('\\');
    if (cut != std::string::npos) {
        key += "\\" + name.substr(0, cut);
        value = name.substr(cut + 1);
    }
    return RegReadString(key, value);
}

TEST_F(Settings, FirstRunStoresVersionDefaultsAndPaths)
{
    OverrideProgramFileVersion(&kVersion);
    RegWriteString("Quarno.Project.File", "PathExamples", root);

    CAppSettings s;
    s.nMode = MODE_EXERCISE;
    s.LoadOrSave(true);  // the start-up load finds nothing and changes nothing
    EXPECT_EQ(s.nMode, MODE_EXERCISE);
    EXPECT_EQ(Stored("Background"), "");

    s.StartSession();
    OverrideProgramFileVersion(nullptr);

    EXPECT_EQ(s.bSessionStarted, 1);
    EXPECT_EQ(Stored("Version"), "2.00.5");
    EXPECT_EQ(s.nMode, MODE_EXAMPLE);
    EXPECT_EQ(s.strPathExamples, root);
    EXPECT_EQ(Stored("PathExamples"), root);
    EXPECT_EQ(Stored("Resolucio"), "0");
    EXPECT_EQ(Stored("FlagOpenSession"), "0");
    EXPECT_EQ(Stored("Messages"), "1");
    EXPECT_EQ(Stored("DrawCostatsCorbs"), "0");
    EXPECT_EQ(Stored("DrawRecolcaments"), "1");
    EXPECT_EQ(Stored("ElemBrush"), std::to_string(0xFF0000));
    EXPECT_EQ(Stored("DistrLoadTan"), std::to_string(0x800080));
    EXPECT_EQ(Stored("DBReaction"), "0");
    EXPECT_EQ(Stored("MessagesArray\\19"), "1");
    EXPECT_EQ(Stored("Fonts\\Elements\\FaceName"), "Arial");
    EXPECT_EQ(Stored("Fonts\\Nodes\\Height"), "14");
    EXPECT_EQ(Stored("Fonts\\Nodes\\Width"), "6");
    EXPECT_EQ(Stored("Fonts\\Nodes\\Weight"), "0");
    EXPECT_EQ(s.strPreProceso.substr(s.strPreProceso.rfind('/') + 1), "quarnomesh");
    EXPECT_EQ(Stored("PostProceso"), s.strPostProceso);
    // No "morv.ini": Morv's command lines take their defaults in memory.
    EXPECT_EQ(s.strMorvCmdLine, "-p Quarno");
    EXPECT_EQ(s.strMorvCmdLinePost, "-e post files read $FILENAME$");
    EXPECT_TRUE(prompt.shown.empty());
}

TEST_F(Settings, WithoutVersionInformationTheStoredVersionIs200)
{
    CFileVersion none;
    OverrideProgramFileVersion(&none);
    CAppSettings s;
    s.StartSession();
    OverrideProgramFileVersion(nullptr);
    EXPECT_EQ(Stored("Version"), "2.00.0");
}

TEST_F(Settings, WrittenAtExitAndReadAtNextStart)
{
    CLogFont bold;
    bold.lfHeight = 20;
    bold.lfWeight = 700;
    bold.lfItalic = 1;
    bold.lfCharSet = 0x81;
    bold.lfFaceName = "DejaVu Sans";
    {
        CAppSettings first;
        first.StartSession();
        first.nMode = MODE_EXERCISE;
        first.bFlagOpenSession = 1;
        first.nMessages = MSG_ALWAYS;
        first.nMessagesArray[3] = 0;
        first.bDrawNosNodes = 0;
        first.bDrawCostatsCorbs = 1;
        first.crBackground = 0x123456;
        first.crWeightLoad = 0x00FFFF;
        first.crTextNodes = 0xFFFFFF;  // read back as the same colour, not as -1
        first.crStoredOnly[11] = 7;
        first.SetElementFont(bold);
        first.strPathExamples = root + "/ejemplos";
        first.strMorvCmdLine = "-p Otro";
        // Written by the destructor at the end of the run.
    }
    CAppSettings next;
    next.LoadOrSave(true);
    EXPECT_EQ(next.nMode, MODE_EXERCISE);
    EXPECT_EQ(next.bFlagOpenSession, 1);
    EXPECT_EQ(next.nMessages, MSG_ALWAYS);
    EXPECT_EQ(next.nMessagesArray[3], 0);
    EXPECT_EQ(next.nMessagesArray[2], 1);
    EXPECT_EQ(next.bDrawNosNodes, 0);
    EXPECT_EQ(next.bDrawCostatsCorbs, 1);
    EXPECT_EQ(next.crBackground, 0x123456u);
    EXPECT_EQ(next.crWeightLoad, 0x00FFFFu);
    EXPECT_EQ(next.crTextNodes, 0xFFFFFFu);
    EXPECT_EQ(next.crStoredOnly[11], 7u);
    EXPECT_EQ(next.lfElements, bold);
    EXPECT_EQ(next.lfNodes, CAppSettings::DefaultFont());
    EXPECT_TRUE(next.fontElements.IsOk());
    EXPECT_EQ(next.fontElements.GetWeight(), wxFONTWEIGHT_BOLD);
    EXPECT_EQ(next.strPathExamples, root + "/ejemplos");
    EXPECT_EQ(next.strMorvCmdLine, "-p Otro");

    // The session start of the next run loads the same values.
    CAppSettings session;
    session.StartSession();
    EXPECT_EQ(session.nMode, MODE_EXERCISE);
    EXPECT_EQ(session.bSessionStarted, 1);
}

TEST_F(Settings, LoaderTakesUnknownModesAsDefaults)
{
    struct Case {
        int resolucio, messages;
        int mode, messageMode;
        const char* saved;
    } cases[] = {
        {7, 5, MODE_EXAMPLE, MSG_SELECTED, "1"},
        {1, 0, MODE_EXERCISE, MSG_NEVER, "0"},
        {0, 2, MODE_EXAMPLE, MSG_ALWAYS, "2"},
        {-1, -1, MODE_EXAMPLE, MSG_SELECTED, "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.resolucio);
        RegWriteDword(Key(), "Background", 0);
        RegWriteDword(Key(), "Resolucio", c.resolucio);
        RegWriteDword(Key(), "Messages", c.messages);
        CAppSettings s;
        s.LoadOrSave(true);
        EXPECT_EQ(s.nMode, c.mode);
        EXPECT_EQ(s.nMessages, c.messageMode);
        s.Save();
        EXPECT_EQ(Stored("Messages"), c.saved);
    }
}

TEST_F(Settings, EmptyFaceNameKeepsTheDefaultFont)
{
    RegWriteDword(Key(), "Background", 0);
    RegWriteString(std::string(Key()) + "\\Fonts\\Elements", "FaceName", "");
    RegWriteDword(std::string(Key()) + "\\Fonts\\Elements", "Height", 40);
    RegWriteDword(std::string(Key()) + "\\Fonts\\Elements", "Weight", 700);
    // A face name beyond 31 characters is cut; one-byte fields keep their low byte.
    RegWriteString(std::string(Key()) + "\\Fonts\\Nodes", "FaceName", std::string(40, 'F'));
    RegWriteDword(std::string(Key()) + "\\Fonts\\Nodes", "Italic", 0x101);

    CAppSettings s;
    s.LoadOrSave(true);
    EXPECT_EQ(s.lfElements, CAppSettings::DefaultFont());
    EXPECT_EQ(s.lfNodes.lfFaceName, std::string(31, 'F'));
    EXPECT_EQ(s.lfNodes.lfItalic, 1);
    EXPECT_EQ(s.lfNodes.lfHeight, 0);
}

TEST_F(Settings, EmptyMorvCommandLinesLoadAsTheirDefaults)
{
    RegWriteDword(Key(), "Background", 0);
    RegWriteString(Key(), "MorvCmdLine", "");
    RegWriteString(Key(), "MorvCmdLinePost", "");
    CAppSettings s;
    s.LoadOrSave(true);
    EXPECT_EQ(s.strMorvCmdLine, "-p Quarno");
    EXPECT_EQ(s.strMorvCmdLinePost, "-e post files read $FILENAME$");
}

TEST_F(Settings, SetDefaultsKeepsUserPathsAndMorvSetup)
{
    CAppSettings s;
    s.strPathExamples = "/x";
    s.strPreProceso = "/y";
    s.strMorvPath = "/m/morv.exe";
    s.strMorvCmdLine = "-a";
    s.bIgnoraInterfaceMORV = 1;
    s.bUsesMORV = 1;
    s.nMessagesArray[0] = 0;
    s.SetDefaults();
    EXPECT_EQ(s.strPathExamples, "/x");
    EXPECT_EQ(s.strPreProceso, "/y");
    EXPECT_EQ(s.strMorvPath, "/m/morv.exe");
    EXPECT_EQ(s.strMorvCmdLine, "-a");
    EXPECT_EQ(s.bIgnoraInterfaceMORV, 1);
    EXPECT_EQ(s.bUsesMORV, 0);
    EXPECT_EQ(s.nMessagesArray[0], 1);
}

TEST_F(Settings, ProgramsBesideTheExecutable)
{
    EXPECT_EQ(ProgramBesideExecutable("/opt/quarnodel/bin/quarno", "quarnomesh"),
              "/opt/quarnodel/bin/quarnomesh");
    EXPECT_EQ(ProgramBesideExecutable("quarno", "quarnoview"), "quarnoview");
}

// Without a registered folder that exists, the examples that ship with the
// program: for this test program, the source tree's.
TEST_F(Settings, RegisteredExamplesFolderMustExist)
{
    const std::string bundled = BundledExamplesPath(wxStandardPaths::Get().GetExecutablePath().utf8_string());
    EXPECT_FALSE(bundled.empty());
    EXPECT_EQ(GetRegisteredExamplesPath(), bundled);
    RegWriteString("Quarno.Project.File", "PathExamples", root + "/missing");
    EXPECT_EQ(GetRegisteredExamplesPath(), bundled);
    RegWriteString("Quarno.Project.File", "PathExamples", root + "/etc");
    EXPECT_EQ(GetRegisteredExamplesPath(), root + "/etc");
}

TEST_F(Settings, FirstRunProgressMovesTheBoldLine)
{
    wxFrame main(nullptr, wxID_ANY, "main");
    CUpdateConfigDlg dlg;
    ASSERT_TRUE(dlg.Create(&main));
    EXPECT_EQ(dlg.BoldLine(), CUpdateConfigDlg::IDC_STEP1);
    dlg.MarkRegistryRead();
    EXPECT_EQ(dlg.BoldLine(), CUpdateConfigDlg::IDC_STEP2);
    EXPECT_TRUE(dlg.FindWindow(CUpdateConfigDlg::IDC_STEP2)->GetFont().GetWeight() ==
                wxFONTWEIGHT_BOLD);
    EXPECT_FALSE(dlg.FindWindow(CUpdateConfigDlg::IDC_STEP1)->GetFont().GetWeight() ==
                 wxFONTWEIGHT_BOLD);
    dlg.MarkDefaultsSet();
    dlg.MarkRegistryWritten();
    EXPECT_EQ(dlg.BoldLine(), 0);
    dlg.Destroy();
}

// The settings file cannot be used: the program goes on with the defaults,
// and the user is told once, however many values fail.
TEST_F(Settings, UnusableSettingsFileIsReportedOnceAndDefaultsApply)
{
    struct Case {
        const char* what;
        bool fileIsFolder;  // else the settings folder is a file
        unsigned text;
    } cases[] = {
        {"unreadable", true, 3901},
        {"unwritable", false, 3902},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        prompt.shown.clear();
        std::filesystem::remove_all(root + "/config");
        std::filesystem::create_directories(root + "/config");
        if (c.fileIsFolder)
            std::filesystem::create_directories(root + "/config/Quarnodel/Quarnodel.ini");
        else
            WriteFile(root + "/config/Quarnodel", "not a folder");
        SetSettingsTitle("Quarnodel");
        {
            CAppSettings s;
            s.LoadOrSave(true);
            s.StartSession();
            EXPECT_EQ(s.bSessionStarted, 1);
            EXPECT_EQ(s.nMode, MODE_EXAMPLE);
            EXPECT_EQ(s.crElemBrush, 0xFF0000u);
            s.Save();
        }
        ASSERT_EQ(prompt.shown.size(), 1u);
        EXPECT_EQ(prompt.shown[0].text.rfind(SolverString(c.text), 0), 0u);
        EXPECT_NE(prompt.shown[0].text.find(SettingsFilePath()), std::string::npos);
    }
    std::filesystem::remove_all(root + "/config");
}

// A run that opened a problem named on its command line (as a file manager
// starts Quarno) starts no session and stores its settings without
// "Version". The next start without a problem sets the settings up as a
// first run does, and what the student chose stays, then and after.
TEST_F(Settings, TheFirstSetUpKeepsWhatARunWithoutSessionStored)
{
    {
        CAppSettings problemRun;
        problemRun.LoadOrSave(true);
        problemRun.bDrawNosNodes = 0;
        problemRun.bDrawCostatsCorbs = 1;
        problemRun.Save();
    }
    SetSettingsTitle("Quarnodel");
    ASSERT_EQ(Stored("Version"), "");
    ASSERT_EQ(Stored("DrawNosNodes"), "0");
    for (const char* start : {"first set-up", "next start"}) {
        SCOPED_TRACE(start);
        {
            CAppSettings s;
            s.LoadOrSave(true);
            s.StartSession();
            EXPECT_EQ(s.bDrawNosNodes, 0);
            EXPECT_EQ(s.bDrawCostatsCorbs, 1);
            EXPECT_EQ(s.bDrawNosElem, 1);
            EXPECT_EQ(s.strPreProceso, DefaultPreprocessorPath());
        }
        SetSettingsTitle("Quarnodel");
        EXPECT_NE(Stored("Version"), "");
        EXPECT_EQ(Stored("DrawNosNodes"), "0");
        EXPECT_EQ(Stored("DrawCostatsCorbs"), "1");
        EXPECT_EQ(Stored("PostProceso"), DefaultPostprocessorPath());
    }
}

// Two Quarno at once, each changing its own values: whichever quits last,
// the other's choices stay, "Version", the welcome's mode and the programs'
// paths included. The other run is a process of its own that starts, sets
// its values and quits while this run is open.
TEST_F(Settings, TwoRunsAtOnceKeepEachOthersChanges)
{
    struct Case {
        const char* what;
        bool established;  // a first run set the settings up before both
        bool session;      // else this run opened a problem named on its command line
    } cases[] = {
        {"both with a session", true, true},
        {"a problem run beside a first run", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(root + "/config");
        SetSettingsTitle("Quarnodel");
        if (c.established) {
            CAppSettings first;
            first.LoadOrSave(true);
            first.StartSession();
        }
        SetSettingsTitle("Quarnodel");

        CAppSettings mine;
        mine.LoadOrSave(true);
        if (c.session)
            mine.StartSession();
        ASSERT_TRUE(InAnotherRun([] {
            SetSettingsTitle("Quarnodel");
            {
                CAppSettings other;
                other.LoadOrSave(true);
                other.StartSession();
                other.nMode = MODE_EXERCISE;
                other.bFlagOpenSession = 1;
                other.bDrawNosElem = 0;
                other.strPreProceso = "/opt/otro/quarnomesh";
                other.Save();
            }
            CloseSettings();
            return true;
        }));
        mine.bDrawCostatsCorbs = 1;
        mine.crElemBrush = 0x00FF00;
        mine.Save();

        SetSettingsTitle("Quarnodel");
        EXPECT_NE(Stored("Version"), "");
        EXPECT_EQ(Stored("Resolucio"), "1");
        EXPECT_EQ(Stored("FlagOpenSession"), "1");
        EXPECT_EQ(Stored("DrawNosElem"), "0");
        EXPECT_EQ(Stored("PreProceso"), "/opt/otro/quarnomesh");
        EXPECT_EQ(Stored("PostProceso"), DefaultPostprocessorPath());
        EXPECT_EQ(Stored("DrawCostatsCorbs"), "1");
        EXPECT_EQ(Stored("ElemBrush"), std::to_string(0x00FF00));
        EXPECT_EQ(Stored("DrawNosNodes"), "1");
    }
}

} // namespace
