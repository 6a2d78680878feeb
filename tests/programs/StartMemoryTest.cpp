// The three programs started under an address-space limit (ulimit -v) too
// small for the toolkit to start: each refuses in Spanish words on standard
// error and ends with status 1, before the toolkit's font threads
// can end it with a trap or a fault. Not built with the sanitizers, whose
// shadow memory cannot be mapped under such a limit.
// GoogleTest comes before the X11 headers, whose macros clash with its names.
#include <gtest/gtest.h>

#include "ClosedProgram.h"
#include "ScratchFolder.h"

#include <string>

namespace {

// Far below what any of the programs maps before its first window (over
// 370 MB), and enough for the program itself to be loaded and to say so.
constexpr const char* kTooLittle = "--as=268435456";

struct CProgramCase {
    const char* path;
    const char* name;
};

TEST(StartMemory, EachProgramRefusesInWordsWhenTheMemoryToStartIsNotThere)
{
    const std::string limiter = own_display::FindProgram("prlimit");
    ASSERT_FALSE(limiter.empty()) << "prlimit (util-linux) is needed";
    COwnDisplay display(true);
    ASSERT_TRUE(display.Ok()) << display.error;
    for (const CProgramCase& program : {CProgramCase{QD_QUARNO_PROGRAM, "Quarno"},
                                        CProgramCase{QD_QUARNOMESH_PROGRAM, "Quarnomesh"},
                                        CProgramCase{QD_QUARNOVIEW_PROGRAM, "Quarnoview"}}) {
        SCOPED_TRACE(program.name);
        CScratchFolder home;
        // prlimit sets the limit and then becomes the program (same process).
        const CProgramEnd end =
            RunAndClose(display.Name(), {limiter, kTooLittle, "--", program.path, "--nosplash"}, home.path);
        EXPECT_TRUE(end.Clean()) << end.Describe();
        EXPECT_EQ(end.status, 1) << end.Describe();
        EXPECT_TRUE(end.closed.empty()) << "no window opens\n" << end.Describe();
        EXPECT_NE(end.errors.find(std::string("No hay memoria suficiente para iniciar ") + program.name),
                  std::string::npos)
            << end.Describe();
    }
}

}  // namespace
