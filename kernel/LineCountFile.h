// A text file read and written line by line that counts the lines read.
//
// Reading follows the original platform's text mode: a carriage return
// directly before a line feed (or before the end of the file) is dropped, so
// files written with CR LF line ends read exactly as files written with LF.
// Writing is plain: texts reach the file unchanged.
#pragma once

#include <cstdio>
#include <string>

class CLineCountFile {
public:
    enum OpenMode { modeRead, modeCreateWrite };

    CLineCountFile() = default;
    ~CLineCountFile();
    CLineCountFile(const CLineCountFile&) = delete;
    CLineCountFile& operator=(const CLineCountFile&) = delete;

    // Opens path for reading, or creates (or truncates) it for writing.
    // Sets nLine to 0. Returns false, with nothing open, when that fails.
    bool Open(const std::string& path, OpenMode mode);
    bool IsOpen() const { return pFile != nullptr; }
    void Close();

    // Size of the open file in bytes; 0 when nothing is open.
    long GetLength() const;

    // Reads at most size - 1 characters, up to and including the line feed
    // when it fits, into buffer and closes it with a zero; the rest of a
    // longer line is what the next call returns. Returns buffer, or nullptr
    // (buffer then holds an empty text) at the end of the file or when the
    // file is not open. Every call adds 1 to nLine, the failing one too.
    char* ReadString(char* buffer, int size);

    // Reads one whole line without its line feed. Returns false at the end
    // of the file. Every call adds 1 to nLine.
    bool ReadString(std::string& line);

    // Writes text unchanged. While the file is not open (it could not be
    // created) the text is kept in memory instead; see GetKeptText.
    void WriteString(const std::string& text);

    // Everything written while no file was open, in order.
    const std::string& GetKeptText() const { return strKept; }

    // Calls of ReadString since the file was opened: after a line has been
    // read it is that line's number, counted from 1.
    int nLine = 0;

private:
    int GetChar();

    std::FILE* pFile = nullptr;
    std::string strKept;
};
