#include "CenterDialog.h"
#include "FakeMailClient.h"
#include "HelpViewer.h"
#include "Pictures.h"
#include "Process.h"
#include "SendMail.h"
#include "SpanishInterface.h"
#include "Version.h"
#include "WaitUntil.h"

#include <gtest/gtest.h>

#include <csignal>

#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/settings.h>
#include <wx/textctrl.h>
#include <wx/translation.h>
#include <wx/log.h>
#include <wx/utils.h>

#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <libintl.h>
#include <unistd.h>
#include <sstream>
#include <utility>
#include <vector>

TEST(Version, WordsAreWrittenAsTheAboutBoxShowsThem)
{
    CFileVersion v;
    v.bAvailable = true;
    v.wMajor = 2;
    v.wRevision = 5;
    EXPECT_EQ(FormatFileVersion(v), "2.00.5");
    EXPECT_EQ(ProgramVersionText("Versión ", " Beta", " Debug", v), "Versión 2.00.5");
    v.bPrerelease = v.bDebug = true;
    EXPECT_EQ(ProgramVersionText("Versión ", " Beta", " Debug", v), "Versión 2.00.5 Beta Debug");
    EXPECT_EQ(ProgramVersionText("Versión ", " Beta", " Debug", CFileVersion()), "Versión ");

    CFileVersion own = GetProgramFileVersion();
    EXPECT_TRUE(own.bAvailable);
    EXPECT_EQ(FormatFileVersion(own).substr(0, 2), "1.");
}

TEST(HelpViewer, OpensTheTopicOfATemplateWithTheCaption)
{
    EXPECT_EQ(HelpTopicForTemplate(191), 0x200BFu);
    ShowHelpTopic(HelpTopicForTemplate(109), "Matriz de rigidez");
    wxFrame* viewer = GetHelpViewer();
    ASSERT_NE(viewer, nullptr);
    wxTextCtrl* text = nullptr;
    for (wxWindow* panel : viewer->GetChildren())
        for (wxWindow* w : panel->GetChildren())
            if (auto* t = dynamic_cast<wxTextCtrl*>(w))
                text = t;
    ASSERT_NE(text, nullptr);
    std::string shown = text->GetValue().utf8_string();
    EXPECT_NE(shown.find("0x2006D"), std::string::npos) << shown;
    EXPECT_NE(shown.find("Matriz de rigidez"), std::string::npos) << shown;

    // A second topic reuses the same window.
    ShowHelpTopic(0x40064, "");
    EXPECT_EQ(GetHelpViewer(), viewer);
    EXPECT_NE(text->GetValue().utf8_string().find("0x40064"), std::string::npos);
    CloseHelpViewer();
    EXPECT_EQ(GetHelpViewer(), nullptr);
}

TEST(Process, ArgumentsReachTheProgramUnchangedWithoutAShell)
{
    char tmpl[] = "/tmp/qd_process_XXXXXX";
    std::string dir = mkdtemp(tmpl);
    // Characters that a shell would act upon stay part of the file name.
    std::string name = dir + "/a b; touch injected $(x) `y` > z.txt";
    EXPECT_GT(StartProcess({"touch", name}), 0);
    EXPECT_TRUE(WaitUntil([&] { return std::filesystem::exists(name); }));
    int entries = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir))
        entries += e.exists();
    EXPECT_EQ(entries, 1);
    EXPECT_EQ(StartProcess({}), 0);
    std::filesystem::remove_all(dir);
}

// A results file in a folder named on a Latin-1 system: the program, its
// argument and its working folder are the file system's bytes.
TEST(Process, NamesThatAreNotUtf8ReachTheProgramAsTheirBytes)
{
    char tmpl[] = "/tmp/qd_process_XXXXXX";
    const std::string dir = mkdtemp(tmpl);
    const std::string folder = dir + "/dise\xf1o";
    const std::string program = WriteRecordingProgram(folder, "quarnoview");
    char cwd[4096];
    ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
    EXPECT_GT(StartProcess({program, folder + "/vi\xf1" "a.dat"}, folder), 0);
    EXPECT_EQ(RecordedArguments(folder), (std::vector<std::string>{folder + "/vi\xf1" "a.dat"}));
    EXPECT_EQ(RecordedFolder(folder), folder);
    char after[4096];
    ASSERT_NE(getcwd(after, sizeof after), nullptr);
    EXPECT_STREQ(after, cwd);
    // A working folder that cannot be entered starts nothing.
    EXPECT_EQ(StartProcess({program}, dir + "/no such folder"), 0);
    std::filesystem::remove_all(dir);
}

// Our programs ignore SIGXFSZ; a program they start has the signal's
// default back (bit 25 of the ignored set in /proc is clear), and ours
// keeps ignoring it.
TEST(Process, AStartedProgramDoesNotInheritTheIgnoredFileSizeSignal)
{
    char tmpl[] = "/tmp/qd_process_XXXXXX";
    const std::string dir = mkdtemp(tmpl);
    const std::string out = dir + "/ignored.txt";
    void (*earlier)(int) = std::signal(SIGXFSZ, SIG_IGN);
    // The started program copies the status the system keeps of it, its
    // ignored signals among it (a mask in hexadecimal, "SigIgn:").
    EXPECT_GT(StartProcess({"cp", "/proc/self/status", out}), 0);
    EXPECT_EQ(std::signal(SIGXFSZ, earlier), SIG_IGN);
    std::string mask;
    ASSERT_TRUE(WaitUntil([&] {
        std::ostringstream text;
        text << std::ifstream(out).rdbuf();
        const std::string status = text.str();
        const std::string::size_type at = status.find("\nSigIgn:");
        const std::string::size_type end = at == std::string::npos ? at : status.find('\n', at + 1);
        if (end == std::string::npos)
            return false;
        mask = status.substr(at + 8, end - at - 8);
        return true;
    }));
    EXPECT_EQ((std::stoull(mask, nullptr, 16) >> (SIGXFSZ - 1)) & 1, 0u) << mask;
    std::filesystem::remove_all(dir);
}

TEST(Pictures, MappedLoadingFollowsTheSystemColours)
{
    RegisterPicture(9001, [] {
        wxImage img(4, 1);
        const unsigned char px[] = {0, 0, 0, 128, 128, 128, 192, 192, 192, 10, 20, 30};
        std::copy(px, px + sizeof px, img.GetData());
        return wxBitmap(img);
    });
    ASSERT_TRUE(HasPicture(9001));
    wxImage plain = LoadPicture(9001).ConvertToImage();
    EXPECT_EQ(plain.GetRed(1, 0), 128);

    wxImage mapped = LoadMappedPicture(9001).ConvertToImage();
    auto at = [&](int x) { return MakeRGB(mapped.GetRed(x, 0), mapped.GetGreen(x, 0), mapped.GetBlue(x, 0)); };
    EXPECT_EQ(at(0), SysColor(wxSYS_COLOUR_BTNTEXT));
    EXPECT_EQ(at(1), SysColor(wxSYS_COLOUR_BTNSHADOW));
    EXPECT_EQ(at(2), SysColor(wxSYS_COLOUR_BTNFACE));
    EXPECT_EQ(at(3), MakeRGB(10, 20, 30)); // not a grey of the map

    std::vector<CColorMapEntry> own = {{MakeRGB(0, 0, 0), MakeRGB(1, 2, 3)}};
    wxImage custom = LoadMappedPicture(9001, &own).ConvertToImage();
    EXPECT_EQ(custom.GetBlue(0, 0), 3);
    EXPECT_EQ(custom.GetRed(1, 0), 128);

    EXPECT_FALSE(LoadPicture(-5).IsOk());
    EXPECT_TRUE(LoadAppCursor(12345).IsOk());
}

TEST(Pictures, SvgPicturesRenderAtTheirSize)
{
    static const char svg[] =
        "<svg xmlns='http://www.w3.org/2000/svg' width='8' height='6'>"
        "<rect width='8' height='6' fill='#0000ff'/></svg>";
    RegisterSvgPicture(9002, svg, wxSize(8, 6));
    wxBitmap bmp = LoadPicture(9002);
    ASSERT_TRUE(bmp.IsOk());
    EXPECT_EQ(bmp.GetWidth(), 8);
    EXPECT_EQ(bmp.GetHeight(), 6);
    wxImage img = bmp.ConvertToImage();
    EXPECT_EQ(img.GetBlue(4, 3), 255);
    EXPECT_EQ(img.GetRed(4, 3), 0);
}

TEST(CenterDialog, CentresOverTheOtherWindow)
{
    auto* a = new wxFrame(nullptr, wxID_ANY, "a", wxPoint(100, 100), wxSize(400, 300));
    auto* b = new wxFrame(nullptr, wxID_ANY, "b", wxPoint(0, 0), wxSize(100, 50));
    CenterDialog(b, a);
    wxRect ra = a->GetScreenRect(), rb = b->GetScreenRect();
    EXPECT_NEAR(rb.x + rb.width / 2, ra.x + ra.width / 2, 1);
    EXPECT_NEAR(rb.y + rb.height / 2, ra.y + ra.height / 2, 1);
    b->Destroy();
    a->Destroy();
}

// The toolkit's dialogs read their texts from the system's catalogues; ours
// and the toolkit's own from its catalogue. Both in Spanish under a C locale.
TEST(SpanishInterface, ToolkitAndSystemDialogTextsAreSpanishUnderACLocale)
{
    std::setlocale(LC_MESSAGES, "C");
    setenv("LANGUAGE", "en", 1);
    UseSpanishInterface();
    EXPECT_STREQ(dgettext("gtk30", "_Cancel"), "_Cancelar");
    EXPECT_EQ(wxGetTranslation("Cancel").utf8_string(), "Cancelar");
    EXPECT_EQ(std::localeconv()->decimal_point[0], '.');
}

// The system's own texts (the C library's error messages, as the toolkit's
// error boxes show them) keep their accented letters whatever locale the
// environment names; numbers keep the C locale's decimal point.
TEST(SpanishInterface, SystemTextsKeepTheirAccentsInEveryLocale)
{
    const char* const kept[] = {"LANG", "LC_ALL", "LC_CTYPE"};
    std::vector<std::pair<std::string, const char*>> before;
    for (const char* name : kept) {
        const char* value = std::getenv(name);
        before.emplace_back(value ? value : "", value ? name : nullptr);
    }
    for (const char* lang : {"", "C", "POSIX", "C.UTF-8", "en_US.UTF-8"}) {
        SCOPED_TRACE(std::string("LANG=") + lang);
        unsetenv("LC_ALL");
        unsetenv("LC_CTYPE");
        if (*lang)
            setenv("LANG", lang, 1);
        else
            unsetenv("LANG");
        // As the toolkit leaves it at the start.
        std::setlocale(LC_ALL, "C");
        UseSpanishInterface();
        EXPECT_EQ(std::string(std::strerror(EPERM)), "Operación no permitida");
        EXPECT_EQ(wxSysErrorMsgStr(EPERM).utf8_string(), "Operación no permitida");
        EXPECT_EQ(std::localeconv()->decimal_point[0], '.');
        char number[32];
        std::snprintf(number, sizeof number, "%.2f", 1.5);
        EXPECT_STREQ(number, "1.50");
    }
    for (size_t i = 0; i < before.size(); ++i)
        if (before[i].second)
            setenv(kept[i], before[i].first.c_str(), 1);
        else
            unsetenv(kept[i]);
    std::setlocale(LC_CTYPE, "C");
}

TEST(SendMail, TheMailClientGetsTheFileAsOneArgumentWithoutAShell)
{
    char tmpl[] = "/tmp/qd_mail_XXXXXX";
    const std::string dir = mkdtemp(tmpl);
    const std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    char cwd[4096];
    ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
    ASSERT_EQ(chdir(dir.c_str()), 0);

    // A relative name is made absolute: the client runs elsewhere, and a
    // leading '-' must not read as an option.
    struct Case {
        std::string path, attached;
    } cases[] = {
        {"/srv/ejemplos/placa.gen", "/srv/ejemplos/placa.gen"},
        {"sub/a b.gen", dir + "/sub/a b.gen"},
        {"-x.gen", dir + "/-x.gen"},
        {"dise\xf1o/vi\xf1" "a.gen", dir + "/dise\xf1o/vi\xf1" "a.gen"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MailCommand(c.path), (std::vector<std::string>{"xdg-email", "--attach", c.attached}))
            << c.path;

    // No mail client on PATH, or no file: nothing can be sent.
    setenv("PATH", dir.c_str(), 1);
    EXPECT_FALSE(CanSendMail("placa.gen"));
    WriteFakeMailClient(dir);
    EXPECT_FALSE(CanSendMail(""));
    EXPECT_FALSE(SendMail(""));
    EXPECT_TRUE(CanSendMail("placa.gen"));

    const std::string name = "a b; touch injected $(touch x) `touch y`.gen";
    EXPECT_TRUE(SendMail(name));
    EXPECT_EQ(FakeMailClientArguments(dir), (std::vector<std::string>{"--attach", dir + "/" + name}));
    for (const char* stray : {"injected", "x", "y"})
        EXPECT_FALSE(std::filesystem::exists(dir + "/" + stray)) << stray;

    setenv("PATH", oldPath.c_str(), 1);
    EXPECT_EQ(chdir(cwd), 0);
    std::filesystem::remove_all(dir);
}
