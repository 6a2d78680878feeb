#include "NumString.h"
#include "ScriptedPrompt.h"

#include <gtest/gtest.h>

#include <climits>
#include <clocale>
#include <cstdio>
#include <filesystem>
#include <cstdlib>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <string>

namespace {

const char* const kReaderDelimiters = " \n\t,:=";

TEST(NumString, ConstructorsStartWithTwoDecimalsAndCopiesKeepTheirs)
{
    CScriptedPrompt prompt;
    prompt.SetString(51, "Lado caregado, Nodos: ");

    CNumString fromId(51u);
    EXPECT_EQ(fromId.GetText(), "Lado caregado, Nodos: ");
    EXPECT_EQ(CNumString(9999u).GetText(), "");
    EXPECT_EQ(CNumString().GetText(), "");
    EXPECT_EQ(CNumString(std::string("abc")).GetText(), "abc");
    for (const CNumString& s : {CNumString(), CNumString("a"), fromId})
        EXPECT_EQ(s.nDecimals, 2);

    CNumString five("v");
    five.SetDecimals(5);
    CNumString copy(five);
    EXPECT_EQ(copy.nDecimals, 5);
    EXPECT_EQ(copy.GetText(), "v");
}

TEST(NumString, AssigningATextKeepsDecimalsAssigningANumStringCopiesThem)
{
    CNumString s("old");
    s.SetDecimals(4);
    s = std::string("new");
    EXPECT_EQ(s.GetText(), "new");
    EXPECT_EQ(s.nDecimals, 4);
    s = "newer";
    EXPECT_EQ(s.nDecimals, 4);

    s = CNumString("other");
    EXPECT_EQ(s.GetText(), "other");
    EXPECT_EQ(s.nDecimals, 2);
}

TEST(NumString, SetDecimalsIgnoresNegativesAndReturnsThePrevious)
{
    CNumString s;
    EXPECT_EQ(s.SetDecimals(5), 2);
    EXPECT_EQ(s.SetDecimals(-1), 5);
    EXPECT_EQ(s.nDecimals, 5);
    EXPECT_EQ(CNumString::DefaultDecimals(), 2);
}

TEST(NumString, SetDoubleAppendsWithObjectOrGivenDecimals)
{
    CNumString s;
    EXPECT_EQ(s.SetDouble(3.14159, -1), 4);
    EXPECT_EQ(s.GetText(), "3.14");
    EXPECT_EQ(s.SetDouble(3.14159, 4), 6);
    EXPECT_EQ(s.GetText(), "3.143.1416");
    EXPECT_EQ(s.nDecimals, 2);

    CNumString label("x: ");
    label.SetDouble(12.5, -1);
    EXPECT_EQ(label.GetText(), "x: 12.50");

    CNumString f;
    f.SetFloat(0.5f, 3);
    EXPECT_EQ(f.GetText(), "0.500");
}

TEST(NumString, FormatAppendsAndReturnsTheFormattedLength)
{
    CNumString s("n=");
    EXPECT_EQ(s.Format("%d", 7), 1);
    EXPECT_EQ(s.GetText(), "n=7");
    s.Format(" %s %.1f", "y", -2.25);
    EXPECT_EQ(s.GetText(), "n=7 y -2.2");
}

TEST(NumString, LongFormattedTextsAreKeptWhole)
{
    // Paths and long lines pass through these: nothing may be cut or
    // written past a buffer.
    const std::string path = "/home/student/" + std::string(700, 'p') + "/problem.gen";
    CNumString s("Archivo: ");
    EXPECT_EQ(s.Format("%s", path.c_str()), static_cast<int>(path.size()));
    EXPECT_EQ(s.GetText(), "Archivo: " + path);

    CNumString big;
    const int n = big.SetDouble(1e300, 2);
    EXPECT_EQ(n, 304); // 301 digits, the point and two decimals
    EXPECT_EQ(big.GetText().size(), 304u);
    EXPECT_EQ(big.GetText().substr(0, 2), "10");
    EXPECT_EQ(big.GetText().substr(301), ".00");
}

// Finds or builds a locale whose decimal separator is a comma, as the
// toolkit may set from the user's environment. Empty when none can be had;
// a locale built here goes into folder, which the caller removes.
std::string CommaLocale(std::string& folder)
{
    const char* const names[] = {"de_DE.UTF-8", "es_ES.UTF-8", "fr_FR.UTF-8"};
    for (const char* name : names)
        if (std::setlocale(LC_NUMERIC, name)) {
            std::setlocale(LC_NUMERIC, "C");
            return name;
        }
    // Build one from the system's locale sources into a private folder.
    char dir[] = "/tmp/qd_localeXXXXXX";
    if (!mkdtemp(dir))
        return std::string();
    folder = dir;
    const std::string target = folder + "/es_ES.UTF-8";
    const char* argv[] = {"localedef", "-i", "es_ES", "-f", "UTF-8", target.c_str(), nullptr};
    pid_t pid;
    if (posix_spawnp(&pid, "localedef", nullptr, nullptr, const_cast<char* const*>(argv), environ) != 0)
        return std::string();
    int status = 0;
    waitpid(pid, &status, 0);
    setenv("LOCPATH", dir, 1);
    if (std::setlocale(LC_NUMERIC, "es_ES.UTF-8")) {
        std::setlocale(LC_NUMERIC, "C");
        return "es_ES.UTF-8";
    }
    return std::string();
}

TEST(NumString, NumbersUseThePointWhateverTheUserLocale)
{
    std::string folder;
    const std::string comma = CommaLocale(folder);
    struct Remove {
        std::string& path;
        ~Remove()
        {
            if (!path.empty())
                std::filesystem::remove_all(path);
        }
    } remove{folder};
    if (comma.empty())
        GTEST_SKIP() << "no locale with a decimal comma to be had";
    ASSERT_TRUE(std::setlocale(LC_NUMERIC, comma.c_str()));
    char probe[16];
    std::snprintf(probe, sizeof probe, "%.1f", 1.5);
    CNumString s;
    s.SetDouble(1.5, -1);
    s.Format(" %.1f", 2.5);
    CNumString line("7 2.75");
    const double read = line.GetTokenDouble(2, kReaderDelimiters);
    std::setlocale(LC_NUMERIC, "C");
    EXPECT_STREQ(probe, "1,5") << "the locale in force writes a comma";
    EXPECT_EQ(s.GetText(), "1.50 2.5");
    EXPECT_EQ(read, 2.75);
}

struct TokenCase {
    const char* text;
    const char* delimiters;
    int n;
    const char* token;
};

TEST(NumString, GetTokenSplitsAsRunsOfDelimiters)
{
    const TokenCase cases[] = {
        {"A, B,,C", ", ", 1, "A"},
        {"A, B,,C", ", ", 2, "B"},
        {"A, B,,C", ", ", 3, "C"},
        {"A, B,,C", ", ", 4, ""},
        {"A, B,,C", ", ", 0, ""},
        {"A, B,,C", ", ", -1, ""},
        {"  ,, lead", ", ", 1, "lead"},
        {"", ", ", 1, ""},
        {",,, ", ", ", 1, ""},
        {"1 4 5\t2\r\n", " \t\r\n", 4, "2"},
        {"E=2.1e11:nu=0.3", kReaderDelimiters, 4, "0.3"},
        {"whole", "", 1, "whole"},
    };
    for (const TokenCase& c : cases) {
        CNumString text(c.text);
        text.SetDecimals(6);
        CNumString token = text.GetToken(c.n, c.delimiters);
        EXPECT_EQ(token.GetText(), c.token) << '"' << c.text << "\" token " << c.n;
        EXPECT_EQ(token.nDecimals, 2);
        EXPECT_EQ(text.GetText(), c.text) << "the text itself is left alone";
    }
}

TEST(NumString, GetTokenSplitsTextsLongerThanAFixedLine)
{
    std::string line;
    for (int k = 1; k <= 120; ++k)
        line += "  " + std::to_string(k * 1000);
    ASSERT_GT(line.size(), 255u);
    CNumString text(line);
    EXPECT_EQ(text.GetToken(1, " ").GetText(), "1000");
    EXPECT_EQ(text.GetToken(120, " ").GetText(), "120000");
    EXPECT_EQ(text.GetToken(121, " ").GetText(), "");
    EXPECT_EQ(text.GetTokenInt(77, " "), 77000);
}

TEST(NumString, TokenReadersConvertLikeAtoiAndAtof)
{
    CNumString line("  12, 3.5e2 :-7\t1.75 abc 99999999999 -99999999999");
    EXPECT_EQ(line.GetTokenInt(1, kReaderDelimiters), 12);
    EXPECT_EQ(line.GetTokenDouble(2, kReaderDelimiters), 350.0);
    EXPECT_EQ(line.GetTokenInt(2, kReaderDelimiters), 3); // atoi stops at the point
    EXPECT_EQ(line.GetTokenInt(3, kReaderDelimiters), -7);
    EXPECT_EQ(line.GetTokenDouble(4, kReaderDelimiters), 1.75);
    EXPECT_EQ(line.GetTokenInt(5, kReaderDelimiters), 0);
    EXPECT_EQ(line.GetTokenDouble(5, kReaderDelimiters), 0.0);
    EXPECT_EQ(line.GetTokenInt(6, kReaderDelimiters), INT_MAX);
    EXPECT_EQ(line.GetTokenInt(7, kReaderDelimiters), INT_MIN);
    EXPECT_EQ(line.GetTokenInt(8, kReaderDelimiters), 0);
    EXPECT_EQ(line.GetTokenDouble(0, kReaderDelimiters), 0.0);
}

TEST(MessageBoxes, PrintfShowsAnOkBoxAndReturnsTheLengthWhateverTheAnswer)
{
    CScriptedPrompt prompt;
    prompt.Answer(IDCANCEL);
    EXPECT_EQ(MessageBoxPrintf("Matriz Singular\nRango: %d", 3), 24);
    EXPECT_EQ(MessageBoxPrintf("%s", ""), 0);
    const std::string longText(2000, 'z');
    EXPECT_EQ(MessageBoxPrintf("%s!", longText.c_str()), 2001);
    ASSERT_EQ(prompt.shown.size(), 3u);
    EXPECT_EQ(prompt.shown[0].text, "Matriz Singular\nRango: 3");
    EXPECT_EQ(prompt.shown[0].style, static_cast<unsigned>(MB_OK));
    EXPECT_EQ(prompt.shown[2].text, longText + "!");
}

TEST(MessageBoxes, ResourceShowsTheTableTextAndReturnsTheAnswer)
{
    CScriptedPrompt prompt;
    prompt.SetString(12, "Texto doce");
    prompt.Answer(IDCANCEL);
    EXPECT_EQ(MessageBoxResource(12), IDCANCEL);
    EXPECT_EQ(MessageBoxResource(12), IDOK);
    ASSERT_EQ(prompt.shown.size(), 2u);
    EXPECT_EQ(prompt.shown[0].text, "Texto doce");
    EXPECT_EQ(prompt.shown[0].style, static_cast<unsigned>(MB_OK));
}

} // namespace
