// Finding Morv through "morv.ini", asking once whether to use it, and
// installing the interface files with the overwrite question.
#include "NotAFiles.h"
#include "SettingsTestHome.h"
#include "SolverStringIds.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/frame.h>
#include <wx/stattext.h>

#include <vector>

namespace {

// Follows the search for Morv from the text of an ini file to the copied interface files. The
// MorvIni tests check the reading of the folder and the building of the interface path alone; the
// Morv tests run DetectMorv and InstallMorvInterface on real files under the fixture's root. Two
// scripts stand in for the user: prompt answers the message boxes, and the answers list feeds the
// overwrite dialogs, with prompt.shown and asked recording the questions. A test fills the scripts
// before the call, because the questions are answered while it runs.
TEST(MorvIni, FolderFromTheFirstKeyLine)
{
    // The rows fix how a line is read: the key matches in either case, "=" or ":" ends it, and
    // quotes, a carriage return and whatever follows a comma are dropped. The first matching line
    // wins even if its folder does not exist, and a longer key or a word before it is no match.
    struct Case {
        const char* text;
        const char* folder;
    } cases[] = {
        {"morvdefault = \"C:\\Archivos\\Morv\"\n", "C:\\Archivos\\Morv"},
        {"[Morv]\nMORVDEFAULT=/opt/morv\n", "/opt/morv"},
        {"MorvDefault:/opt/morv,extra\n", "/opt/morv"},
        {"MORVDEFAULT=/opt/morv\r\n", "/opt/morv"},
        {"MORVDEFAULT=/first/missing\nMORVDEFAULT=/second\n", "/first/missing"},
        {"MORVDEFAULTS=/opt/morv\nOTHER MORVDEFAULT=/x\n", ""},
        {"", ""},
    };
    // mkdtemp writes the final name over the X's, so this must be a writable array and not a
    // pointer to a literal.
    char pattern[] = "/tmp/qd_morvini_XXXXXX";
    std::string dir = mkdtemp(pattern);
    const std::string ini = dir + "/morv.ini";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        SettingsHome::WriteFile(ini, c.text);
        EXPECT_EQ(ReadMorvFolder(ini), c.folder);
    }
    // An endless device, a pipe or a folder in its place is not read.
    CWatchdog watchdog;
    for (const NotAFile& c : MakeNotAFiles(dir))
        EXPECT_EQ(ReadMorvFolder(c.path), "") << c.path;
    std::filesystem::remove_all(dir);
    EXPECT_EQ(ReadMorvFolder(ini), "");
}

TEST(MorvIni, InterfaceFolderBesideTheExecutable)
{
    EXPECT_EQ(MorvInterfaceFolder("/opt/morv/morv.exe"), "/opt/morv/Quarno.morv");
    // A bare file name has no folder to keep, so the result is relative, with no slash in front.
    EXPECT_EQ(MorvInterfaceFolder("morv.exe"), "Quarno.morv");
}

// Starts each test with an interface source folder and a main window but no Morv; a test that
// needs one calls InstallMorv or writes the files itself.
class Morv : public SettingsHome {
protected:
    void SetUp() override
    {
        // The paths below are built on the base's root, so its SetUp comes first.
        SettingsHome::SetUp();
        morvDir = root + "/morv";
        source = root + "/interface";
        std::filesystem::create_directories(source);
        RegWriteString("Quarno.Project.File", "PathMORVInterface", source);
        main = new wxFrame(nullptr, wxID_ANY, "Quarnodel");
        wxTheApp->SetTopWindow(main);
        // Every overwrite question is answered from the script below and
        // recorded with the file it asked about.
        SetModalResponder([this](wxDialog& d) {
            auto* dlg = dynamic_cast<COverwriteDlg*>(&d);
            EXPECT_NE(dlg, nullptr);
            // Any other kind of dialog fails the test and is still given an answer, so the code
            // that opened it can return.
            if (!dlg)
                return 2;
            asked.push_back(std::filesystem::path(dlg->strFileName).filename().string());
            // Answers are used up from the front; once none are left each question gets 6, the
            // "Si" of the OverwriteAnswers table.
            int answer = answers.empty() ? 6 : answers.front();
            if (!answers.empty())
                answers.erase(answers.begin());
            return answer;
        });
    }

    void TearDown() override
    {
        wxTheApp->SetTopWindow(nullptr);
        // Null when the test has destroyed the frame itself; a second Destroy would use a dead
        // pointer.
        if (main)
            main->Destroy();
        SettingsHome::TearDown();
    }

    // Supplies the two things detection looks for: the ini line and the executable it leads to.
    // The executable is empty, as only its presence counts here.
    void InstallMorv()
    {
        WriteFile(root + "/etc/morv.ini", "MORVDEFAULT=" + morvDir + "\n");
        WriteFile(morvDir + "/morv.exe", "");
    }

    // An empty name gives the interface folder itself, which InstallFailures uses.
    std::string Dest(const std::string& name) const { return morvDir + "/Quarno.morv/" + name; }

    std::string morvDir, source;
    wxFrame* main = nullptr;
    std::vector<int> answers;
    std::vector<std::string> asked;
};

TEST_F(Morv, NothingFoundGivesZeroWithoutAsking)
{
    struct Case {
        const char* what;
        // The second row has no executable either, since one cannot exist without its folder.
        bool ini, folder, exe;
    } cases[] = {
        {"no morv.ini", false, true, true},
        {"folder missing", true, false, false},
        {"executable missing", true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // SetUp runs once for the whole table, so each row first clears what the one before it
        // left.
        std::filesystem::remove_all(morvDir);
        std::filesystem::remove(root + "/etc/morv.ini");
        if (c.ini)
            WriteFile(root + "/etc/morv.ini", "MORVDEFAULT=" + morvDir + "\n");
        if (c.folder)
            std::filesystem::create_directories(morvDir);
        if (c.exe)
            WriteFile(morvDir + "/morv.exe", "");
        CAppSettings s;
        EXPECT_EQ(s.DetectMorv(false), 0);
        EXPECT_EQ(FindMorvExecutable(), "");
        EXPECT_EQ(s.strMorvPath, "");
        EXPECT_EQ(s.strMorvCmdLine, "-p Quarno");
        EXPECT_TRUE(prompt.shown.empty());
    }
}

TEST_F(Morv, FoundBeforeTheMainWindowIsRecordedWithoutAsking)
{
    InstallMorv();
    wxTheApp->SetTopWindow(nullptr);
    // Clearing the top window is not enough: wxWidgets then offers another top-level window, so
    // the frame has to go as well.
    main->Destroy();
    main = nullptr;
    ASSERT_EQ(wxTheApp->GetTopWindow(), nullptr);
    CAppSettings s;
    // Here 0 means that no interface was installed, not that Morv is missing: its path is recorded
    // all the same.
    EXPECT_EQ(s.DetectMorv(false), 0);
    EXPECT_EQ(s.strMorvPath, morvDir + "/morv.exe");
    EXPECT_EQ(s.bIgnoraInterfaceMORV, 0);
    EXPECT_EQ(RegReadString(Key(), "MorvPath"), morvDir + "/morv.exe");
    EXPECT_EQ(RegReadString(Key(), "MorvCmdLinePost"), "-e post files read $FILENAME$");
    EXPECT_TRUE(prompt.shown.empty());
    EXPECT_EQ(FindMorvExecutable(), morvDir + "/morv.exe");
}

TEST_F(Morv, AnsweredNoIsNotAskedAgain)
{
    InstallMorv();
    prompt.Answer(IDNO);
    {
        CAppSettings s;
        EXPECT_EQ(s.DetectMorv(false), 0);
        EXPECT_EQ(s.bIgnoraInterfaceMORV, 1);
        EXPECT_EQ(s.strMorvPath, morvDir + "/morv.exe");
        ASSERT_EQ(prompt.shown.size(), 1u);
        EXPECT_EQ(prompt.shown[0].text, SolverString(STR_MORV_ASK_USE));
        EXPECT_EQ(prompt.shown[0].style, unsigned(MB_YESNO | MB_ICONQUESTION));
    }
    EXPECT_EQ(RegReadString(Key(), "MorvPath"), morvDir + "/morv.exe");
    EXPECT_EQ(RegReadString(Key(), "IgnoraInterfaceMORV"), "1");

    // A second settings object plays the next start: it loads the stored refusal, and the count of
    // boxes stays at one.
    CAppSettings next;
    next.LoadOrSave(true);
    EXPECT_EQ(next.bMORVInstalled, 0);
    EXPECT_EQ(prompt.shown.size(), 1u);

    // The configuration's install button forgets the answer and asks again.
    prompt.Answer(IDNO);
    EXPECT_EQ(next.DetectMorv(true), 0);
    EXPECT_EQ(prompt.shown.size(), 2u);
}

TEST_F(Morv, AnsweredYesInstallsTheInterface)
{
    InstallMorv();
    WriteFile(source + "/quarno.mnu", "menu");
    WriteFile(source + "/quarno.cfg", "cfg");
    std::filesystem::create_directories(source + "/sub");  // folders are passed over
    prompt.Answer(IDYES);
    CAppSettings s;
    EXPECT_EQ(s.DetectMorv(false), 1);
    EXPECT_EQ(ReadFile(Dest("quarno.mnu")), "menu");
    EXPECT_EQ(ReadFile(Dest("quarno.cfg")), "cfg");
    EXPECT_FALSE(std::filesystem::exists(Dest("sub")));
    EXPECT_EQ(s.bUsesMORV, 1);
    EXPECT_EQ(s.bUsesMORVPost, 1);
    EXPECT_EQ(RegReadString(Key(), "UsesMORV"), "1");
    ASSERT_EQ(prompt.shown.size(), 2u);
    EXPECT_EQ(prompt.shown[1].text, SolverString(STR_MORV_INSTALLED));
    // The destination held no files, so there was nothing to overwrite.
    EXPECT_TRUE(asked.empty());

    // Remembered as installed: the next load neither looks nor asks.
    s.bMORVInstalled = 1;
    s.Save();
    // With the ini gone a new search would find nothing, so the values checked below come from the
    // saved settings.
    std::filesystem::remove(root + "/etc/morv.ini");
    CAppSettings next;
    next.LoadOrSave(true);
    EXPECT_EQ(next.bMORVInstalled, 1);
    EXPECT_EQ(next.bUsesMORV, 1);
    EXPECT_EQ(prompt.shown.size(), 2u);
}

TEST_F(Morv, OverwriteAnswers)
{
    struct Case {
        const char* what;
        std::vector<int> answers;
        std::vector<std::string> asked;
        const char* a;  // contents of the three destination files afterwards
        const char* b;
        const char* c;
    } cases[] = {
        {"No a todo keeps every existing file", {403}, {"a"}, "old a", "old b", "new c"},
        {"Si a todo overwrites the rest", {402}, {"a"}, "new a", "new b", "new c"},
        {"Si and No ask each time", {6, 7}, {"a", "b"}, "new a", "old b", "new c"},
        {"Escape keeps the file and asks again", {2, 2}, {"a", "b"}, "old a", "old b", "new c"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        prompt.shown.clear();
        asked.clear();
        answers = c.answers;
        for (const char* n : {"a", "b", "c"})
            WriteFile(source + "/" + n, std::string("new ") + n);
        std::filesystem::remove_all(morvDir);
        WriteFile(Dest("a"), "old a");
        WriteFile(Dest("b"), "old b");
        CAppSettings s;
        // The path is set by hand: the install works from it without detection, and no executable
        // is there.
        s.strMorvPath = morvDir + "/morv.exe";
        EXPECT_EQ(s.InstallMorvInterface(), 1);
        EXPECT_EQ(asked, c.asked);
        EXPECT_EQ(ReadFile(Dest("a")), c.a);
        EXPECT_EQ(ReadFile(Dest("b")), c.b);
        EXPECT_EQ(ReadFile(Dest("c")), c.c);
        // Keeping old files is no failure: the result is 1 and the single box is the installed
        // notice.
        ASSERT_EQ(prompt.shown.size(), 1u);
        EXPECT_EQ(prompt.shown[0].text, SolverString(STR_MORV_INSTALLED));
    }
}

TEST_F(Morv, InstallFailures)
{
    InstallMorv();
    CAppSettings s;
    s.strMorvPath = morvDir + "/morv.exe";

    // An empty source folder: nothing to copy, still a success.
    EXPECT_EQ(s.InstallMorvInterface(), 1);
    EXPECT_TRUE(std::filesystem::is_directory(Dest("")));
    EXPECT_EQ(prompt.shown.back().text, SolverString(STR_MORV_INSTALLED));
    // Cleared after the success, so that the zeros checked below show that a failed install does
    // not turn Morv on.
    s.bUsesMORV = s.bUsesMORVPost = 0;

    // The source folder is missing.
    RegWriteString("Quarno.Project.File", "PathMORVInterface", root + "/missing");
    EXPECT_EQ(s.InstallMorvInterface(), 0);
    EXPECT_EQ(prompt.shown.back().text, SolverString(STR_MORV_INTERNAL_ERROR));
    EXPECT_EQ(s.bUsesMORV, 0);
    // Put back, or the next failures would stem from the missing source instead of the
    // destination.
    RegWriteString("Quarno.Project.File", "PathMORVInterface", source);

    // The destination cannot be created: Morv's folder is a file.
    WriteFile(source + "/x", "x");
    std::filesystem::remove_all(morvDir);
    WriteFile(morvDir, "");
    s.strMorvPath = morvDir + "/morv.exe";
    EXPECT_EQ(s.InstallMorvInterface(), 0);
    EXPECT_EQ(prompt.shown.back().text,
              std::string(SolverString(STR_MORV_CANNOT_MAKE_FOLDER)) + morvDir + "/Quarno.morv");

    // A file cannot be copied: its destination is a folder.
    std::filesystem::remove(morvDir);
    std::filesystem::create_directories(Dest("x") + "/inside");
    // Consent is queued for a possible question about x, so the failure comes from the copy and
    // not from a refusal.
    answers = {402};
    EXPECT_EQ(s.InstallMorvInterface(), 0);
    EXPECT_EQ(prompt.shown.back().text, std::string(SolverString(STR_MORV_CANNOT_COPY)) + Dest("x"));
    EXPECT_EQ(s.bUsesMORV, 0);
}

TEST_F(Morv, OverwriteQuestionButtons)
{
    COverwriteDlg dlg(main);
    dlg.strFileName = "/opt/morv/Quarno.morv/a";
    // The file name is set before this, because the label is checked right after initialisation;
    // the dialog is never run modally.
    dlg.InitDialog();
    EXPECT_EQ(static_cast<wxStaticText*>(dlg.FindWindow(COverwriteDlg::IDC_FILE))->GetLabel(),
              "/opt/morv/Quarno.morv/a");
    auto* yes = static_cast<wxButton*>(dlg.FindWindow(IDYES));
    ASSERT_NE(yes, nullptr);
    EXPECT_EQ(dlg.GetDefaultItem(), yes);
    EXPECT_EQ(yes->GetLabel(), "Si");
    for (int id : {int(IDNO), int(COverwriteDlg::IDC_YES_ALL), int(COverwriteDlg::IDC_NO_ALL)}) {
        wxCommandEvent click(wxEVT_BUTTON, id);
        click.SetEventObject(dlg.FindWindow(id));
        dlg.FindWindow(id)->GetEventHandler()->ProcessEvent(click);
        // With no modal run to end, the return code is what shows which button was taken.
        EXPECT_EQ(dlg.GetReturnCode(), id);
    }
    wxKeyEvent escape(wxEVT_CHAR_HOOK);
    escape.m_keyCode = WXK_ESCAPE;
    dlg.ProcessWindowEvent(escape);
    // The loop left the code of its last button, so IDCANCEL can only come from the Escape key.
    EXPECT_EQ(dlg.GetReturnCode(), IDCANCEL);
}

} // namespace
