// What the test's process, and every program it starts meanwhile, writes on
// standard error while the object lives: the programs inherit the file as
// their own standard error and keep writing into it after the capture has
// ended for the test's process, until they end. What was never read is
// written back to the real standard error when the object goes, so that a
// test that stopped early still shows it.
#pragma once

#include <unistd.h>

#include <cstdio>
#include <string>

class StderrCapture {
public:
    StderrCapture()
    {
        std::fflush(stderr);
        file = std::tmpfile();
        saved = ::dup(2);
        if (file)
            ::dup2(::fileno(file), 2);
    }
    ~StderrCapture()
    {
        if (!read && file) {
            const std::string text = Text();
            std::fputs(text.c_str(), stderr);
        }
        Restore();
        if (file)
            std::fclose(file);
    }
    StderrCapture(const StderrCapture&) = delete;
    StderrCapture& operator=(const StderrCapture&) = delete;

    // Ends the capture for the test's process (a program started meanwhile
    // goes on writing into the file) and reads all that was written.
    std::string Text()
    {
        Restore();
        read = true;
        std::string text;
        if (!file)
            return text;
        std::rewind(file);
        char buffer[4096];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;)
            text.append(buffer, n);
        return text;
    }

private:
    void Restore()
    {
        if (saved < 0)
            return;
        std::fflush(stderr);
        ::dup2(saved, 2);
        ::close(saved);
        saved = -1;
    }
    std::FILE* file = nullptr;
    int saved = -1;
    bool read = false;
};
