// Names between the file system and the toolkit: the command line's words
// as the system gave them, "--", and names that are not UTF-8.
#include "CommandLine.h"
#include "FileDialogs.h"
#include "FileNames.h"
#include "ScratchFolder.h"
#include "ScriptedPrompt.h"
#include "WxUserPrompt.h"

#include <gtest/gtest.h>
#include <wx/arrstr.h>
#include <wx/string.h>

#include <filesystem>

TEST(CommandLine, SwitchesEndAtTwoDashes)
{
    struct Case {
        std::vector<std::string> args;
        bool splash;
        std::string file;
    } cases[] = {
        {{"p", "viga.gen"}, true, "viga.gen"},
        {{"p", "--nosplash", "-x", "viga.gen", "otra.gen"}, false, "viga.gen"},
        {{"p", "-viga.gen"}, true, ""},
        {{"p", "--", "-viga.gen"}, true, "-viga.gen"},
        {{"p", "/nologo", "--", "--nosplash"}, false, "--nosplash"},
        {{"p", "--", "--", "x"}, true, "--"},
    };
    for (const Case& c : cases) {
        const CProgramCommandLine line = ParseProgramCommandLine(c.args);
        EXPECT_EQ(line.bShowSplash, c.splash) << c.args.back();
        EXPECT_EQ(line.strFile, c.file) << c.args.back();
    }
}

TEST(CommandLine, WordsAreKeptAsTheSystemGaveThem)
{
    char latin1[] = "vi\xf1" "a.gen";
    char program[] = "quarno";
    char* argv[] = {program, latin1};
    KeepRawCommandLine(2, argv);
    wxArrayString toolkit;
    toolkit.Add("quarno");  // the toolkit dropped the word it could not convert
    EXPECT_EQ(ProgramCommandLine(toolkit), (std::vector<std::string>{"quarno", latin1}));
    KeepRawCommandLine(0, nullptr);
    EXPECT_EQ(ProgramCommandLine(toolkit), std::vector<std::string>{"quarno"});
}

TEST(FileNames, BytesSurviveTheToolkitAndShowAsLatin1)
{
    const std::string latin1 = "/tmp/clase/vi\xf1" "a.gen";
    const std::string utf8 = "/tmp/clase/viña.gen";
    for (const std::string& name : {latin1, utf8, std::string("/tmp/-viga.gen"), std::string()})
        EXPECT_EQ(FileSystemName(ToolkitFileName(name)), name);
    EXPECT_EQ(DisplayFileName(latin1), wxString::FromUTF8(utf8));
    EXPECT_EQ(DisplayFileName(utf8), wxString::FromUTF8(utf8));
    // A message that holds such a name keeps its own accents.
    EXPECT_EQ(DisplayFileNameUtf8("Línea 3: " + latin1), "Línea 3: " + utf8);
}

TEST(MessageBoxText, LongLinesAreWrappedAtSeparatorsOrAnywhere)
{
    const auto width = [](const wxString& s) { return int(s.length()) * 10; };  // 10 px a character
    // Short lines and their ends stay.
    EXPECT_EQ(WrapBoxText("uno\ndos", 100, width), "uno\ndos");
    // A path breaks after a separator, a blank line after a blank.
    EXPECT_EQ(WrapBoxText("/datos/clase/viga.gen", 100, width), "/datos/\nclase/\nviga.gen");
    EXPECT_EQ(WrapBoxText("No se puede abrir", 100, width), "No se\npuede\nabrir");
    // A name without either breaks where the width ends; nothing is lost.
    const wxString name(wxString('a', 4096));
    const wxString wrapped = WrapBoxText(name, 640, width);
    wxString joined = wrapped;
    joined.Replace("\n", "");
    EXPECT_EQ(joined, name);
    for (const wxString& line : wxSplit(wrapped, '\n', '\0'))
        EXPECT_LE(width(line), 640);
}

TEST(MessageBoxText, TooManyLinesKeepTheirStartAndEnd)
{
    EXPECT_EQ(LimitBoxLines("a\nb\nc", 5), "a\nb\nc");
    EXPECT_EQ(LimitBoxLines("1\n2\n3\n4\n5\n6\n7\n8", 5), wxString::FromUTF8("1\n2\n…\n7\n8"));
}


// A folder typed as text (into an edit box, or the chooser's location) that
// stands for one named on a Latin-1 system: as the chooser shows it (each
// byte that is not UTF-8 as the replacement character, with the toolkit's
// note after it) or as its Latin-1 reading. It is refused in the chooser's
// words; any other missing folder keeps the caller's own words.
TEST(TypedFolder, AFolderNamedInLatin1IsRefusedInTheChoosersWords)
{
    CScratchFolder root;
    std::filesystem::create_directories(root.File("dise\xf1o/planos"));
    std::filesystem::create_directories(root.File("a\xc3\xb1o"));
    const std::string notFound = "La ruta de acceso que ha introducido no existe o el nombre es incorrecto.";
    struct Case {
        std::string typed;
        bool foreign;      // stands for the Latin-1 folder
        const char* told;  // null: taken, no box
    } cases[] = {
        {root.File("dise\xef\xbf\xbdo (codificaci\xc3\xb3n no v\xc3\xa1lida)"), true, FolderNameRefusal()},
        {root.File("dise\xef\xbf\xbdo"), true, FolderNameRefusal()},
        {root.File("dise\xc3\xb1o"), true, FolderNameRefusal()},
        {root.File("dise\xc3\xb1o/planos"), true, FolderNameRefusal()},
        {root.File("a\xc3\xb1o"), false, nullptr},
        {root.File("otra"), false, notFound.c_str()},
        {root.File("otra/dise\xc3\xb1o"), false, notFound.c_str()},
        {"", false, notFound.c_str()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(StandsForForeignFolderName(c.typed), c.foreign);
        CScriptedPrompt prompt;
        EXPECT_EQ(CheckTypedFolder(c.typed, notFound, MB_OK | MB_ICONWARNING), c.told == nullptr);
        if (c.told) {
            ASSERT_EQ(prompt.shown.size(), 1u);
            EXPECT_EQ(prompt.shown[0].text, c.told);
        } else {
            EXPECT_TRUE(prompt.shown.empty());
        }
    }
}
