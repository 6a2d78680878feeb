// The PostScript devices: golden pages checked by Ghostscript's bounding-box
// device, the page structure, and the output file's failures.
#include "DrawlibFixture.h"

#include "ScriptedPrompt.h"
#include "TextFile.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <sys/resource.h>
#include <vector>
#include <sstream>

extern char** environ;

namespace {

std::string TempPath(const std::string& name)
{
    return ::testing::TempDir() + name;
}

// A picture like the post-processor's: a frame, filled triangles in the
// fixed colours and one mapped colour, lines, texts with characters that
// PostScript escapes, on a world window of 1 x 0.8 drawn at 2350 x 1880.
void DrawPicture()
{
    viewport(0, std::min(2350, vdevice.size_sx - 1), 0, std::min(1880, vdevice.size_sy - 1));
    ortho2(0, 1, 0, 0.8f);
    mapcolor(40, 255, 128, 0);
    color(0);
    polymode(0);
    rectf(0.01f, 0.01f, 0.99f, 0.79f);
    polymode(1);
    const int colours[] = {1, 2, 3, 4, 5, 6, 40};
    for (int i = 0; i < 7; ++i) {
        float x = 0.05f + i * 0.13f;
        color(colours[i]);
        pmv2(x, 0.1f);
        pdr2(x + 0.11f, 0.1f);
        pdr2(x + 0.055f, 0.35f);
        pclos();
    }
    color(0);
    setlinestyle(0);
    move2(0.05f, 0.45f);
    draw2(0.95f, 0.45f);
    draw2(0.95f, 0.5f);
    move2(0.05f, 0.5f);
    draw2(0.5f, 0.7f);
    font(1);
    charmove2(0.05f, 0.75f);
    charstr("Tensi\xC3\xB3n (N/m2) \\ fin");
    font(0);
    charmove2(0.6f, 0.6f);
    charstr("Quarnodel");
}

// Runs Ghostscript's bounding-box device on path; its report, or "" when
// Ghostscript cannot be run.
std::string GhostscriptBoundingBox(const std::string& path)
{
    std::string out = TempPath("gs-bbox.txt");
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, 2, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
    std::string file = path;
    char* argv[] = {const_cast<char*>("gs"), const_cast<char*>("-q"), const_cast<char*>("-dNOPAUSE"),
                    const_cast<char*>("-dBATCH"), const_cast<char*>("-dSAFER"),
                    const_cast<char*>("-sDEVICE=bbox"), file.data(), nullptr};
    pid_t pid;
    int rc = posix_spawnp(&pid, "gs", &fa, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&fa);
    if (rc != 0)
        return "";
    int status = 0;
    waitpid(pid, &status, 0);
    return ReadText(out);
}

struct Box {
    double x0, y0, x1, y1;
};

bool ParseBox(const std::string& text, const std::string& key, Box& b)
{
    size_t at = text.find(key);
    if (at == std::string::npos)
        return false;
    std::istringstream in(text.substr(at + key.size()));
    return static_cast<bool>(in >> b.x0 >> b.y0 >> b.x1 >> b.y1);
}

// The page drawn lies inside the bounding box that the file declares, and
// fills a good part of it.
void ExpectInsideDeclaredBox(const std::string& path)
{
    Box declared{}, drawn{};
    ASSERT_TRUE(ParseBox(ReadText(path), "%%BoundingBox:", declared));
    std::string gs = GhostscriptBoundingBox(path);
    if (gs.empty())
        GTEST_SKIP() << "Ghostscript is not installed";
    ASSERT_TRUE(ParseBox(gs, "%%HiResBoundingBox:", drawn)) << gs;
    EXPECT_GE(drawn.x0, declared.x0);
    EXPECT_GE(drawn.y0, declared.y0);
    EXPECT_LE(drawn.x1, declared.x1);
    EXPECT_LE(drawn.y1, declared.y1);
    EXPECT_GT((drawn.x1 - drawn.x0) * (drawn.y1 - drawn.y0),
              0.5 * (declared.x1 - declared.x0) * (declared.y1 - declared.y0));
}

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);)
        out.push_back(l);
    return out;
}

}  // namespace

class PostScriptTest : public CRecordFixture {};

// The export's way: the colour device pushed over the screen's.
TEST_F(PostScriptTest, ColourLandscapeGoldenPage)
{
    std::string path = TempPath("colour.eps");
    ASSERT_EQ(1, voutput(path.c_str()));
    pushdev("cps");
    DrawPicture();
    popdev();
    EXPECT_EQ(0, vouterror());
    std::string golden = std::string(QD_SOURCE_DIR) + "/tests/drawlib/data/colour-landscape.eps";
    EXPECT_EQ(ReadText(golden), ReadText(path)) << "compare " << path << " with " << golden;
    ExpectInsideDeclaredBox(path);
}

TEST_F(PostScriptTest, GreyPortraitGoldenPage)
{
    gexit();
    std::string path = TempPath("grey.eps");
    ASSERT_EQ(1, voutput(path.c_str()));
    vinit("ppostscript");
    winopen("");
    DrawPicture();
    gexit();
    EXPECT_EQ(0, vouterror());
    std::string golden = std::string(QD_SOURCE_DIR) + "/tests/drawlib/data/grey-portrait.eps";
    EXPECT_EQ(ReadText(golden), ReadText(path)) << "compare " << path << " with " << golden;
    ExpectInsideDeclaredBox(path);
}

TEST_F(PostScriptTest, PageStructure)
{
    std::string path = TempPath("pages.eps");
    voutput(path.c_str());
    pushdev("pcps");
    clear();
    clear();          // nothing drawn yet: no page break
    rectf(0, 0, 100, 100);
    clear();          // only a fill: no page break either
    move2(0, 0);
    draw2(100, 100);
    clear();
    clear();          // one break for the drawing, not two
    setlinestyle(0);
    vdevice.dev.color(300);   // entry 300 mod 256 = 44
    vdevice.dev.setlw(1);
    popdev();
    std::string text = ReadText(path);
    std::vector<std::string> lines = Lines(text);
    ASSERT_GT(lines.size(), 4u);
    EXPECT_EQ("%!PS-Adobe-2.0 EPSF-1.2", lines[0]);
    EXPECT_EQ("%%BoundingBox: 72 96 526 728", lines[1]);
    EXPECT_EQ("%%Page: 1", lines[2]);
    EXPECT_EQ("%%EndComments", lines[3]);
    auto count = [&](const std::string& s) {
        size_t n = 0;
        for (size_t at = text.find(s); at != std::string::npos; at = text.find(s, at + 1))
            ++n;
        return n;
    };
    EXPECT_EQ(1u, count("gsave showpage grestore\n"));
    EXPECT_EQ(1u, count("%%Page: 2 2\n"));
    EXPECT_NE(std::string::npos, text.find("0.00 0.00 0.00 c\n3 setlinewidth\n"));
    EXPECT_EQ("showpage\n%%Trailer\n", text.substr(text.size() - 19));
}

TEST_F(PostScriptTest, LandscapeHeaderEscapesAndAccents)
{
    std::string path = TempPath("escapes.eps");
    voutput(path.c_str());
    pushdev("postscript");
    charmove2(10, 100);
    charstr("a(b)c\\d");
    charstr("Tensi\xC3\xB3n \xE1");   // UTF-8 "ó", then a Latin-1 byte
    charstr("5 \xE2\x82\xAC \xF0\x9F\x98\x80");   // no euro sign or face in Latin-1
    popdev();
    std::string text = ReadText(path);
    std::vector<std::string> lines = Lines(text);
    EXPECT_EQ("%%BoundingBox: 74 96 528 728", lines[1]);
    EXPECT_EQ("%%Page: 1 1", lines[2]);
    EXPECT_EQ("%%EndComments", lines[3]);
    EXPECT_NE(std::string::npos, text.find("(a\\(b\\)c\\\\d) s \n"));
    EXPECT_NE(std::string::npos, text.find("(Tensi\\363n \\341) s \n"));
    EXPECT_NE(std::string::npos, text.find("(5 ? ?) s \n"));
}

// The grey table has 8 entries: colours above take the grey of what was
// mapped to them.
// A text crossing the viewport's edge is written character by character:
// "ó" stays one character (one Latin-1 code) and every character takes the
// next cell, in UTF-8 and in Latin-1 alike; so does a three-byte "€", which
// Latin-1 writes as "?".
TEST_F(PostScriptTest, TextCrossingTheEdgeStepsByCharacter)
{
    for (const char* text : {"Tensi\xC3\xB3n", "Tensi\xF3n", "Tensi\xE2\x82\xACn"}) {
        std::string path = TempPath("edge.eps");
        voutput(path.c_str());
        pushdev("postscript");
        viewport(0, 999, 0, 999);
        ortho2(0, 999, 0, 999);
        // Seven characters from seven cells before the right edge: the
        // first six are written, the last falls outside.
        const int cell = static_cast<int>(vdevice.char_width);
        const int first = 1000 - 7 * cell;
        charmove2(static_cast<float>(first), 500);
        charstr(text);
        popdev();
        std::string out = ReadText(path);
        std::istringstream in(out);
        std::vector<std::string> cells(7);
        int x = 0, y = 0;
        for (std::string line; std::getline(in, line);) {
            std::istringstream words(line);
            std::string m;
            if (!(words >> x >> y >> m) || m != "m" || !std::getline(in, line) || line.empty() || line[0] != '(')
                continue;
            ASSERT_EQ(0, (x - first) % cell) << text;
            const int index = (x - first) / cell;
            ASSERT_TRUE(index >= 0 && index < 7) << text << " " << x;
            cells[static_cast<std::size_t>(index)] = line.substr(1, line.find(") s") - 1);
        }
        const std::string sixth = std::strchr(text, '\xE2') ? "?" : "\\363";
        const std::vector<std::string> expected = {"T", "e", "n", "s", "i", sixth, ""};
        EXPECT_EQ(expected, cells) << text;
    }
}

TEST_F(PostScriptTest, GreyOfMappedColoursAboveTheFixedEight)
{
    std::string path = TempPath("greys.eps");
    voutput(path.c_str());
    pushdev("postscript");
    mapcolor(200, 255, 255, 255);
    color(200);
    rectf(0, 0, 100, 100);
    color(1000);   // never mapped: black
    rectf(0, 0, 100, 100);
    popdev();
    std::string text = ReadText(path);
    EXPECT_NE(std::string::npos, text.find("closepath\n1.00 g\nfill\n0 g\n"));
    EXPECT_NE(std::string::npos, text.find("closepath\n0.00 g\nfill\n0 g\n"));
}

// A PostScript device pushed over another starts its own file clean (its
// first line has its move); the one below keeps its file and its colours.
TEST_F(PostScriptTest, DevicesPushedOverEachOtherKeepTheirOwnState)
{
    std::string outer = TempPath("outer.eps"), inner = TempPath("inner.eps");
    voutput(outer.c_str());
    pushdev("cps");
    viewport(0, 999, 0, 999);
    ortho2(0, 999, 0, 999);
    mapcolor(30, 0, 0, 255);
    color(30);
    move2(10, 10);
    draw2(20, 20);
    voutput(inner.c_str());
    pushdev("postscript");
    move2(20, 20);   // where the outer device's last line ended
    draw2(30, 30);
    popdev();
    draw2(40, 40);
    popdev();
    std::string in = ReadText(inner), out = ReadText(outer);
    EXPECT_EQ(0u, in.find("%!PS-Adobe-2.0 EPSF-1.2\n"));
    size_t first_draw = in.find(" d\n");
    ASSERT_NE(std::string::npos, first_draw);
    EXPECT_NE(std::string::npos, in.rfind(" m\n", first_draw)) << "a line with no starting move";
    EXPECT_EQ(std::string::npos, in.find(" c\n")) << "the grey device writes no colours";
    // The outer file goes on after the inner one closed: its colour again,
    // then the line, in one file with one header and one trailer.
    size_t back = out.rfind("0.00 0.00 1.00 c\n");
    ASSERT_NE(std::string::npos, back);
    EXPECT_LT(back, out.find("40 40 d\n"));
    EXPECT_EQ(out.find("%!PS"), out.rfind("%!PS"));
    EXPECT_EQ("showpage\n%%Trailer\n", out.substr(out.size() - 19));
}

// An output file that cannot be opened, or written, is reported; the
// program goes on and nothing claims the file was made.
TEST_F(PostScriptTest, OutputFailuresAreReportedAndTheProgramGoesOn)
{
    CScriptedPrompt prompt;
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(0, voutput("/nonexistent-folder/x.ps"));
    ::testing::internal::GetCapturedStderr();
    ASSERT_EQ(1u, prompt.shown.size());
    // Told in Spanish, with the system's reason, as a failed write is.
    EXPECT_EQ("Imposible escribir el archivo:\n/nonexistent-folder/x.ps\nNo existe el archivo o el directorio",
              prompt.shown[0].text);
    EXPECT_EQ(1, vouterror());
    ::testing::internal::CaptureStdout();
    pushdev("cps");
    DrawPicture();
    popdev();
    EXPECT_EQ("", ::testing::internal::GetCapturedStdout()) << "nothing goes to the standard output";
    EXPECT_EQ(1, vouterror());
    EXPECT_TRUE(vdevice.initialised);

    EXPECT_EQ(1u, prompt.shown.size()) << "told once";

    std::string ok = TempPath("ok.eps");
    voutput(ok.c_str());
    EXPECT_EQ(0, vouterror());
}

// A picture that cannot be written whole (a full disk, here a file-size
// limit that stops any user) leaves the earlier picture of that name as it
// was and nothing beside it; the failure is told in Spanish. The next export
// that succeeds replaces it.
TEST_F(PostScriptTest, AFailedExportKeepsTheEarlierPicture)
{
    char name[] = "/tmp/qd-export-XXXXXX";
    ASSERT_NE(::mkdtemp(name), nullptr);
    const std::string folder = name;
    const std::string path = folder + "/malla.cps";
    WriteText(path, "earlier picture\n");
    CScriptedPrompt prompt;

    ASSERT_EQ(1, voutput(path.c_str()));
    rlimit previous {};
    ::getrlimit(RLIMIT_FSIZE, &previous);
    rlimit small = previous;
    small.rlim_cur = 100;
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    ::setrlimit(RLIMIT_FSIZE, &small);
    pushdev("cps");
    DrawPicture();
    ::testing::internal::CaptureStderr();
    popdev();
    ::testing::internal::GetCapturedStderr();
    ::setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, handler);

    EXPECT_EQ(1, vouterror());
    EXPECT_EQ(ReadText(path), "earlier picture\n");
    ASSERT_EQ(1u, prompt.shown.size());
    EXPECT_EQ("Imposible escribir el archivo:\n" + path + "\nArchivo demasiado grande", prompt.shown[0].text);
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"malla.cps"});

    ASSERT_EQ(1, voutput(path.c_str()));
    pushdev("cps");
    DrawPicture();
    popdev();
    EXPECT_EQ(0, vouterror());
    EXPECT_EQ(0u, ReadText(path).rfind("%!PS-Adobe", 0));
    EXPECT_EQ(1u, prompt.shown.size());
    std::filesystem::remove_all(folder);
}
