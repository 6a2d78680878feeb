// Display objects: recording, replay, token blocks, the object table.
#include "DrawlibFixture.h"

using ::testing::ExitedWithCode;

// World and device units coincide here, so the coordinates given to a drawing call can be compared
// directly with the text the device records. The tests record with makeobj and closeobj, replay
// with callobj, and then read the calls that reached the device.
class ObjectTest : public CRecordFixture {
protected:
    void SetUp() override
    {
        // The viewport and the ortho2 window both span 0 to 199 by 0 to 99, which makes the
        // mapping one to one.
        Open(200, 100);
        viewport(0, 199, 0, 99);
        ortho2(0, 199, 0, 99);
    }
    // Walks the chain from vdevice.tokens, so it counts the blocks of the object being recorded
    // and must be called before closeobj.
    static int Blocks()
    {
        int n = 0;
        for (TokenBlock* b = vdevice.tokens; b; b = b->next)
            ++n;
        return n;
    }
};

TEST_F(ObjectTest, RecordingDrawsNothingAndReplayDraws)
{
    makeobj(5);
    move2(10, 10);
    draw2(20, 30);
    closeobj();
    // Checked before callobj: while the object is open, drawing calls are stored and none reaches
    // the device.
    EXPECT_TRUE(Calls("draw").empty());
    callobj(5);
    EXPECT_EQ((std::vector<std::string>{"draw 10 10 20 30"}), Calls("draw"));
    record_clear();
    makeobj(5);   // replaces it
    move2(1, 1);
    draw2(2, 2);
    closeobj();
    callobj(5);
    EXPECT_EQ((std::vector<std::string>{"draw 1 1 2 2"}), Calls("draw"));
}

// A draw takes 4 words, so seven use 28 and the eighth starts a new block. At 7 draws a block, 40
// draws need 6 blocks.
TEST_F(ObjectTest, FortyDrawsUseSixBlocks)
{
    makeobj(1);
    for (int i = 0; i < 7; ++i)
        draw2(i, i);
    EXPECT_EQ(1, Blocks());
    EXPECT_EQ(28, vdevice.tokens->used);
    draw2(7, 7);   // would fill the block exactly: a new block
    EXPECT_EQ(2, Blocks());
    for (int i = 8; i < 40; ++i)
        draw2(i, i);
    EXPECT_EQ(6, Blocks());
    closeobj();
    callobj(1);
    EXPECT_EQ(40u, Calls("draw").size());
}

TEST_F(ObjectTest, TextIsPackedInWholeWordsWithItsEndingZero)
{
    font(0);
    makeobj(2);
    charmove2(10, 50);
    int before = vdevice.tokens->used;
    charstr("abcdefg");   // 7 characters and a zero: 2 words
    EXPECT_EQ(before + 3, vdevice.tokens->used);
    charstr("abcdefgh");  // 8 characters: the zero needs a third word
    // One token word plus the text: 1 + 2 for the first string, 1 + 3 for the second. The replayed
    // second string starts at 10 + 7 * 8 = 66.
    EXPECT_EQ(before + 3 + 4, vdevice.tokens->used);
    move2(0, 0);
    draw2(5, 5);
    closeobj();
    callobj(2);
    EXPECT_EQ((std::vector<std::string>{"string 10 50 abcdefg", "string 66 50 abcdefgh"}), Calls("string"));
    EXPECT_EQ((std::vector<std::string>{"draw 0 0 5 5"}), Calls("draw"));
}

// The numbers differ by 4093, so they meet when buckets are taken modulo 4093. The newer object is
// deleted first, then the older, and each time the other must survive.
TEST_F(ObjectTest, ObjectsSharingABucketStayApart)
{
    makeobj(1);
    move2(1, 1);
    draw2(2, 2);
    closeobj();
    makeobj(4094);
    move2(3, 3);
    draw2(4, 4);
    closeobj();
    delobj(4094);
    callobj(1);
    callobj(4094);
    EXPECT_EQ((std::vector<std::string>{"draw 1 1 2 2"}), Calls("draw"));
    makeobj(4094);
    move2(3, 3);
    draw2(4, 4);
    closeobj();
    delobj(1);
    record_clear();
    callobj(1);
    callobj(4094);
    EXPECT_EQ((std::vector<std::string>{"draw 3 3 4 4"}), Calls("draw"));
}

TEST_F(ObjectTest, NumbersAndMisuse)
{
    makeobj(9000);
    // Asked for while 9000 is still open: its number already counts. The next call gives 9002
    // although 9001 was never recorded.
    EXPECT_EQ(9001, genobj());
    closeobj();
    EXPECT_EQ(9002, genobj());
    callobj(9999);   // no such object: nothing, no error
    EXPECT_EXIT(closeobj(), ExitedWithCode(1), "closeobj: not in an object");
}

TEST_F(ObjectTest, ReplayFollowsTheMatrixViewportAndPolygonModeInForce)
{
    makeobj(3);
    rectf(0, 0, 10, 10);
    closeobj();
    makeobj(4);
    polymode(0);
    callobj(3);
    closeobj();
    polymode(1);
    // x scales by 199 / 99.5 = 2 and y by 99 / 49.75 = 1.99, so the corner 10 10 lands on 20 20
    // once rounded.
    ortho2(0, 99.5f, 0, 49.75f);   // twice the scale
    callobj(3);
    EXPECT_EQ((std::vector<std::string>{"fill 5 0 0 20 0 20 20 0 20 0 0"}), Calls("fill"));
    record_clear();
    callobj(4);   // the polygon mode recorded before the call holds
    EXPECT_EQ(5u, Calls("draw").size());   // the rectangle's five vertices, closed
    EXPECT_TRUE(Calls("fill").empty());
    polymode(1);
}

TEST_F(ObjectTest, ObjectsCalledByOthersAreLookedUpAtReplay)
{
    makeobj(10);
    // Object 11 does not exist yet; the call is stored by number and resolved when 10 is replayed.
    callobj(11);
    closeobj();
    makeobj(11);
    move2(0, 0);
    draw2(9, 9);
    closeobj();
    callobj(10);
    EXPECT_EQ((std::vector<std::string>{"draw 0 0 9 9"}), Calls("draw"));
}

// An object that calls itself is drawn once, not until the stack runs out.
TEST_F(ObjectTest, AnObjectCallingItselfIsDrawnOnce)
{
    makeobj(12);
    move2(0, 0);
    draw2(1, 1);
    callobj(12);
    closeobj();
    callobj(12);
    EXPECT_EQ(1u, Calls("draw").size());
}

TEST_F(ObjectTest, EveryRecordedCallReplays)
{
    makeobj(20);
    clear();
    color(3);
    mapcolor(9, 1, 2, 3);
    font(1);
    pushattributes();
    setlinestyle(0);
    popattributes();
    pushmatrix();
    ortho2(0, 199, 0, 99);
    popmatrix();
    pushviewport();
    viewport(0, 99, 0, 49);
    popviewport();
    frontbuffer(1);
    backbuffer(1);
    swapbuffers();
    vflush();
    move(1, 2, 0);
    charmove(5, 5, 0);
    closeobj();
    callobj(20);
    // popattributes sends font, line style, width and colour again, which gives the second "font
    // large" through the second "color 3". The matrix, viewport and position calls leave no line.
    EXPECT_EQ((std::vector<std::string>{"clear", "color 3", "mapcolor 9 1 2 3", "font large",
                                        "setls ffff", "font large", "setls ffff", "setlw 1",
                                        "color 3", "frontb", "backb", "swapb", "sync", "sync"}),
              record_calls());
}
