// How much more memory this process can be given, for a check made before
// a large allocation. A limit of the process (ulimit -v on its address
// space, ulimit -d on its data) is shared with all the process already
// holds: the libraries, the toolkit, the model read so far. The room is
// what the limit leaves beside that, never the whole limit.
#pragma once

#include <optional>

// What the limit on resource (RLIMIT_AS or RLIMIT_DATA) leaves beside what
// the process holds against it now (its mapped address space, or its data
// and stack), in bytes, 0 when it holds as much or more; nothing when the
// resource has no limit.
std::optional<double> LimitRoom(int resource);

// Bytes the process can still be given: the machine's memory, or the
// smallest room its limits leave. Nothing when none of these is known.
std::optional<double> MemoryRoom();
