#include "AnotherRun.h"
#include "InstallPaths.h"
#include "OtherUser.h"
#include "RecentFiles.h"
#include "Registry.h"
#include "ScriptedPrompt.h"
#include "TextFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Points HOME at a fresh folder for the test and brings the old one back.
class RegistryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        char tmpl[] = "/tmp/qd_registry_XXXXXX";
        home = mkdtemp(tmpl);
        const char* h = std::getenv("HOME");
        oldHome = h ? h : "";
        const char* x = std::getenv("XDG_CONFIG_HOME");
        hadXdg = x != nullptr;
        oldXdg = x ? x : "";
        setenv("HOME", home.c_str(), 1);
        unsetenv("XDG_CONFIG_HOME");
        SetSettingsTitle("Quarno");
    }
    void TearDown() override
    {
        setenv("HOME", oldHome.c_str(), 1);
        if (hadXdg)
            setenv("XDG_CONFIG_HOME", oldXdg.c_str(), 1);
        SetSettingsTitle("Quarno");
        fs::remove_all(home);
    }
    std::string home, oldHome, oldXdg;
    bool hadXdg = false;
    const std::string key = "Software\\Ostrelka\\Quarnodel";
};

} // namespace

TEST_F(RegistryTest, FileIsNamedFromTheTitleUnderHome)
{
    EXPECT_EQ(SettingsFilePath(), home + "/.config/Quarnodel/Quarno.ini");
    setenv("XDG_CONFIG_HOME", (home + "/xdg").c_str(), 1);
    SetSettingsTitle("Quarnoview");
    EXPECT_EQ(SettingsFilePath(), home + "/xdg/Quarnodel/Quarnoview.ini");
    EXPECT_EQ(RegWriteDword(key, "Resolucio", 1), 1);
    EXPECT_TRUE(fs::exists(home + "/xdg/Quarnodel/Quarnoview.ini"));
}

TEST_F(RegistryTest, StringsReadBackUnchanged)
{
    const std::string values[] = {
        "",
        "C:\\Quarnodel\\Ejemplos",
        "  leading and trailing blanks  ",
        "línea 1\nlínea 2\t\"comillas\" = [x] ; # %",
        "$HOME/${USER}/%PATH%",
        std::string(5000, 'a') + "z", // far beyond the old 260-byte buffer
        [] { // a value is no name, however many levels its path has
            std::string deep;
            for (int i = 0; i < 200; ++i)
                deep += "/carpeta";
            return deep;
        }(),
    };
    int i = 0;
    for (const std::string& v : values) {
        std::string name = "Value" + std::to_string(i++);
        EXPECT_EQ(RegWriteString(key, name, v), 1);
        EXPECT_EQ(RegReadString(key, name), v) << name;
    }
    // A fresh reader of the same file sees the same values.
    SetSettingsTitle("Quarno");
    EXPECT_EQ(RegReadString(key, "Value5"), values[5]);
    EXPECT_EQ(RegReadString(key, "Value4"), values[4]);
    EXPECT_EQ(RegReadString(key, "Value2"), values[2]);
    EXPECT_EQ(RegReadString(key, "Value6"), values[6]);
}

TEST_F(RegistryTest, BackslashInValueNameSelectsASubkey)
{
    for (int i = 0; i < 20; ++i)
        RegWriteDword(key, "MessagesArray\\" + std::to_string(i), i % 2);
    RegWriteString(key, "Version", "2.00.2");
    RegWriteString(key + "\\Sub", "Version", "otra");

    SetSettingsTitle("Quarno");
    EXPECT_EQ(RegReadDword(key, "MessagesArray\\3"), 1);
    EXPECT_EQ(RegReadDword(key + "\\MessagesArray", "3"), 1);
    EXPECT_EQ(RegReadDword(key, "MessagesArray\\4"), 0);
    EXPECT_EQ(RegReadString(key, "Version"), "2.00.2");
    EXPECT_EQ(RegReadString(key, "Sub\\Version"), "otra");

    std::ifstream in(SettingsFilePath());
    std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(all.find("[Software/Ostrelka/Quarnodel/MessagesArray]"), std::string::npos) << all;
}

TEST_F(RegistryTest, NumbersAndMissingValues)
{
    int found = 7;
    EXPECT_EQ(RegReadDword(key, "Missing", &found), 0);
    EXPECT_EQ(found, 7);
    EXPECT_EQ(RegReadString(key, "Missing"), "");
    EXPECT_EQ(RegReadString("Software\\Nobody", "Missing"), "");

    for (int v : {0, 1, -1, 2147483647, -2147483647 - 1, 0x00FF8040}) {
        RegWriteDword(key, "Colour", v);
        found = 0;
        EXPECT_EQ(RegReadDword(key, "Colour", &found), v);
        EXPECT_EQ(found, 1);
    }
    RegWriteDword(key, "Colour", 5);
    EXPECT_EQ(RegReadDword(key, "Colour"), 5); // no flag to set

    RegWriteString(key, "Text", "12abc");
    found = 9;
    EXPECT_EQ(RegReadDword(key, "Text", &found), 0);
    EXPECT_EQ(found, 9);
}

// A settings file that cannot be written (here its name is taken by a
// folder, which stops root too) is told once, in Spanish, whatever the
// number of writes; the values stay in memory and reach the file with the
// first write that can be made.
TEST_F(RegistryTest, AFileThatCannotBeWrittenIsToldOnceAndWrittenLater)
{
    CScriptedPrompt prompt;
    const std::string file = SettingsFilePath();
    fs::create_directories(file);
    EXPECT_EQ(RegWriteDword(key, "Resolucio", 1), 0);
    EXPECT_EQ(RegWriteString(key, "PathExamples", "/ejemplos"), 0);
    EXPECT_EQ(RegWriteDword(key, "Messages", 2), 0);
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_NE(prompt.shown[0].text.find("No se ha podido guardar la configuración del programa en"),
              std::string::npos);
    EXPECT_NE(prompt.shown[0].text.find(file), std::string::npos) << prompt.shown[0].text;
    EXPECT_EQ(RegReadDword(key, "Messages"), 2);

    // The next start of the settings (as at a program's exit) writes them.
    fs::remove(file);
    SetSettingsTitle("Quarno");
    EXPECT_EQ(prompt.shown.size(), 1u);
    const std::string text = ReadText(file);
    EXPECT_NE(text.find("Resolucio=1"), std::string::npos) << text;
    EXPECT_NE(text.find("PathExamples=/ejemplos"), std::string::npos) << text;
    EXPECT_NE(text.find("Messages=2"), std::string::npos) << text;
    EXPECT_EQ((fs::status(file).permissions() & fs::perms::all), fs::perms::owner_read | fs::perms::owner_write);
}

// Programs (or two instances of one) writing one settings file at the same
// moment: every write succeeds, the file is whole, each writer's values are
// there and nothing else is left in the folder.
namespace {

// Starts count writers, each a process of its own, released together once
// all have started (each waits until a pipe is closed); writer w runs
// write(w) and ends with status 0 when it gives true. The statuses of the
// writers as waitpid gives them; -1 for a writer that could not start.
std::vector<int> WritersReleasedTogether(int count, const std::function<bool(int)>& write)
{
    std::vector<int> statuses(size_t(count), -1);
    int go[2];
    if (pipe(go) != 0)
        return statuses;
    std::vector<pid_t> writers;
    for (int w = 0; w < count; ++w) {
        std::fflush(nullptr);
        const pid_t pid = fork();
        if (pid == 0) {
            ::close(go[1]);
            char c;
            while (::read(go[0], &c, 1) < 0 && errno == EINTR) {
            }
            std::_Exit(write(w) ? 0 : 1);
        }
        writers.push_back(pid);
    }
    ::close(go[0]);
    ::close(go[1]);
    for (size_t w = 0; w < writers.size(); ++w)
        if (writers[w] > 0)
            waitpid(writers[w], &statuses[w], 0);
    return statuses;
}

}  // namespace

TEST_F(RegistryTest, WritersAtOnceLeaveOneSoundFileAndNothingElse)
{
    const int kWriters = 4, kValues = 60;
    RegWriteDword(key, "Start", 1);
    const std::string folder = fs::path(SettingsFilePath()).parent_path().string();
    // Each writer starts from the settings as this process holds them and
    // adds its own values one by one, while the others add theirs.
    for (int status : WritersReleasedTogether(kWriters, [&](int w) {
             int failed = 0;
             for (int i = 0; i < kValues; ++i)
                 failed += RegWriteDword(key + "\\Writer" + std::to_string(w), "V" + std::to_string(i), i) ? 0 : 1;
             return failed == 0;
         }))
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"Quarno.ini"});

    SetSettingsTitle("Quarno");
    for (int w = 0; w < kWriters; ++w) {
        int n = 0;
        for (int i = 0; i < kValues; ++i) {
            int found = 0;
            if (RegReadDword(key + "\\Writer" + std::to_string(w), "V" + std::to_string(i), &found) == i && found)
                ++n;
        }
        EXPECT_EQ(n, kValues) << "writer " << w;
    }
    EXPECT_EQ(RegReadDword(key, "Start"), 1);
}

// Another run that holds the settings folder's lock for seconds (its synced
// write waits for a busy disk) keeps its turn: this run's value goes in after
// that run's write, over the file as that run left it, and both stay.
TEST_F(RegistryTest, AWriteWaitsForTheTurnOfARunSlowToWrite)
{
    RegWriteDword(key, "Start", 1);
    const std::string file = SettingsFilePath();
    const std::string folder = fs::path(file).parent_path().string();
    int holding[2];
    ASSERT_EQ(pipe(holding), 0);
    std::fflush(nullptr);
    const pid_t other = fork();
    if (other == 0) {
        // The other run: the lock, the file as it reads it, then its write,
        // made from what it read, four seconds later.
        ::close(holding[0]);
        const int lock = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
        if (lock < 0 || ::flock(lock, LOCK_EX) != 0)
            std::_Exit(2);
        std::string text = ReadText(file);
        const size_t start = text.find("Start=1\n");
        if (start == std::string::npos)
            std::_Exit(3);
        text.insert(start, "Other=2\n");
        [[maybe_unused]] const ssize_t told = ::write(holding[1], "!", 1);
        ::close(holding[1]);
        ::usleep(4000000);
        std::ofstream(file, std::ios::trunc) << text;
        std::_Exit(0);
    }
    ASSERT_GT(other, 0);
    ::close(holding[1]);
    char c = 0;
    ASSERT_EQ(::read(holding[0], &c, 1), 1) << "the other run did not take the lock";
    ::close(holding[0]);
    EXPECT_EQ(RegWriteDword(key, "Mine", 3), 1);
    int status = -1;
    ASSERT_EQ(waitpid(other, &status, 0), other);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;

    SetSettingsTitle("Quarno");
    EXPECT_EQ(RegReadDword(key, "Other"), 2) << ReadText(file);
    EXPECT_EQ(RegReadDword(key, "Mine"), 3) << ReadText(file);
    EXPECT_EQ(RegReadDword(key, "Start"), 1);
}

// A settings object that writes all its values at each save, while another
// run stores its own between this run's load and its save. Each row: the
// value as this run loaded it, as the other run stored it meanwhile, as this
// run holds it at the save (a missing value loads as 5), and what the file
// must hold afterwards. nullptr is a missing value.
TEST_F(RegistryTest, ASaveWritesOnlyWhatThisRunChangedOverTheFileAsItStands)
{
    struct Row {
        const char* name;
        const char* loaded;
        const char* other;
        int held;
        const char* expected;
    };
    const Row rows[] = {
        {"Kept", "1", "2", 1, "2"},                    // set to what it was, or changed and back
        {"Changed", "1", "2", 3, "3"},
        {"ChangedAlike", "1", "2", 2, "2"},
        {"KeptOtherSilent", "1", nullptr, 1, "1"},
        {"ChangedOtherSilent", "1", nullptr, 4, "4"},
        {"DefaultFilledIn", nullptr, nullptr, 5, "5"},
        {"DefaultOtherStored", nullptr, "7", 5, "7"},
        {"ChosenOverOther", nullptr, "7", 8, "8"},
    };
    const std::string mine = key + "\\Mine";
    for (const Row& r : rows)
        if (r.loaded)
            RegWriteString(mine, r.name, r.loaded);
    RegWriteString(key, "Version", "2.00.5");
    SetSettingsTitle("Quarno");

    std::map<std::string, int> held;
    CSettingsBaseline baseline([&] {
        for (const Row& r : rows)
            RegWriteDword(mine, r.name, held[r.name]);
    });
    for (const Row& r : rows) {
        int found = 0;
        const int value = RegReadDword(mine, r.name, &found);
        held[r.name] = found ? value : 5;
    }
    baseline.Take();

    // The other run: a program of its own, reading the file as it is now.
    for (int status : WritersReleasedTogether(1, [&](int) {
             SetSettingsTitle("Quarno");
             for (const Row& r : rows)
                 if (r.other)
                     RegWriteString(mine, r.name, r.other);
             RegWriteString(key, "Other", "sí");
             CloseSettings();
             return true;
         }))
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;

    for (const Row& r : rows)
        held[r.name] = r.held;
    baseline.Save();

    SetSettingsTitle("Quarno");
    for (const Row& r : rows)
        EXPECT_EQ(RegReadString(mine, r.name), r.expected) << r.name;
    EXPECT_EQ(RegReadString(key, "Version"), "2.00.5");
    EXPECT_EQ(RegReadString(key, "Other"), "sí");

    // A second save with nothing changed since the first writes nothing
    // over a later change of another run.
    RegWriteString(mine, "Changed", "6");
    SetSettingsTitle("Quarno");
    baseline.Save();
    SetSettingsTitle("Quarno");
    EXPECT_EQ(RegReadString(mine, "Changed"), "6");
}

// Where the settings folder takes no new file but the settings file can be
// written, each write goes over the file in place (written from its start,
// then cut to its length). Writers of texts of different lengths at the same
// moment must still leave one writer's whole text, never one writer's cut
// over another's longer text.
TEST_F(RegistryTest, WritersAtOnceInPlaceLeaveOneWritersWholeText)
{
    const std::string file = SettingsFilePath();
    const std::string folder = fs::path(file).parent_path().string();
    // Lengths that differ, so that a cut at the wrong moment leaves a text
    // no writer wrote, and close, so that the writers take about as long to
    // make their texts and reach the file together.
    std::vector<size_t> lengths;
    for (size_t n = 1000; n < 1800; n += 100)
        lengths.push_back(n);
    const int kRounds = 60;

    // What each writer's text is when it writes alone.
    std::vector<std::string> whole;
    for (size_t w = 0; w < lengths.size(); ++w) {
        ASSERT_EQ(RegWriteString(key, "Text", std::string(lengths[w], char('a' + w))), 1);
        whole.push_back(ReadText(file));
    }
    // Every writer below starts from these settings, so each has a change to
    // write.
    ASSERT_EQ(RegWriteString(key, "Text", ""), 1);

    // The writers check their rights as another user (when the tests run as
    // root), who may write the file but not the folder.
    fs::permissions(home, fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    fs::permissions(home + "/.config", fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    CAsOtherUser::Own(file);
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    struct stat before {};
    ASSERT_EQ(::stat(file.c_str(), &before), 0);

    for (int round = 0; round < kRounds && !HasFailure(); ++round) {
        const std::vector<int> statuses = WritersReleasedTogether(int(lengths.size()), [&](int w) {
            CAsOtherUser other;
            SetSettingsFailureTeller([](const std::string&, const std::string&) {});
            return RegWriteString(key, "Text", std::string(lengths[size_t(w)], char('a' + w))) == 1;
        });
        for (int status : statuses)
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "round " << round << ", status " << status;
        const std::string text = ReadText(file);
        EXPECT_NE(std::find(whole.begin(), whole.end(), text), whole.end())
            << "round " << round << ": " << text.size() << " bytes, none of the writers' whole texts";
    }
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"Quarno.ini"});
    // Written in place: the file is still the one that was there.
    struct stat after {};
    ASSERT_EQ(::stat(file.c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    fs::permissions(folder, fs::perms::owner_all);
}

// Two runs of a program started with the recent-file list x, y, z, w; run A
// ends first, then run B. The list is one value: B's write puts what B
// opened first, then the list as A left it, less what B took out of the
// list, each file once (as the list compares names), four at most. Each
// row: what A opens, what B opens, what B takes out, and the list of the
// next run.
TEST_F(RegistryTest, TheRecentFileListsOfTwoRunsMergeAsOneList)
{
    struct Row {
        std::vector<std::string> aOpens, bOpens, bTakesOut, next;
    };
    const Row rows[] = {
        {{"a"}, {"y"}, {}, {"y", "a", "x", "z"}},
        {{"a"}, {}, {}, {"a", "x", "y", "z"}},
        {{}, {"y"}, {}, {"y", "x", "z", "w"}},
        {{"a", "b"}, {"c"}, {}, {"c", "b", "a", "x"}},
        {{"a"}, {"w", "y", "z"}, {}, {"z", "y", "w", "a"}},
        {{"a"}, {}, {"x"}, {"a", "y", "z"}},
        {{"a"}, {"x"}, {"x"}, {"a", "y", "z"}},
        {{"a"}, {"sub/../y", "./x"}, {}, {"./x", "sub/../y", "a", "z"}},
    };
    const std::string title = "Quarnodel PreProceso";
    const auto name = [this](const std::string& file) { return home + "/" + file + ".gen"; };
    const auto opens = [&](CRecentFiles& recent, const std::vector<std::string>& files) {
        for (const std::string& file : files)
            recent.AddFileToHistory(name(file));
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.next.front() + (row.next.size() > 1 ? ", " + row.next[1] : std::string()));
        {
            fs::remove(SettingsFilePath());
            SetSettingsTitle("Quarno");
            CRecentFiles first(title);
            first.Load();
            opens(first, {"w", "z", "y", "x"});
            first.Save();
            CloseSettings();
        }
        CRecentFiles b(title);
        b.Load();
        ASSERT_TRUE(InAnotherRun([&] {
            CRecentFiles a(title);
            a.Load();
            opens(a, row.aOpens);
            a.Save();
            CloseSettings();
            return true;
        }));
        opens(b, row.bOpens);
        for (const std::string& file : row.bTakesOut)
            for (size_t i = 0; i < b.GetCount(); ++i)
                if (b.GetHistoryFile(i) == name(file))
                    b.RemoveFileFromHistory(i);
        b.Save();
        CloseSettings();

        CRecentFiles next(title);
        next.Load();
        std::vector<std::string> expected;
        for (const std::string& file : row.next)
            expected.push_back(name(file));
        std::vector<std::string> entries;
        for (size_t i = 0; i < next.GetCount(); ++i)
            entries.push_back(next.GetHistoryFile(i).utf8_string());
        EXPECT_EQ(entries, expected) << ReadText(SettingsFilePath());
        // The file keeps the form in which the toolkit's list reads it.
        std::string lines = "[Software/Ostrelka/Quarnodel\\ PreProceso/Recent\\ File\\ List]\n";
        for (size_t i = 0; i < 4; ++i)
            lines += "file" + std::to_string(i + 1) + "=" + (i < expected.size() ? expected[i] : "") + "\n";
        EXPECT_NE(ReadText(SettingsFilePath()).find(lines), std::string::npos) << ReadText(SettingsFilePath());
    }
}

// A list written before each run kept its list whole may name a file twice:
// the menu shows it once.
TEST_F(RegistryTest, ARecentFileNamedTwiceInTheFileIsListedOnce)
{
    const std::string group = "Software\\Ostrelka\\Quarnodel PreProceso\\Recent File List";
    const char* files[] = {"/p/y.gen", "/p/x.gen", "/p/y.gen", "/p/z.gen"};
    for (int i = 0; i < 4; ++i)
        RegWriteString(group, "file" + std::to_string(i + 1), files[i]);
    CRecentFiles recent("Quarnodel PreProceso");
    recent.Load();
    ASSERT_EQ(recent.GetCount(), 3u);
    EXPECT_EQ(recent.GetHistoryFile(0), "/p/y.gen");
    EXPECT_EQ(recent.GetHistoryFile(1), "/p/x.gen");
    EXPECT_EQ(recent.GetHistoryFile(2), "/p/z.gen");
}

// A settings file far beyond a few kilobytes (over 1 MB: a damaged file, a
// sparse one), or with names far deeper than the program's, is not the
// program's: a write leaves it exactly as it was, and the user is told why,
// once. A file of 1 MB is read whole, but no write makes it larger than that.
TEST_F(RegistryTest, ASettingsFileThatIsNotTheProgramsIsLeftAsItIs)
{
    const std::string file = SettingsFilePath();
    fs::create_directories(fs::path(file).parent_path());
    const size_t kLimit = size_t(1) << 20;
    // Lines of 64 bytes, "V000000=" and 55 letters, up to the size; the
    // last line holds "Last=fin".
    const auto settingsOf = [](size_t bytes) {
        std::string text = "[Software/Ostrelka/Quarnodel/Grande]\n";
        for (size_t i = 0; text.size() + 64 + 9 <= bytes; ++i) {
            char line[16];
            std::snprintf(line, sizeof line, "V%06zu=", i);
            text += line + std::string(55, char('a' + i % 26)) + "\n";
        }
        text.resize(bytes - 9, '\n');
        return text + "Last=fin\n";
    };
    std::string deep = "a";
    for (int i = 0; i < 1000; ++i)
        deep += "/a";
    const char* const tooDeep =
        "El archivo tiene nombres de más de 64 niveles: no es una configuración del programa y se deja como está.";
    struct Case {
        const char* name;
        std::function<void()> make;
        bool readWhole;
        const char* reason;
    };
    const Case cases[] = {
        {"1 MB", [&] { WriteText(file, settingsOf(kLimit)); }, true,
         "La configuración ocuparía más de 1 MB: el archivo se deja como está."},
        {"one byte more", [&] { WriteText(file, settingsOf(kLimit + 1)); }, false,
         "El archivo ocupa más de 1 MB: no es una configuración del programa y se deja como está."},
        {"sparse, 64 GB",
         [&] {
             fs::remove(file);
             WriteText(file, settingsOf(4096));
             fs::resize_file(file, std::uintmax_t(64) << 30);
         },
         false, "El archivo ocupa más de 1 MB: no es una configuración del programa y se deja como está."},
        {"a group 1000 levels deep", [&] { WriteText(file, "[" + deep + "]\nx=1\n"); }, false, tooDeep},
        {"a key 1000 levels deep", [&] { WriteText(file, "[Software]\n" + deep + "=1\n"); }, false, tooDeep},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.make();
        struct stat before {};
        ASSERT_EQ(::stat(file.c_str(), &before), 0);
        const std::string text = before.st_size <= off_t(kLimit + 1) ? ReadText(file) : std::string();
        CScriptedPrompt prompt;
        SetSettingsTitle("Quarno");
        if (c.readWhole) {
            EXPECT_EQ(RegReadString(key + "\\Grande", "Last"), "fin");
        }
        EXPECT_EQ(RegWriteDword(key, "Nuevo", 2), 0);
        EXPECT_EQ(RegWriteDword(key, "Otro", 3), 0);
        CloseSettings();
        struct stat after {};
        ASSERT_EQ(::stat(file.c_str(), &after), 0);
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(after.st_size, before.st_size);
        EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
        EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
        EXPECT_LE(after.st_blocks, before.st_blocks);
        if (!text.empty()) {
            EXPECT_TRUE(ReadText(file) == text);
        }
        EXPECT_EQ(prompt.shown.size(), 1u);
        if (!prompt.shown.empty()) {
            EXPECT_EQ(prompt.shown[0].text, SettingsNotWrittenText(file, c.reason));
        }
    }
    fs::remove(file);
}

TEST_F(RegistryTest, PathTests)
{
    char before[4096];
    ASSERT_NE(getcwd(before, sizeof before), nullptr);
    fs::create_directories(home + "/carpeta con espacios");
    std::ofstream(home + "/archivo.txt") << "x";

    EXPECT_TRUE(DirectoryExists(home + "/carpeta con espacios"));
    EXPECT_FALSE(DirectoryExists(home + "/archivo.txt"));
    EXPECT_FALSE(DirectoryExists(home + "/nada"));
    EXPECT_FALSE(DirectoryExists(""));
    EXPECT_TRUE(FileExists(home + "/archivo.txt"));
    EXPECT_FALSE(FileExists(home + "/carpeta con espacios"));
    EXPECT_FALSE(FileExists(home + "/nada.txt"));

    char after[4096];
    ASSERT_NE(getcwd(after, sizeof after), nullptr);
    EXPECT_STREQ(before, after);
}

namespace {

TEST(InstallPaths, ExamplesLieUnderTheProgramsPrefix)
{
    EXPECT_EQ(InstalledExamplesFolder("/usr/local/bin/quarno"), "/usr/local/share/quarnodel/examples");
    EXPECT_EQ(InstalledExamplesFolder("/opt/q/bin/quarnoview"), "/opt/q/share/quarnodel/examples");
    EXPECT_EQ(InstalledExamplesFolder("quarno"), "");
}

TEST_F(RegistryTest, TheRegisteredExamplesFolderComesFirst)
{
    // The test program lies in the build tree: no installed folder beside it.
    EXPECT_EQ(ExamplesFolder(), "");
    RegWriteString("Quarno.Project.File", "PathExamples", home);
    EXPECT_EQ(ExamplesFolder(), home);
    RegWriteString("Quarno.Project.File", "PathExamples", home + "/gone");
    EXPECT_EQ(ExamplesFolder(), "");
}

// The three programs' first start from the build tree: the source tree's
// examples are found, and the programs work in the user's own copy of them,
// though the source tree can be written. A registered folder that can be
// written is worked in as it is.
TEST_F(RegistryTest, ProgramsRunFromTheBuildTreeWorkInTheUsersCopyOfTheExamples)
{
    unsetenv("XDG_DATA_HOME");
    const std::string source = fs::canonical(QD_SOURCE_DIR).string();
    const std::string copy = home + "/.local/share/Quarnodel/ejemplos";
    EXPECT_EQ(BundledExamplesPath(fs::read_symlink("/proc/self/exe").string()), source + "/examples");
    EXPECT_EQ(ProgramExamplesFolder(), copy);
    EXPECT_TRUE(fs::is_regular_file(copy + "/plate_qu4.gen"));
    EXPECT_NE(fs::canonical(copy).string().rfind(source, 0), 0u);
    RegWriteString("Quarno.Project.File", "PathExamples", home);
    EXPECT_EQ(ProgramExamplesFolder(), home);
}

} // namespace
