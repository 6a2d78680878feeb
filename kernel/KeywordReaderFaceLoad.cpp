// Keyword problem file: the FACE_LOAD card, loads on element sides.
#include "FaceLoadRecord.h"
#include "FemElement.h"
#include "FemProblem.h"
#include "KeywordReaderSupport.h"

#include <vector>

using namespace keyword;

CFaceLoadRecord::CFaceLoadRecord(const CFaceLoadRecord& other)
    : nElement(other.nElement), nNodes(other.nNodes), nAxes(other.nAxes)
{
    for (int i = 0; i < 3 && i < other.nNodes; ++i)
        entries[i] = other.entries[i];
}

void CFaceLoadRecord::Clear()
{
    for (CPointLoadRecord& entry : entries)
        entry = CPointLoadRecord();
    nElement = 0;
    nNodes = 0;
    nAxes = 0;
}

bool CFaceLoadRecord::IsValid() const
{
    return nElement != 0 && nNodes >= 2 && (nAxes == 0 || nAxes == 1);
}

int CFemProblem::ReadFaceLoadCard(CLineCountFile& file, CLineCountFile& warnings, CNumString opening)
{
    loadFlags(4) = 1;
    bool warning = false;
    std::vector<CFaceLoadRecord> list;
    CFaceLoadRecord current;
    // Numbers outside the mesh are refused once the counts are known; before
    // CONTROL_DATA they are checked at STOP.
    auto outside = [](int number, int count) { return count > 0 && (number < 1 || number > count); };

    std::string line = opening.GetText();
    for (int n = 1;;) {
        std::string word = Word(line, n);
        if (word.empty() || word == "/" || IsComment(line)) {
            if (!ReadLineOrFail(file, warnings, line, MSG_EOF_GENERAL))
                return -1;
            n = 1;
            continue;
        }
        if (Is(word, "FACE_LOAD")) {
            ++n;
        } else if (Is(word, "END_FACE_LOAD")) {
            break;
        } else if (Is(word, "ELEM")) {
            current.nElement = ToInt(Word(line, n + 1));
            n += 2;
            if (outside(current.nElement, nElements))
                return Fail(file, warnings, MSG_SIDE_ELEMENT, current.nElement);
        } else if (Is(word, "NODES")) {
            // Three words are taken from this line; a 2-node side has no
            // third one, or a 0 there.
            for (int k = 1; k <= 3; ++k)
                current.Entry(k).node = ToInt(Word(line, n + k));
            n += 4;
            current.nNodes = current.Entry(3).node == 0 ? 2 : 3;
            for (int k = 1; k <= current.nNodes; ++k) {
                int node = current.Entry(k).node;
                if (outside(node, nPoints))
                    return Fail(file, warnings, MSG_NODE, node);
            }
        } else if (Is(word, "LOCAL") || Is(word, "GLOBAL")) {
            current.nAxes = Is(word, "GLOBAL") ? 1 : 0;
            ++n;
            // The values of side node k fill the rest of a line each.
            for (int k = 1;;) {
                std::string value = Word(line, n);
                if (value.empty() || value == "/") {
                    ++k;
                    if (!ReadLineOrFail(file, warnings, line, MSG_EOF_FACE_LOAD))
                        return -1;
                    n = 1;
                    if (k <= current.nNodes)
                        continue;
                    // A side read without NODES has no nodes to load: dropped.
                    if (current.nNodes >= 2)
                        list.push_back(current);
                    current.Clear();
                    break;
                }
                if (Is(value, "FX") || Is(value, "FY") || Is(value, "FZ")) {
                    double number = ToDouble(Word(line, n + 1));
                    n += 2;
                    CPointLoadRecord& entry = current.Entry(k);
                    if (Is(value, "FX"))
                        entry.fx = number;
                    else if (Is(value, "FY"))
                        entry.fy = number;
                    else
                        entry.fz = number;
                } else {
                    ++n;
                }
            }
        } else {
            warning = true;
            Report(file, warnings, MSG_UNKNOWN_CARD, word);
            ++n;
        }
    }

    nLoadedSides = static_cast<int>(list.size());
    if (nLoadedSides == 0)
        loadFlags(4) = 0;
    const int rows = nLoadedSides > 0 ? nLoadedSides : 1;
    nSideNodes = 3;
    sideElementNumbers = CIntVector(rows);
    sideNodes = CIntMatrix(rows, 3);
    sideLoad1 = CMatrix(rows, 3);
    sideLoad2 = CMatrix(rows, 3);
    // A later card in the same LOAD section replaces the earlier card's sides.
    for (CFemElement* side : sideElements)
        delete side;
    sideElements.assign(nLoadedSides, nullptr);

    for (int j = 1; j <= nLoadedSides; ++j) {
        CFaceLoadRecord& record = list[j - 1];
        sideElementNumbers(j) = record.nElement;
        nSideNodes = record.nNodes;
        CFemElement* side = NewElement(record.nNodes, true, j, &coordinates);
        for (int k = 1; k <= nSideNodes; ++k) {
            sideNodes(j, k) = record.Entry(k).node;
            side->SetNode(k, record.Entry(k).node);
            sideLoad1(j, k) = record.Entry(k).fx;
            sideLoad2(j, k) = record.Entry(k).fy;
        }
        side->PrepareGeometry();
        side->SetSideLoadTable1(&sideLoad1);
        side->SetSideLoadTable2(&sideLoad2);
        sideElements[j - 1] = side;
    }
    return warning ? 0 : 1;
}
