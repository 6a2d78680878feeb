// Starting the other programs: always from an argument vector, never through
// a shell, so that names in paths or settings cannot change the command.
#pragma once

#include <string>
#include <vector>

// Starts argv[0] (a path, or a name looked up in PATH) with the remaining
// arguments, without waiting. Returns the process id, 0 when it could not
// be started or argv is empty.
long StartProcess(const std::vector<std::string>& argv);
// The same in workingDir (the caller's working folder when it is empty).
long StartProcess(const std::vector<std::string>& argv, const std::string& workingDir);
