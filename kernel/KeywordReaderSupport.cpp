#include "KeywordReaderSupport.h"

#include "NumString.h"
#include "NumericLocale.h"
#include "UserPrompt.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <strings.h>

namespace keyword {

const char* const DELIMITERS = " \n\t,:=";

std::string Word(const std::string& line, int n)
{
    return CNumString(line).GetToken(n, DELIMITERS).GetText();
}

bool Is(const std::string& word, const char* keyword)
{
    return strcasecmp(word.c_str(), keyword) == 0;
}

bool IsComment(const std::string& line)
{
    return !line.empty() && line[0] == '$';
}

int ToInt(const std::string& word)
{
    errno = 0;
    long value = std::strtol(word.c_str(), nullptr, 10);
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return static_cast<int>(value);
}

double ToDouble(const std::string& word)
{
    CNumericLocaleScope cLocale;
    return std::strtod(word.c_str(), nullptr);
}

bool ReadLine(CLineCountFile& file, std::string& line)
{
    return file.ReadLine(line, LINE_BUFFER);
}

namespace {

// The table's text with its first %d or %s replaced by argument. The texts
// hold one such place at most; the argument is never read as a format.
std::string Fill(unsigned id, const std::string& argument)
{
    std::string text = LoadResourceString(id);
    for (size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == '%' && (text[i + 1] == 'd' || text[i + 1] == 's')) {
            text.replace(i, 2, argument);
            break;
        }
    }
    return text;
}

void WritePrefix(CLineCountFile& file, CLineCountFile& warnings)
{
    warnings.WriteString(Fill(MSG_LINE_PREFIX, std::to_string(file.nLine)));
}

} // namespace

void Report(CLineCountFile& file, CLineCountFile& warnings, unsigned id)
{
    WritePrefix(file, warnings);
    warnings.WriteString(LoadResourceString(id));
}

void Report(CLineCountFile& file, CLineCountFile& warnings, unsigned id, int value)
{
    WritePrefix(file, warnings);
    warnings.WriteString(Fill(id, std::to_string(value)));
}

void Report(CLineCountFile& file, CLineCountFile& warnings, unsigned id, const std::string& word)
{
    WritePrefix(file, warnings);
    warnings.WriteString(Fill(id, word));
}

void ReportText(CLineCountFile& warnings, unsigned id)
{
    warnings.WriteString(LoadResourceString(id));
}

void Abort(CLineCountFile& warnings)
{
    ReportText(warnings, MSG_ABORTED);
}

std::string WarningsPath()
{
    std::string path = LoadResourceString(MSG_WARNINGS_FILE);
    return path.empty() ? "Warnings.txt" : path;
}

std::string CannotOpenText(const CLineCountFile& file, const std::string& path)
{
    std::string text = LoadResourceString(MSG_CANNOT_OPEN);
    const std::size_t place = text.find("%s");
    if (place != std::string::npos)
        text.replace(place, 2, path);
    if (!file.GetOpenError().empty())
        text += "\n" + file.GetOpenError();
    return text;
}

void ReportLineTails(CLineCountFile& file, CLineCountFile& warnings, int size,
                     std::function<void()> before)
{
    file.onLineCut = [&file, &warnings, size, before](int) {
        if (before)
            before();
        Report(file, warnings, MSG_LINE_CUT, size - 1);
    };
}

void CloseWarnings(CLineCountFile& warnings)
{
    // A failed write closes the file, so "still open" means "all written".
    const bool open = warnings.IsOpen();
    const bool written = warnings.Close() && open;
    if (!written && !warnings.GetKeptText().empty()) {
        AppMessageBox(LoadResourceString(MSG_NO_WARNINGS_FILE) + warnings.GetKeptText(),
                      MB_OK | MB_ICONWARNING);
    }
}

int Fail(CLineCountFile& file, CLineCountFile& warnings, unsigned id)
{
    Report(file, warnings, id);
    Abort(warnings);
    return -1;
}

int Fail(CLineCountFile& file, CLineCountFile& warnings, unsigned id, int value)
{
    Report(file, warnings, id, value);
    Abort(warnings);
    return -1;
}

int Fail(CLineCountFile& file, CLineCountFile& warnings, unsigned id, const std::string& word)
{
    Report(file, warnings, id, word);
    Abort(warnings);
    return -1;
}

bool ReadLineOrFail(CLineCountFile& file, CLineCountFile& warnings, std::string& line, unsigned eofId)
{
    if (ReadLine(file, line))
        return true;
    Fail(file, warnings, file.IsLineRefused() ? MSG_NOT_TEXT : eofId);
    return false;
}

int CountLimit(long fileLength)
{
    // Every node, element or set takes a line of at least two characters.
    // The ceiling keeps nElements x 9 connectivity cells within an int.
    const long ceiling = 50000000;
    long limit = fileLength / 2;
    if (limit > ceiling)
        limit = ceiling;
    return limit < 1 ? 1 : static_cast<int>(limit);
}

bool CLineCountSource::ReadLine(std::string& line)
{
    return keyword::ReadLine(file, line);
}

} // namespace keyword
