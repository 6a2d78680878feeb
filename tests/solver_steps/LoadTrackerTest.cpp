// The load step's work list: kinds and loaded sides still to compute.
#include "LoadTracker.h"

#include <gtest/gtest.h>

TEST(LoadTracker, KindsComeInOrderAndSidesBringKindFour)
{
    CLoadTracker t;
    EXPECT_EQ(t.nKindCursor, 0);
    EXPECT_EQ(t.nSideCursor, 0);
    EXPECT_EQ(t.NextPending(), 0);
    EXPECT_EQ(t.nKindCursor, 5);

    EXPECT_EQ(t.SetKindPending(2, 1), 1);
    EXPECT_EQ(t.SetKindPending(0, 1), 0);
    EXPECT_EQ(t.SetKindPending(5, 1), 0);
    EXPECT_EQ(t.SetSidePending(3, 1), 1);
    EXPECT_TRUE(t.IsKindPending(4));
    EXPECT_EQ(t.NextPending(), 1);
    EXPECT_EQ(t.nKindCursor, 2);
    EXPECT_EQ(t.nSideCursor, 0);

    t.SetKindPending(2, 0);
    EXPECT_EQ(t.NextPending(), 1);
    EXPECT_EQ(t.nKindCursor, 4);
    EXPECT_EQ(t.nSideCursor, 3);

    // Clearing the last pending side clears kind 4.
    t.SetSidePending(3, 0);
    EXPECT_FALSE(t.IsKindPending(4));
    EXPECT_EQ(t.NextPending(), 0);
    EXPECT_TRUE(t.NothingPending());
}

// A quadrilateral loaded on all four sides: the fourth side is pending and
// found like the others.
TEST(LoadTracker, FourthSideIsKept)
{
    CLoadTracker t;
    for (int s = 1; s <= 4; ++s)
        EXPECT_EQ(t.SetSidePending(s, 1), 1);
    EXPECT_EQ(t.SetSidePending(5, 1), 0);
    for (int s = 1; s <= 3; ++s)
        t.SetSidePending(s, 0);
    EXPECT_TRUE(t.IsKindPending(4));
    EXPECT_EQ(t.NextPending(), 1);
    EXPECT_EQ(t.nKindCursor, 4);
    EXPECT_EQ(t.nSideCursor, 4);
    t.SetSidePending(4, 0);
    EXPECT_EQ(t.NextPending(), 0);
}

TEST(LoadTracker, KindFourWithoutAPendingSideIsSkippedAndCleared)
{
    CLoadTracker t;
    t.SetKindPending(4, 1);
    t.SetKindPending(3, 0);
    EXPECT_EQ(t.NextPending(), 0);
    EXPECT_FALSE(t.IsKindPending(4));
    EXPECT_EQ(t.nKindCursor, 5);
}
