#include "ScriptedPrompt.h"
#include "UserPrompt.h"

#include <gtest/gtest.h>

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
    EXPECT_EQ(AppMessageBox("q2", MB_YESNO), IDNO);
    EXPECT_EQ(AppMessageBox("n"), IDOK);
    EXPECT_EQ(LoadResourceString(7), "siete");
    ASSERT_EQ(prompt.shown.size(), 3u);
    EXPECT_EQ(prompt.shown[0].caption, "cap");
    EXPECT_EQ(prompt.shown[1].text, "q2");
}
