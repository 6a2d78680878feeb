// One line of the BOUNDARY card: parsing, continuation, comments and the
// reports written to the warnings file.
#include "BoundaryRecord.h"
#include "ScriptedPrompt.h"
#include "StringTable.h"

#include <gtest/gtest.h>

#include <deque>

namespace {

// The problem file: further lines, counted like the reader's file.
class FakeFile : public CLineSource {
public:
    // The line given is that of the text a test hands to Parse itself, as if the reader had just
    // read it; the queue holds only what follows it.
    explicit FakeFile(int line, std::deque<std::string> more = {}) : nLine(line), lines(std::move(more)) {}
    bool ReadLine(std::string& line) override
    {
        ++nLine;
        if (lines.empty())
            return false;
        line = lines.front();
        lines.pop_front();
        return true;
    }
    int GetLineNumber() const override { return nLine; }

    int nLine;
    std::deque<std::string> lines;
};

// Appends each report to the last, so comparing the whole string also catches an extra report or
// one in the wrong order.
class TextSink : public CWarningSink {
public:
    void WriteText(const std::string& text) override { written += text; }
    std::string written;
};

const std::string kAbort = "Proceso abortado.\n";

class BoundaryRecordTest : public ::testing::Test {
protected:
    void SetUp() override { prompt.SetTable(SolverString); }
    CScriptedPrompt prompt;
    TextSink warnings;
};

TEST_F(BoundaryRecordTest, StartsEmpty)
{
    CBoundaryRecord r;
    EXPECT_EQ(r.nIndex, 0);
    EXPECT_EQ(r.nNode, 0);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(r.flags[k], 0);
        EXPECT_EQ(r.values[k], 0.0);
    }
}

// Each row fixes the whole record after Parse, also when it fails: "5 1011 1 2 3" is refused, yet
// node 5 and the flags 1, 0, 1 read before the surplus digit stay stored.
struct ParseCase {
    const char* line;
    // In these rows 1 is an accepted line, comments included, -1 a bad flag field and 0 a fourth
    // value.
    int result;
    int node;
    int flags[3];
    double values[3];
    const char* report;  // expected warnings text after the "Línea 12:\t" prefix, or ""
};

class BoundaryParseTest : public BoundaryRecordTest,
                          public ::testing::WithParamInterface<ParseCase> {};

TEST_P(BoundaryParseTest, Line)
{
    const ParseCase c = GetParam();
    FakeFile file(12);
    CBoundaryRecord r;
    EXPECT_EQ(r.Parse(file, warnings, c.line), c.result);
    EXPECT_EQ(r.nNode, c.node);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(r.flags[k], c.flags[k]) << "flag " << k;
        EXPECT_DOUBLE_EQ(r.values[k], c.values[k]) << "value " << k;
    }
    const std::string report = c.report;
    // The line prefix is expected only together with a report; an accepted line must leave the
    // sink empty.
    EXPECT_EQ(warnings.written, report.empty() ? "" : "Línea 12:\t" + report);
    EXPECT_EQ(file.nLine, 12);  // no further line was read
}

// Commas, equals signs, colons and tabs separate fields as blanks do: "7,101 = 1.5 : -2.5\t3"
// gives node 7, flags 1, 0, 1 and values 1.5, -2.5, 3. A flag field shorter than three digits
// leaves the rest at 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, BoundaryParseTest,
    ::testing::Values(
        ParseCase{"5 11 0.0 0.0 0.0", 1, 5, {1, 1, 0}, {0, 0, 0}, ""},
        ParseCase{"5 01 0.0 -0.002 0.0\n", 1, 5, {0, 1, 0}, {0, -0.002, 0}, ""},
        ParseCase{"  7,101 = 1.5 : -2.5\t3", 1, 7, {1, 0, 1}, {1.5, -2.5, 3}, ""},
        // Missing values stay 0.0.
        ParseCase{"9 1", 1, 9, {1, 0, 0}, {0, 0, 0}, ""},
        ParseCase{"5 1011 1 2 3", -1, 5, {1, 0, 1},  {0, 0, 0},
                  "Error en las condiciones de contorno. Valores booleanos de prescripción, "
                  "máximo 3.  Proceso abortado.\n"},
        ParseCase{"5 1x 0 0 0", -1, 5, {1, 0, 0}, {0, 0, 0},
                  "Error en las condiciones de contorno. Valores booleanos de prescripción, "
                  "valores permitidos: 0 y 1.  Proceso abortado.\n"},
        ParseCase{"5 11 0 0 0 7", 0, 5, {1, 1, 0}, {0, 0, 0},
                  "Final de fichero en la lectura de las condiciones de contorno.\n"},
        // A comment stores nothing.
        ParseCase{"$ 5 11 1 1 1", 1, 0, {0, 0, 0}, {0, 0, 0}, ""},
        // A node that is not a number reads as 0 (Validate refuses it).
        ParseCase{"abc 11 1 1 1", 1, 0, {1, 1, 0}, {1, 1, 1}, ""}));

TEST_F(BoundaryRecordTest, SlashContinuesOnTheNextLine)
{
    FakeFile file(3, {"7 10 0.5 0 0"});
    CBoundaryRecord r;
    EXPECT_EQ(r.Parse(file, warnings, "/\n"), 1);
    EXPECT_EQ(r.nNode, 7);
    EXPECT_EQ(r.flags[0], 1);
    EXPECT_EQ(r.flags[1], 0);
    EXPECT_DOUBLE_EQ(r.values[0], 0.5);
    EXPECT_EQ(warnings.written, "");
    EXPECT_EQ(file.nLine, 4);
}

TEST_F(BoundaryRecordTest, SlashAtEndOfFileAborts)
{
    FakeFile file(3);
    CBoundaryRecord r;
    // Both messages follow a single line prefix, and the node keeps its initial 0 because no data
    // line was reached.
    EXPECT_EQ(r.Parse(file, warnings, "/"), -1);
    EXPECT_EQ(warnings.written,
              "Línea 4:\tFinal de fichero en la lectura de los datos generales.\n" + kAbort);
    EXPECT_EQ(r.nNode, 0);
}

TEST_F(BoundaryRecordTest, ValidateNeedsIndexAndNode)
{
    struct Case {
        int index;
        int node;
        bool valid;
        std::string report;
    };
    // The index is tested first: with index 0 and node 0 only the "Valor cero" report appears. The
    // node has its own message, seen with index 2 and node 0.
    const Case cases[] = {
        {1, 5, true, ""},
        {0, 5, false, "Error en las condiciones de contorno. Valor cero.  " + kAbort},
        {0, 0, false, "Error en las condiciones de contorno. Valor cero.  " + kAbort},
        {2, 0, false,
         "Error en las condiciones de contorno. Numeración del elemento cero.  " + kAbort},
    };
    for (const Case& c : cases) {
        // A new sink for each case, since TextSink accumulates and an earlier report would spoil
        // the comparison.
        TextSink sink;
        CBoundaryRecord r;
        r.nIndex = c.index;
        r.nNode = c.node;
        EXPECT_EQ(r.Validate(sink), c.valid) << c.index << " " << c.node;
        EXPECT_EQ(sink.written, c.report);
    }
}

} // namespace
