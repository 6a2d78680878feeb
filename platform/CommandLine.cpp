#include "CommandLine.h"

CProgramCommandLine ParseProgramCommandLine(const std::vector<std::string>& args)
{
    CProgramCommandLine result;
    for (size_t i = 1; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--nosplash" || a == "-nosplash" || a == "/nologo" || a == "-nologo")
            result.bShowSplash = false;
        else if (!a.empty() && a[0] == '-')
            continue;
        else if (result.strFile.empty())
            result.strFile = a;
    }
    return result;
}
