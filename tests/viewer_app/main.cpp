// Window tests of Quarnoview: each test runs the program in a child process
// of its own, so that its exit code and its settings file can be checked;
// this process starts no window toolkit itself.
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
