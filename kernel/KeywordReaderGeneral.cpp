// Keyword problem file: GENERAL_DATA with its geometry block (elements and
// nodes) and its material sets.
#include "FemElement.h"
#include "FemProblem.h"
#include "KeywordReaderSupport.h"
#include "ModelStrings.h"
#include "Units.h"
#include "UserPrompt.h"

#include <cstdio>

using namespace keyword;

namespace {

// Columns of a row of CFemProblem::materials.
enum { COL_YOUNG = 1, COL_POISSON = 2, COL_THICKNESS = 3, COL_DENSITY = 4 };

// Node numbers stand from word 3 of an element line on; they end before the
// first word that reads as 0 (missing, 0, or not a number).
const int FIRST_NODE_WORD = 3;
const int MAX_NODE_WORDS = 24;

bool IsPlaneNodeCount(int count)
{
    return count == 3 || count == 4 || count == 6 || count == 8 || count == 9;
}

// Cuts a quoted description out of line: the text from the character before
// the opening quote to the closing quote goes. An apostrophe is looked for
// first, a double quote when the line holds none. A line without both quotes
// stays as it is.
void CutDescriptor(std::string& line)
{
    size_t open = line.find('\'');
    if (open == std::string::npos)
        open = line.find('"');
    if (open == std::string::npos)
        return;
    // The name runs to the last quote of its kind on the line, so that a
    // quote inside a name stays in it.
    const size_t close = line.rfind(line[open]);
    if (close == open)
        return;
    std::string before = line.substr(0, open);
    if (!before.empty())
        before.pop_back();
    line = before + line.substr(close + 1);
}

} // namespace

int CFemProblem::ReadGeneralData(CLineCountFile& file, CLineCountFile& warnings)
{
    bool warning = false;
    std::string line;
    for (;;) {
        if (!ReadLineOrFail(file, warnings, line, MSG_EOF_GENERAL))
            return -1;
        std::string card = Word(line, 1);
        if (Is(card, "END_GENERAL_DATA"))
            return warning ? 0 : 1;

        if (Is(card, "GEOMETRY")) {
            if (!Is(Word(line, 2), "NO_INTERPOLATE")) {
                warning = true;
                Report(file, warnings, MSG_GEOMETRY_CARD);
            }
            if (Is(Word(line, 3), "MESH"))
                SetMeshUnit(Word(line, 4));
            if (ReadGeometry(file, warnings) < 0)
                return -1;
        } else if (Is(card, "SETS")) {
            int result = ReadSets(file, warnings);
            if (result < 0)
                return -1;
            if (result == 0)
                warning = true;
        } else {
            warning = true;
            Report(file, warnings, MSG_UNKNOWN_CARD, card);
        }
    }
}

int CFemProblem::ReadGeometry(CLineCountFile& file, CLineCountFile& warnings)
{
    elementMaterial = CIntVector(nElements);
    connectivity = CIntMatrix(nElements, 9);
    coordinates = CMatrix(nPoints, nDimensions);
    // A repeated geometry block replaces every element of the earlier one.
    for (CFemElement* element : elements)
        delete element;
    elements.assign(nElements, nullptr);

    int firstCount = 0;
    bool asked = false;
    std::string line;
    for (int i = 1; i <= nElements; ++i) {
        if (!ReadLineOrFail(file, warnings, line, MSG_EOF_GENERAL))
            return -1;
        int count = 0;
        while (count < MAX_NODE_WORDS && ToInt(Word(line, FIRST_NODE_WORD + count)) != 0)
            ++count;
        if (firstCount == 0)
            firstCount = count;

        int e = ToInt(Word(line, 1));
        // A count that no element class has (5, 7, above 9) is refused as a
        // count below 3 is.
        if (!IsPlaneNodeCount(count) || e < 1 || e > nElements)
            return Fail(file, warnings, MSG_ELEMENT_NODES, e);
        int set = ToInt(Word(line, 2));
        if (set < 1 || set > nMaterials)
            return Fail(file, warnings, MSG_ELEMENT_SET, e);
        for (int k = 1; k <= count; ++k) {
            int node = ToInt(Word(line, FIRST_NODE_WORD + k - 1));
            if (node < 1 || node > nPoints)
                return Fail(file, warnings, MSG_CONNECTIVITY, e);
        }
        elementMaterial(e) = set;

        CFemElement* element = NewElement(count, false, e, &coordinates);
        for (int k = 1; k <= count; ++k) {
            int node = ToInt(Word(line, FIRST_NODE_WORD + k - 1));
            if (!element->SetNode(k, node)) {
                Report(file, warnings, MSG_CONNECTIVITY, e);
                Abort(warnings);
                delete element;
                return -1;
            }
            connectivity(e, k) = node;
        }
        for (int k = count + 1; k <= 9; ++k)
            connectivity(e, k) = 0;

        if (count != firstCount && !asked) {
            asked = true;
            int answer = AppMessageBox(LoadResourceString(MSG_QUESTION_MIXED),
                                       MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2);
            if (answer != IDYES) {
                Report(file, warnings, MSG_CONNECTIVITY, e);
                ReportText(warnings, MSG_MIXED_ELEMENTS);
                Abort(warnings);
                delete element;
                return -1;
            }
        }
        delete elements[e - 1];
        elements[e - 1] = element;
    }

    const double meshFactor = MESH_FACTORS[nMeshUnit];
    nodeHasCoordinates.assign(nPoints + 1, 0);
    for (int i = 1; i <= nPoints; ++i) {
        if (!ReadLineOrFail(file, warnings, line, MSG_EOF_GENERAL))
            return -1;
        int n = ToInt(Word(line, 1));
        if (n < 1 || n > nPoints)
            return Fail(file, warnings, MSG_NODE, n);
        nodeHasCoordinates[n] = 1;
        for (int d = 1; d <= nDimensions; ++d) {
            const double value = ToDouble(Word(line, d + 1));
            if (!IsCoordinateInRange(value)) {
                const int lineNumber = file.nLine;
                Fail(file, warnings, MSG_COORDINATE, n);
                char text[256];
                std::snprintf(text, sizeof text, LoadResourceString(IDS_ERROR_COORDINATE).c_str(),
                              lineNumber, n);
                strError = CNumString(text);
                return -1;
            }
            coordinates(n, d) = value * meshFactor;
        }
    }

    if (!ReadLineOrFail(file, warnings, line, MSG_EOF_GENERAL))
        return -1;
    if (!Is(Word(line, 1), "END_GEOMETRY"))
        return Fail(file, warnings, MSG_NO_END_GEOMETRY);
    // Element lines that repeat a number leave another number without its
    // element.
    for (int e = 1; e <= nElements; ++e) {
        if (!elements[e - 1])
            return Fail(file, warnings, MSG_ELEMENT_MISSING, e);
    }
    nElemNodes = firstCount;
    return 1;
}

namespace keyword {

bool ReportSetFaults(CLineCountFile& file, CLineCountFile& warnings, const CMatrix& materials, int set,
                     int problemType)
{
    bool ok = true;
    if (!(materials(set, COL_YOUNG) > 0.0)) {
        Report(file, warnings, MSG_YOUNG, set);
        ok = false;
    }
    const double nu = materials(set, COL_POISSON);
    if (!(nu >= 0.0 && nu <= 0.5)) {
        Report(file, warnings, problemType == 2 ? MSG_POISSON : MSG_POISSON_STRESS, set);
        ok = false;
    } else if (nu == 0.5 && problemType == 2) {
        Report(file, warnings, MSG_POISSON_STRAIN, set);
        ok = false;
    }
    if (!(materials(set, COL_THICKNESS) > 0.0)) {
        Report(file, warnings, MSG_THICKNESS, set);
        ok = false;
    }
    if (!(materials(set, COL_DENSITY) > 0.0)) {
        Report(file, warnings, MSG_DENSITY, set);
        ok = false;
    }
    return ok;
}

bool IsSetUsed(const CIntVector& elementMaterial, int set)
{
    for (int e = 1; e <= elementMaterial.GetCount(); ++e) {
        if (elementMaterial(e) == set)
            return true;
    }
    return false;
}

} // namespace keyword

int CFemProblem::ReadSets(CLineCountFile& file, CLineCountFile& warnings)
{
    materials = CMatrix(nMaterials, nProperties);
    bool warning = false;
    int set = 0;  // the set being read, 0 before the first SET
    bool open = false;  // a SET whose properties are not checked yet

    // Checks the open set's properties; false after the abort line. A set
    // read before any SET (set 0) fails every check: its properties read
    // as -1. A set that no element read so far uses is only reported (a
    // material made and not yet given values); should an element use it
    // after all, the check at STOP refuses it.
    auto checkSet = [&]() {
        if (!open)
            return true;
        open = false;
        if (ReportSetFaults(file, warnings, materials, set, nProblemType))
            return true;
        if (set > 0 && !IsSetUsed(elementMaterial, set)) {
            warning = true;
            return true;
        }
        Abort(warnings);
        return false;
    };

    // Words after SETS on its own line are not read.
    std::string line;
    int n = 1;
    for (;;) {
        std::string word = Word(line, n);
        if (word.empty() || word == "/") {
            if (!ReadLineOrFail(file, warnings, line, MSG_EOF_SETS))
                return -1;
            n = 1;
            continue;
        }

        if (Is(word, "END_SETS")) {
            // A SET without its END_SET is checked all the same.
            if (!checkSet())
                return -1;
            return warning ? 0 : 1;
        }

        if (Is(word, "SET")) {
            if (!checkSet())
                return -1;
            set = ToInt(Word(line, n + 1));
            n += 2;
            if (set < 1 || set > nMaterials)
                return Fail(file, warnings, MSG_SET, set);
            open = true;
        } else if (Is(word, "END_SET")) {
            ++n;
            open = true;
            if (!checkSet())
                return -1;
        } else if (Is(word, "TYPE") || Is(word, "NODES") || Is(word, "INT_RULE") ||
                   Is(word, "INT_POINTS") || Is(word, "MODEL")) {
            n += 2;
        } else if (Is(word, "ELEMENT_DATA") || Is(word, "MATERIAL_DATA")) {
            ++n;
        } else if (Is(word, "YOUNG") || Is(word, "POISS") || Is(word, "THICKNESS") ||
                   Is(word, "DENSI")) {
            int column = Is(word, "YOUNG")   ? COL_YOUNG
                         : Is(word, "POISS") ? COL_POISSON
                         : Is(word, "THICKNESS") ? COL_THICKNESS
                                                 : COL_DENSITY;
            double value = ToDouble(Word(line, n + 1));
            n += 2;
            if (set > 0)
                materials(set, column) = value;
        } else if (Is(word, "DESCRIPTOR")) {
            CutDescriptor(line);
            ++n;
        } else {
            warning = true;
            Report(file, warnings, MSG_UNKNOWN_KEYWORD, word);
            ++n;
        }
    }
}
