// The document: format detection, reading with precomputation, the maps of
// the global system, failures during reading, the question before a guided
// example is dropped, and the check for files changed by other programs.
#include "OutsideWrite.h"
#include "ShellFixture.h"

#include "BandIntMatrix.h"
#include "FemProblem.h"
#include "NotAFiles.h"
#include "QuarnoDoc.h"

#include <cctype>
#include <fstream>
#include <ostream>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string Text(unsigned id)
{
    return SolverString(id);
}

}  // namespace

// ---- Format detection ---------------------------------------------------------------

struct FormatCase {
    const char* name;
    std::string text;
    int expected;
    friend void PrintTo(const FormatCase& c, std::ostream* os) { *os << c.name; }
};

class FormatDetection : public ShellTest, public ::testing::WithParamInterface<FormatCase> {};

TEST_P(FormatDetection, RecognisesTheFormatFromTheFirstLines)
{
    const FormatCase& c = GetParam();
    EXPECT_EQ(DetectProblemFormat(Problem("p.gen", c.text)), c.expected) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FormatDetection,
    ::testing::Values(
        FormatCase{"marker with colon and title", "QUARNODEL: Viga\n1 2 3 4\n", 4},
        FormatCase{"marker in lower case on a later line", "$ comment\n\n  quarnodel title\n", 4},
        FormatCase{"marker with CR LF line ends", "QUARNODEL\r\nSTART:\r\n", 4},
        FormatCase{"fixed-column pattern", "1\nTitulo\n4 3 2 1 2\n", 1},
        FormatCase{"fixed pattern decides before a later marker",
                   "1\nTitulo\n4 3 2 1 2\nQUARNODEL\n", 1},
        FormatCase{"a zero among the four values", "1\nTitulo\n4 0 2 1 2\n", 0},
        FormatCase{"line 0 without a non-zero integer", "0\nTitulo\n4 3 2 1 2\n", 0},
        FormatCase{"separators , : = count as blanks", "1\nT\n4,3:2=1\n", 1},
        FormatCase{"marker after a 254-character chunk",
                   std::string(254, 'x') + "QUARNODEL\n", 4},
        FormatCase{"empty file", "", 0}),
    [](const ::testing::TestParamInfo<FormatCase>& info) {
        std::string n;
        for (const char* p = info.param.name; *p; ++p)
            n += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
        return n;
    });

TEST_F(ShellTest, MissingFileHasNoFormat)
{
    EXPECT_EQ(DetectProblemFormat(root + "/nothing.gen"), 0);
}

// ---- Reading ----------------------------------------------------------------------------

TEST_F(ShellTest, ReadingComputesTheSupportedStripAndItsReactionsBalanceTheLoad)
{
    CQuarnoDoc doc;
    ASSERT_TRUE(doc.OnOpenDocument(Problem("strip.gen", StripProblem(true))));
    ASSERT_TRUE(doc.IsRead());
    EXPECT_FALSE(doc.IsSolveFailed());
    EXPECT_TRUE(prompt.shown.empty());

    const int n = 12;
    ASSERT_EQ(doc.pProblem->nTotalDofs, n);
    EXPECT_EQ(doc.assemblyMap.GetRows(), n);
    EXPECT_EQ(doc.nonZeroK.GetRows(), n);
    EXPECT_EQ(doc.loadMap.GetCount(), n);
    EXPECT_EQ(doc.nonZeroF.GetCount(), n);

    // Nodes 1 and 3 share element 1; nodes 1 and 5 share none.
    EXPECT_EQ(doc.nonZeroK(1, 1), 3);
    EXPECT_EQ(doc.nonZeroK(1, 5), 3);
    EXPECT_EQ(doc.nonZeroK(5, 1), 3);
    EXPECT_EQ(doc.nonZeroK(1, 9), 0);
    EXPECT_EQ(doc.assemblyMap(1, 1), 0);
    // The only load: y at node 5, equation 10.
    for (int i = 1; i <= n; ++i)
        EXPECT_EQ(doc.nonZeroF(i), i == 10 ? 3 : 0) << i;

    // K0 and f0 were taken before the supports were imposed.
    EXPECT_GT(doc.globalK0(1, 1), 0.0);
    EXPECT_DOUBLE_EQ(doc.globalF0(10), -5.0);

    // Equilibrium: the support reactions carry the 5 N load; free
    // equations carry nothing.
    ASSERT_EQ(doc.reactions.GetCount(), n);
    double rx = 0.0, ry = 0.0;
    for (int node = 1; node <= 6; ++node) {
        rx += doc.reactions((node - 1) * 2 + 1);
        ry += doc.reactions((node - 1) * 2 + 2);
    }
    EXPECT_NEAR(rx, 0.0, 1e-9);
    EXPECT_NEAR(ry, 5.0, 1e-9);
    for (int i = 5; i <= n; ++i)
        EXPECT_NEAR(doc.reactions(i), 0.0, 1e-9) << i;
}

TEST_F(ShellTest, BundledExampleReadsAndKeepsItsMapsWithinTheBand)
{
    CQuarnoDoc doc;
    ASSERT_TRUE(doc.OnOpenDocument(Example("cantilever_qu8.gen")));
    ASSERT_TRUE(doc.IsRead());
    const int n = doc.pProblem->nTotalDofs;
    EXPECT_EQ(doc.nonZeroK.GetRows(), n);
    EXPECT_LT(doc.nonZeroK.StoredCells(), static_cast<size_t>(n) * n);
    // The cantilever's far ends never meet in an element.
    EXPECT_EQ(doc.nonZeroK(1, n), 0);
}

TEST_F(ShellTest, UnknownFormatIsRefusedWithMessage228)
{
    CQuarnoDoc doc;
    EXPECT_FALSE(doc.OnOpenDocument(Problem("bad.gen", "1\nTitulo\n4 0 2 1\n")));
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(prompt.shown[0].text, Text(228));
    EXPECT_FALSE(doc.HasProblem());
    EXPECT_FALSE(doc.IsRead());
}

// A missing file, and what is not a regular file, is refused before any
// reading, with its name and the reason: an endless device does not keep
// the reading going, a named pipe does not block the open.
TEST_F(ShellTest, FileThatCannotBeOpenedIsReportedBeforeAnyReading)
{
    std::vector<NotAFile> cases = MakeNotAFiles(root);
    cases.push_back({root + "/no/existe.gen", "No existe el archivo o el directorio"});
    CWatchdog watchdog;
    for (const NotAFile& c : cases) {
        SCOPED_TRACE(c.path);
        prompt.shown.clear();
        EXPECT_EQ(DetectProblemFormat(c.path), 0);
        CQuarnoDoc doc;
        EXPECT_FALSE(doc.OnOpenDocument(c.path));
        ASSERT_EQ(prompt.shown.size(), 1u);
        EXPECT_EQ(prompt.shown[0].text, Text(61697) + c.path + "\n" + c.reason);
        EXPECT_FALSE(doc.HasProblem());
    }
}

namespace {

// Bytes this process has had from read calls so far (all threads).
long long BytesReadSoFar()
{
    std::ifstream io("/proc/self/io");
    std::string key;
    long long value = 0;
    while (io >> key >> value)
        if (key == "rchar:")
            return value;
    return -1;
}

// A file of a gigabyte of which only start is written: the rest is a hole
// that reads as zero bytes and takes no room.
void WriteGigabyte(const std::string& path, const std::string& start)
{
    std::FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(std::fwrite(start.data(), 1, start.size(), f), start.size());
    ASSERT_EQ(std::fflush(f), 0);
    ASSERT_EQ(::ftruncate(::fileno(f), 1L << 30), 0);
    std::fclose(f);
}

} // namespace

// A gigabyte that holds no problem is refused after its first line that is
// no text, never read to its end: a zero byte (a sparse or binary file) or
// a line longer than any problem line. The format detection refuses a file
// without a keyword header; the type probe one with it.
TEST_F(ShellTest, GigabyteIsRefusedAtItsFirstLineThatIsNoText)
{
    const std::string digits(16 << 20, '7');   // more than any problem line
    const std::string header = "QUARNODEL: Grande\n";
    struct Case {
        const char* name;
        std::string start;
        bool keyword;
    } cases[] = {
        {"sparse", "", false},
        {"no line end", digits, false},
        {"keyword header then zeros", header, true},
        {"keyword header then one long line", header + digits, true},
    };
    const std::string path = Problem("huge.gen", "");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteGigabyte(path, c.start);
        prompt.shown.clear();
        app->strReadMessage = CNumString();
        const long long before = BytesReadSoFar();
        ASSERT_GE(before, 0);
        CQuarnoDoc doc;
        EXPECT_FALSE(doc.OnOpenDocument(path));
        EXPECT_LT(BytesReadSoFar() - before, 8LL << 20);
        EXPECT_FALSE(doc.HasProblem());
        if (c.keyword) {
            EXPECT_EQ(app->strReadMessage.GetText(), Text(120));
            EXPECT_TRUE(prompt.shown.empty());
        } else {
            EXPECT_EQ(ShownTexts(), std::vector<std::string>{Text(228)});
        }
    }
}

TEST_F(ShellTest, UnsupportedProblemTypeLeavesItsTextForTheApplication)
{
    CQuarnoDoc doc;
    EXPECT_FALSE(doc.OnOpenDocument(Problem("axi.gen", StripProblem(true, "AXISYMMETRIC"))));
    EXPECT_EQ(app->strReadMessage.GetText(), Text(119));
    EXPECT_TRUE(prompt.shown.empty());  // shown by the application after the open
    EXPECT_FALSE(doc.HasProblem());
}

TEST_F(ShellTest, MechanismIsShownWithItsMessageAndNeverAsSolved)
{
    CQuarnoDoc doc;
    ASSERT_TRUE(doc.OnOpenDocument(Problem("loose.gen", StripProblem(false))));
    EXPECT_TRUE(doc.HasProblem());   // the mesh stays on show
    EXPECT_TRUE(doc.IsSolveFailed());
    EXPECT_FALSE(doc.IsRead());      // no computation to present
    EXPECT_EQ(doc.reactions.GetCount(), 0);
    // The band solver reports the zero pivot itself; the document then shows
    // the model's account of the failure.
    ASSERT_FALSE(prompt.shown.empty());
    EXPECT_EQ(prompt.shown.back().text, doc.pProblem->GetSolveErrorText().GetText());
    EXPECT_FALSE(prompt.shown.back().text.empty());
    EXPECT_EQ(prompt.shown.back().style & MB_ICONMASK, unsigned(MB_ICONWARNING));
}

TEST_F(ShellTest, EmptyDocumentUsesThePlaceholderBox)
{
    CQuarnoDoc doc;
    doc.OnNewDocument();
    EXPECT_EQ(doc.GetTitle(), wxString::FromUTF8(Text(61443)));
    doc.ScanMaxima();
    EXPECT_DOUBLE_EQ(doc.GetMaxSideLoad(), 1.0);

    // A problem without loaded sides keeps the side-load normaliser at 1.
    ASSERT_TRUE(doc.OnOpenDocument(Problem("strip.gen", StripProblem(true))));
    doc.ScanMaxima();
    EXPECT_DOUBLE_EQ(doc.GetMaxSideLoad(), 1.0);
}

// ---- Dropping a guided example ----------------------------------------------------------------

TEST_F(ShellTest, DroppingAnExampleUnderWayAsksWithItsPath)
{
    app->EnsureSettings();
    CQuarnoDoc doc;
    const std::string path = Problem("strip.gen", StripProblem(true));
    ASSERT_TRUE(doc.OnOpenDocument(path));

    EXPECT_TRUE(doc.SaveModified());  // nothing under way: no question
    EXPECT_TRUE(prompt.shown.empty());

    doc.Modify(true);
    prompt.Answer(IDNO);
    EXPECT_FALSE(doc.SaveModified());
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(prompt.shown[0].text, Text(114) + path + " ?");
    EXPECT_EQ(prompt.shown[0].style & MB_DEFMASK, unsigned(MB_DEFBUTTON2));
    EXPECT_EQ(prompt.shown[0].style & MB_TYPEMASK, unsigned(MB_YESNO));

    prompt.Answer(IDYES);
    EXPECT_TRUE(doc.SaveModified());

    // An exercise is dropped without a question.
    app->settings->nMode = MODE_EXERCISE;
    EXPECT_TRUE(doc.SaveModified());
    EXPECT_EQ(prompt.shown.size(), 2u);
}

// ---- Files changed by another program ------------------------------------------------------

namespace {

void Rewrite(const std::string& path, const std::string& text)
{
    ASSERT_TRUE(RewriteLater(path, text));
}

}  // namespace

TEST_F(ShellTest, ChangedFileIsOfferedOnceAndReadAgainOnYes)
{
    CQuarnoDoc doc;
    const std::string path = Problem("strip.gen", StripProblem(true));
    ASSERT_TRUE(doc.OnOpenDocument(path));
    doc.CheckFileChanged();
    EXPECT_TRUE(prompt.shown.empty());

    Rewrite(path, StripProblem(true, "PLANE_STRAIN"));
    prompt.Answer(IDNO);
    doc.CheckFileChanged();
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(prompt.shown[0].text, path + ":\n\n" + Text(166));
    doc.CheckFileChanged();  // No: not asked again until the next change
    EXPECT_EQ(prompt.shown.size(), 1u);

    Rewrite(path, StripProblem(true));
    prompt.Answer(IDYES);
    doc.CheckFileChanged();
    EXPECT_EQ(prompt.shown.size(), 2u);
    EXPECT_TRUE(doc.IsRead());
    EXPECT_EQ(doc.GetPath(), path);
}

// What a backup or sync tool, or the user's shell, does to the file without
// changing its bytes is no change: nothing is asked, now or later; a new
// content after it still is asked about.
TEST_F(ShellTest, AChangeOfTheFileStatusAloneAsksNothing)
{
    const std::string path = Problem("strip.gen", StripProblem(true));
    for (const auto& change : kStatusChanges) {
        SCOPED_TRACE(change.what);
        WriteFile(path, StripProblem(true));
        prompt.shown.clear();
        CQuarnoDoc doc;
        ASSERT_TRUE(doc.OnOpenDocument(path));
        bool unsupported = false;
        if (!ChangeStatusOnly(path, change.how, &unsupported)) {
            ASSERT_TRUE(unsupported);
            continue;
        }
        doc.CheckFileChanged();
        doc.CheckFileChanged();
        EXPECT_TRUE(prompt.shown.empty());
        Rewrite(path, StripProblem(true, "PLANE_STRAIN"));
        prompt.Answer(IDNO);
        doc.CheckFileChanged();
        EXPECT_EQ(prompt.shown.size(), 1u);
        // The version told of, touched: no question either.
        ASSERT_TRUE(ChangeStatusOnly(path, change.how));
        doc.CheckFileChanged();
        EXPECT_EQ(prompt.shown.size(), 1u);
    }
}

struct RereadCase {
    const char* name;
    std::string text;
    unsigned message;
    friend void PrintTo(const RereadCase& c, std::ostream* os) { *os << c.name; }
};

class FailedReread : public ShellTest, public ::testing::WithParamInterface<RereadCase> {};

TEST_P(FailedReread, ShowsTheReadersMessageAndEmptiesTheDocument)
{
    CQuarnoDoc doc;
    const std::string path = Problem("strip.gen", StripProblem(true));
    ASSERT_TRUE(doc.OnOpenDocument(path));
    Rewrite(path, GetParam().text);
    prompt.Answer(IDYES);
    doc.CheckFileChanged();

    const auto texts = ShownTexts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0], path + ":\n\n" + Text(166));
    EXPECT_EQ(texts[1], Text(GetParam().message));
    EXPECT_FALSE(doc.HasProblem());
    EXPECT_TRUE(doc.GetPath().empty());
    EXPECT_EQ(doc.GetTitle(), wxString::FromUTF8(Text(61443)));
    // Nothing is marked to keep, and the other program's file stays as it
    // wrote it.
    EXPECT_FALSE(doc.IsModified());
    EXPECT_TRUE(ReadText(path) == GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Cases, FailedReread,
                         ::testing::Values(RereadCase{"unknown", "nonsense\n", 228},
                                           RereadCase{"unsupported",
                                                      StripProblem(true, "AXISYMMETRIC"), 119}),
                         [](const ::testing::TestParamInfo<RereadCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(ShellTest, LargestSideLoadNormalisesTheArrows)
{
    const std::string faces = "      ELEM= 2 NODES= 5 6\n"
                              "      GLOBAL FX=-250 FY=0 /\n"
                              "             FX=100 FY=0\n";
    CQuarnoDoc doc;
    ASSERT_TRUE(doc.OnOpenDocument(
        Problem("caras.gen", StripProblem(true, "PLANE_STRESS", std::string(), faces))));
    ASSERT_EQ(doc.pProblem->nLoadedSides, 1);
    doc.ScanMaxima();
    EXPECT_DOUBLE_EQ(doc.GetMaxSideLoad(), 250.0);
}
