// The event queue read through scripts of keys and button states played by
// the recording device.
#include "DrawlibFixture.h"

using ::testing::ExitedWithCode;

class EventQueueTest : public CRecordFixture {
protected:
    // qread's device and value, as "device value".
    static std::string Read()
    {
        short v = -99;
        int d = qread(&v);
        return std::to_string(d) + " " + std::to_string(v);
    }
};

TEST_F(EventQueueTest, AKeyReadsOneThenZero)
{
    qdevice('A');
    record_pushkey('a');
    EXPECT_EQ("65 1", Read());
    EXPECT_EQ("65 0", Read());
    EXPECT_EQ("-1 -99", Read());   // the script has run out: no value
}

TEST_F(EventQueueTest, TheWholeKeyboardReadsTheCharacterOnce)
{
    qdevice(KEYBOARD);
    record_pushkey('a');
    record_pushkey('Z');
    EXPECT_EQ("257 97", Read());
    EXPECT_EQ("257 90", Read());
}

TEST_F(EventQueueTest, KeysNotQueuedAreSkipped)
{
    qdevice('-');   // brings the underscore with it
    record_pushkey('x');
    record_pushkey('_');
    EXPECT_EQ("95 1", Read());
    EXPECT_EQ("95 0", Read());
}

TEST_F(EventQueueTest, ButtonsAndKeysTogether)
{
    qdevice(LEFTMOUSE);
    qdevice(27);
    record_setpointer(5, 6);
    record_pushkey(0);        // no key at the first poll...
    record_pushbuttons(1);    // ...and the left button down
    EXPECT_EQ("260 1", Read());
    EXPECT_EQ("260 0", Read());
    record_pushkey(27);
    record_pushbuttons(0);
    EXPECT_EQ("27 1", Read());
}

// Ctrl+F held while its dialog opened: the view goes on reporting the key,
// whose release it never saw. A click made meanwhile is read before the
// Escape typed after it.
TEST_F(EventQueueTest, AKeyNotAskedForDoesNotHideTheButtons)
{
    qdevice(LEFTMOUSE);
    qdevice(27);
    for (int k : {int('f'), int('f'), int('f'), 27})
        record_pushkey(k);
    record_pushbuttons(1);
    EXPECT_EQ("260 1", Read());
    EXPECT_EQ("260 0", Read());
}

TEST_F(EventQueueTest, QtestFindsAnEventThenReportsItsDevice)
{
    qdevice(LEFTMOUSE);
    record_pushbuttons(1);
    EXPECT_EQ(1, qtest());
    EXPECT_EQ(LEFTMOUSE, qtest());
    EXPECT_EQ("260 1", Read());
    EXPECT_EQ("260 0", Read());
    EXPECT_EQ(0, qtest());   // nothing more
}

TEST_F(EventQueueTest, NothingQueuedReadsMinusOneAtOnce)
{
    record_pushkey('a');
    EXPECT_EQ(-1, qread(nullptr));
}

TEST_F(EventQueueTest, TheRedrawBitCountsWithTheButtons)
{
    qdevice(REDRAW);
    qdevice(LEFTMOUSE);
    unqdevice(LEFTMOUSE);
    EXPECT_TRUE(vdevice.mouse_queued);
    EXPECT_FALSE(vdevice.keys_queued);
    qdevice(KEYBOARD);
    unqdevice(KEYBOARD);
    EXPECT_FALSE(vdevice.keys_queued);
    EXPECT_FALSE(vdevice.mouse_queued);
}

TEST_F(EventQueueTest, BadDeviceNumbersStop)
{
    EXPECT_EXIT(qdevice(263), ExitedWithCode(1), "qdevice: bad device number passed\n");
    EXPECT_EXIT(unqdevice(-1), ExitedWithCode(1), "qdevice: bad device number passed\n");
}

TEST_F(EventQueueTest, QresetForgetsWhatIsPending)
{
    qdevice(LEFTMOUSE);
    record_pushbuttons(1);
    EXPECT_EQ(1, qtest());
    record_pushkey('q');
    qreset();
    EXPECT_FALSE(vdevice.event_pending);
    EXPECT_EQ(0, qtest());
}

TEST_F(EventQueueTest, GetvaluatorReadsThePointer)
{
    record_setpointer(37, 99);
    record_pushbuttons(0);
    record_pushbuttons(0);
    EXPECT_EQ(37, getvaluator(1));
    EXPECT_EQ(99, getvaluator(2));
    EXPECT_EQ(-1, getvaluator(1));   // no pointer any more
}
