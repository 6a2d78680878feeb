// The detail windows' rules: closing, scrolling and how values are written.
#include "DetailRules.h"

#include <gtest/gtest.h>

TEST(DetailRules, FormulaWindowsCloseInExerciseModeOrOnceToggled)
{
    EXPECT_FALSE(FormulaWindowCloses(false, false));  // guided, formula shown: turn to numbers
    EXPECT_TRUE(FormulaWindowCloses(false, true));
    EXPECT_TRUE(FormulaWindowCloses(true, false));
    EXPECT_TRUE(FormulaWindowCloses(true, true));
}

// A 3-node triangle's 6 x 6 matrix: columns 0..3 (n - 3), rows 0..1 (n - 5);
// a force vector of 18 entries: 0..12 (n - 6).
TEST(DetailRules, ScrollCommandsStayInsideTheRange)
{
    struct Case { int code, offset, thumb, last, expected; };
    const Case cases[] = {
        {SB_LINERIGHT, 0, 0, 3, 1}, {SB_PAGERIGHT, 3, 0, 3, 3}, {SB_LINELEFT, 0, 0, 3, 0},
        {SB_PAGELEFT, 2, 0, 3, 1}, {SB_RIGHT, 0, 0, 3, 3}, {SB_LEFT, 3, 0, 3, 0},
        {SB_THUMBTRACK, 0, 2, 3, 2}, {SB_THUMBPOSITION, 0, 9, 3, 3}, {SB_ENDSCROLL, 2, 0, 3, 2},
        {SB_BOTTOM, 0, 0, 6 - 5, 1}, {SB_BOTTOM, 0, 0, 18 - 6, 12}, {SB_LINEDOWN, 0, 0, 6 - 6, 0},
        {SB_BOTTOM, 0, 0, -2, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ScrollOffset(c.code, c.offset, c.thumb, c.last), c.expected)
            << c.code << " " << c.offset << " " << c.last;
}

TEST(DetailRules, ValuesAreWrittenInTheirFormats)
{
    EXPECT_EQ(FormatMatrixEntry(12345.67), "12346");
    EXPECT_EQ(FormatMatrixEntry(-0.4), "0");
    EXPECT_EQ(FormatForceEntry(-2.5), "-2.5000");
    EXPECT_EQ(FormatViewerEntry(1.5), "  1.5");
    EXPECT_EQ(FormatViewerEntry(123456789.0), "1.23457e+08");
    EXPECT_EQ(FormatViewerEntry(0.000012345678), "1.23457e-05");
    EXPECT_EQ(FormatTractionEntry(TangentShown(3e-17)), "= 0");
    EXPECT_EQ(FormatTractionEntry(TangentShown(-2e-10)), "= -2e-10");
    EXPECT_EQ(FormatTractionEntry(0.0), "= 0");
}

// A value that prints as zero prints without a sign; other minus signs stay.
TEST(DetailRules, ZeroPrintsWithoutASign)
{
    EXPECT_EQ(PrintNumbers("%.4f", -0.00001), "0.0000");
    EXPECT_EQ(PrintNumbers("%.4f", -0.0), "0.0000");
    EXPECT_EQ(PrintNumbers("%.4f", -0.00005), "-0.0001");
    EXPECT_EQ(PrintNumbers("x: %.2f  y:%.2f", -0.001, -1.5), "x: 0.00  y:-1.50");
    EXPECT_EQ(PrintNumbers("%5.5f =", -1e-9), "0.00000 =");
    EXPECT_EQ(PrintNumbers("N(%d): %f", 3, -1e-8), "N(3): 0.000000");
    EXPECT_EQ(PrintNumbers("%.4g", -1e-20), "-1e-20");
    EXPECT_EQ(PrintNumbers("%g", 1e-05), "1e-05");
    EXPECT_EQ(FormatTractionEntry(-0.0), "= 0");
    EXPECT_EQ(FormatForceEntry(-0.00004), "0.0000");
    EXPECT_EQ(FormatViewerEntry(-0.0), "   0");
}
