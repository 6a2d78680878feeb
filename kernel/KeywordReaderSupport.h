// Shared helpers of the keyword problem-file reader (KeywordReader*.cpp):
// splitting lines into words, converting them, and writing reports to the
// warnings file. Outside the keyword reader only the fixed-column reader uses
// them, for the warnings file and its long-line reports.
#pragma once

#include "LineCountFile.h"
#include "ReaderStreams.h"

#include <functional>
#include <string>

class CFemElement;
class CIntVector;
class CMatrix;

namespace keyword {

// Characters that separate the words of a line: blank, line feed, tab,
// comma, colon and equals sign.
extern const char* const DELIMITERS;

// Lines are read with at most LINE_BUFFER - 1 characters; what a longer line
// holds beyond them is reported and skipped, never read as data.
constexpr int LINE_BUFFER = 255;

// String-table ids of the reader's texts.
enum : unsigned {
    MSG_QUESTION_MIXED = 181,
    MSG_WARNINGS_FILE = 188,
    MSG_ABORTED = 5000,
    MSG_EOF_CONTROL = 5001,
    MSG_NPOIN = 5003,
    MSG_NELEM = 5004,
    MSG_NSETS = 5005,
    MSG_UNKNOWN_KEYWORD = 5006,
    MSG_UNKNOWN_CARD = 5007,
    MSG_NO_CONTROL = 5008,
    MSG_EOF_GENERAL = 5009,
    MSG_GEOMETRY_CARD = 5010,
    MSG_ELEMENT_NODES = 5011,
    MSG_CONNECTIVITY = 5013,
    MSG_NODE = 5015,
    MSG_NO_END_GEOMETRY = 5016,
    MSG_EOF_SETS = 5019,
    MSG_SET = 5020,
    MSG_NO_START_STOP = 5026,
    MSG_EOF_FACE_LOAD = 5031,
    MSG_LINE_PREFIX = 5034,
    MSG_BOUNDARY = 5041,
    MSG_PROBLEM_TYPE = 5042,
    MSG_MIXED_ELEMENTS = 5044,
    MSG_YOUNG = 5045,
    MSG_POISSON = 5046,
    MSG_THICKNESS = 5047,
    MSG_DENSITY = 5048,
    MSG_GRAVITY = 5049,
    MSG_GENERAL_DATA = 5050,
    MSG_NO_GENERAL_DATA = 5051,
    MSG_ELEMENT_MISSING = 5052,
    MSG_ELEMENT_SET = 5053,
    MSG_SIDE_ELEMENT = 5054,
    MSG_CANNOT_OPEN = 5055,
    MSG_NO_WARNINGS_FILE = 5056,
    MSG_LINE_CUT = 5057,
    MSG_LOAD = 5058,
    MSG_COORDINATE = 5059,
    MSG_NOT_TEXT = 5060,
    MSG_POISSON_STRAIN = 5061,
    MSG_POISSON_STRESS = 5062,  // MSG_POISSON with the limit that plane stress takes
};

// Word n (from 1) of line; empty when the line has fewer words.
std::string Word(const std::string& line, int n);
// True when word equals keyword without regard to case.
bool Is(const std::string& word, const char* keyword);
// True when the line is a comment: its first character is '$'.
bool IsComment(const std::string& line);
// The number the leading characters of word form, 0 when they form none
// (integers beyond the range of int are clamped to it). Reals are read in
// the C locale.
int ToInt(const std::string& word);
double ToDouble(const std::string& word);

// Reads the next line (line feed kept when it fits, at most LINE_BUFFER - 1
// characters) into line; false at the end of the file. Counts the line in
// file.nLine either way.
bool ReadLine(CLineCountFile& file, std::string& line);

// The warnings file's path (MSG_WARNINGS_FILE, in the working directory).
std::string WarningsPath();
// The message for a problem file that file could not open: "cannot open"
// (MSG_CANNOT_OPEN) with path, then the reason on a line of its own.
std::string CannotOpenText(const CLineCountFile& file, const std::string& path);
// Makes file report the tail of every line longer than size - 1 characters
// that it skips, with the line's number, in warnings; before, when given, is
// called ahead of each report (a reader may create warnings there).
void ReportLineTails(CLineCountFile& file, CLineCountFile& warnings, int size,
                     std::function<void()> before = nullptr);
// Closes the warnings file. When any report did not reach it (it could not be
// created, or a write failed), shows every report in a message box instead.
void CloseWarnings(CLineCountFile& warnings);

// Writes a report: with Report, the prefix "Línea n:\t" with the number of
// the line just read from file, then the message (its %d or %s filled in);
// with ReportText, the message alone. Abort writes "Proceso abortado.\n".
void Report(CLineCountFile& file, CLineCountFile& warnings, unsigned id);
void Report(CLineCountFile& file, CLineCountFile& warnings, unsigned id, int value);
void Report(CLineCountFile& file, CLineCountFile& warnings, unsigned id, const std::string& word);
void ReportText(CLineCountFile& warnings, unsigned id);
void Abort(CLineCountFile& warnings);

// Report followed by Abort; returns -1, a reader's result for an aborted read.
int Fail(CLineCountFile& file, CLineCountFile& warnings, unsigned id);
int Fail(CLineCountFile& file, CLineCountFile& warnings, unsigned id, int value);
int Fail(CLineCountFile& file, CLineCountFile& warnings, unsigned id, const std::string& word);

// ReadLine; at the end of the file, Report of eofId and Abort as well; at a
// line that is no text (see CLineCountFile::ReadLine), MSG_NOT_TEXT instead.
bool ReadLineOrFail(CLineCountFile& file, CLineCountFile& warnings, std::string& line, unsigned eofId);

// Reports, with the line just read, each property of material set that the
// solver cannot use (Young's modulus, thickness or density not above 0,
// Poisson's ratio outside [0, 0.5], and 0.5 itself in plane strain,
// problemType 2, where 1 - 2 nu divides); false when it reported any.
bool ReportSetFaults(CLineCountFile& file, CLineCountFile& warnings, const CMatrix& materials, int set,
                     int problemType);
// True when an element read so far has material set.
bool IsSetUsed(const CIntVector& elementMaterial, int set);

// Largest count of nodes, elements or sets that a problem file of the given
// size can describe; larger counts in DIMENSIONS are refused, so that no
// count makes the model allocate beyond what the file could fill.
int CountLimit(long fileLength);

// A new element of the class that a node count selects (3, 4, 6, 8 or 9
// plane nodes; with side true, 2 or 3 side nodes), numbered number and
// pointing at coordinates, without nodes yet; nullptr for any other count.
CFemElement* NewElement(int nodeCount, bool side, int number, CMatrix* coordinates);

// The reader's files as the boundary record's parser sees them.
class CLineCountSource : public CLineSource {
public:
    explicit CLineCountSource(CLineCountFile& file) : file(file) {}
    bool ReadLine(std::string& line) override;
    int GetLineNumber() const override { return file.nLine; }

private:
    CLineCountFile& file;
};

class CLineCountSink : public CWarningSink {
public:
    explicit CLineCountSink(CLineCountFile& file) : file(file) {}
    void WriteText(const std::string& text) override { file.WriteString(text); }

private:
    CLineCountFile& file;
};

} // namespace keyword
