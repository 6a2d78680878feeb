// A text file read and written line by line that counts the lines read.
//
// Reading is in text mode for either line end: a carriage return
// directly before a line feed (or before the end of the file) is dropped, so
// files written with CR LF line ends read exactly as files written with LF.
// Writing is plain: texts reach the file unchanged.
#pragma once

#include <cstdio>
#include <functional>
#include <string>

class CLineCountFile {
public:
    enum OpenMode { modeRead, modeCreateWrite };

    CLineCountFile() = default;
    ~CLineCountFile();
    CLineCountFile(const CLineCountFile&) = delete;
    CLineCountFile& operator=(const CLineCountFile&) = delete;

    // Opens path for reading, or creates (or truncates) it for writing.
    // Sets nLine to 0. Returns false, with nothing open, when that fails;
    // GetOpenError then says why. Only a regular file is read (never a
    // folder, a device or a pipe), and no further than the size it had when
    // opened.
    bool Open(const std::string& path, OpenMode mode);
    // The Spanish reason the last Open failed; empty after a successful one.
    const std::string& GetOpenError() const { return strOpenError; }
    bool IsOpen() const { return pFile != nullptr; }
    // Closes the file. For a file open for writing: false when any write,
    // the flush or the close failed (a full disk), so that what was written
    // may not be all there.
    bool Close();

    // Size of the open file in bytes; 0 when nothing is open.
    long GetLength() const;

    // Reads at most size - 1 characters, up to and including the line feed
    // when it fits, into buffer and closes it with a zero; the rest of a
    // longer line is what the next call returns. Returns buffer, or nullptr
    // (buffer then holds an empty text) at the end of the file or when the
    // file is not open. Every call adds 1 to nLine, the failing one too.
    char* ReadString(char* buffer, int size);

    // Reads one whole line without its line feed. Returns false at the end
    // of the file, and at a line that is no text (a zero byte, or more than
    // kMaxWholeLine characters: a huge or sparse file), which is not read
    // further; IsLineRefused then tells it from the end. Every call adds 1
    // to nLine.
    bool ReadString(std::string& line);
    static constexpr size_t kMaxWholeLine = size_t(1) << 20;
    bool IsLineRefused() const { return bLineRefused; }

    // Reads one line as ReadString (buffer form) does with a buffer of size
    // characters, but the characters of a longer line beyond size - 1 are
    // skipped up to its line feed and never read as a line of their own;
    // onLineCut is then called with the line's number. The line feed is kept
    // when it fits. Returns false at the end of the file, and, as the whole
    // line form does, at a line that is no text (a zero byte, or more than
    // kMaxWholeLine characters), which is not read further: a huge or sparse
    // file ends there. Adds 1 to nLine.
    bool ReadLine(std::string& line, int size);
    std::function<void(int line)> onLineCut;

    // Called while lines are read with the share of the file read so far,
    // in percent (0..100), each time it has grown; looked at once every
    // kProgressLines lines, so that a short file is read without a call.
    std::function<void(int percent)> onProgress;
    static constexpr int kProgressLines = 1024;

    // Writes text unchanged and keeps a copy in memory (see GetKeptText), so
    // that texts which could not reach the file can still be shown. A write
    // that fails closes the file; Close then returns false.
    void WriteString(const std::string& text);

    // Everything written since the object was made, in order.
    const std::string& GetKeptText() const { return strKept; }

    // Calls of ReadString since the file was opened: after a line has been
    // read it is that line's number, counted from 1.
    int nLine = 0;

private:
    int GetChar();
    // Calls onProgress when kProgressLines more lines have been read and the
    // share read has grown.
    void TellProgress();

    std::FILE* pFile = nullptr;
    bool bWriting = false;
    bool bWriteFailed = false;
    bool bLineRefused = false;
    std::string strKept;
    std::string strOpenError;
    long nSize = 0;         // bytes of the file open for reading
    int nPercentTold = -1;  // the share last given to onProgress
};
