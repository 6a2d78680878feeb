// A stand-in for the desktop's mail client: an executable "xdg-email" in a
// folder of the test's own that writes its arguments, one a line, to
// args.txt beside itself. Put the folder on PATH to have it found.
#pragma once

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

inline void WriteFakeMailClient(const std::string& dir)
{
    std::filesystem::create_directories(dir);
    const std::string client = dir + "/xdg-email";
    // Written aside and renamed: args.txt appears whole. PATH may hold only
    // this folder: mv is named by its path.
    std::ofstream(client) << "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"" << dir << "/args.part\" && /bin/mv \"" << dir
                          << "/args.part\" \"" << dir << "/args.txt\"\n";
    std::filesystem::permissions(client, std::filesystem::perms::owner_all);
}

// The arguments the client got, waiting up to five seconds for it to run;
// empty when it never did.
inline std::vector<std::string> FakeMailClientArguments(const std::string& dir)
{
    const std::string out = dir + "/args.txt";
    for (int k = 0; k < 500 && !std::filesystem::exists(out); ++k)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::ifstream in(out);
    std::vector<std::string> args;
    for (std::string line; std::getline(in, line);)
        args.push_back(line);
    return args;
}
