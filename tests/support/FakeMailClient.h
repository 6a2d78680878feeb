// Stand-ins for the programs the suite starts: an executable of a folder of
// the test's own that writes its arguments, one a line, to args.txt beside
// itself, and its working folder to folder.txt. "xdg-email" there stands for
// the desktop's mail client: put the folder on PATH to have it found.
#pragma once

#include "Deadlines.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

// The executable dir/name; its path.
inline std::string WriteRecordingProgram(const std::string& dir, const std::string& name)
{
    std::filesystem::create_directories(dir);
    const std::string program = dir + "/" + name;
    // Written aside and renamed: args.txt appears whole, after folder.txt.
    // PATH may hold only this folder: the tools are named by their paths.
    std::ofstream(program) << "#!/bin/sh\n/bin/pwd > \"" << dir << "/folder.txt\"\nprintf '%s\\n' \"$@\" > \""
                           << dir << "/args.part\" && /bin/mv \"" << dir << "/args.part\" \"" << dir
                           << "/args.txt\"\n";
    std::filesystem::permissions(program, std::filesystem::perms::owner_all);
    return program;
}

inline void WriteFakeMailClient(const std::string& dir)
{
    WriteRecordingProgram(dir, "xdg-email");
}

// The arguments the program got, waiting up to the deadline of a state for
// it to run (a process started on a busy machine); empty when it never did.
inline std::vector<std::string> RecordedArguments(const std::string& dir)
{
    const std::string out = dir + "/args.txt";
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(deadlines::kStateSeconds);
    while (!std::filesystem::exists(out) && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::ifstream in(out);
    std::vector<std::string> args;
    for (std::string line; std::getline(in, line);)
        args.push_back(line);
    return args;
}

inline std::vector<std::string> FakeMailClientArguments(const std::string& dir)
{
    return RecordedArguments(dir);
}

// The working folder the program ran in, once RecordedArguments has seen it run.
inline std::string RecordedFolder(const std::string& dir)
{
    std::ifstream in(dir + "/folder.txt");
    std::string folder;
    std::getline(in, folder);
    return folder;
}
