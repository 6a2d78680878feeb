/*
 * Reads a text file one character at a time through a filter that drops the carriage return of CR
 * LF, so all three line readers see the same text, and writes texts while keeping a copy in
 * memory. Each reader counts its call in nLine and looks at the progress before it fetches
 * anything. Failures are held as state until the next Open: a refused line stops both std::string
 * readers, and a failed write makes Close return false.
 */
#include "LineCountFile.h"

#include "InputFile.h"
#include "UserPrompt.h"

#include <algorithm>
#include <cerrno>

CLineCountFile::~CLineCountFile()
{
    Close();
}

bool CLineCountFile::Open(const std::string& path, OpenMode mode)
{
    // Closing comes before the resets because it may set bWriteFailed for the previous file.
    // strKept is not cleared, so the copy runs on across files.
    Close();
    nLine = 0;
    bWriting = mode == modeCreateWrite;
    bWriteFailed = false;
    bLineRefused = false;
    strOpenError.clear();
    nSize = 0;
    nPercentTold = -1;
    // Binary mode: line ends are translated here, the same on every platform.
    if (mode == modeRead) {
        pFile = OpenInputFile(path, &strOpenError);
        nSize = GetLength();
    } else {
        pFile = std::fopen(path.c_str(), "wb");
        if (!pFile)
            strOpenError = SystemErrorText(errno);
    }
    return pFile != nullptr;
}

bool CLineCountFile::Close()
{
    if (pFile) {
        if (bWriting && (std::fflush(pFile) != 0 || std::ferror(pFile)))
            bWriteFailed = true;
        if (std::fclose(pFile) != 0 && bWriting)
            bWriteFailed = true;
        pFile = nullptr;
    }
    return !bWriteFailed;
}

long CLineCountFile::GetLength() const
{
    if (!pFile)
        return 0;
    // The position is restored after the seek to the end, so a call in the middle of reading loses
    // no place.
    long here = std::ftell(pFile);
    if (here < 0 || std::fseek(pFile, 0, SEEK_END) != 0)
        return 0;
    long length = std::ftell(pFile);
    std::fseek(pFile, here, SEEK_SET);
    return length < 0 ? 0 : length;
}

// The next character as text mode delivers it: CR LF and a CR that ends the
// file become a plain line end.
int CLineCountFile::GetChar()
{
    int c = std::getc(pFile);
    if (c != '\r')
        return c;
    int next = std::getc(pFile);
    if (next == '\n' || next == EOF)
        return next;
    // A carriage return inside a line is data: the character after it goes back to be read next,
    // so "a\rb" arrives as three characters.
    std::ungetc(next, pFile);
    return c;
}

void CLineCountFile::TellProgress()
{
    if (!onProgress || nLine % kProgressLines != 0 || !pFile)
        return;
    const long here = std::ftell(pFile);
    if (here < 0 || nSize <= 0)
        return;
    // 100LL makes the product long long: where long has 32 bits, 100 times a position of
    // 30,000,000 would overflow.
    const int percent = static_cast<int>(std::min<long long>(100, 100LL * here / nSize));
    if (percent <= nPercentTold)
        return;
    nPercentTold = percent;
    onProgress(percent);
}

char* CLineCountFile::ReadString(char* buffer, int size)
{
    ++nLine;
    TellProgress();
    if (size <= 0)
        return nullptr;
    buffer[0] = '\0';
    if (!pFile || size == 1)
        return nullptr;
    int n = 0;
    while (n < size - 1) {
        int c = GetChar();
        if (c == EOF)
            break;
        buffer[n++] = static_cast<char>(c);
        if (c == '\n')
            break;
    }
    buffer[n] = '\0';
    return n > 0 ? buffer : nullptr;
}

bool CLineCountFile::ReadString(std::string& line)
{
    ++nLine;
    TellProgress();
    line.clear();
    if (!pFile || bLineRefused)
        return false;
    // The first character is read apart from the loop to tell an empty line (true, with an empty
    // text) from the end of the file (false).
    int c = GetChar();
    if (c == EOF)
        return false;
    while (c != EOF && c != '\n') {
        if (c == '\0' || line.size() == kMaxWholeLine) {
            bLineRefused = true;
            line.clear();
            return false;
        }
        line.push_back(static_cast<char>(c));
        c = GetChar();
    }
    return true;
}

bool CLineCountFile::ReadLine(std::string& line, int size)
{
    ++nLine;
    TellProgress();
    line.clear();
    if (!pFile || size <= 1 || bLineRefused)
        return false;
    int c = GetChar();
    if (c == EOF)
        return false;
    // Characters of this line so far, its skipped tail included.
    size_t length = 0;
    auto refuse = [this, &line] {
        bLineRefused = true;
        line.clear();
        return false;
    };
    while (c != EOF) {
        if (c == '\0')
            return refuse();
        // With size 5, "abcd" and its line feed return "abcd" with no report, while "abcdef"
        // returns "abcd" and has "ef" skipped and reported.
        if (static_cast<int>(line.size()) == size - 1) {
            // The line feed of a line that fills the buffer exactly still
            // ends it; anything else is a tail.
            if (c == '\n')
                return true;
            while (c != EOF && c != '\n') {
                // The tail counts towards the limit too, and a refusal here returns before
                // onLineCut, so a refused line is not reported as cut.
                if (c == '\0' || ++length > kMaxWholeLine)
                    return refuse();
                c = GetChar();
            }
            if (onLineCut)
                onLineCut(nLine);
            return true;
        }
        line.push_back(static_cast<char>(c));
        ++length;
        if (c == '\n')
            break;
        c = GetChar();
    }
    return true;
}

void CLineCountFile::WriteString(const std::string& text)
{
    // Kept before the file is tested, so texts survive even when the file never opened or an
    // earlier write closed it.
    strKept += text;
    if (!pFile || !bWriting)
        return;
    if (std::fwrite(text.data(), 1, text.size(), pFile) != text.size()) {
        bWriteFailed = true;
        std::fclose(pFile);
        pFile = nullptr;
    }
}
