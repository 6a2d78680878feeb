// Keyword problem file: INTERVAL_DATA, its LOAD section, and the
// GRAVITY_LOAD and POINT_LOAD cards.
#include "FemElement.h"
#include "FemProblem.h"
#include "KeywordReaderSupport.h"

#include <cmath>
#include <vector>

using namespace keyword;

bool CGravityRecord::IsValid() const
{
    // The single-precision values of 0.9999999 and 1.0000001: 1 -/+ 2^-23.
    const double lower = 0.99999988079071044921875;
    const double upper = 1.00000011920928955078125;
    double length = std::sqrt(GX * GX + GY * GY + GZ * GZ);
    return length >= lower && length <= upper && GRAVY >= 0.0;
}

int CFemProblem::ReadIntervalData(CLineCountFile& file, CLineCountFile& warnings, CNumString opening)
{
    bool warning = false;
    std::string line = opening.GetText();
    for (int n = 2;;) {
        std::string word = Word(line, n);
        if (word.empty())
            break;
        if (Is(word, "NSTEP")) {
            n += 2;
            continue;
        }
        if (word == "/") {
            if (!ReadLineOrFail(file, warnings, line, MSG_EOF_GENERAL))
                return -1;
            n = 1;
        } else {
            ++n;
        }
        warning = true;
        Report(file, warnings, MSG_UNKNOWN_KEYWORD, word);
    }

    for (;;) {
        if (!ReadLineOrFail(file, warnings, line, MSG_EOF_GENERAL))
            return -1;
        std::string card = Word(line, 1);
        if (Is(card, "END_INTERVAL_DATA"))
            return warning ? 0 : 1;

        if (Is(card, "LOAD")) {
            int result = ReadLoadData(file, warnings, CNumString(line));
            if (result < 0) {
                strError = CNumString(MSG_LOAD);
                return -1;
            }
            if (result == 0)
                warning = true;
        } else if (Is(card, "BOUNDARY")) {
            int result = ReadBoundaryCard(file, warnings, CNumString(line));
            if (result < 0) {
                strError = CNumString(MSG_BOUNDARY);
                return -1;
            }
            if (result == 0)
                warning = true;
        } else if (Is(card, "STRATEGY") || card.empty() || IsComment(line)) {
            // passed over
        } else {
            if (card == "/") {
                // The next line goes unread; the "/" is reported below.
                if (!ReadLineOrFail(file, warnings, line, MSG_EOF_GENERAL))
                    return -1;
            }
            warning = true;
            Report(file, warnings, MSG_UNKNOWN_CARD, card);
        }
    }
}

int CFemProblem::ReadLoadData(CLineCountFile& file, CLineCountFile& warnings, CNumString opening)
{
    const int dimensions = nDimensions > 0 ? nDimensions : 2;
    loadFlags = CIntVector(4);
    nPointLoads = 0;
    pointLoadNodes = CIntVector(1);
    pointLoadValues = CMatrix(1, dimensions);
    // Side elements of an earlier LOAD section have no rows left to read.
    ClearSideLoads();

    bool warning = false;
    std::string line;
    for (;;) {
        if (!ReadLineOrFail(file, warnings, line, MSG_EOF_GENERAL))
            return -1;
        std::string card = Word(line, 1);
        if (Is(card, "END_LOAD"))
            return warning ? 0 : 1;

        int result = 1;
        if (card.empty() || IsComment(line)) {
            continue;
        } else if (Is(card, "GRAVITY_LOAD")) {
            result = ReadGravityLoad(file, warnings, CNumString(line));
        } else if (Is(card, "POINT_LOAD")) {
            result = ReadPointLoadCard(file, warnings, CNumString(line));
        } else if (Is(card, "FACE_LOAD")) {
            result = ReadFaceLoadCard(file, warnings, CNumString(line));
        } else {
            if (card == "/") {
                if (!ReadLineOrFail(file, warnings, line, MSG_EOF_GENERAL))
                    return -1;
            }
            result = 0;
            Report(file, warnings, MSG_UNKNOWN_CARD, card);
        }
        if (result < 0)
            return -1;
        if (result == 0)
            warning = true;
    }
}

int CFemProblem::ReadGravityLoad(CLineCountFile& file, CLineCountFile& warnings, CNumString opening)
{
    loadFlags(2) = 1;
    bool warning = false;
    std::string line = opening.GetText();
    for (int n = 1;;) {
        std::string word = Word(line, n);
        if (word.empty())
            break;
        double* component = Is(word, "GX")      ? &gravity.GX
                            : Is(word, "GY")    ? &gravity.GY
                            : Is(word, "GZ")    ? &gravity.GZ
                            : Is(word, "GRAVY") ? &gravity.GRAVY
                                                : nullptr;
        if (component) {
            *component = ToDouble(Word(line, n + 1));
            n += 2;
        } else if (Is(word, "GRAVITY_LOAD")) {
            loadFlags(2) = 1;
            ++n;
        } else {
            if (word == "/" || IsComment(line)) {
                if (!ReadLineOrFail(file, warnings, line, MSG_EOF_GENERAL))
                    return -1;
                n = 1;
            } else {
                ++n;
            }
            warning = true;
            Report(file, warnings, MSG_UNKNOWN_CARD, word);
        }
    }
    if (!gravity.IsValid())
        return Fail(file, warnings, MSG_GRAVITY);
    return warning ? 0 : 1;
}

int CFemProblem::ReadPointLoadCard(CLineCountFile& file, CLineCountFile& warnings, CNumString opening)
{
    loadFlags(1) = 1;
    bool warning = false;
    std::vector<CPointLoadRecord> list;
    CPointLoadRecord current;
    // The card reports node numbers outside the mesh once the counts are
    // known; before CONTROL_DATA they are checked at STOP.
    auto nodeOutside = [this](int node) { return nPoints > 0 && (node < 1 || node > nPoints); };

    std::string line = opening.GetText();
    for (int n = 1;;) {
        std::string word = Word(line, n);
        if (word.empty() || word == "/" || IsComment(line)) {
            if (!ReadLineOrFail(file, warnings, line, MSG_EOF_GENERAL))
                return -1;
            n = 1;
            continue;
        }
        if (Is(word, "POINT_LOAD")) {
            ++n;
        } else if (Is(word, "NODE")) {
            if (current.node != 0) {
                list.push_back(current);
                current = CPointLoadRecord();
            }
            current.node = ToInt(Word(line, n + 1));
            n += 2;
            if (current.node != 0 && nodeOutside(current.node))
                return Fail(file, warnings, MSG_NODE, current.node);
        } else if (Is(word, "FX") || Is(word, "FY") || Is(word, "FZ")) {
            double value = ToDouble(Word(line, n + 1));
            n += 2;
            if (Is(word, "FX"))
                current.fx = value;
            else if (Is(word, "FY"))
                current.fy = value;
            else
                current.fz = value;
        } else if (Is(word, "END_POINT_LOAD")) {
            if (current.node != 0)
                list.push_back(current);
            break;
        } else {
            warning = true;
            Report(file, warnings, MSG_UNKNOWN_CARD, word);
            ++n;
        }
    }

    // A second card in one LOAD section replaces the first one's items.
    nPointLoads = static_cast<int>(list.size());
    if (nPointLoads < 1) {
        loadFlags(1) = 0;
        return warning ? 0 : 1;
    }
    const int dimensions = nDimensions > 0 ? nDimensions : 2;
    pointLoadValues = CMatrix(nPointLoads, dimensions);
    pointLoadNodes = CIntVector(nPointLoads);
    for (int j = 1; j <= nPointLoads; ++j) {
        const CPointLoadRecord& item = list[j - 1];
        pointLoadValues(j, 1) = item.fx;
        pointLoadValues(j, 2) = item.fy;
        if (dimensions == 3)
            pointLoadValues(j, 3) = item.fz;
        pointLoadNodes(j) = item.node;
    }
    return warning ? 0 : 1;
}
