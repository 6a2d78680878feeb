#include "CommandLine.h"

#include "FileNames.h"
#include "MemoryShortage.h"
#include "ToolkitAssertions.h"

#include <wx/arrstr.h>

#include <csignal>
#include <cstdlib>

namespace {

std::vector<std::string> g_rawWords;

} // namespace

CProgramCommandLine ParseProgramCommandLine(const std::vector<std::string>& args)
{
    CProgramCommandLine result;
    bool switches = true;
    for (size_t i = 1; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (switches && a == "--")
            switches = false;
        else if (switches && (a == "--nosplash" || a == "-nosplash" || a == "/nologo" || a == "-nologo"))
            result.bShowSplash = false;
        else if (switches && !a.empty() && a[0] == '-')
            continue;
        else if (result.strFile.empty() && !a.empty())
            result.strFile = a;
    }
    return result;
}

void KeepRawCommandLine(int argc, char** argv)
{
    g_rawWords.clear();
    for (int i = 0; i < argc && argv && argv[i]; ++i)
        g_rawWords.emplace_back(argv[i]);
}

void BeginProgram(int argc, char** argv, const char* program)
{
    RefuseStartWithoutMemory(program);
    KeepRawCommandLine(argc, argv);
    std::signal(SIGXFSZ, SIG_IGN);
    ReportToolkitAssertionsOnStandardError();
}

int ProgramExitStatus(int result)
{
    return result == -1 ? EXIT_FAILURE : result;
}

std::vector<std::string> ProgramCommandLine(const wxArrayString& toolkitArgs)
{
    if (!g_rawWords.empty())
        return g_rawWords;
    std::vector<std::string> words;
    for (const wxString& word : toolkitArgs)
        words.push_back(FileSystemName(word));
    return words;
}
