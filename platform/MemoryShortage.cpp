#include "MemoryShortage.h"

#include "ProcessMemory.h"
#include "UserPrompt.h"

#include <sys/mman.h>
#include <sys/resource.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>

namespace {

void WriteLine(const std::string& text)
{
    std::fprintf(stderr, "%s\n", text.c_str());
    std::fflush(stderr);
}

} // namespace

bool AddressSpaceAvailable(std::size_t bytes)
{
    rlimit limit{};
    if (::getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return true;
    // Never touched and never backed: it only counts against the limit.
    void* block = ::mmap(nullptr, bytes, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (block == MAP_FAILED)
        return false;
    ::munmap(block, bytes);
    return true;
}

void RefuseStartWithoutMemory(const char* program)
{
    if (AddressSpaceAvailable(kProgramStartBytes))
        return;
    const std::size_t left = std::size_t(LimitRoom(RLIMIT_AS).value_or(0.0));
    WriteLine(SystemErrorText(ENOMEM) + " para iniciar " + program + ": el límite de memoria del proceso (ulimit -v) deja " +
              std::to_string(left >> 20) + " MB libres y el programa necesita " +
              std::to_string(kProgramStartBytes >> 20) + " MB.");
    std::exit(1);
}

bool CProgramApp::OnExceptionInMainLoop()
{
    try {
        throw;
    } catch (const std::bad_alloc&) {
        // What the command had taken is given back as the exception left it;
        // the box may need memory the system no longer has: the line on
        // standard error is written first.
        const std::string text = SystemErrorText(ENOMEM) + " para completar la orden: la orden se ha abandonado.";
        WriteLine(text);
        try {
            AppMessageBox(text, MB_OK | MB_ICONSTOP);
        } catch (const std::bad_alloc&) {
        }
        return true;
    } catch (...) {
        return wxApp::OnExceptionInMainLoop();
    }
}

void CProgramApp::OnUnhandledException()
{
    try {
        throw;
    } catch (const std::bad_alloc&) {
        WriteLine(SystemErrorText(ENOMEM) + ": el programa termina.");
    } catch (...) {
        wxApp::OnUnhandledException();
    }
}
