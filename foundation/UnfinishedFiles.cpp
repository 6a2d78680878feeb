#include "UnfinishedFiles.h"

#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <mutex>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The notes of the files being written. A signal handler reads them while
// the program may be taking or dropping one: a note's path is written whole
// before its state says ready, and a note is freed before its path is
// written again.
enum : int { kFree, kTaken, kReady };
struct CNote {
    std::atomic<int> state{kFree};
    char path[PATH_MAX];   // absolute
};
static_assert(std::atomic<int>::is_always_lock_free, "a signal handler reads the notes' states");
// Saves hold two files each at most (the results' pair), and a drawing being
// written one more: room to spare.
constexpr int kNotes = 16;
CNote g_notes[kNotes];

constexpr int kSignals[] = {SIGTERM, SIGHUP, SIGINT};
constexpr int kSignalCount = sizeof kSignals / sizeof kSignals[0];

// Guards the count of notes and holds taken and the signals' actions.
std::mutex g_notesMutex;
int g_notesTaken = 0;
bool g_caught[kSignalCount] = {};

std::atomic<unsigned> g_serial{0};

// The holds of CHeldEndingSignals that live, in steps of kHold, with kEnding
// set once a signal has begun to end the process. A signal that comes while
// a hold lives waits in g_heldSignal for the end of the hold.
constexpr int kEnding = 1;
constexpr int kHold = 2;
std::atomic<int> g_holdState{0};
std::atomic<int> g_heldSignal{0};
static_assert(std::atomic<int>::is_always_lock_free, "a signal handler changes the hold state");

sigset_t EndingSignals()
{
    sigset_t set;
    sigemptyset(&set);
    for (const int signal : kSignals)
        sigaddset(&set, signal);
    return set;
}

// Removes the noted files and ends the process by signal, its default
// action put back. Safe in a signal handler, where the signal, blocked
// while the handler runs, ends the process as soon as it returns.
void EndBySignal(int signal)
{
    RemoveUnfinishedFiles();
    struct sigaction fallback {};
    fallback.sa_handler = SIG_DFL;
    sigemptyset(&fallback.sa_mask);
    ::sigaction(signal, &fallback, nullptr);
    ::raise(signal);
}

extern "C" void RemoveOnSignal(int signal)
{
    g_heldSignal.store(signal);
    for (int state = g_holdState.load();;) {
        // A hold lives (on another thread, or this one's signal came as its
        // mask was put back): it ends the process as it goes.
        if (state >= kHold)
            return;
        if (g_holdState.compare_exchange_weak(state, state | kEnding))
            break;
    }
    EndBySignal(signal);
}

bool IsOurs(const struct sigaction& action)
{
    return !(action.sa_flags & SA_SIGINFO) && action.sa_handler == &RemoveOnSignal;
}

// Under g_notesMutex, when the first note or hold is taken.
void CatchSignals()
{
    for (int i = 0; i < kSignalCount; ++i) {
        struct sigaction current {};
        if (::sigaction(kSignals[i], nullptr, &current) != 0 || (current.sa_flags & SA_SIGINFO) ||
            current.sa_handler != SIG_DFL)
            continue;
        struct sigaction ours {};
        ours.sa_handler = &RemoveOnSignal;
        ours.sa_mask = EndingSignals();
        // Not reset as it is called: a signal kept for a hold leaves the
        // handler in place for the next one.
        ours.sa_flags = SA_RESTART;
        g_caught[i] = ::sigaction(kSignals[i], &ours, nullptr) == 0;
    }
}

// Under g_notesMutex, when the last note or hold goes. An action the
// program set meanwhile stays.
void ReleaseSignals()
{
    for (int i = 0; i < kSignalCount; ++i) {
        if (!g_caught[i])
            continue;
        g_caught[i] = false;
        struct sigaction current {};
        if (::sigaction(kSignals[i], nullptr, &current) != 0 || !IsOurs(current))
            continue;
        struct sigaction fallback {};
        fallback.sa_handler = SIG_DFL;
        sigemptyset(&fallback.sa_mask);
        ::sigaction(kSignals[i], &fallback, nullptr);
    }
}

// A note or a hold is taken: the first catches the signals.
void TakeSignals()
{
    const std::lock_guard<std::mutex> lock(g_notesMutex);
    if (g_notesTaken++ == 0)
        CatchSignals();
}

// A note or a hold goes: the last gives the signals their actions back.
void GiveSignalsBack()
{
    const std::lock_guard<std::mutex> lock(g_notesMutex);
    if (--g_notesTaken == 0)
        ReleaseSignals();
}

// Reads at text a decimal number without leading zeros of at most
// maxDigits digits and not above limit; returns the text after it, or null.
const char* ReadNumber(const char* text, int maxDigits, unsigned long long limit, unsigned long long& value)
{
    if (*text < '1' || *text > '9')
        return nullptr;
    value = 0;
    int digits = 0;
    for (; *text >= '0' && *text <= '9'; ++text) {
        if (++digits > maxDigits)
            return nullptr;
        value = value * 10 + static_cast<unsigned long long>(*text - '0');
    }
    return value <= limit ? text : nullptr;
}

bool IsRunning(pid_t pid)
{
    // EPERM: running, under another user.
    return ::kill(pid, 0) == 0 || errno != ESRCH;
}

} // namespace

std::string UnfinishedFileName(const std::string& folder, const char* kind)
{
    return folder + ".qd" + std::to_string(::getpid()) + "-" + std::to_string(++g_serial) + kind;
}

pid_t UnfinishedFileWriter(const char* name)
{
    if (std::strncmp(name, ".qd", 3) != 0)
        return 0;
    unsigned long long pid = 0, serial = 0;
    const char* rest = ReadNumber(name + 3, 10, INT_MAX, pid);
    if (!rest || *rest != '-')
        return 0;
    rest = ReadNumber(rest + 1, 10, UINT_MAX, serial);
    if (!rest || (std::strcmp(rest, ".tmp") != 0 && std::strcmp(rest, "-old.tmp") != 0 &&
                  std::strcmp(rest, "-copia.tmp") != 0))
        return 0;
    return static_cast<pid_t>(pid);
}

int NoteUnfinishedFile(const std::string& path)
{
    std::string absolute = path;
    if (!path.empty() && path[0] != '/') {
        // The working folder may change before the signal comes.
        char cwd[PATH_MAX];
        if (!::getcwd(cwd, sizeof cwd))
            return -1;
        absolute = std::string(cwd) + "/" + path;
    }
    if (absolute.empty() || absolute.size() >= PATH_MAX)
        return -1;
    for (int i = 0; i < kNotes; ++i) {
        int expected = kFree;
        if (!g_notes[i].state.compare_exchange_strong(expected, kTaken))
            continue;
        std::memcpy(g_notes[i].path, absolute.c_str(), absolute.size() + 1);
        TakeSignals();
        g_notes[i].state.store(kReady);
        return i;
    }
    return -1;
}

void ForgetUnfinishedFile(int note)
{
    if (note < 0 || note >= kNotes)
        return;
    g_notes[note].state.store(kFree);
    GiveSignalsBack();
}

CHeldEndingSignals::CHeldEndingSignals()
{
    for (int state = g_holdState.load();;) {
        // Another thread's handler is ending the process: the step held
        // never begins.
        while (state & kEnding) {
            ::pause();
            state = g_holdState.load();
        }
        if (g_holdState.compare_exchange_weak(state, state + kHold))
            break;
    }
    TakeSignals();
    const sigset_t ending = EndingSignals();
    ::pthread_sigmask(SIG_BLOCK, &ending, &earlierMask);
}

CHeldEndingSignals::~CHeldEndingSignals()
{
    g_holdState.fetch_sub(kHold);
    // A signal sent to this thread, or to the process while no other thread
    // took it, comes now and ends the process in the handler.
    ::pthread_sigmask(SIG_SETMASK, &earlierMask, nullptr);
    // One that another thread took waited for this moment.
    if (const int held = g_heldSignal.load()) {
        int state = 0;
        if (g_holdState.compare_exchange_strong(state, kEnding)) {
            sigset_t only;
            sigemptyset(&only);
            sigaddset(&only, held);
            ::pthread_sigmask(SIG_UNBLOCK, &only, nullptr);
            EndBySignal(held);
        }
    }
    GiveSignalsBack();
}

void RemoveUnfinishedFiles()
{
    const int error = errno;
    for (CNote& note : g_notes)
        if (note.state.load() == kReady)
            ::unlink(note.path);
    errno = error;
}

void RemoveLeftUnfinishedFiles(const std::string& folder)
{
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!dir)
        return;
    const int fd = ::dirfd(dir);
    const pid_t self = ::getpid();
    const uid_t user = ::geteuid();
    while (const dirent* entry = ::readdir(dir)) {
        const pid_t writer = UnfinishedFileWriter(entry->d_name);
        if (writer <= 0 || writer == self)
            continue;
        struct stat st {};
        if (::fstatat(fd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode) ||
            st.st_uid != user || IsRunning(writer))
            continue;
        ::unlinkat(fd, entry->d_name, 0);
    }
    ::closedir(dir);
}
