// A program short of memory says so in words, in Spanish, and stays in the
// user's hands: at its start, before the toolkit starts (the toolkit's
// threads and fonts end the process with an English line and a trap when
// their memory cannot be had), and when an allocation fails during a
// command.
#pragma once

#include <wx/app.h>

#include <cstddef>

// Address space a program maps from its main to its first idle window
// (toolkit, fonts, threads' stacks and allocation arenas, pictures), with a
// margin. Measured without a limit (VmPeak less VmSize at main, release
// build): Quarnomesh 372 MB, Quarnoview 469 MB, Quarno with its welcome box
// or plate_qu4.gen open 547 MB; under a limit below that the font threads
// of the toolkit end the process (a trap, or a fault in the font library).
constexpr std::size_t kProgramStartBytes = std::size_t(640) << 20;

// Whether bytes of address space more can be had under the process's limit
// (ulimit -v): a block of that size is mapped, without touching it, and
// given back. Always true when the limit is infinite.
bool AddressSpaceAvailable(std::size_t bytes);

// Before the toolkit starts: when the memory program needs to start cannot
// be had, writes "No hay memoria suficiente para iniciar <program>: ..." to
// standard error and ends the process with status 1.
void RefuseStartWithoutMemory(const char* program);

// The application object of the three programs: a failed allocation
// (std::bad_alloc) that leaves a command abandons that command, and the
// user is told in words; the program goes on. Any other exception takes the
// toolkit's way.
class CProgramApp : public wxApp {
public:
    bool OnExceptionInMainLoop() override;
    void OnUnhandledException() override;
};
