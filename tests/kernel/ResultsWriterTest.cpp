// The mesh file and the results file: their layout against files worked out
// by hand, numbers in the C locale, the choice of nodal values, and what is
// left on disk when writing cannot be done.
#include "ModelStrings.h"
#include "ModelTestSupport.h"
#include "OtherUser.h"
#include "ResultsPath.h"
#include "ResultsTestSupport.h"
#include "ScriptedPrompt.h"
#include "StringTable.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <climits>
#include <cmath>
#include <clocale>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <regex>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>

#if defined(__SANITIZE_ADDRESS__)
#define QD_LEAK_CHECKS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QD_LEAK_CHECKS 1
#endif
#endif
#ifdef QD_LEAK_CHECKS
#include <sanitizer/lsan_interface.h>
#endif

extern char** environ;

using namespace results_test;

namespace {

std::string DataPath(const std::string& name)
{
    return std::string(QD_SOURCE_DIR) + "/tests/kernel/data/results/" + name;
}

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line))
        lines.push_back(line);
    return lines;
}

void CopyFile(const std::string& from, const std::string& to)
{
    WriteText(to, ReadText(from));
}

// Works inside a folder for the life of the object, so that the problem's
// path, which the mesh file names, is the same on every machine.
class WorkingFolder {
public:
    explicit WorkingFolder(const std::string& path)
    {
        char buffer[PATH_MAX];
        previous = ::getcwd(buffer, sizeof buffer) ? buffer : "";
        entered = ::chdir(path.c_str()) == 0;
    }
    ~WorkingFolder()
    {
        if (entered && !previous.empty())
            (void)::chdir(previous.c_str());
    }
    WorkingFolder(const WorkingFolder&) = delete;
    WorkingFolder& operator=(const WorkingFolder&) = delete;

    bool entered = false;

private:
    std::string previous;
};

class ResultsWriterTest : public ::testing::Test {
protected:
    void SetUp() override { prompt.SetTable(SolverString); }

    // The patch of four quadrilaterals read from the folder and solved.
    std::unique_ptr<CFemProblem> SolvedPatch()
    {
        CopyFile(DataPath("patch_q4.gen"), folder.File("patch_q4.gen"));
        WorkingFolder inside(folder.path);
        EXPECT_TRUE(inside.entered);
        auto problem = OpenProblem("patch_q4.gen");
        if (!problem || problem->bError) {
            ADD_FAILURE() << "the patch was not read";
            return nullptr;
        }
        ComputeProblem(*problem);
        EXPECT_TRUE(problem->HasSolution());
        return problem;
    }

    // Writes the patch's files in the folder; 1 when they were written.
    int WritePatch(CFemProblem& problem)
    {
        WorkingFolder inside(folder.path);
        return problem.WriteResults("patch_q4.dat", 2);
    }

    void ExpectGoldenFiles()
    {
        const std::vector<std::string> mesh = Lines(ReadText(folder.File("patch_q4.dat")));
        const std::vector<std::string> meshGolden = Lines(ReadText(DataPath("patch_q4.dat")));
        ASSERT_EQ(mesh.size(), meshGolden.size());
        for (std::size_t i = 0; i < mesh.size(); ++i) {
            if (i == 4) {
                // Day-month-year, hour:minute of the local time, no leading zeros.
                EXPECT_TRUE(std::regex_match(mesh[i], std::regex("#    [1-9][0-9]?-[1-9][0-9]?-[0-9]{4}, "
                                                                 "([1-9]?[0-9]):([1-9]?[0-9])")))
                    << mesh[i];
                continue;
            }
            EXPECT_EQ(mesh[i], meshGolden[i]) << "mesh file line " << i + 1;
        }
        EXPECT_EQ(ReadText(folder.File("patch_q4.res")), ReadText(DataPath("patch_q4.res")));
    }

    CScriptedPrompt prompt;
    CScratchFolder folder;
};

TEST_F(ResultsWriterTest, PatchWritesTheFilesWorkedOutByHand)
{
    auto problem = SolvedPatch();
    ASSERT_TRUE(problem);
    EXPECT_EQ(WritePatch(*problem), 1);
    ExpectGoldenFiles();
    EXPECT_TRUE(prompt.shown.empty());
    // Nothing else is left in the folder: no temporary file.
    EXPECT_EQ(folder.Files(), (std::vector<std::string>{"Warnings.txt", "patch_q4.dat",
                                                         "patch_q4.gen", "patch_q4.res"}));
}

// The layout is the post-processor's, not a text of the user interface: a
// program without the solver's string table writes the same files.
TEST_F(ResultsWriterTest, TheLayoutNeedsNoStringTable)
{
    auto problem = SolvedPatch();
    ASSERT_TRUE(problem);
    prompt.SetTable(nullptr);
    EXPECT_EQ(WritePatch(*problem), 1);
    ExpectGoldenFiles();
}

// The C library keeps the locale search path it reads from LOCPATH for the
// whole process; the leak checker is told to look away while it is made.
class LibraryAllocations {
public:
#ifdef QD_LEAK_CHECKS
    LibraryAllocations() { __lsan_disable(); }
    ~LibraryAllocations() { __lsan_enable(); }
#else
    ~LibraryAllocations() {}
#endif
};

// A locale with a decimal comma, made from the system's sources when none is
// installed; empty when neither works.
std::string CommaLocale(const std::string& scratch)
{
    for (const char* name : {"es_ES.UTF-8", "es_ES.utf8", "de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8"}) {
        if (locale_t l = ::newlocale(LC_NUMERIC_MASK, name, static_cast<locale_t>(0))) {
            ::freelocale(l);
            return name;
        }
    }
    const std::string target = scratch + "/es_ES.UTF-8";
    const char* argv[] = {"localedef", "-i", "es_ES", "-f", "UTF-8", target.c_str(), nullptr};
    pid_t child = 0;
    if (::posix_spawnp(&child, "localedef", nullptr, nullptr, const_cast<char**>(argv), environ) != 0)
        return "";
    int status = 0;
    ::waitpid(child, &status, 0);
    ::setenv("LOCPATH", scratch.c_str(), 1);
    if (locale_t l = ::newlocale(LC_NUMERIC_MASK, "es_ES.UTF-8", static_cast<locale_t>(0))) {
        ::freelocale(l);
        return "es_ES.UTF-8";
    }
    return "";
}

TEST_F(ResultsWriterTest, NumbersUseThePointWhateverTheUsersLocale)
{
    CScratchFolder scratch;
    std::string name;
    {
        LibraryAllocations quiet;
        name = CommaLocale(scratch.path);
    }
    if (name.empty())
        GTEST_SKIP() << "no locale with a decimal comma can be had here";
    auto problem = SolvedPatch();
    ASSERT_TRUE(problem);

    const std::string before = std::setlocale(LC_ALL, nullptr);
    bool changed = false;
    {
        LibraryAllocations quiet;
        changed = std::setlocale(LC_ALL, name.c_str()) != nullptr;
    }
    ASSERT_TRUE(changed);
    char probe[16];
    std::snprintf(probe, sizeof probe, "%.1f", 0.5);
    const int written = WritePatch(*problem);
    {
        LibraryAllocations quiet;
        std::setlocale(LC_ALL, before.c_str());
    }
    ::unsetenv("LOCPATH");

    ASSERT_STREQ(probe, "0,5") << "the locale " << name << " writes no comma";
    EXPECT_EQ(written, 1);
    ExpectGoldenFiles();
}

TEST_F(ResultsWriterTest, BlockHeadersStartTheirNumbersAtColumnSixteen)
{
    auto problem = SolvedPatch();
    ASSERT_TRUE(problem);
    ASSERT_EQ(WritePatch(*problem), 1);
    const std::vector<ResultsBlock> blocks = ReadResultsFile(folder.File("patch_q4.res"));
    ASSERT_EQ(blocks.size(), 6u);
    const char* names[] = {"Puntos de Gauss", "Desplazamientos", "P. Gauss Deform",
                           "P. Gauss Tens. ", "Deformaciones  ", "Tensiones      "};
    const std::vector<int> fields[] = {{0, 4, 0, 0}, {2, 1, 2, 1, 1}, {2, 1, 3, 2, 1},
                                       {2, 1, 3, 2, 1}, {2, 1, 3, 1, 1}, {2, 1, 3, 1, 1}};
    for (std::size_t b = 0; b < 6; ++b) {
        EXPECT_EQ(blocks[b].name, names[b]);
        EXPECT_EQ(blocks[b].fields, fields[b]) << names[b];
    }
}

// Quadratic elements take their nodal values from the projection, linear
// ones from the average; the average's count row never reaches the file. The
// plates get a point load at a corner so that the two ways differ.
TEST_F(ResultsWriterTest, NodalValuesFollowTheFirstElementsNodeCount)
{
    struct Case {
        const char* example;
        const char* loadedCorner;  // node number at (2, 1) of a plate, or null
        bool projected;
    };
    const Case cases[] = {{"cantilever_qu8.gen", nullptr, true},
                          {"dam_qu4.gen", nullptr, false},
                          {"plate_tri6.gen", "45", true},
                          {"plate_tri3.gen", "15", false}};
    for (const Case& c : cases) {
        std::string text = ReadText(ExamplePath(c.example));
        if (c.loadedCorner) {
            const std::string end = "\tEND_POINT_LOAD";
            text.insert(text.find(end), std::string("      NODE=") + c.loadedCorner + " FX=0 FY=-1e+06\n");
        }
        const std::string input = folder.File(std::string("nodal_") + c.example);
        WriteText(input, text);
        auto problem = OpenProblem(input);
        ASSERT_TRUE(problem && !problem->bError) << c.example;
        ComputeProblem(*problem);
        const std::string mesh = folder.File("nodal.dat");
        ASSERT_EQ(problem->WriteResults(mesh, 2), 1);
        const std::vector<ResultsBlock> blocks = ReadResultsFile(ResultsFilePath(mesh));
        ASSERT_EQ(blocks.size(), 6u);

        const CMatrix projected = problem->ProjectNodalStresses();
        const CMatrix averaged = problem->AverageNodalStresses();
        const CMatrix& chosen = c.projected ? projected : averaged;
        const CMatrix& other = c.projected ? averaged : projected;
        const double factor = problem->nForceUnit == 2 ? 1e-4 : 1.0;  // the dam writes tonnes
        bool differs = false;
        for (int n = 1; n <= problem->nPoints; ++n) {
            const auto& row = blocks[5].rows[static_cast<std::size_t>(n - 1)];
            ASSERT_EQ(row.size(), 4u) << c.example;  // number and three components
            for (int k = 1; k <= 3; ++k) {
                const double expected = chosen(k, n) * factor;
                EXPECT_NEAR(row[static_cast<std::size_t>(k)], expected, 1e-5 * std::fabs(expected) + 1e-12)
                    << c.example << " node " << n;
                differs = differs || std::fabs(other(k, n) - chosen(k, n)) > 1e-3 * std::fabs(chosen(k, n));
            }
        }
        EXPECT_TRUE(differs) << c.example << ": both ways agree, so the choice is not seen";
    }
}

// The triangle (0, 0), (1, 0), (0, 1) held at nodes 1 and 2, pressed on its
// side 2-3 (length sqrt 2) by 3 at node 2 and 6 at node 3: node 3 takes
// L(3 + 2·6)/6 along the inward normal (-1, -1)/sqrt 2, that is (-2.5, -2.5).
// Its stiffness is t A diag(E / (2 (1 + nu)), E / (1 - nu²)) = diag(200,
// 533.333) (E = 1000, nu = 0.25, t = 1, A = 1/2), so the results file
// shows it moved by (-0.0125, -0.0046875).
TEST_F(ResultsWriterTest, DisplacementsFollowTheConsistentSharesOfALinearSideLoad)
{
    modeltest::Mesh mesh;
    mesh.nodes = {{0, 0}, {1, 0}, {0, 1}};
    mesh.elements = {{1, 2, 3}};
    mesh.supports = {{1, 11}, {2, 11}};
    mesh.sideLoads = {{1, {2, 3}, {3, 6}, {0, 0}}};
    const std::string input = folder.File("pressed.fix");
    WriteText(input, mesh.FixedText());
    auto problem = OpenProblem(input, FORMAT_FIXED);
    ASSERT_TRUE(problem && !problem->bError);
    ComputeProblem(*problem);
    const std::string meshPath = folder.File("pressed.dat");
    ASSERT_EQ(problem->WriteResults(meshPath, 2), 1);
    const std::vector<ResultsBlock> blocks = ReadResultsFile(ResultsFilePath(meshPath));
    ASSERT_EQ(blocks.size(), 6u);
    ASSERT_EQ(blocks[1].name, "Desplazamientos");
    ASSERT_EQ(blocks[1].rows.size(), 3u);
    const std::vector<double>& node3 = blocks[1].rows[2];
    ASSERT_EQ(node3.size(), 3u);
    EXPECT_EQ(node3[0], 3.0);
    EXPECT_NEAR(node3[1], -0.0125, 1e-8);
    EXPECT_NEAR(node3[2], -0.0046875, 1e-8);
}

TEST_F(ResultsWriterTest, AFailedSolutionWritesNothing)
{
    // Supports along x only: the patch can slide along y.
    std::string text = ReadText(DataPath("patch_q4.gen"));
    text = std::regex_replace(text, std::regex("\n( +[0-9]+) 11 "), "\n$1 10 ");
    WriteText(folder.File("slides.gen"), text);
    auto problem = OpenProblem(folder.File("slides.gen"));
    ASSERT_TRUE(problem && !problem->bError);
    prompt.SetFallback(IDOK);
    ComputeProblem(*problem);
    ASSERT_FALSE(problem->HasSolution());
    prompt.shown.clear();

    EXPECT_EQ(problem->WriteResults(folder.File("slides.dat"), 2), 0);
    EXPECT_EQ(folder.Files(), (std::vector<std::string>{"slides.gen"}));
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(prompt.shown[0].text.rfind(SolverString(IDS_NOT_SOLVED), 0), 0u) << prompt.shown[0].text;
}

// A mesh file that cannot be made (its folder is missing) or that is named
// like its own results file ("patch.res" would put the results over it) is
// refused with its path, and nothing is written.
TEST_F(ResultsWriterTest, AMeshFileThatCannotBeWrittenIsReportedWithItsPath)
{
    struct Case {
        const char* mesh;
        unsigned message;
        const char* reason;  // the system's, in Spanish as every text the student reads
    };
    const Case cases[] = {
        {"missing/patch.dat", 250, "\nNo existe el archivo o el directorio"},
        {"patch.res", 252, ""},
    };
    auto problem = SolvedPatch();
    ASSERT_TRUE(problem);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mesh);
        prompt.shown.clear();
        const std::string path = folder.File(c.mesh);
        EXPECT_EQ(problem->WriteResults(path, 2), 0);
        ASSERT_EQ(prompt.shown.size(), 1u);
        EXPECT_EQ(prompt.shown[0].text, std::string(SolverString(c.message)) + "\n" + path + c.reason);
        EXPECT_EQ(prompt.shown[0].style & MB_ICONMASK, unsigned(MB_ICONEXCLAMATION));
        EXPECT_EQ(folder.Files(), (std::vector<std::string>{"Warnings.txt", "patch_q4.gen"}));
    }
}

// The problem's path is a line of the mesh file's header: a name with a
// line feed, the problem's or the mesh file's, is refused before anything
// is written.
TEST_F(ResultsWriterTest, ANameWithALineFeedIsRefused)
{
    struct Case {
        const char* problem;
        const char* mesh;
        const char* refused;
    };
    const Case cases[] = {
        {"pla\nca.gen", "placa.dat", "pla\nca.gen"},
        {"placa.gen", "pla\nca.dat", "pla\nca.dat"},
    };
    for (const Case& c : cases) {
        CScratchFolder scratch;
        CopyFile(DataPath("patch_q4.gen"), scratch.File(c.problem));
        auto problem = OpenProblem(scratch.File(c.problem));
        ASSERT_TRUE(problem && !problem->bError) << c.problem;
        ComputeProblem(*problem);
        prompt.shown.clear();
        EXPECT_EQ(problem->WriteResults(scratch.File(c.mesh), 2), 0) << c.mesh;
        ASSERT_EQ(prompt.shown.size(), 1u) << c.mesh;
        EXPECT_EQ(prompt.shown[0].text.rfind(std::string(SolverString(IDS_LINE_FEED_IN_NAME)) + "\n", 0), 0u)
            << prompt.shown[0].text;
        EXPECT_NE(prompt.shown[0].text.find(c.refused), std::string::npos) << prompt.shown[0].text;
        EXPECT_EQ(scratch.Files(), (std::vector<std::string>{c.problem})) << c.mesh;
    }
}

// A disk that fills up while the results file is written: the mesh and
// results files of an earlier save stay as they were, and no part-written
// file is left.
TEST_F(ResultsWriterTest, ADiskThatFillsUpLeavesTheEarlierFilesWhole)
{
    auto problem = SolvedPatch();
    ASSERT_TRUE(problem);
    std::ofstream(folder.File("patch_q4.dat")) << "earlier mesh\n";
    std::ofstream(folder.File("patch_q4.res")) << "earlier results\n";

    // The mesh file fits under the limit, the results file does not.
    const std::size_t meshSize = ReadText(DataPath("patch_q4.dat")).size();
    const std::size_t resultsSize = ReadText(DataPath("patch_q4.res")).size();
    ASSERT_LT(meshSize + 200, resultsSize);
    rlimit previous{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &previous), 0);
    rlimit small = previous;
    small.rlim_cur = static_cast<rlim_t>(meshSize + 200);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const int written = WritePatch(*problem);
    ::setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_EQ(written, 0);
    EXPECT_EQ(ReadText(folder.File("patch_q4.dat")), "earlier mesh\n");
    EXPECT_EQ(ReadText(folder.File("patch_q4.res")), "earlier results\n");
    EXPECT_EQ(folder.Files(), (std::vector<std::string>{"Warnings.txt", "patch_q4.dat",
                                                         "patch_q4.gen", "patch_q4.res"}));
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_NE(prompt.shown[0].text.find("patch_q4.res"), std::string::npos) << prompt.shown[0].text;
}

// The results file cannot take its place (a folder stands there): the mesh
// file of the earlier save is not replaced either.
TEST_F(ResultsWriterTest, TheTwoFilesChangeTogetherOrNotAtAll)
{
    auto problem = SolvedPatch();
    ASSERT_TRUE(problem);
    std::ofstream(folder.File("patch_q4.dat")) << "earlier mesh\n";
    ASSERT_EQ(::mkdir(folder.File("patch_q4.res").c_str(), 0755), 0);
    std::ofstream(folder.File("patch_q4.res/inside")) << "earlier results\n";

    EXPECT_EQ(WritePatch(*problem), 0);
    EXPECT_EQ(ReadText(folder.File("patch_q4.dat")), "earlier mesh\n");
    EXPECT_EQ(ReadText(folder.File("patch_q4.res/inside")), "earlier results\n");
    EXPECT_EQ(folder.Files(), (std::vector<std::string>{"Warnings.txt", "patch_q4.dat",
                                                         "patch_q4.gen", "patch_q4.res"}));
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_NE(prompt.shown[0].text.find("patch_q4.res\nEs un directorio"), std::string::npos)
        << prompt.shown[0].text;

    // Without an earlier mesh file, none is left behind.
    ASSERT_EQ(std::remove(folder.File("patch_q4.dat").c_str()), 0);
    EXPECT_EQ(WritePatch(*problem), 0);
    EXPECT_EQ(folder.Files(), (std::vector<std::string>{"Warnings.txt", "patch_q4.gen", "patch_q4.res"}));
}

// A write-protected results file (a teacher's master copy) is not replaced,
// though its folder takes new files: the pair stays as it was, and the
// message names the file and the reason.
TEST_F(ResultsWriterTest, AWriteProtectedResultsFileIsNotReplaced)
{
    auto problem = SolvedPatch();
    ASSERT_TRUE(problem);
    std::ofstream(folder.File("patch_q4.dat")) << "earlier mesh\n";
    std::ofstream(folder.File("patch_q4.res")) << "earlier results\n";
    ASSERT_EQ(::chmod(folder.File("patch_q4.res").c_str(), 0444), 0);
    for (const char* name : {"", "patch_q4.dat", "patch_q4.res"})
        CAsOtherUser::Own(folder.File(name));
    int written = 0;
    {
        CAsOtherUser user;
        written = WritePatch(*problem);
    }
    EXPECT_EQ(written, 0);
    EXPECT_EQ(ReadText(folder.File("patch_q4.dat")), "earlier mesh\n");
    EXPECT_EQ(ReadText(folder.File("patch_q4.res")), "earlier results\n");
    EXPECT_EQ(folder.Files(), (std::vector<std::string>{"Warnings.txt", "patch_q4.dat",
                                                         "patch_q4.gen", "patch_q4.res"}));
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(prompt.shown[0].text.rfind(std::string(SolverString(IDS_WRITE_FAILED)) + "\n", 0), 0u)
        << prompt.shown[0].text;
    EXPECT_NE(prompt.shown[0].text.find("patch_q4.res\nPermiso denegado"), std::string::npos)
        << prompt.shown[0].text;
}

// Earlier files keep what the user gave them: the mesh file its private
// mode, the results file its link (the link's target takes the results);
// in a folder that takes no new file, writable files are written in place.
TEST_F(ResultsWriterTest, EarlierFilesKeepTheirModeAndLinks)
{
    auto problem = SolvedPatch();
    ASSERT_TRUE(problem);
    std::ofstream(folder.File("patch_q4.dat")) << "earlier mesh\n";
    ASSERT_EQ(::chmod(folder.File("patch_q4.dat").c_str(), 0600), 0);
    std::ofstream(folder.File("kept.res")) << "earlier results\n";
    ASSERT_EQ(::symlink("kept.res", folder.File("patch_q4.res").c_str()), 0);

    ASSERT_EQ(WritePatch(*problem), 1);
    struct stat st {};
    ASSERT_EQ(::stat(folder.File("patch_q4.dat").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0600u);
    ASSERT_EQ(::lstat(folder.File("patch_q4.res").c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    EXPECT_EQ(ReadText(folder.File("kept.res")), ReadText(DataPath("patch_q4.res")));

    ASSERT_EQ(std::remove(folder.File("patch_q4.res").c_str()), 0);
    std::ofstream(folder.File("patch_q4.res")) << "earlier results\n";
    std::ofstream(folder.File("patch_q4.dat")) << "earlier mesh\n";
    for (const char* name : {"", "patch_q4.dat", "patch_q4.res", "Warnings.txt"})
        CAsOtherUser::Own(folder.File(name));
    ASSERT_EQ(::chmod(folder.path.c_str(), 0555), 0);
    ASSERT_EQ(::stat(folder.File("patch_q4.dat").c_str(), &st), 0);
    const ino_t meshInode = st.st_ino;
    int written = 0;
    {
        CAsOtherUser user;
        written = WritePatch(*problem);
    }
    ::chmod(folder.path.c_str(), 0755);
    EXPECT_EQ(written, 1) << (prompt.shown.empty() ? "" : prompt.shown.back().text);
    ExpectGoldenFiles();
    ASSERT_EQ(::stat(folder.File("patch_q4.dat").c_str(), &st), 0);
    EXPECT_EQ(st.st_ino, meshInode);   // written in place
    EXPECT_EQ(folder.Files(), (std::vector<std::string>{"Warnings.txt", "kept.res", "patch_q4.dat",
                                                         "patch_q4.gen", "patch_q4.res"}));
}

// What a new file put in an earlier file's place would lose stays: another
// name of the mesh file (a hard link) sees the new mesh; the results file of
// another user's, which the student may write, keeps its owner, group and
// attributes. When the results then cannot be written (a file-size limit
// met as they take their place), both names of the mesh file see the
// earlier mesh again, and nothing is left beside the files.
TEST_F(ResultsWriterTest, EarlierFilesKeepTheirOtherNamesOwnerAndAttributes)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "another user's file needs root";
    auto problem = SolvedPatch();
    ASSERT_TRUE(problem);
    const std::string mesh = folder.File("patch_q4.dat"), results = folder.File("patch_q4.res");
    const std::string otherName = folder.File("entrega.dat");
    std::ofstream(mesh) << "earlier mesh\n";
    std::ofstream(results) << "earlier results\n";
    ASSERT_EQ(::link(mesh.c_str(), otherName.c_str()), 0);
    constexpr unsigned kTeacher = 4321;
    ASSERT_EQ(::chown(results.c_str(), kTeacher, kTeacher), 0);
    ASSERT_EQ(::chmod(results.c_str(), 0666), 0);
    ASSERT_EQ(::setxattr(results.c_str(), "user.curso", "2B", 2, 0), 0) << std::strerror(errno);
    for (const char* name : {"patch_q4.dat", "Warnings.txt"})
        CAsOtherUser::Own(folder.File(name));
    ::chmod(folder.path.c_str(), 0777);

    int written = 0;
    {
        CAsOtherUser user;
        written = WritePatch(*problem);
    }
    EXPECT_EQ(written, 1) << (prompt.shown.empty() ? "" : prompt.shown.back().text);
    ExpectGoldenFiles();
    EXPECT_EQ(ReadText(otherName), ReadText(mesh));
    struct stat st {};
    ASSERT_EQ(::stat(results.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, kTeacher);
    EXPECT_EQ(st.st_gid, kTeacher);
    char value[16] = {};
    EXPECT_EQ(::getxattr(results.c_str(), "user.curso", value, sizeof value), 2);
    EXPECT_STREQ(value, "2B");
    EXPECT_EQ(folder.Files(), (std::vector<std::string>{"Warnings.txt", "entrega.dat", "patch_q4.dat",
                                                         "patch_q4.gen", "patch_q4.res"}));

    std::ofstream(mesh) << "earlier mesh\n";
    std::ofstream(results) << "earlier results\n";
    prompt.shown.clear();
    const std::size_t meshSize = ReadText(DataPath("patch_q4.dat")).size();
    rlimit previous{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &previous), 0);
    rlimit small = previous;
    small.rlim_cur = static_cast<rlim_t>(meshSize + 200);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    {
        CAsOtherUser user;
        written = WritePatch(*problem);
    }
    ::setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_EQ(written, 0);
    EXPECT_EQ(ReadText(mesh), "earlier mesh\n");
    EXPECT_EQ(ReadText(otherName), "earlier mesh\n");
    EXPECT_EQ(ReadText(results), "earlier results\n");
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_NE(prompt.shown[0].text.find("patch_q4.res\nArchivo demasiado grande"), std::string::npos)
        << prompt.shown[0].text;
    EXPECT_EQ(folder.Files(), (std::vector<std::string>{"Warnings.txt", "entrega.dat", "patch_q4.dat",
                                                         "patch_q4.gen", "patch_q4.res"}));
}

// A mesh file of the longest name a folder takes is saved; the temporary
// names stay short.
TEST_F(ResultsWriterTest, AFileNameOfTheLongestLegalLengthIsWritten)
{
    auto problem = SolvedPatch();
    ASSERT_TRUE(problem);
    const std::string name = std::string(251, 'm') + ".dat";  // 255 with its ".res" twin too
    WorkingFolder inside(folder.path);
    EXPECT_EQ(problem->WriteResults(name, 2), 1);
    EXPECT_EQ(prompt.shown.size(), 0u);
    EXPECT_EQ(folder.Files(), (std::vector<std::string>{"Warnings.txt", std::string(251, 'm') + ".dat",
                                                         std::string(251, 'm') + ".res", "patch_q4.gen"}));
}

// Displacements so large that strains and stresses overflow: no file is
// written, and the message says why.
TEST_F(ResultsWriterTest, ValuesThatOverflowAreNotSavedAsResults)
{
    auto problem = SolvedPatch();
    ASSERT_TRUE(problem);
    std::ofstream(folder.File("patch_q4.dat")) << "earlier mesh\n";
    for (int k = 1; k <= problem->u.GetCount(); ++k)
        problem->u(k) *= 1e307;
    EXPECT_EQ(WritePatch(*problem), 0);
    EXPECT_EQ(ReadText(folder.File("patch_q4.dat")), "earlier mesh\n");
    EXPECT_EQ(folder.Files(), (std::vector<std::string>{"Warnings.txt", "patch_q4.dat", "patch_q4.gen"}));
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_NE(prompt.shown[0].text.find("han desbordado"), std::string::npos) << prompt.shown[0].text;

    // Loads of 1e308 in the file: refused as an overflow, not a mechanism.
    std::string text = ReadText(DataPath("patch_q4.gen"));
    std::string loads;
    for (int node = 1; node <= problem->nPoints; ++node)
        loads += "      NODE= " + std::to_string(node) + " FX=1e308 FY=-1e308\n";
    text = std::regex_replace(text, std::regex("    POINT_LOAD\n"), "    POINT_LOAD\n" + loads);
    WriteText(folder.File("huge.gen"), text);
    auto huge = OpenProblem(folder.File("huge.gen"));
    ASSERT_TRUE(huge && !huge->bError) << (huge ? huge->GetErrorText().GetText() : "");
    prompt.SetFallback(IDOK);
    ComputeProblem(*huge);
    prompt.shown.clear();
    EXPECT_EQ(huge->WriteResults(folder.File("huge.dat"), 2), 0);
    EXPECT_FALSE(std::ifstream(folder.File("huge.res")).good());
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_NE(prompt.shown[0].text.find("han desbordado"), std::string::npos) << prompt.shown[0].text;
}

// The two older layouts, reached only through the base class's operation:
// their sections in order, each closed, with one line per node.
TEST_F(ResultsWriterTest, OlderLayoutsWriteTheirSections)
{
    auto problem = SolvedPatch();
    ASSERT_TRUE(problem);
    const std::string table = folder.File("table.txt");
    ASSERT_EQ(problem->CFemProblem::WriteResults(table, 1), 1);
    const std::string text = ReadText(table);
    std::size_t at = 0;
    for (const char* section : {"coordenadas\n", "conectividades y materiales\n", "propiedades materiales\n",
                                "desplazamientos nodales\n", "reacciones\n", "HEADER\n", "END HEADER\n",
                                "GEOMETRY\n", "END GEOMETRY\n", "CONNECTIVITIES\n", "END CONNECTIVITIES\n",
                                "DISPLACEMENTS\n", "END DISPLACEMENTS\n", "REACTIONS\n", "END REACTIONS\n",
                                "GAUSS POINTS\n", "END GAUSS POINTS\n"}) {
        at = text.find(section, at);
        ASSERT_NE(at, std::string::npos) << section;
    }
    // The centre node moves with the linear field: 0.0006 m and -0.0001 m.
    EXPECT_NE(text.find("\n5 0.000600 -0.000100\n"), std::string::npos);
}

} // namespace
