// The shared pieces: messages, status texts, line reading, angles, the
// index sort and the line scanner.
#include "ViewerTestSupport.h"

#include <cmath>
#include <cstdio>

namespace {

// Exercises the viewer's small helpers one by one with fixed inputs and exact or near-exact
// results. ReadAll runs read_line over a string held in memory, so that lengths and texts can be
// compared together. The message test installs its own status hook and reads the warning back from
// the recorded prompt. The sort test hands over compare and swap functions that work on positions,
// and the scanner test takes the fields of one line in order.
constexpr double kPi = 3.14159265358979323846;

// read_line over the given text: the results and the lines, in order.
std::vector<std::pair<int, std::string>> ReadAll(const std::string& text)
{
    std::vector<std::pair<int, std::string>> out;
    std::FILE* f = ::fmemopen(const_cast<char*>(text.data()), text.size(), "r");
    std::string line;
    // Zero is the result for an empty line, so the loop goes on until the result is negative.
    for (int n; (n = read_line(f, line)) >= 0;)
        out.emplace_back(n, line);
    std::fclose(f);
    return out;
}

} // namespace

TEST_F(ViewerModelTest, MessagesAndStatusTexts)
{
    EXPECT_EQ(get_msg(-1), "");
    EXPECT_EQ(get_msg(20), "Atrás");
    std::string status;
    viewer_hooks().status = [&status](const std::string& s) { status = s; };
    // An empty part is dropped together with its separator: "", "b", "c" gives "b; c", with no
    // leading "; ".
    status_text3("", "b", "c");
    EXPECT_EQ(status, "b; c");
    status_text3("a", "", "c");
    EXPECT_EQ(status, "a; c");
    status_text2("a", "b");
    EXPECT_EQ(status, "a; b");
    status_clear();
    EXPECT_EQ(status, "");
    warning_msg(9, 10, 48);
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(prompt.shown[0].text, "Reservando memoria 48d puntos de Gauss.");
    // The style also has room for button flags; the mask leaves just the icon bits to compare.
    EXPECT_EQ(prompt.shown[0].style & MB_ICONMASK, unsigned(MB_ICONEXCLAMATION));
}

TEST_F(ViewerModelTest, LinesOfAnyLengthAndEnding)
{
    const std::string longLine(1000, 'x');
    const auto lines = ReadAll("x\n\n" + longLine + "\r\nend");
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], std::make_pair(1, std::string("x")));
    EXPECT_EQ(lines[1], std::make_pair(0, std::string()));
    // The length leaves out both bytes of the "\r\n" ending: 1000, not 1001 or 1002.
    EXPECT_EQ(lines[2].first, 1000);
    EXPECT_EQ(lines[2].second, longLine);
    // A last line without a line end is read.
    EXPECT_EQ(lines[3], std::make_pair(3, std::string("end")));
    EXPECT_TRUE(ReadAll("").empty());
}

TEST_F(ViewerModelTest, AngleOfADirection)
{
    EXPECT_NEAR(angle_of(1, -1), 3 * kPi / 4, 1e-12);
    // The first argument is the vertical part. With a negative second argument the angle runs on
    // past pi, so (-1, -1) gives 5*pi/4, where atan2 would give -3*pi/4.
    EXPECT_NEAR(angle_of(-1, -1), 5 * kPi / 4, 1e-12);
    EXPECT_NEAR(angle_of(1, 0), kPi / 2, 1e-12);
    EXPECT_NEAR(angle_of(-1, 0), -kPi / 2, 1e-12);
    EXPECT_EQ(angle_of(0, 0), 0);
    // A point on the box's edge counts as inside; 1.5 lies beyond the edge at 1.
    EXPECT_EQ(point_outside(0, 0, 1, 1, 1, 0), 0);
    EXPECT_EQ(point_outside(0, 0, 1, 1, 1.5f, 0), 1);
}

TEST_F(ViewerModelTest, IndexSort)
{
    // Three entries: only the three comparisons of the first step.
    std::vector<int> v = {3, 1, 2};
    int comparisons = 0;
    // Both functions hold v by reference, so they see each exchange at once and still serve after
    // v is refilled below.
    auto compare = [&](int i, int j) {
        ++comparisons;
        return v[static_cast<std::size_t>(i)] - v[static_cast<std::size_t>(j)];
    };
    auto swap = [&](int i, int j) { std::swap(v[static_cast<std::size_t>(i)], v[static_cast<std::size_t>(j)]); };
    sort_edges(3, compare, swap);
    EXPECT_EQ(comparisons, 3);
    EXPECT_EQ(v, (std::vector<int>{1, 2, 3}));
    // Many entries with repeats, in any order.
    unsigned seed = 12345;
    v.clear();
    for (int i = 0; i < 2000; ++i) {
        // The fixed seed gives the same entries on each run. Unsigned overflow wraps by
        // definition, and the shift drops the low bits, which repeat soonest in such a generator.
        seed = seed * 1103515245u + 12345u;
        v.push_back(static_cast<int>((seed >> 8) % 97));
    }
    std::vector<int> sorted = v;
    std::sort(sorted.begin(), sorted.end());
    sort_edges(static_cast<int>(v.size()), compare, swap);
    EXPECT_EQ(v, sorted);
}

TEST_F(ViewerModelTest, ScannerReadsAsTheFilesAreWritten)
{
    const std::string line = "   12  1.00000E+06 -2.5e-3 +4 word";
    LineScanner scan(line);
    long n;
    float a, b, c;
    std::string w;
    ASSERT_TRUE(scan.Long(n));
    ASSERT_TRUE(scan.Real(a));
    ASSERT_TRUE(scan.Real(b));
    ASSERT_TRUE(scan.Real(c));
    ASSERT_TRUE(scan.Word(w));
    EXPECT_EQ(n, 12);
    EXPECT_FLOAT_EQ(a, 1e6f);
    EXPECT_FLOAT_EQ(b, -2.5e-3f);
    EXPECT_FLOAT_EQ(c, 4);
    EXPECT_EQ(w, "word");
    // Not numbers: text, infinities, numbers beyond a float, a decimal comma.
    for (const char* bad : {"x", "inf", "-nan", "1e39", "++1"}) {
        const std::string text = bad;
        LineScanner s(text);
        EXPECT_FALSE(s.Real(a)) << bad;
    }
    const std::string comma = "1,5";
    LineScanner s(comma);
    // This read succeeds: it takes the digits before the comma and yields 1.
    ASSERT_TRUE(s.Real(a));
    EXPECT_FLOAT_EQ(a, 1);
}
