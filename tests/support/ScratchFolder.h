// A folder of a test's own under /tmp, removed with everything in it when
// the object goes. A test may lock it or a folder inside it (chmod 0555 and
// the like): the modes are given back before the removal, which follows no
// link out of the folder.
#pragma once

#include <dirent.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

class CScratchFolder {
public:
    CScratchFolder()
    {
        char pattern[] = "/tmp/quarnodel-test-XXXXXX";
        const char* made = ::mkdtemp(pattern);
        path = made ? made : "";
    }
    ~CScratchFolder()
    {
        if (path.empty())
            return;
        namespace fs = std::filesystem;
        std::error_code ignored, walk;
        fs::permissions(path, fs::perms::owner_all, fs::perm_options::add, ignored);
        // A folder's mode is given back as the walk meets it, before it is entered.
        for (fs::recursive_directory_iterator it(path, walk), end; !walk && it != end; it.increment(walk))
            if (it->symlink_status(ignored).type() == fs::file_type::directory)
                fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(path, ignored);
    }
    CScratchFolder(const CScratchFolder&) = delete;
    CScratchFolder& operator=(const CScratchFolder&) = delete;

    std::string File(const std::string& name) const { return path + "/" + name; }
    // Names in the folder (hidden ones too), sorted.
    std::vector<std::string> Files() const
    {
        std::vector<std::string> names;
        if (DIR* dir = ::opendir(path.c_str())) {
            while (const dirent* entry = ::readdir(dir)) {
                const std::string name = entry->d_name;
                if (name != "." && name != "..")
                    names.push_back(name);
            }
            ::closedir(dir);
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    std::string path;  // empty when no folder could be made
};
