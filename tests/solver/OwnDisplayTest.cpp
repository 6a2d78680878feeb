// Displays of the tests' own, started by many test programs at once beside
// the displays of xvfb-run: a number that another server holds, by its lock
// file or by its socket alone, is passed over without a failure, and the
// number taken is locked as X servers lock theirs until the display goes.
// A display serves one program after another.
#include "Deadlines.h"
#include "OwnDisplay.h"

#include <gtest/gtest.h>

#include <X11/Xlib.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

std::string LockFile(int number)
{
    return "/tmp/.X" + std::to_string(number) + "-lock";
}

// The process id a lock file names, or -1.
long LockOwner(int number)
{
    long pid = -1;
    std::ifstream(LockFile(number)) >> pid;
    return pid;
}

}  // namespace

TEST(OwnDisplay, PassesOverNumbersOtherServersHoldAndLocksItsOwn)
{
    if (own_display::FindProgram("Xvfb").empty())
        GTEST_SKIP() << "needs Xvfb";
    const int first = own_display::FirstDisplayNumber();
    // The first number locked by another holder (this process stands for
    // it), the next one held by a server that took no lock, as one that
    // picks its own number does. Where another run's display holds either
    // number already, that holder serves as it is, and is left alone.
    const auto held = [](int number) {
        struct stat st;
        return ::stat(LockFile(number).c_str(), &st) == 0 ||
               ::stat(("/tmp/.X11-unix/X" + std::to_string(number)).c_str(), &st) == 0;
    };
    struct Cleanup {
        int number;
        bool locked = false;  // the lock of number is this test's
        pid_t server = -1;
        ~Cleanup()
        {
            if (locked)
                std::remove(LockFile(number).c_str());
            own_display::Stop(server);
        }
    } cleanup{first};
    if (const int fd = ::open(LockFile(first).c_str(), O_WRONLY | O_CREAT | O_EXCL, 0444); fd >= 0) {
        const std::string text = "  " + std::to_string(::getpid()) + "\n";
        EXPECT_EQ(::write(fd, text.data(), text.size()), ssize_t(text.size()));
        ::close(fd);
        cleanup.locked = true;
    }
    if (!held(first + 1)) {
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        cleanup.server = own_display::Start({own_display::FindProgram("Xvfb"), ":" + std::to_string(first + 1),
                                             "-displayfd", std::to_string(ready[1]), "-nolisten", "tcp"},
                                            {}, ready[1]);
        ::close(ready[1]);
        const std::string told = own_display::ToldDisplayNumber(
            ready[0], std::chrono::steady_clock::now() + std::chrono::seconds(deadlines::kStateSeconds));
        ::close(ready[0]);
        if (!told.empty()) {
            ASSERT_EQ(told, std::to_string(first + 1));
        } else {
            // Taken meanwhile by another run's server, which serves as well.
            own_display::Stop(cleanup.server);
            cleanup.server = -1;
            ASSERT_TRUE(held(first + 1)) << "the other server did not start";
        }
    }

    std::string name;
    {
        COwnDisplay display;
        ASSERT_TRUE(display.Ok()) << display.error;
        name = display.Name();
        const int number = std::atoi(name.c_str() + 1);
        if (cleanup.locked) {
            EXPECT_NE(number, first);
        }
        if (cleanup.server > 0) {
            EXPECT_NE(number, first + 1);
        }
        EXPECT_EQ(LockOwner(number), long(::getpid()));
        Display* x = XOpenDisplay(name.c_str());
        EXPECT_NE(x, nullptr) << name;
        if (x)
            XCloseDisplay(x);
    }
    struct stat st;
    EXPECT_NE(::stat(LockFile(std::atoi(name.c_str() + 1)).c_str(), &st), 0) << "the lock stayed after the display went";
    if (cleanup.locked) {
        EXPECT_EQ(LockOwner(first), long(::getpid())) << "another holder's lock was touched";
    }
}

// A program started as the one before it ends finds the display as that one
// left it: its connection, made while the server takes leave of the last
// client, is served. A server that reset as its last client left would drop
// it, as it drops every client it has taken in and not yet served.
TEST(OwnDisplay, AClientComingAsTheLastOneLeavesIsServed)
{
    COwnDisplay display;
    ASSERT_TRUE(display.Ok()) << display.error;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::snprintf(address.sun_path, sizeof address.sun_path, "/tmp/.X11-unix/X%s", display.Name().c_str() + 1);
    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE(round);
        Display* last = XOpenDisplay(display.Name().c_str());
        ASSERT_NE(last, nullptr);
        // The coming client: connected, its greeting not sent yet.
        const int coming = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        ASSERT_GE(coming, 0);
        ASSERT_EQ(::connect(coming, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        // The server has taken the coming client in by the end of a round
        // trip of the last one, which asked after it had connected.
        XSync(last, False);
        XCloseDisplay(last);
        // A server that drops the coming client does so within a moment of
        // the leave; one that keeps it leaves its connection quiet.
        pollfd dropped{coming, POLLIN, 0};
        ::poll(&dropped, 1, 1000);
        // The greeting: byte order, protocol 11.0, no authorization. The
        // first byte of the answer is 1 when the server serves the client.
        const unsigned char greeting[12] = {'l', 0, 11, 0, 0, 0, 0, 0, 0, 0, 0, 0};
        const bool greeted = ::send(coming, greeting, sizeof greeting, MSG_NOSIGNAL) == ssize_t(sizeof greeting);
        pollfd answered{coming, POLLIN, 0};
        unsigned char answer = 0xff;
        const bool read = greeted && ::poll(&answered, 1, deadlines::kStateSeconds * 1000) == 1 &&
                          ::recv(coming, &answer, 1, 0) == 1;
        ::close(coming);
        EXPECT_TRUE(read && answer == 1) << "the server dropped a client that came as the last one left";
    }
}

// What an outer run's failure says of its inner run, read from the inner
// program's output: each failed test with the file and line of each failed
// assertion and its text, a scoped trace included; a test that never ended
// (its run killed or crashed) as unfinished; nothing for tests that passed
// or were skipped, nor for the list of failures at the end of the output.
TEST(OwnDisplay, AFailedInnerRunIsToldByItsTestsAndAssertions)
{
    const std::string output =
        "Note: Google Test filter = UnderWindowManager*.*\n"
        "[ RUN      ] UnderWindowManagerFrame.Passes\n"
        "[       OK ] UnderWindowManagerFrame.Passes (12 ms)\n"
        "[ RUN      ] UnderWindowManagerFrame.PositionSaved\n"
        "/work/tests/solver/RealInputTest.cpp:857: Failure\n"
        "Value of: WaitUntil(ReadyForKeys(question))\n"
        "  Actual: false\n"
        "Expected: true\n"
        "Escape asked nothing (the keys are in \"Matriz de rigidez - Elemento 2\")\n"
        "[  FAILED  ] UnderWindowManagerFrame.PositionSaved (120034 ms)\n"
        "[ RUN      ] UnderWindowManager.Skipped\n"
        "[  SKIPPED ] UnderWindowManager.Skipped (0 ms)\n"
        "[ RUN      ] UnderWindowManager.TwoAssertions\n"
        "/work/tests/solver/StepTest.cpp:40: Failure\n"
        "Expected equality of these values:\n"
        "  code\n"
        "    Which is: 5101\n"
        "Google Test trace:\n"
        "/work/tests/solver/StepTest.cpp:31: Escape typed ahead\n"
        "/work/tests/solver/StepTest.cpp:41: Failure\n"
        "Failed\n"
        "[  FAILED  ] UnderWindowManager.TwoAssertions (5 ms)\n"
        "[ RUN      ] UnderWindowManager.Hangs\n"
        "[==========] 4 tests from 2 test suites ran.\n"
        "[  FAILED  ] UnderWindowManagerFrame.PositionSaved\n";
    EXPECT_EQ(own_display::FailedInnerTests(output),
              "UnderWindowManagerFrame.PositionSaved failed:\n"
              "    RealInputTest.cpp:857: Value of: WaitUntil(ReadyForKeys(question)) Actual: false Expected: true "
              "Escape asked nothing (the keys are in \"Matriz de rigidez - Elemento 2\")\n"
              "UnderWindowManager.TwoAssertions failed:\n"
              "    StepTest.cpp:40: Expected equality of these values: code Which is: 5101 Google Test trace: "
              "/work/tests/solver/StepTest.cpp:31: Escape typed ahead\n"
              "    StepTest.cpp:41: Failed\n"
              "UnderWindowManager.Hangs did not finish\n");
    EXPECT_EQ(own_display::FailedInnerTests("[ RUN      ] A.B\n[       OK ] A.B (1 ms)\n"), "");
}

// A program waited for with a sign of its going on (the lines a run
// writes, the steps a script has done): one that goes on is waited for
// past the deadline, which counts from its last sign; one that stops
// giving signs is killed at it. A bound on the whole run cut long runs on a
// busy machine, where a group of window tests takes many times its time.
TEST(OwnDisplay, AWaitCountsItsDeadlineFromTheProgramsLastSignOfGoingOn)
{
    struct Case {
        const char* what;
        int beats;      // signs given, 100 ms apart
        bool thenStops; // then waits for ever, giving none
        int expected;   // the wait's answer
    };
    for (const Case& c : {Case{"40 beats in 4 s, a deadline of 2 s", 40, false, 0},
                          Case{"5 beats, then silence", 5, true, -1}}) {
        SCOPED_TRACE(c.what);
        int beat[2];
        ASSERT_EQ(::pipe2(beat, O_CLOEXEC | O_NONBLOCK), 0);
        std::fflush(nullptr);
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            for (int k = 0; k < c.beats; ++k) {
                [[maybe_unused]] const ssize_t n = ::write(beat[1], "*", 1);
                ::usleep(100 * 1000);
            }
            if (c.thenStops)
                for (;;)
                    ::pause();
            std::_Exit(0);
        }
        ::close(beat[1]);
        const int status = own_display::WaitFor(pid, 2, [fd = beat[0]] {
            char buffer[64];
            return ::read(fd, buffer, sizeof buffer) > 0;
        });
        ::close(beat[0]);
        EXPECT_EQ(status == -1 ? -1 : WEXITSTATUS(status), c.expected);
    }
}

// A process that misses the SIGTERM that asks for its end, as the X server
// does when the signal comes between its look for its end and its wait for
// its clients, ends at the next one: the end is asked for again until it
// comes, not only killed at the deadline, which fails the test.
TEST(OwnDisplay, AProcessThatMissedItsSigtermEndsAtTheNextOne)
{
    std::fflush(nullptr);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        static volatile sig_atomic_t asked = 0;
        struct sigaction missed {};
        missed.sa_handler = [](int) {
            if (asked++)
                std::_Exit(0);
        };
        sigaction(SIGTERM, &missed, nullptr);
        for (;;)
            ::pause();
    }
    const auto start = std::chrono::steady_clock::now();
    own_display::Stop(pid);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(deadlines::kStateSeconds));
}
