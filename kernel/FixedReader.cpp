// Reader of the fixed-column problem file: a fixed sequence of lines of
// numbers (counts, elements, nodes, supports, materials, loads).
#include "FemProblem.h"

#include "FemElement.h"
#include "FemLine2.h"
#include "FemLine3.h"
#include "FemQu4.h"
#include "FemQu8.h"
#include "FemQu9.h"
#include "FemTri3.h"
#include "FemTri6.h"
#include "KeywordReaderSupport.h"
#include "LineCountFile.h"
#include "ModelStrings.h"
#include "NumericLocale.h"
#include "UserPrompt.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>

namespace {

const char* const DELIMITERS = " \n\t,:=";

// Characters of a line that are read; the file reports and skips the rest of
// a longer line.
constexpr int FIXED_LINE_BUFFER = 511;

// Reads one line: at most 510 characters. A missing line reads as an empty
// one. Line ends (LF or CR LF) are dropped.
CNumString ReadLine(CLineCountFile& file) {
    std::string line;
    file.ReadLine(line, FIXED_LINE_BUFFER);
    if (!line.empty() && line.back() == '\n')
        line.pop_back();
    return CNumString(line);
}

int TokenInt(const CNumString& line, int n) { return line.GetTokenInt(n, DELIMITERS); }
double TokenDouble(const CNumString& line, int n) { return line.GetTokenDouble(n, DELIMITERS); }

// Leaves text id of the string table, formatted with the arguments, as the
// problem's error and marks the reading failed; returns 0, a fixed-column
// reader's result for a failure.
template <typename... Args>
int Fail(CFemProblem& problem, unsigned id, Args... args) {
    const std::string format = LoadResourceString(id);
    if constexpr (sizeof...(Args) == 0) {
        problem.strError = CNumString(format);
    } else {
        char text[512];
        std::snprintf(text, sizeof text, format.c_str(), args...);
        problem.strError = CNumString(text);
    }
    problem.bError = 1;
    return 0;
}

// Refuses a value of what (IDS_WHAT_...) number that is nan or infinite
// (atof makes "inf" of "1e999") with the line just read: the model check
// after the reading would name no line.
int FailNotFinite(CFemProblem& problem, const CLineCountFile& file, unsigned what, int number) {
    return Fail(problem, IDS_ERROR_NOT_FINITE_LINE, file.nLine, LoadResourceString(what).c_str(), number);
}

// A reading question: only Yes goes on.
bool Ask(unsigned id, unsigned style = MB_YESNO | MB_ICONQUESTION) {
    return AppMessageBox(LoadResourceString(id), style) == IDYES;
}

// Node numbers on an element line: the tokens from token 3 on that read as
// non-zero integers, up to the first that reads 0 or is missing, at most 24.
int CountElementNodes(const CNumString& line) {
    int m = 0;
    while (m < 24 && TokenInt(line, 3 + m) != 0)
        ++m;
    return m;
}

// The element class for a node count, built without nodes; nullptr for a
// count that no class has.
CFemElement* MakeElement(int nodes, int number, CMatrix* coordinates) {
    switch (nodes) {
    case 3:
        return new CFemTri3(number, coordinates, nullptr, nullptr);
    case 4:
        return new CFemQu4(number, coordinates, nullptr, nullptr);
    case 6:
        return new CFemTri6(number, coordinates, nullptr, nullptr);
    case 8:
        return new CFemQu8(number, coordinates, nullptr, nullptr);
    case 9:
        return new CFemQu9(number, coordinates, nullptr, nullptr);
    default:
        return nullptr;
    }
}

// Largest count that a file of length bytes can describe when each item
// takes lines of at least bytesPerItem characters; the ceiling keeps
// nElements x 9 connectivity cells within an int.
long CountLimit(long length, long bytesPerItem) {
    return std::min(length / bytesPerItem, 50000000L);
}

} // namespace

int GetFixedProblemType(const std::string& path, int format) {
    CLineCountFile file;
    if (!file.Open(path, CLineCountFile::modeRead))
        return 0;
    const int skip = format == FORMAT_FIXED ? 2 : 1;
    for (int i = 0; i < skip; ++i)
        ReadLine(file);
    return TokenInt(ReadLine(file), format == FORMAT_FIXED ? 5 : 1);
}

int CFemProblem::ReadFixedFile(const std::string& path) {
    CNumericLocaleScope numbers;
    CLineCountFile file;
    if (!file.Open(path, CLineCountFile::modeRead)) {
        strError = keyword::CannotOpenText(file, path);
        bError = 1;
        return 0;
    }
    // The warnings file holds the reports of the last problem read: only
    // long lines are reported here, so it is created at the first one.
    const std::string warningsPath = keyword::WarningsPath();
    std::remove(warningsPath.c_str());
    CLineCountFile warnings;
    bool reported = false;
    keyword::ReportLineTails(file, warnings, FIXED_LINE_BUFFER, [&] {
        if (!reported)
            warnings.Open(warningsPath, CLineCountFile::modeCreateWrite);
        reported = true;
    });
    const int result = ReadFixedSections(file);
    keyword::CloseWarnings(warnings);
    file.onLineCut = nullptr;
    if (reported)
        bReaderMessages = 1;
    return result;
}

int CFemProblem::ReadFixedSections(CLineCountFile& file) {
    CNumString line = ReadLine(file);
    nProblems = TokenInt(line, 1);
    if (nProblems > 1 && !Ask(IDS_ASK_PROBLEMS_ABOVE_ONE))
        return Fail(*this, IDS_ERROR_READING_ABORTED);
    if (nProblems == 0 && !Ask(IDS_ASK_PROBLEMS_ZERO))
        return Fail(*this, IDS_ERROR_READING_ABORTED);

    strTitle = ReadLine(file);

    line = ReadLine(file);
    nPoints = TokenInt(line, 1);
    if (nPoints <= 0)
        return Fail(*this, IDS_ERROR_NO_POINTS);
    nElements = TokenInt(line, 2);
    if (nElements <= 0)
        return Fail(*this, IDS_ERROR_NO_ELEMENTS);
    nPrescribed = TokenInt(line, 3);
    if (nPrescribed <= 0)
        return Fail(*this, IDS_ERROR_NO_PRESCRIBED);
    nLoadCases = TokenInt(line, 4);
    if (nLoadCases > 1 && !Ask(IDS_ASK_LOAD_CASES))
        return Fail(*this, IDS_ERROR_READING_ABORTED);
    nProblemType = TokenInt(line, 5);
    if (nProblemType != 1 && nProblemType != 2)
        return Fail(*this, IDS_ERROR_UNKNOWN);
    nElemNodes = TokenInt(line, 6);
    nDofPerNode = TokenInt(line, 7);
    if (nDofPerNode != 2 && !Ask(IDS_ASK_DOF_PER_NODE))
        return Fail(*this, IDS_ERROR_READING_ABORTED);
    nMaterials = TokenInt(line, 8);
    if (nMaterials <= 0)
        return Fail(*this, IDS_ERROR_NO_MATERIALS);
    {
        // Every node, element, prescribed node and material has a line of at
        // least two characters: larger counts are refused before anything is
        // sized by them.
        const long limit = CountLimit(file.GetLength(), 2);
        if (nPoints > limit || nElements > limit || nPrescribed > limit || nMaterials > limit)
            return Fail(*this, IDS_ERROR_OUT_OF_RANGE);
    }
    nProperties = TokenInt(line, 9);
    if (nProperties < 4 && !Ask(IDS_ASK_PROPERTIES))
        return Fail(*this, IDS_ERROR_READING_ABORTED);
    nControl10 = TokenInt(line, 10);
    nDimensions = TokenInt(line, 11);
    if (nDimensions != 2 && !Ask(IDS_ASK_DIMENSIONS))
        return Fail(*this, IDS_ERROR_READING_ABORTED);
    nStressComps = TokenInt(line, 12);
    if (nStressComps != 3 && !Ask(IDS_ASK_STRESS_COMPONENTS))
        return Fail(*this, IDS_ERROR_READING_ABORTED);
    nProperties = 4;
    nDofPerNode = 2;
    nDimensions = 2;
    nLoadCases = 1;
    nStressComps = 3;

    if (ReadFixedElements(file) == 0 || ReadFixedCoordinates(file) == 0 ||
        ReadFixedPrescribed(file) == 0 || ReadFixedMaterials(file) == 0)
        return 0;

    ReadLine(file);  // load title

    loadFlags = CIntVector(4);
    line = ReadLine(file);
    loadFlags(1) = TokenInt(line, 1);
    loadFlags(2) = TokenInt(line, 2);
    loadFlags(4) = TokenInt(line, 3);

    if (ReadFixedPointLoads(file) == 0)
        return 0;
    ReadFixedSideLoads(file);

    for (int e = 1; e <= nElements; ++e) {
        CFemElement* element = Element(e);
        if (element == nullptr)
            continue;
        element->pCoordinates = &coordinates;
        element->PrepareGeometry();
    }
    return 1;
}

int CFemProblem::ReadFixedElements(CLineCountFile& file) {
    auto fail = [this](unsigned id, auto... args) { return Fail(*this, id, args...); };

    elementMaterial = CIntVector(nElements);
    elements.assign(nElements, nullptr);
    CNumString line = ReadLine(file);
    int m = CountElementNodes(line);
    const int reference = m;
    if (m < 3)
        return fail(IDS_ERROR_OUT_OF_RANGE);
    connectivity = CIntMatrix(nElements, 9);
    bool asked = false;

    for (int count = 1; count <= nElements; ++count) {
        const int t = TokenInt(line, 1);
        if (t < 1 || t > nElements)
            return fail(IDS_ERROR_OUT_OF_RANGE);
        // Each element number once: a repeated line would otherwise replace
        // an element and leave another one missing.
        if (elements[t - 1] != nullptr)
            return fail(IDS_ERROR_ELEMENT_MISSING, t);
        std::unique_ptr<CFemElement> element(MakeElement(m, t, &coordinates));
        if (!element)
            return fail(IDS_ERROR_ELEMENT_NODES, t, m);
        elementMaterial(t) = TokenInt(line, 2);
        for (int i = 1; i <= m; ++i)
            if (element->SetNode(i, TokenInt(line, 2 + i)) == 0)
                return fail(IDS_ERROR_OUT_OF_RANGE);
        for (int i = 1; i <= m; ++i)
            connectivity(t, i) = TokenInt(line, 2 + i);
        if (TokenInt(line, 3 + m) != 0)
            return fail(IDS_ERROR_OUT_OF_RANGE);
        nElemNodes = m;

        if (t < nElements) {
            line = ReadLine(file);
            m = CountElementNodes(line);
            if (m < 3)
                return fail(IDS_ERROR_OUT_OF_RANGE);
            if (m != reference && !asked) {
                if (!Ask(IDS_ASK_MIXED_ELEMENTS, MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2))
                    return fail(IDS_ERROR_READING_ABORTED);
                asked = true;
            }
        }
        elements[t - 1] = element.release();
    }
    return 1;
}

int CFemProblem::ReadFixedCoordinates(CLineCountFile& file) {
    coordinates = CMatrix(nPoints, nDimensions);
    nodeHasCoordinates.assign(nPoints + 1, 0);
    for (int i = 1; i <= nPoints; ++i) {
        const CNumString line = ReadLine(file);
        const int g = TokenInt(line, 1);
        if (g < 1 || g > nPoints)
            return Fail(*this, IDS_ERROR_OUT_OF_RANGE);
        nodeHasCoordinates[g] = 1;
        for (int k = 1; k <= nDimensions; ++k) {
            coordinates(g, k) = TokenDouble(line, k + 1);
            if (!IsCoordinateInRange(coordinates(g, k)))
                return Fail(*this, IDS_ERROR_COORDINATE, file.nLine, g);
        }
    }
    return 1;
}

int CFemProblem::ReadFixedPrescribed(CLineCountFile& file) {
    prescribedNodes = CIntVector(nPrescribed);
    fixity = CIntMatrix(nPrescribed, nDofPerNode);
    prescribedValues = CMatrix(nPrescribed, nDofPerNode);
    for (int i = 1; i <= nPrescribed; ++i) {
        const CNumString line = ReadLine(file);
        prescribedNodes(i) = TokenInt(line, 1);
        // Two digits, x first: 11 both, 10 x only, 1 (01) y only.
        const int code = TokenInt(line, 2);
        switch (code) {
        case 1:
            fixity(i, 2) = 1;
            break;
        case 10:
            fixity(i, 1) = 1;
            break;
        case 11:
            fixity(i, 1) = 1;
            fixity(i, 2) = 1;
            break;
        default:
            // A support that fixes nothing is a typing error, not a choice.
            return Fail(*this, IDS_ERROR_SUPPORT_CODE, code, prescribedNodes(i));
        }
    }
    return 1;
}

int CFemProblem::ReadFixedMaterials(CLineCountFile& file) {
    materials = CMatrix(nMaterials, nProperties);
    for (int i = 1; i <= nMaterials; ++i) {
        const CNumString line = ReadLine(file);
        const int k = TokenInt(line, 1);
        if (k < 1 || k > nMaterials)
            return Fail(*this, IDS_ERROR_OUT_OF_RANGE);
        for (int p = 1; p <= 4; ++p) {
            materials(k, p) = TokenDouble(line, p + 1);
            if (!std::isfinite(materials(k, p)))
                return FailNotFinite(*this, file, IDS_WHAT_MATERIAL, k);
        }
    }
    return 1;
}

int CFemProblem::ReadFixedPointLoads(CLineCountFile& file) {
    pointLoadValues = CMatrix(1, nDimensions);
    pointLoadNodes = CIntVector(1);
    nPointLoads = 0;
    if (loadFlags(1) == 0)
        return 1;

    std::vector<int> nodes;
    std::vector<double> values;
    for (int i = 1; i <= nPoints; ++i) {
        const CNumString line = ReadLine(file);
        const int c = TokenInt(line, 1);
        if (c < 1 || c > nPoints)
            return Fail(*this, IDS_ERROR_LOAD_NODE, c, nPoints);
        nodes.push_back(c);
        for (int k = 1; k <= nDimensions; ++k) {
            values.push_back(TokenDouble(line, 1 + k));
            if (!std::isfinite(values.back()))
                return FailNotFinite(*this, file, IDS_WHAT_POINT_LOAD, c);
        }
        if (c == nPoints)
            break;
    }
    nPointLoads = static_cast<int>(nodes.size());
    // A last line of zero forces only marks the end of the list.
    if (nPointLoads > 0 && values[(nPointLoads - 1) * nDimensions] == 0.0 &&
        values[(nPointLoads - 1) * nDimensions + 1] == 0.0)
        --nPointLoads;

    pointLoadValues = CMatrix(nPointLoads, nDimensions);
    pointLoadNodes = CIntVector(nPointLoads);
    for (int i = 1; i <= nPointLoads; ++i) {
        pointLoadNodes(i) = nodes[i - 1];
        for (int k = 1; k <= nDimensions; ++k)
            pointLoadValues(i, k) = values[(i - 1) * nDimensions + (k - 1)];
    }
    return 1;
}

int CFemProblem::ReadFixedSideLoads(CLineCountFile& file) {
    if (loadFlags(4) == 0) {
        ClearSideLoads();
        return 1;
    }
    CNumString line = ReadLine(file);
    nLoadedSides = TokenInt(line, 1);
    if (nLoadedSides < 0)
        nLoadedSides = 0;
    {
        // Each side takes two lines of at least two characters: a larger
        // count makes the model unusable before anything is sized by it.
        const long limit = CountLimit(file.GetLength(), 4);
        if (nLoadedSides > limit) {
            Fail(*this, IDS_ERROR_OUT_OF_RANGE);
            nLoadedSides = 0;
        }
    }
    if (nLoadedSides == 0)
        loadFlags(4) = 0;
    nSideNodes = 3;
    const int rows = nLoadedSides > 0 ? nLoadedSides : 1;
    sideElementNumbers = CIntVector(rows);
    sideNodes = CIntMatrix(rows, 3);
    sideLoad1 = CMatrix(rows, 3);
    sideLoad2 = CMatrix(rows, 3);
    sideElements.assign(nLoadedSides, nullptr);

    for (int i = 1; i <= nLoadedSides; ++i) {
        line = ReadLine(file);
        sideElementNumbers(i) = TokenInt(line, 1);
        nSideNodes = TokenInt(line, 4) != 0 ? 3 : 2;
        CFemElement* side = nSideNodes == 3
                                ? static_cast<CFemElement*>(new CFemLine3(i, &coordinates, nullptr, nullptr))
                                : static_cast<CFemElement*>(new CFemLine2(i, &coordinates, nullptr, nullptr));
        sideElements[i - 1] = side;
        for (int k = 1; k <= nSideNodes; ++k) {
            sideNodes(i, k) = TokenInt(line, 1 + k);
            side->SetNode(k, sideNodes(i, k));
        }
        line = ReadLine(file);
        bool finite = true;
        for (int k = 1; k <= nSideNodes; ++k) {
            sideLoad1(i, k) = TokenDouble(line, k);
            sideLoad2(i, k) = TokenDouble(line, nSideNodes + k);
            finite = finite && std::isfinite(sideLoad1(i, k)) && std::isfinite(sideLoad2(i, k));
        }
        // The sides are read to the end all the same; the first refusal is
        // the one told.
        if (!finite && bError == 0)
            FailNotFinite(*this, file, IDS_WHAT_SIDE_LOAD, i);
        side->PrepareGeometry();
        side->SetSideLoadTable1(&sideLoad1);
        side->SetSideLoadTable2(&sideLoad2);
    }
    return 1;
}
