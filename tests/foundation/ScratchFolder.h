// A scratch folder of its own for each test of the file layer, removed with
// everything in it (its mode given back first, so a test may lock it).
#pragma once

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

class Folder {
public:
    Folder()
    {
        char name[] = "/tmp/qd-folder-XXXXXX";
        path = ::mkdtemp(name);
    }
    ~Folder()
    {
        ::chmod(path.c_str(), 0700);
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    std::string File(const std::string& name) const { return path + "/" + name; }
    // Names in the folder (hidden ones too), sorted.
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        DIR* dir = ::opendir(path.c_str());
        while (dirent* entry = ::readdir(dir)) {
            const std::string name = entry->d_name;
            if (name != "." && name != "..")
                names.push_back(name);
        }
        ::closedir(dir);
        std::sort(names.begin(), names.end());
        return names;
    }
    std::string path;
};
