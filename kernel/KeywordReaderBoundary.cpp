// Keyword problem file: the BOUNDARY card, prescribed displacements.
#include "BoundaryRecord.h"
#include "FemProblem.h"
#include "KeywordReaderSupport.h"

#include <vector>

using namespace keyword;

int CFemProblem::ReadBoundaryCard(CLineCountFile& file, CLineCountFile& warnings, CNumString opening)
{
    bool warning = false;
    int count = 0;  // boundary lines parsed, clean or not
    std::vector<CBoundaryRecord> list;
    CLineCountSource source(file);
    CLineCountSink sink(warnings);

    std::string line;
    for (;;) {
        if (!ReadLineOrFail(file, warnings, line, MSG_EOF_GENERAL))
            return -1;
        std::string first = Word(line, 1);
        if (Is(first, "END_BOUNDARY"))
            break;
        if (first.empty() || IsComment(line))
            continue;
        if (first == "/" && !ReadLineOrFail(file, warnings, line, MSG_EOF_GENERAL))
            return -1;

        CBoundaryRecord record;
        int parsed = record.Parse(source, sink, line);
        if (parsed < 0)
            return -1;
        if (parsed == 0)
            warning = true;
        ++count;
        if (record.nIndex == 0)
            record.nIndex = count;
        if (!record.Validate(sink))
            return -1;
        // A line read with reports is counted and numbered but not kept, so
        // nothing of it is checked further: it was reported already.
        if (parsed != 1)
            continue;
        // Node numbers outside the mesh are refused once the counts are
        // known; before CONTROL_DATA they are checked at STOP.
        if (nPoints > 0 && (record.nNode < 1 || record.nNode > nPoints))
            return Fail(file, warnings, MSG_NODE, record.nNode);
        list.push_back(record);
    }

    if (count == 0) {
        ReportText(warnings, MSG_BOUNDARY);
        Abort(warnings);
        return -1;
    }
    nPrescribed = static_cast<int>(list.size());
    const int dofs = nDofPerNode > 0 ? nDofPerNode : 2;
    const int rows = nPrescribed > 0 ? nPrescribed : 1;
    prescribedNodes = CIntVector(rows);
    fixity = CIntMatrix(rows, dofs);
    prescribedValues = CMatrix(rows, dofs);
    for (int i = 1; i <= nPrescribed; ++i) {
        const CBoundaryRecord& record = list[i - 1];
        prescribedNodes(i) = record.nNode;
        for (int j = 1; j <= dofs && j <= 3; ++j) {
            if (record.flags[j - 1]) {
                fixity(i, j) = 1;
                prescribedValues(i, j) = record.values[j - 1];
            }
        }
    }
    return warning ? 0 : 1;
}
