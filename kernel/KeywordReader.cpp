// Keyword problem file: the probe for the problem type, the main loop from
// START to STOP, and the CONTROL_DATA section.
#include "FemElement.h"
#include "FemProblem.h"
#include "KeywordReaderSupport.h"
#include "UserPrompt.h"

#include <cstdio>
#include <exception>

using namespace keyword;

int GetKeywordProblemType(const std::string& path)
{
    // The type the reader will store: that of the last PROBLEM_TYPE line of
    // the CONTROL_DATA sections between START and STOP. A line with another
    // word makes the reader abort, so it gives -1 here; a line that is no
    // text gives 0, a reading error.
    CLineCountFile file;
    if (!file.Open(path, CLineCountFile::modeRead))
        return -1;
    int type = -1;
    bool started = false;
    const char* sectionEnd = nullptr;  // end card of the section being passed
    std::string line;
    while (ReadLine(file, line)) {
        std::string card = Word(line, 1);
        if (!started) {
            started = Is(card, "START");
        } else if (sectionEnd) {
            if (Is(card, sectionEnd))
                sectionEnd = nullptr;
            else if (Is(card, "PROBLEM_TYPE") && Is(sectionEnd, "END_CONTROL_DATA")) {
                std::string word = Word(line, 2);
                type = Is(word, "PLANE_STRESS") ? 1 : Is(word, "PLANE_STRAIN") ? 2 : -1;
                if (type < 0)
                    return -1;
            }
        } else if (Is(card, "STOP")) {
            break;
        } else if (Is(card, "CONTROL_DATA")) {
            sectionEnd = "END_CONTROL_DATA";
        } else if (Is(card, "GENERAL_DATA")) {
            sectionEnd = "END_GENERAL_DATA";
        } else if (Is(card, "INTERVAL_DATA")) {
            sectionEnd = "END_INTERVAL_DATA";
        }
    }
    // A line that is no text makes the file no problem file at all.
    if (file.IsLineRefused())
        return 0;
    return type;
}

namespace {

// The node count of an element object; 0 for a missing one.
int ElementNodeCount(const CFemElement* element)
{
    return element ? element->nNodes : 0;
}

// Checks, when STOP is met, that every number the model holds lies within
// the counts that were finally read. The cards check them as they are read
// once CONTROL_DATA has been seen; this catches sections given before
// CONTROL_DATA, a CONTROL_DATA repeated with other counts, and a missing
// GENERAL_DATA. Reports with the STOP line's number and returns false after
// the abort line.
bool CheckCounts(CFemProblem& p, CLineCountFile& file, CLineCountFile& warnings, bool generalRead)
{
    if (p.nPoints < 1 || p.nElements < 1) {
        Report(file, warnings, MSG_NO_CONTROL);
        Abort(warnings);
        p.strError = CNumString(MSG_GENERAL_DATA);
        return false;
    }
    if (!generalRead) {
        Report(file, warnings, MSG_NO_GENERAL_DATA);
        Abort(warnings);
        p.strError = CNumString(MSG_GENERAL_DATA);
        return false;
    }
    bool ok = true;
    if (p.coordinates.GetRows() != p.nPoints) {
        Report(file, warnings, MSG_NPOIN);
        ok = false;
    }
    for (int e = 1; ok && e <= p.nElements; ++e) {
        CFemElement* element =
            e <= static_cast<int>(p.elements.size()) ? p.elements[e - 1] : nullptr;
        if (!element) {
            Report(file, warnings, MSG_ELEMENT_MISSING, e);
            ok = false;
            break;
        }
        for (int k = 1; k <= ElementNodeCount(element); ++k) {
            int node = element->pNodes[k];
            if (node < 1 || node > p.nPoints) {
                Report(file, warnings, MSG_CONNECTIVITY, e);
                ok = false;
                break;
            }
        }
        int set = p.elementMaterial(e);
        if (ok && (set < 1 || set > p.nMaterials)) {
            Report(file, warnings, MSG_ELEMENT_SET, e);
            ok = false;
        }
        // A set the reading only reported, as no element had used it yet.
        if (ok && !ReportSetFaults(file, warnings, p.materials, set, p.nProblemType))
            ok = false;
    }
    if (!ok) {
        Abort(warnings);
        p.strError = CNumString(MSG_GENERAL_DATA);
        return false;
    }
    for (int i = 1; i <= p.nPointLoads; ++i) {
        int node = p.pointLoadNodes(i);
        if (node < 1 || node > p.nPoints) {
            Report(file, warnings, MSG_NODE, node);
            ok = false;
            break;
        }
    }
    for (int j = 1; ok && j <= p.nLoadedSides; ++j) {
        int owner = p.sideElementNumbers(j);
        if (owner < 1 || owner > p.nElements) {
            Report(file, warnings, MSG_SIDE_ELEMENT, owner);
            ok = false;
            break;
        }
        const CFemElement* side =
            j <= static_cast<int>(p.sideElements.size()) ? p.sideElements[j - 1] : nullptr;
        if (!side) {
            Report(file, warnings, MSG_SIDE_ELEMENT, owner);
            ok = false;
            break;
        }
        for (int k = 1; ok && k <= ElementNodeCount(side); ++k) {
            int node = side->pNodes[k];
            if (node < 1 || node > p.nPoints) {
                Report(file, warnings, MSG_NODE, node);
                ok = false;
            }
        }
    }
    if (!ok) {
        Abort(warnings);
        p.strError = CNumString(MSG_GENERAL_DATA);
        return false;
    }
    for (int i = 1; i <= p.nPrescribed; ++i) {
        int node = p.prescribedNodes(i);
        if (node < 1 || node > p.nPoints) {
            Report(file, warnings, MSG_NODE, node);
            Abort(warnings);
            p.strError = CNumString(MSG_BOUNDARY);
            return false;
        }
    }
    return true;
}

// The main loop: lines before START are passed over; after it each first
// word opens a section, until STOP.
int ReadSections(CFemProblem& p, CLineCountFile& file, CLineCountFile& warnings)
{
    bool warning = false;
    bool started = false;
    bool generalRead = false;
    std::string line;
    for (;;) {
        if (!ReadLineOrFail(file, warnings, line, MSG_NO_START_STOP))
            return -1;
        std::string card = Word(line, 1);
        if (!started) {
            if (Is(card, "START"))
                started = true;
            continue;
        }
        if (Is(card, "STOP"))
            break;
        if (Is(card, "CONTROL_DATA")) {
            int result = p.ReadControlData(file, warnings);
            if (result < 0) {
                p.strError = CNumString(MSG_NO_CONTROL);
                return -1;
            }
            if (result == 0)
                warning = true;
        } else if (Is(card, "GENERAL_DATA")) {
            if (p.nElements < 1 || p.nPoints < 1) {
                Report(file, warnings, MSG_NO_CONTROL);
                Abort(warnings);
                p.strError = CNumString(MSG_GENERAL_DATA);
                return -1;
            }
            const std::string before = p.strError.GetText();
            int result = p.ReadGeneralData(file, warnings);
            if (result < 0) {
                // A refusal that names its line keeps its own text.
                if (p.strError.GetText() == before)
                    p.strError = CNumString(MSG_GENERAL_DATA);
                return -1;
            }
            if (result == 0)
                warning = true;
            generalRead = true;
        } else if (Is(card, "INTERVAL_DATA")) {
            int result = p.ReadIntervalData(file, warnings, CNumString(line));
            if (result < 0)
                return -1;
            if (result == 0)
                warning = true;
        } else if (card.empty() || IsComment(line)) {
            // blank line or comment
        } else {
            warning = true;
            Report(file, warnings, MSG_UNKNOWN_CARD, card);
        }
    }

    if (!CheckCounts(p, file, warnings, generalRead))
        return -1;
    for (int e = 1; e <= p.nElements; ++e) {
        CFemElement* element = p.elements[e - 1];
        element->pCoordinates = &p.coordinates;
        element->PrepareGeometry();
    }
    return warning ? 0 : 1;
}

} // namespace

int CFemProblem::ReadKeywordFile(const std::string& path)
{
    CLineCountFile file;
    if (!file.Open(path, CLineCountFile::modeRead)) {
        strError = CannotOpenText(file, path);
        return -1;
    }

    const std::string warningsPath = WarningsPath();
    std::remove(warningsPath.c_str());
    // When the file cannot be created, or the disk fills up, the reports are
    // shown once the reading is over.
    CLineCountFile warnings;
    warnings.Open(warningsPath, CLineCountFile::modeCreateWrite);
    int cutLines = 0;
    ReportLineTails(file, warnings, LINE_BUFFER, [&cutLines] { ++cutLines; });

    // A file without a LOAD section has no loads of any kind.
    loadFlags = CIntVector(4);

    int result;
    try {
        result = ReadSections(*this, file, warnings);
    } catch (const std::exception&) {
        Abort(warnings);
        strError = CNumString(MSG_GENERAL_DATA);
        result = -1;
    }
    file.Close();
    CloseWarnings(warnings);
    if (result == 1 && cutLines > 0)
        result = 0;
    return result;
}

int CFemProblem::ReadControlData(CLineCountFile& file, CLineCountFile& warnings)
{
    bool warning = false;
    const int limit = CountLimit(file.GetLength());
    std::string line;
    for (;;) {
        if (!ReadLineOrFail(file, warnings, line, MSG_EOF_CONTROL))
            return -1;
        std::string card = Word(line, 1);
        if (Is(card, "END_CONTROL_DATA"))
            break;

        if (Is(card, "GEOMETRY")) {
            // Always two-dimensional: "2D" is accepted, any other word is
            // passed over with its value.
            for (int n = 2;;) {
                std::string word = Word(line, n);
                if (word.empty())
                    break;
                if (word == "/") {
                    if (!ReadLine(file, line))
                        return 0;
                    n = 1;
                    continue;
                }
                n += Is(word, "2D") ? 1 : 2;
            }
        } else if (Is(card, "PROBLEM_TYPE")) {
            std::string type = Word(line, 2);
            if (Is(type, "PLANE_STRESS")) {
                nProblemType = 1;
            } else if (Is(type, "PLANE_STRAIN")) {
                nProblemType = 2;
            } else {
                return Fail(file, warnings, MSG_PROBLEM_TYPE);
            }
        } else if (Is(card, "POSTPROCESS_UNITS")) {
            for (int n = 2;;) {
                std::string key = Word(line, n);
                if (key.empty())
                    break;
                if (key == "/") {
                    if (!ReadLine(file, line))
                        return 0;
                    n = 1;
                    continue;
                }
                std::string value = Word(line, n + 1);
                if (Is(key, "STRESS_FORCE"))
                    SetForceUnit(value);
                else if (Is(key, "STRESS_SURFACE"))
                    SetSurfaceUnit(value);
                else if (Is(key, "DISPLACEMENTS"))
                    SetDisplacementUnit(value);
                else if (Is(key, "REACTIONS"))
                    SetReactionUnit(value);
                n += 2;
            }
        } else if (Is(card, "DIMENSIONS")) {
            for (int n = 2;;) {
                std::string key = Word(line, n);
                if (key.empty())
                    break;
                if (key == "/") {
                    if (!ReadLineOrFail(file, warnings, line, MSG_EOF_CONTROL))
                        return -1;
                    n = 1;
                    continue;
                }
                int value = ToInt(Word(line, n + 1));
                int* count = nullptr;
                unsigned refusal = 0;
                if (Is(key, "NPOIN")) {
                    count = &nPoints;
                    refusal = MSG_NPOIN;
                } else if (Is(key, "NELEM")) {
                    count = &nElements;
                    refusal = MSG_NELEM;
                } else if (Is(key, "NSETS")) {
                    count = &nMaterials;
                    refusal = MSG_NSETS;
                }
                if (count) {
                    if (value < 1 || value > limit)
                        return Fail(file, warnings, refusal);
                    *count = value;
                } else {
                    warning = true;
                    Report(file, warnings, MSG_UNKNOWN_KEYWORD, key);
                }
                n += 2;
            }
        } else {
            warning = true;
            Report(file, warnings, MSG_UNKNOWN_CARD, card);
        }
    }

    if (nProblemType <= 0) {
        ReportText(warnings, MSG_EOF_CONTROL);
        Abort(warnings);
        return -1;
    }
    nLoadCases = 1;
    nDofPerNode = 2;
    nProperties = 4;
    nDimensions = 2;
    nStressComps = 3;
    return warning ? 0 : 1;
}
