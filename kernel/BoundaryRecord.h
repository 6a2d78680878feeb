// CBoundaryRecord: one line of the BOUNDARY card of a keyword problem file:
// a node, which of its displacement components are prescribed, and the
// prescribed values.
//
// Line syntax: node number, flag string, up to three values, separated by
// any of " \n\t,:=". The flag string has one to three characters, each "0"
// (free) or "1" (prescribed), for x, y and z in order; components without a
// character stay free. A "/" continues the record on the next line of the
// file, and a line that starts with "$" is a comment.
//
// Parse and Validate report problems only by writing to the warnings sink.
#pragma once

#include "ReaderStreams.h"

#include <string>

class CBoundaryRecord {
public:
    CBoundaryRecord() = default;
    CBoundaryRecord(const CBoundaryRecord&) = default;
    CBoundaryRecord& operator=(const CBoundaryRecord&) = default;
    virtual ~CBoundaryRecord() = default;

    // Reads the record from line; continuation lines come from file, reports
    // go to warnings, each behind the prefix "Línea %d:\t" with file's line
    // number. Returns 1 when the record was read, 0 when it was read but the
    // line held further tokens (reported), -1 when the card must be
    // abandoned (reported, with the abort line).
    int Parse(CLineSource& file, CWarningSink& warnings, const std::string& line);

    // The same reading without reports, for the pre-processor: 1 when the
    // line was taken (or held nothing to take), -1 for a bad flag string or
    // the end of the file where a continuation line was due.
    int ParseBoundaryLine(CLineSource& file, const std::string& line);
    // true when nIndex and nNode are both non-zero; no report.
    bool IsValid() const { return nIndex != 0 && nNode != 0; }

    // true when nIndex and nNode are non-zero; otherwise writes the reason
    // and the abort line (without line prefix) and returns false.
    virtual bool Validate(CWarningSink& warnings);

    int nIndex = 0;                 // sequence number within the card, from 1; set by the card reader
    int nNode = 0;                  // node number
    char flags[3] = {0, 0, 0};      // [k] = 1 when component k + 1 (x, y, z) is prescribed
    double values[3] = {0.0, 0.0, 0.0};  // prescribed value of each component
};
