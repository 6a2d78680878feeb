#include "ResultsPath.h"

std::string ResultsFilePath(const std::string& meshPath)
{
    // The same text as the solver's string table gives the results file;
    // kept here so that the post-processor, which has another string table,
    // gets the same name.
    static const char* const extension = ".res";

    const std::string::size_type folderEnd = meshPath.find_last_of("/\\");
    const std::string::size_type nameStart = folderEnd == std::string::npos ? 0 : folderEnd + 1;
    const std::string::size_type dot = meshPath.find_last_of('.');
    if (dot != std::string::npos && dot > nameStart)
        return meshPath.substr(0, dot) + extension;
    return meshPath + extension;
}
