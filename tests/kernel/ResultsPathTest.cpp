// The results file takes the mesh file's name with its own extension
// replaced, and never leaves the mesh file's folder.
#include "ResultsPath.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct PathCase {
    const char* mesh;
    const char* results;
};

void PrintTo(const PathCase& c, std::ostream* os)
{
    *os << '"' << c.mesh << '"';
}

class ResultsPathTest : public ::testing::TestWithParam<PathCase> {};

TEST_P(ResultsPathTest, ReplacesOnlyTheFileNamesExtension)
{
    EXPECT_EQ(ResultsFilePath(GetParam().mesh), GetParam().results);
}

INSTANTIATE_TEST_SUITE_P(
    Names, ResultsPathTest,
    ::testing::Values(
        PathCase{"/work/beam.dat", "/work/beam.res"},
        PathCase{"C:\\work\\beam.dat", "C:\\work\\beam.res"},
        // No extension: ".res" is added, in the same folder.
        PathCase{"beam", "beam.res"},
        PathCase{"/work/beam", "/work/beam.res"},
        // A dot in a folder name is not the file's extension.
        PathCase{"C:\\a.b\\beam", "C:\\a.b\\beam.res"},
        PathCase{"/home/ana/v1.2/beam", "/home/ana/v1.2/beam.res"},
        PathCase{"./beam", "./beam.res"},
        PathCase{"../cases/beam", "../cases/beam.res"},
        // Only the last extension goes.
        PathCase{"/work/beam.v2.dat", "/work/beam.v2.res"},
        PathCase{"beam.", "beam.res"},
        // A leading dot names a hidden file; it is not an extension.
        PathCase{"/work/.beam", "/work/.beam.res"},
        PathCase{"/work/.beam.dat", "/work/.beam.res"}));

} // namespace
