// The keyword reader's frame: START to STOP, the warnings file with its line
// numbers, CONTROL_DATA, the problem-type probe, and the failures that must
// neither crash nor throw.
#include "KeywordTestSupport.h"
#include "OtherUser.h"

#include <algorithm>
#include <csignal>
#include <sys/resource.h>
#include "LineCountFile.h"
#include "NotAFiles.h"

#include <sys/stat.h>

TEST_F(KeywordTest, CleanFileReadsWithoutReportsAndEmptyWarningsFile)
{
    KeywordFile f;
    auto p = Read(f.Text());
    ASSERT_EQ(p->bError, 0) << p->strError.GetText();
    EXPECT_EQ(p->bReaderMessages, 0);
    EXPECT_EQ(Warnings(), "");
    EXPECT_EQ(p->nProblemType, 1);
    EXPECT_EQ(p->nPoints, 6);
    EXPECT_EQ(p->nElements, 2);
    EXPECT_EQ(p->nMaterials, 1);
    EXPECT_EQ(p->nDofPerNode, 2);
    EXPECT_EQ(p->nDimensions, 2);
    EXPECT_EQ(p->nStressComps, 3);
    EXPECT_EQ(p->nProperties, 4);
    EXPECT_EQ(p->nLoadCases, 1);
    EXPECT_EQ(p->nElemNodes, 4);
    EXPECT_EQ(p->connectivity(2, 3), 6);
    EXPECT_DOUBLE_EQ(p->coordinates(6, 1), 2.0);
    EXPECT_DOUBLE_EQ(p->materials(1, 1), 1000.0);
    EXPECT_EQ(p->nPointLoads, 2);
    EXPECT_EQ(p->nPrescribed, 2);
    // The direct result of the reader on the same file.
    EXPECT_EQ(p->ReadKeywordFile("problem.gen"), 1);
}

TEST_F(KeywordTest, UnknownCardIsReportedWithItsLineAndTheModelStillReads)
{
    KeywordFile f;
    f.control += "FOO_CARD 3\n";  // line 13
    auto p = Read(f.Text());
    ASSERT_EQ(p->bError, 0);
    EXPECT_EQ(p->bReaderMessages, 1);
    EXPECT_EQ(Warnings(), Prefix(13) + "Targeta: FOO_CARD desconocida, ignorada\n");
    EXPECT_EQ(p->nElements, 2);
    EXPECT_EQ(p->ReadKeywordFile("problem.gen"), 0);
}

TEST_F(KeywordTest, MissingStartOrStopReportsEndOfFileAfterTheLastLine)
{
    KeywordFile f;
    for (const std::string& text : {Replace(f.Text(), "START:\n", "BEGIN\n"),
                                    Replace(f.Text(), "STOP\n", "")}) {
        int lines = 0;
        for (char c : text)
            lines += c == '\n';
        auto p = Read(text);
        EXPECT_EQ(p->bError, 1);
        EXPECT_EQ(Warnings(), Prefix(lines + 1) + Text(5026) + Text(5000));
        EXPECT_EQ(p->GetErrorText().GetText(), Text(130));
    }
}

TEST_F(KeywordTest, KeywordsInAnyCaseAndCommentsBetweenSections)
{
    KeywordFile f;
    f.head = "titulo libre con CONTROL_DATA y STOP\nstart\n";
    f.control = Replace(f.control, "CONTROL_DATA\n", "Control_Data\n");
    f.control = Replace(f.control, "PLANE_STRESS", "plane_stress");
    f.control += "$ comentario entre secciones\n\n";
    auto p = Read(f.Text());
    ASSERT_EQ(p->bError, 0) << Warnings();
    EXPECT_EQ(Warnings(), "");
}

TEST_F(KeywordTest, CommentAndBlankLinesInsideControlDataAreReported)
{
    KeywordFile f;
    f.control = Replace(f.control, "   GEOMETRY: 2D\n", "   GEOMETRY: 2D\n$nota\n\n");
    auto p = Read(f.Text());
    ASSERT_EQ(p->bError, 0);
    EXPECT_EQ(Warnings(), Prefix(7) + "Targeta: $nota desconocida, ignorada\n" + Prefix(8) +
                              "Targeta:  desconocida, ignorada\n");
}

TEST_F(KeywordTest, DimensionsCountsUnknownKeywordsAndContinuation)
{
    struct Case {
        const char* dimensions;
        int error;
        std::string warnings;
    } cases[] = {
        // NPOIN 0 aborts with the NPOIN message (line 8)
        {"   DIMENSIONS: NPOIN=0 NELEM=2 NSETS=1\n", 1, Prefix(8) + Text(5003) + Text(5000)},
        {"   DIMENSIONS: NPOIN=6 NELEM=-1 NSETS=1\n", 1, Prefix(8) + Text(5004) + Text(5000)},
        {"   DIMENSIONS: NPOIN=6 NELEM=2 NSETS=0\n", 1, Prefix(8) + Text(5005) + Text(5000)},
        // FOO is reported once and its value passed over
        {"   DIMENSIONS: NPOIN=6 FOO=3 NELEM=2 NSETS=1\n", 0,
         Prefix(8) + "Keyword: FOO desconocido, ignorado\n"},
        // "/" continues the list on the next line
        {"   DIMENSIONS: NPOIN=6 /\n NELEM=2 NSETS=1\n", 0, ""},
        // a count no file of this size could describe is refused before
        // anything is allocated for it
        {"   DIMENSIONS: NPOIN=2000000000 NELEM=2 NSETS=1\n", 1, Prefix(8) + Text(5003) + Text(5000)},
    };
    for (const Case& c : cases) {
        KeywordFile f;
        f.control = Replace(f.control,
                            "   DIMENSIONS: NPOIN=    6 NELEM=    2 /\n               NSETS=    1\n",
                            c.dimensions);
        auto p = Read(f.Text());
        EXPECT_EQ(p->bError, c.error) << c.dimensions;
        EXPECT_EQ(Warnings(), c.warnings) << c.dimensions;
        if (c.error)
            EXPECT_EQ(p->GetErrorText().GetText(), Text(5008));
        else
            EXPECT_EQ(p->nPoints * 100 + p->nElements * 10 + p->nMaterials, 621);
    }
}

TEST_F(KeywordTest, ProblemTypeMustBeKnownAndGiven)
{
    KeywordFile f;
    f.control = Replace(f.control, "PLANE_STRESS", "AXISYMMETRIC");
    auto p = Read(f.Text());
    EXPECT_EQ(p->bError, 1);
    EXPECT_EQ(Warnings(), Prefix(7) + Text(5042) + Text(5000));
    EXPECT_EQ(p->GetErrorText().GetText(), Text(5008));

    // Without PROBLEM_TYPE the end of the card reports without a prefix.
    KeywordFile g;
    g.control = Replace(g.control, "   PROBLEM_TYPE: PLANE_STRESS\n", "");
    p = Read(g.Text());
    EXPECT_EQ(p->bError, 1);
    EXPECT_EQ(Warnings(), Text(5001) + Text(5000));
}

TEST_F(KeywordTest, GeneralDataBeforeControlDataIsRefused)
{
    KeywordFile f;
    auto p = Read(f.head + f.General() + f.control + f.Interval() + f.tail);
    EXPECT_EQ(p->bError, 1);
    EXPECT_EQ(Warnings(), Prefix(5) + Text(5008) + Text(5000));
    EXPECT_EQ(p->GetErrorText().GetText(), Text(5050));
}

TEST_F(KeywordTest, FileWithoutGeneralDataIsRefusedAtStop)
{
    KeywordFile f;
    auto p = Read(f.head + f.control + f.Interval() + f.tail);
    EXPECT_EQ(p->bError, 1);
    EXPECT_EQ(Warnings(), Prefix(27) + Text(5051) + Text(5000));
    EXPECT_EQ(p->GetErrorText().GetText(), Text(5050));
}

TEST_F(KeywordTest, CountsRaisedByALaterControlDataAreCheckedAtStop)
{
    KeywordFile f;
    std::string larger = Replace(f.control, "NELEM=    2", "NELEM=    3");
    auto p = Read(f.head + f.control + f.General() + larger + f.Interval() + f.tail);
    EXPECT_EQ(p->bError, 1);
    EXPECT_EQ(Warnings(), Prefix(53) + "Error: el elemento 3 no ha sido definido.\n" + Text(5000));

    // Loads and supports given before CONTROL_DATA are checked at STOP.
    KeywordFile g;
    g.loads = "    POINT_LOAD\n NODE 8 FX 1\n END_POINT_LOAD\n";
    p = Read(g.head + g.Interval() + g.control + g.General() + g.tail);
    EXPECT_EQ(p->bError, 1);
    EXPECT_EQ(Warnings(), Prefix(42) + "Error: nodo 8 no conforme\n" + Text(5000));
    g = KeywordFile();
    g.boundary = "9 11 0 0\n";
    p = Read(g.head + g.Interval() + g.control + g.General() + g.tail);
    EXPECT_EQ(p->bError, 1);
    EXPECT_EQ(Warnings(), Prefix(44) + "Error: nodo 9 no conforme\n" + Text(5000));
    EXPECT_EQ(p->GetErrorText().GetText(), Text(5041));

    // Fewer nodes than the elements use: caught before any element is used.
    std::string fewer = Replace(f.control, "NPOIN=    6", "NPOIN=    5");
    p = Read(f.head + f.control + f.General() + fewer + f.Interval() + f.tail);
    EXPECT_EQ(p->bError, 1);
}

TEST_F(KeywordTest, TheTailOfALongLineIsReportedAndSkipped)
{
    // The tail of a 300-character comment would be an unknown card, and that
    // of a boundary line padded to 300 characters a support of node 6.
    KeywordFile f;
    std::string longLine = "$" + std::string(298, '-') + "\n";
    f.control = Replace(f.control, "   GEOMETRY: 2D\n", "");
    f.control += longLine;             // line 12
    f.control += "DESCONOCIDA\n";      // line 13
    f.boundary += "       5 01  0.0  0.0" + std::string(254 - 21, ' ') + "6 11 0.0 0.0\n";
    auto p = Read(f.Text());
    ASSERT_EQ(p->bError, 0) << Warnings();
    EXPECT_EQ(p->bReaderMessages, 1);
    const std::string cut = "Línea de más de 254 caracteres: el resto de la línea no se lee.\n";
    EXPECT_EQ(Warnings(), Prefix(12) + cut + Prefix(13) +
                              "Targeta: DESCONOCIDA desconocida, ignorada\n" + Prefix(44) + cut);
    ASSERT_EQ(p->nPrescribed, 3);
    EXPECT_EQ(p->prescribedNodes(3), 5);

    // A cut comment alone still makes the result "read with reports".
    KeywordFile g;
    g.control += longLine;
    auto q = Read(g.Text());
    ASSERT_EQ(q->bError, 0);
    EXPECT_EQ(q->bReaderMessages, 1);
}

TEST_F(KeywordTest, SeveralReportsGiveTheExpectedWarningsFile)
{
    // Fixture with an unknown card, an unknown DIMENSIONS keyword, a GEOMETRY
    // line without NO_INTERPOLATE, an unknown word in SETS, an unknown card
    // in LOAD, a boundary line with an extra word and an unknown word in
    // POINT_LOAD; the model is read all the same.
    std::string dir = std::string(QD_SOURCE_DIR) + "/tests/kernel/data/keyword/";
    auto p = std::make_unique<CPlaneStressProblem>(dir + "several_reports.gen", FORMAT_KEYWORD);
    ASSERT_EQ(p->bError, 0) << Warnings();
    EXPECT_EQ(p->bReaderMessages, 1);
    EXPECT_EQ(Warnings(), ReadText(dir + "several_reports.warnings"));
    EXPECT_EQ(p->nPrescribed, 1);  // the line with reports is not kept
    EXPECT_EQ(p->nPointLoads, 2);
}

TEST_F(KeywordTest, CarriageReturnsBeforeLineEndsAreNotPartOfTheWords)
{
    KeywordFile f;
    std::string text = f.Text(), crlf;
    for (char c : text) {
        if (c == '\n')
            crlf += '\r';
        crlf += c;
    }
    crlf.pop_back();  // the last line ends with a bare CR
    auto p = Read(crlf);
    ASSERT_EQ(p->bError, 0) << Warnings();
    EXPECT_EQ(Warnings(), "");
    EXPECT_EQ(p->nProblemType, 1);
    EXPECT_EQ(p->nMaterials, 1);
}

// Both readers refuse, with the name and the reason, what cannot be read as
// a file: a missing one, a folder, an endless device, a named pipe (which
// would block at its open), at once and without reading.
TEST_F(KeywordTest, ProblemFileThatCannotBeOpenedFailsWithAText)
{
    std::vector<NotAFile> cases = MakeNotAFiles(workDir);
    cases.push_back({"no_such_file.gen", "No existe el archivo o el directorio"});
    CWatchdog watchdog;
    for (const NotAFile& c : cases) {
        for (const int format : {FORMAT_KEYWORD, FORMAT_FIXED}) {
            SCOPED_TRACE(c.path + (format == FORMAT_FIXED ? " fixed" : " keyword"));
            auto p = std::make_unique<CPlaneStressProblem>(c.path, format);
            EXPECT_EQ(p->bError, 1);
            EXPECT_EQ(p->GetErrorText().GetText(), "No se puede abrir el archivo de datos:\n" + c.path + "\n" + c.reason);
        }
    }
}

TEST_F(KeywordTest, UnwritableWarningsFileStillShowsTheReports)
{
    KeywordFile f;
    f.control += "FOO_CARD\n";
    WriteText("problem.gen", f.Text());
    // Root writes into any folder: the read runs as another user, who owns
    // the folder and the file but may not write the folder.
    CAsOtherUser::Own(workDir);
    CAsOtherUser::Own("problem.gen");
    ASSERT_EQ(chmod(".", 0555), 0);
    std::unique_ptr<CFemProblem> p;
    {
        CAsOtherUser user;
        p = std::make_unique<CPlaneStressProblem>("problem.gen", FORMAT_KEYWORD);
    }
    chmod(".", 0755);
    EXPECT_NE(access("Warnings.txt", F_OK), 0);
    EXPECT_EQ(p->bError, 0);
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_NE(prompt.shown[0].text.find(Prefix(13) + "Targeta: FOO_CARD desconocida"),
              std::string::npos);
}

TEST_F(KeywordTest, WarningsFileThatIsAFolderStillShowsTheReports)
{
    // Root can write anywhere: a folder in the way of the file shows the
    // same fallback.
    KeywordFile f;
    f.control += "FOO_CARD\n";
    ASSERT_EQ(mkdir("Warnings.txt", 0755), 0);
    WriteText("Warnings.txt/keep", "x");  // a folder with content is not removed
    auto p = Read(f.Text());
    EXPECT_EQ(p->bError, 0);
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(prompt.shown[0].text,
              Text(5056) + Prefix(13) + "Targeta: FOO_CARD desconocida, ignorada\n");
}

TEST_F(KeywordTest, AWarningsFileThatCannotBeWrittenWholeIsShownInstead)
{
    // A disk that fills up after a few bytes: the reports are shown.
    KeywordFile f;
    f.control += "FOO_CARD\n";
    WriteText("problem.gen", f.Text());
    rlimit previous{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &previous), 0);
    rlimit small = previous;
    small.rlim_cur = 8;
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    CPlaneStressProblem p("problem.gen", FORMAT_KEYWORD);
    ::setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_EQ(p.bError, 0);
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(prompt.shown[0].text,
              Text(5056) + Prefix(13) + "Targeta: FOO_CARD desconocida, ignorada\n");
}

TEST_F(KeywordTest, ProblemTypeProbe)
{
    struct Case {
        const char* text;
        int type;
    } cases[] = {
        // The type is the one the reader stores: the last PROBLEM_TYPE of a
        // CONTROL_DATA section after START; lines elsewhere do not count.
        {"titulo\nPROBLEM_TYPE: PLANE_STRESS\nSTART\nCONTROL_DATA\nPROBLEM_TYPE = plane_strain\n"
         "END_CONTROL_DATA\nSTOP\n", 2},
        {"START\nCONTROL_DATA\nPROBLEM_TYPE: PLANE_STRESS\nPROBLEM_TYPE: PLANE_STRAIN\n"
         "END_CONTROL_DATA\nSTOP\n", 2},
        {"START\nCONTROL_DATA\nPROBLEM_TYPE: PLANE_STRAIN\nEND_CONTROL_DATA\nCONTROL_DATA\n"
         "PROBLEM_TYPE: PLANE_STRESS\nEND_CONTROL_DATA\nSTOP\n", 1},
        {"START\nCONTROL_DATA\n  PROBLEM_TYPE: AXIL\nPROBLEM_TYPE: PLANE_STRESS\nEND_CONTROL_DATA\n", -1},
        {"START\nCONTROL_DATA\nPROBLEM_TYPE\nEND_CONTROL_DATA\n", -1},
        {"PROBLEM_TYPE: PLANE_STRESS\nSTART\nSTOP\n", -1},
        {"START\nSTOP\nCONTROL_DATA\nPROBLEM_TYPE: PLANE_STRESS\n", -1},
        {"START\r\nCONTROL_DATA\r\nPROBLEM_TYPE: PLANE_STRAIN\r\n", 2},
    };
    for (const Case& c : cases) {
        WriteText("probe.gen", c.text);
        EXPECT_EQ(GetKeywordProblemType("probe.gen"), c.type) << c.text;
        EXPECT_EQ(GetModel("probe.gen", FORMAT_KEYWORD), c.type) << c.text;
    }
    EXPECT_EQ(GetKeywordProblemType("missing.gen"), -1);
}

TEST_F(KeywordTest, LineCountFileCountsEveryReadAndTranslatesLineEnds)
{
    WriteText("lines.txt", "uno\r\ndos\n" + std::string(300, 'x') + "\nfin\r");
    CLineCountFile file;
    ASSERT_TRUE(file.Open("lines.txt", CLineCountFile::modeRead));
    char buffer[255];
    ASSERT_NE(file.ReadString(buffer, 255), nullptr);
    EXPECT_STREQ(buffer, "uno\n");
    ASSERT_NE(file.ReadString(buffer, 255), nullptr);
    EXPECT_STREQ(buffer, "dos\n");
    ASSERT_NE(file.ReadString(buffer, 255), nullptr);
    EXPECT_EQ(std::string(buffer), std::string(254, 'x'));
    ASSERT_NE(file.ReadString(buffer, 255), nullptr);
    EXPECT_EQ(std::string(buffer), std::string(46, 'x') + "\n");
    std::string line;
    ASSERT_TRUE(file.ReadString(line));
    EXPECT_EQ(line, "fin");
    EXPECT_EQ(file.nLine, 5);
    EXPECT_EQ(file.ReadString(buffer, 255), nullptr);
    EXPECT_FALSE(file.ReadString(line));
    EXPECT_EQ(file.nLine, 7);

    // Writing while nothing is open keeps the texts.
    CLineCountFile closed;
    closed.WriteString("a");
    closed.WriteString("b\n");
    EXPECT_EQ(closed.GetKeptText(), "ab\n");
}

// A long file's reading tells the share read as it grows, to its last look
// near the end (each of the three ways of reading a line); a short one tells
// nothing.
TEST_F(KeywordTest, LineCountFileTellsTheShareReadOfALongFile)
{
    const int lines = 10 * CLineCountFile::kProgressLines;
    std::string text;
    for (int i = 0; i < lines; ++i)
        text += "$ comentario\n";
    WriteText("long.gen", text);
    WriteText("short.gen", "$ comentario\n$ otro\n");
    for (int way = 0; way < 3; ++way) {
        SCOPED_TRACE(way);
        for (const char* name : {"long.gen", "short.gen"}) {
            CLineCountFile file;
            ASSERT_TRUE(file.Open(name, CLineCountFile::modeRead));
            std::vector<int> told;
            file.onProgress = [&told](int percent) { told.push_back(percent); };
            std::string line;
            char buffer[255];
            while (way == 0 ? file.ReadString(line) : way == 1 ? file.ReadLine(line, 255)
                                                            : file.ReadString(buffer, 255) != nullptr) {
            }
            if (std::string(name) == "short.gen") {
                EXPECT_TRUE(told.empty());
                continue;
            }
            ASSERT_GE(told.size(), 9u);
            EXPECT_TRUE(std::is_sorted(told.begin(), told.end()));
            EXPECT_EQ(std::adjacent_find(told.begin(), told.end()), told.end()) << "each share told once";
            EXPECT_GE(told.back(), 99);
        }
    }
}

TEST_F(KeywordTest, EverySectionReportsOnTheLineItMet)
{
    KeywordFile base;
    const std::string unknown = " desconocida, ignorada\n";
    struct Case {
        std::string text;
        int error;
        std::string warnings;
    } cases[] = {
        // an unknown card in GENERAL_DATA (line 14)
        {base.head + base.control + "GENERAL_DATA\n  COLORES\n" + base.generalHead.substr(13) +
             base.elements + base.nodes + base.sets + base.Interval() + base.tail,
         0, Prefix(14) + "Targeta: COLORES" + unknown},
        // unknown words of GRAVITY_LOAD; "/" is reported on the line it brought in
        {base.head + base.control + base.General() +
             "INTERVAL_DATA\n  LOAD\n    GRAVITY_LOAD: GX=0 PESO=1 /\n GY=-1\n  END_LOAD\n"
             "  BOUNDARY\n" + base.boundary + "  END_BOUNDARY\nEND_INTERVAL_DATA\n" + base.tail,
         0,
         Prefix(33) + "Targeta: PESO" + unknown + Prefix(33) + "Targeta: 1" + unknown + Prefix(34) +
             "Targeta: /" + unknown},
        // unknown cards of INTERVAL_DATA; the line after a "/" card is not examined
        {base.head + base.control + base.General() +
             "INTERVAL_DATA\n  CARGA\n  /\n  NADA\n  LOAD\n" + base.loads + "  END_LOAD\n"
             "  BOUNDARY\n" + base.boundary + "  END_BOUNDARY\nEND_INTERVAL_DATA\n" + base.tail,
         0, Prefix(32) + "Targeta: CARGA" + unknown + Prefix(34) + "Targeta: /" + unknown},
        // the end of the file inside CONTROL_DATA
        {base.head + "CONTROL_DATA\n PROBLEM_TYPE PLANE_STRESS\n", 1, Prefix(7) + Text(5001) + Text(5000)},
        // the end of the file inside the boundary card
        {base.head + base.control + base.General() + "INTERVAL_DATA\n  BOUNDARY\n 1 11 0 0\n", 1,
         Prefix(34) + Text(5009) + Text(5000)},
    };
    for (const Case& c : cases) {
        auto p = Read(c.text);
        EXPECT_EQ(p->bError, c.error) << c.warnings;
        EXPECT_EQ(Warnings(), c.warnings);
    }
}

// A line that is no text (a zero byte, as in a sparse or binary file, or a
// line longer than any problem line) ends the reading there, with its line:
// the rest of a huge file is never read.
TEST_F(KeywordTest, ALineThatIsNoTextEndsTheReadingWithItsLine)
{
    const KeywordFile base;
    // The first node line is line 17.
    const std::string before = base.head + base.control + base.generalHead + base.elements;
    const std::string after = base.nodes + base.sets + base.Interval() + base.tail;
    for (const std::string& bad : {std::string("        1 \0 0.0\n", 16),
                                   std::string(CLineCountFile::kMaxWholeLine + 10, '1') + "\n"}) {
        auto p = Read(before + bad + after);
        EXPECT_EQ(p->bError, 1);
        EXPECT_EQ(Warnings(), Prefix(17) + Text(5060) + Text(5000));
    }
}
