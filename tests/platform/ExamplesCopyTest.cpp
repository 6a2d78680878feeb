// The copy of the examples into the user's own folder, through the calls
// the three programs make at start: ProgramExamplesFolder at a first start,
// CompleteUsersExamples at a later one, TellExamplesNotCopied after either.
#include "InstallPaths.h"
#include "Registry.h"
#include "ScratchFolder.h"
#include "ScriptedPrompt.h"
#include "TextFile.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

std::string g_suite;

// The superuser may write anywhere: the installed examples stand for a
// folder that the student cannot write.
bool WritableUnlessSuite(const std::string& folder)
{
    return folder != g_suite && ::access(folder.c_str(), W_OK) == 0;
}

// Numbered lines up to size bytes, so that a cut anywhere shows.
std::string Lines(size_t size, const std::string& what)
{
    std::string text;
    for (int n = 1; text.size() < size; ++n)
        text += what + " linea " + std::to_string(n) + "\n";
    text.resize(size);
    return text;
}

// An installation whose examples (three, one in a subfolder) the student
// cannot write, registered as the problem files' folder; the student's own
// data folder under the scratch folder. The environment is put back at the
// end.
class ExamplesCopy : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME"}) {
            const char* value = std::getenv(name);
            kept.push_back({name, value != nullptr, value ? value : ""});
        }
        setenv("HOME", (root.path + "/home").c_str(), 1);
        unsetenv("XDG_CONFIG_HOME");
        setenv("XDG_DATA_HOME", (root.path + "/data").c_str(), 1);
        SetSettingsTitle("Quarno");
        suite = root.path + "/share/quarnodel/examples";
        fs::create_directories(suite + "/placas");
        for (const auto& e : examples)
            WriteText(suite + "/" + e.first, e.second);
        RegWriteString("Quarno.Project.File", "PathExamples", suite);
        g_suite = suite;
        SetWritableFolderTest(&WritableUnlessSuite);
        copy = root.path + "/data/Quarnodel/ejemplos";
    }

    void TearDown() override
    {
        SetWritableFolderTest(nullptr);
        for (const Kept& k : kept) {
            if (k.had)
                setenv(k.name, k.value.c_str(), 1);
            else
                unsetenv(k.name);
        }
        SetSettingsTitle("Quarno");
    }

    // The names in the copy that are not examples: temporary files left
    // behind by a failed copy.
    std::vector<std::string> Strays() const
    {
        std::vector<std::string> strays;
        std::error_code error;
        for (fs::recursive_directory_iterator it(copy, error), end; !error && it != end; it.increment(error)) {
            const std::string name = fs::relative(it->path(), copy).string();
            bool known = name == "placas";
            for (const auto& e : examples)
                known = known || name == e.first;
            if (!known)
                strays.push_back(name);
        }
        return strays;
    }

    CScratchFolder root;
    std::string suite, copy;
    const std::vector<std::pair<std::string, std::string>> examples = {
        {"viga.gen", Lines(3000, "viga")},
        {"corta.gen", Lines(600, "corta")},
        {"placas/placa.gen", Lines(2500, "placa")},
    };

private:
    struct Kept {
        const char* name;
        bool had;
        std::string value;
    };
    std::vector<Kept> kept;
};

// A first start in a child process whose files may not grow beyond limit
// bytes (SIGXFSZ ignored, as the programs do): the folder it chose and the
// texts of the boxes it showed.
struct CLimitedStart {
    std::string folder;
    std::vector<std::string> told;
};

CLimitedStart FirstStartUnderFileSizeLimit(long limit)
{
    int pipeFds[2];
    if (::pipe(pipeFds) != 0)
        return {};
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(pipeFds[0]);
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit l{static_cast<rlim_t>(limit), static_cast<rlim_t>(limit)};
        ::setrlimit(RLIMIT_FSIZE, &l);
        CScriptedPrompt prompt;
        // A pipe is no file: the report is not held to the limit.
        std::string report = ProgramExamplesFolder();
        TellExamplesNotCopied();
        TellExamplesNotCopied();
        for (const CScriptedPrompt::Shown& s : prompt.shown)
            report += '\x1e' + s.text;
        const bool sent = ::write(pipeFds[1], report.data(), report.size()) == ssize_t(report.size());
        ::_exit(sent ? 0 : 1);
    }
    ::close(pipeFds[1]);
    std::string report;
    char chunk[4096];
    for (ssize_t n; (n = ::read(pipeFds[0], chunk, sizeof chunk)) > 0;)
        report.append(chunk, size_t(n));
    ::close(pipeFds[0]);
    int status = -1;
    ::waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return {};
    CLimitedStart start;
    size_t at = report.find('\x1e');
    start.folder = report.substr(0, at);
    while (at != std::string::npos) {
        const size_t next = report.find('\x1e', at + 1);
        start.told.push_back(report.substr(at + 1, next == std::string::npos ? next : next - at - 1));
        at = next;
    }
    return start;
}

} // namespace

// A first start whose copy a file-size limit stops leaves every example
// whole or absent, tells once which could not be copied and why, and the
// next start, without the limit, makes every example whole.
TEST_F(ExamplesCopy, FirstStartCutByAFileSizeLimitIsWholeAfterTheNextStart)
{
    const struct {
        long limit;
        const char* told;  // after the folder's name
    } cases[] = {
        {1024, "\n\nplacas/placa.gen, viga.gen: Archivo demasiado grande"},
        {100, "\n\ncorta.gen, placas/placa.gen, viga.gen: Archivo demasiado grande"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.limit);
        fs::remove_all(root.path + "/data");
        const CLimitedStart start = FirstStartUnderFileSizeLimit(c.limit);
        EXPECT_EQ(start.folder, copy);
        EXPECT_EQ(start.told, std::vector<std::string>{"No se han podido copiar los ejemplos siguientes a\n" +
                                                        copy + ":" + c.told});
        for (const auto& e : examples) {
            if (fs::exists(copy + "/" + e.first)) {
                EXPECT_TRUE(ReadText(copy + "/" + e.first) == e.second) << e.first << " left cut";
            }
        }
        EXPECT_EQ(Strays(), std::vector<std::string>{});

        CScriptedPrompt prompt;
        CompleteUsersExamples(copy);
        TellExamplesNotCopied();
        for (const auto& e : examples)
            EXPECT_TRUE(ReadText(copy + "/" + e.first) == e.second) << e.first << " not whole";
        EXPECT_TRUE(prompt.shown.empty());
    }
}

// A later start finds the user's folder as the student left it: a missing
// example is copied; every file there stays byte for byte, times included,
// whatever its length: a copy is never left cut short, so an example shorter
// than the shipped one (cut to half, emptied, cut at a line's end) is the
// student's as much as one changed, longer or as long.
TEST_F(ExamplesCopy, LaterStartCopiesOnlyMissingExamplesAndLeavesEveryOtherFile)
{
    const std::string viga = examples[0].second;
    const std::string corta = examples[1].second;
    const struct {
        const char* name;
        bool present;
        std::string text;  // as found
    } cases[] = {
        {"missing", false, ""},
        {"cut to half", true, viga.substr(0, viga.size() / 2)},
        {"emptied", true, ""},
        {"cut at a line's end", true, viga.substr(0, viga.find('\n') + 1)},
        {"first line changed, shorter", true, "mi viga\n" + viga.substr(viga.find('\n') + 1, 1000)},
        {"changed, as long", true, "X" + viga.substr(1)},
        {"a line added", true, viga + "otra linea\n"},
        {"whole", true, viga},
    };
    fs::create_directories(copy + "/placas");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = copy + "/viga.gen";
        fs::remove(path);
        const timespec old[2] = {{1000000000, 0}, {1000000000, 0}};
        if (c.present) {
            WriteText(path, c.text);
            ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), old, 0), 0);
        }
        CScriptedPrompt prompt;
        CompleteUsersExamples(copy);
        TellExamplesNotCopied();
        EXPECT_TRUE(prompt.shown.empty());
        EXPECT_TRUE(ReadText(path) == (c.present ? c.text : viga)) << ReadText(path).size() << " bytes";
        struct stat st {};
        ASSERT_EQ(::stat(path.c_str(), &st), 0);
        if (c.present) {
            EXPECT_EQ(st.st_mtim.tv_sec, old[1].tv_sec);
        }
        EXPECT_EQ(ReadText(copy + "/corta.gen"), corta);
    }

    // A folder the settings name that is not the user's copy is the
    // student's own: nothing is copied into it.
    const std::string elsewhere = root.path + "/mis problemas";
    fs::create_directories(elsewhere);
    CompleteUsersExamples(elsewhere);
    EXPECT_TRUE(fs::is_empty(elsewhere));
}

// An example that cannot be made at a later start (its subfolder's name
// taken by a file) is told; the others are copied, and nothing is left
// behind.
TEST_F(ExamplesCopy, ExampleThatCannotBeMadeIsToldAndTheOthersAreCopied)
{
    fs::create_directories(copy);
    WriteText(copy + "/placas", "no es una carpeta\n");
    CScriptedPrompt prompt;
    CompleteUsersExamples(copy);
    TellExamplesNotCopied();
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(prompt.shown[0].text,
              "No se han podido copiar los ejemplos siguientes a\n" + copy + ":\n\nplacas/placa.gen: Una parte de la ruta no es un directorio");
    EXPECT_EQ(prompt.shown[0].style, unsigned(MB_OK | MB_ICONEXCLAMATION));
    EXPECT_EQ(ReadText(copy + "/viga.gen"), examples[0].second);
    EXPECT_EQ(ReadText(copy + "/corta.gen"), examples[1].second);
    EXPECT_EQ(ReadText(copy + "/placas"), "no es una carpeta\n");
    EXPECT_EQ(Strays(), std::vector<std::string>{});
}
