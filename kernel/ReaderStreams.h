// The two streams a problem-file record parser works with: the problem file
// it may read continuation lines from, and the warnings file its reports go
// to. The keyword reader adapts its line-counting files to these.
#pragma once

#include <string>

class CLineSource {
public:
    virtual ~CLineSource() = default;
    // Reads the next line into line (at most 254 characters, as the reader's
    // line buffer holds). Returns false at the end of the file. Every call
    // counts as a line, the failing one too.
    virtual bool ReadLine(std::string& line) = 0;
    // Number of the line read last, counted from 1.
    virtual int GetLineNumber() const = 0;
};

class CWarningSink {
public:
    virtual ~CWarningSink() = default;
    // Writes text unchanged; no line feed is added.
    virtual void WriteText(const std::string& text) = 0;
};
