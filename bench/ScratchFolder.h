// A folder under /tmp for a benchmark's generated files, removed with
// everything in it when the program ends.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

class CScratchFolder {
public:
    CScratchFolder()
    {
        char pattern[] = "/tmp/quarnodel-bench-XXXXXX";
        if (const char* made = ::mkdtemp(pattern))
            path = made;
    }
    ~CScratchFolder()
    {
        std::error_code ignored;
        if (!path.empty())
            std::filesystem::remove_all(path, ignored);
    }
    CScratchFolder(const CScratchFolder&) = delete;
    CScratchFolder& operator=(const CScratchFolder&) = delete;

    // The path of a file of that name in the folder.
    std::string File(const std::string& name) const { return path + "/" + name; }

    std::string path; // empty when the folder could not be made
};

// The program's one scratch folder, made at its first use.
inline CScratchFolder& Folder()
{
    static CScratchFolder scratch;
    return scratch;
}
