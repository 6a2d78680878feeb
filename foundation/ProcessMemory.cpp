#include "ProcessMemory.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>

namespace {

// Pages the process holds now against resource, as /proc/self/statm counts
// them: its whole address space (the first figure), or its data and stack
// (the sixth); 0 when unknown.
double HeldBytes(int resource)
{
    std::ifstream statm("/proc/self/statm");
    double figures[6] = {};
    for (double& f : figures)
        if (!(statm >> f))
            return 0.0;
    const long pageSize = sysconf(_SC_PAGESIZE);
    return (resource == RLIMIT_AS ? figures[0] : figures[5]) * double(pageSize > 0 ? pageSize : 4096);
}

}  // namespace

std::optional<double> LimitRoom(int resource)
{
    rlimit limit{};
    if (getrlimit(resource, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return std::nullopt;
    return std::max(0.0, double(limit.rlim_cur) - HeldBytes(resource));
}

std::optional<double> MemoryRoom()
{
    std::optional<double> room;
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGESIZE);
    if (pages > 0 && pageSize > 0)
        room = double(pages) * double(pageSize);
    for (int resource : {RLIMIT_AS, RLIMIT_DATA})
        if (const std::optional<double> left = LimitRoom(resource))
            room = room ? std::min(*room, *left) : *left;
    return room;
}
