/*
 * Exercises the message layer first with no script in place, then with a scripted prompt that
 * hands out queued answers and records each message, and last the wording of system errors.
 */
#include "ScriptedPrompt.h"
#include "UserPrompt.h"

#include <gtest/gtest.h>

#include <cerrno>

TEST(UserPrompt, SilentDefaultAcceptsNoticesAndRefusesQuestions)
{
    EXPECT_EQ(AppMessageBox("x"), IDOK);
    EXPECT_EQ(AppMessageBox("x", MB_YESNO | MB_ICONQUESTION), IDCANCEL);
    EXPECT_EQ(LoadResourceString(228), "");
}

TEST(UserPrompt, ScriptedAnswersAreRecordedInOrder)
{
    CScriptedPrompt prompt;
    prompt.Answer(IDYES);
    prompt.SetString(7, "siete");
    EXPECT_EQ(AppMessageBox("q1", MB_YESNO, "cap"), IDYES);
    // The single queued IDYES went to q1, so this question gets IDNO, not the IDCANCEL returned
    // when no script is in place.
    EXPECT_EQ(AppMessageBox("q2", MB_YESNO), IDNO);
    EXPECT_EQ(AppMessageBox("n"), IDOK);
    EXPECT_EQ(LoadResourceString(7), "siete");
    // Stops the test here if the count is wrong, before shown is indexed.
    ASSERT_EQ(prompt.shown.size(), 3u);
    EXPECT_EQ(prompt.shown[0].caption, "cap");
    EXPECT_EQ(prompt.shown[1].text, "q2");
}

// A refused save tells its reason in words: no system error, known or not,
// reaches the user as a bare number.
TEST(UserPrompt, EverySystemErrorIsToldInWords)
{
    // 4095 is no errno value, and strerror would typically put the number in its text for it.
    for (const int error : {ENOSYS, EOPNOTSUPP, EINVAL, EXDEV, EPERM, ENOSPC, 0, 4095}) {
        const std::string text = SystemErrorText(error);
        SCOPED_TRACE(error);
        EXPECT_FALSE(text.empty());
        EXPECT_EQ(text.find_first_of("0123456789"), std::string::npos) << text;
    }
    EXPECT_EQ(SystemErrorText(ENOSYS), "Función no implementada");
}
