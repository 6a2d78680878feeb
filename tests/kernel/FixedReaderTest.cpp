// The fixed-column problem file: layout, questions, refusals.
#include "FemLine2.h"
#include "FemLine3.h"
#include "MemoryFigures.h"
#include "ModelStrings.h"
#include "ModelTestSupport.h"
#include "ScriptedPrompt.h"
#include "StringTable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <string>
#include <utility>
#include <vector>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#define QD_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QD_ADDRESS_SANITIZER 1
#endif
#endif

using namespace modeltest;

namespace {

// Two triangles on the unit square, two supports, one point load. Lines are
// kept separately so that a case can replace one.
std::vector<std::string> BaseLines() {
    return {
        "1",                                  // 0 problems
        "Titulo del problema",                // 1
        "4 2 2 1 1 3 2 1 4 0 2 3 77",         // 2 control line
        "1 1 1 2 3 0",                        // 3 elements
        "2 1 1 3 4",                          // 4
        "1 0.0 0.0",                          // 5 nodes
        "2 1.0 0.0",                          // 6
        "3 1.0 1.0",                          // 7
        "4 0.0 1.0",                          // 8
        "1 11",                               // 9 supports
        "4 10",                               // 10
        "1 1000.0 0.25 1.0 0.0",              // 11 material
        "Cargas",                             // 12
        "1 0 0",                              // 13 load types
        "3 0.0 -10.0",                        // 14 point loads
        "4 0.0 0.0",                          // 15
    };
}

std::string Join(const std::vector<std::string>& lines, const char* end = "\n") {
    std::string text;
    for (const std::string& l : lines)
        text += l + end;
    return text;
}

// Control-line tokens 1..13 of the base problem with token k replaced.
std::string Control(int k, const std::string& value) {
    std::vector<std::string> tokens{"4", "2", "2", "1", "1", "3", "2", "1", "4", "0", "2", "3", "77"};
    tokens[k - 1] = value;
    std::string line;
    for (const std::string& t : tokens)
        line += t + " ";
    return line;
}

std::string Text(unsigned id) { return SolverString(id); }

struct FixedReader : testing::Test {
    CScriptedPrompt prompt;
    FixedReader() { prompt.SetTable(SolverString); }

    std::unique_ptr<CFemProblem> Read(const std::vector<std::string>& lines, int type = 1) {
        return ReadFixed(Join(lines), type);
    }
};

TEST_F(FixedReader, ReadsTheWholeLayout) {
    auto p = Read(BaseLines());
    ASSERT_EQ(p->bError, 0) << p->GetErrorText().GetText();
    EXPECT_TRUE(prompt.shown.empty());
    EXPECT_EQ(p->strTitle.GetText(), "Titulo del problema");
    EXPECT_EQ(p->nPoints, 4);
    EXPECT_EQ(p->nElements, 2);
    EXPECT_EQ(p->nPrescribed, 2);
    EXPECT_EQ(p->nProblemType, 1);
    EXPECT_EQ(p->nElemNodes, 3);
    EXPECT_EQ(p->nElemDofs, 6);
    EXPECT_EQ(p->nTotalDofs, 8);
    EXPECT_EQ(p->nDofPerNode, 2);
    EXPECT_EQ(p->nProperties, 4);
    EXPECT_EQ(p->nStressComps, 3);
    EXPECT_EQ(p->nLoadCases, 1);
    EXPECT_EQ(p->elements[1]->nType, ELEM_TRI3);
    EXPECT_EQ(p->connectivity(2, 3), 4);
    EXPECT_EQ(p->connectivity(2, 4), 0);
    EXPECT_EQ(p->coordinates(3, 1), 1.0);
    EXPECT_EQ(p->fixity(1, 1), 1);
    EXPECT_EQ(p->fixity(2, 1), 1);
    EXPECT_EQ(p->fixity(2, 2), 0);
    EXPECT_EQ(p->materials(1, 2), 0.25);
    EXPECT_EQ(p->nPointLoads, 1);
    EXPECT_EQ(p->pointLoadNodes(1), 3);
    EXPECT_EQ(p->pointLoadValues(1, 2), -10.0);
    EXPECT_EQ(p->nCurrentMaterial, -1);
    EXPECT_EQ(p->nCurrentElement, -1);
    EXPECT_EQ(p->R.GetCount(), 0);
    EXPECT_EQ(p->GetNodeDisplacements(1)(1), 0.0);
    EXPECT_FALSE(p->HasSolution());

    // CR LF line ends read the same.
    auto q = ReadFixed(Join(BaseLines(), "\r\n"), 1);
    ASSERT_EQ(q->bError, 0);
    EXPECT_EQ(q->strTitle.GetText(), "Titulo del problema");
    EXPECT_EQ(q->pointLoadValues(1, 2), -10.0);
}

TEST_F(FixedReader, QuestionsGoOnOnlyAfterYes) {
    struct Case {
        int line;
        std::string text;
        unsigned question;
    } cases[] = {
        {0, "2", IDS_ASK_PROBLEMS_ABOVE_ONE},   {0, "0", IDS_ASK_PROBLEMS_ZERO},
        {2, Control(4, "2"), IDS_ASK_LOAD_CASES}, {2, Control(7, "3"), IDS_ASK_DOF_PER_NODE},
        {2, Control(9, "3"), IDS_ASK_PROPERTIES}, {2, Control(11, "3"), IDS_ASK_DIMENSIONS},
        {2, Control(12, "4"), IDS_ASK_STRESS_COMPONENTS},
    };
    for (const Case& c : cases) {
        std::vector<std::string> lines = BaseLines();
        lines[c.line] = c.text;
        for (int answer : {IDYES, IDNO}) {
            CScriptedPrompt local;
            local.SetTable(SolverString);
            local.Answer(answer);
            auto p = Read(lines);
            ASSERT_EQ(local.shown.size(), 1u) << c.text;
            EXPECT_EQ(local.shown[0].text, Text(c.question));
            EXPECT_EQ(local.shown[0].style, unsigned(MB_YESNO | MB_ICONQUESTION));
            if (answer == IDYES) {
                EXPECT_EQ(p->bError, 0) << c.text;
                EXPECT_EQ(p->nDofPerNode, 2);
                EXPECT_EQ(p->nDimensions, 2);
                EXPECT_EQ(p->nStressComps, 3);
                EXPECT_EQ(p->nProperties, 4);
                EXPECT_EQ(p->nLoadCases, 1);
            } else {
                EXPECT_EQ(p->bError, 1);
                EXPECT_EQ(p->GetErrorText().GetText(), Text(IDS_ERROR_READING_ABORTED));
            }
        }
    }
}

TEST_F(FixedReader, RefusesWhatCannotBeComputed) {
    struct Case {
        int line;
        std::string text;
        unsigned error;
    } cases[] = {
        {2, Control(1, "0"), IDS_ERROR_NO_POINTS},
        {2, Control(2, "-1"), IDS_ERROR_NO_ELEMENTS},
        {2, Control(3, "0"), IDS_ERROR_NO_PRESCRIBED},
        {2, Control(5, "5"), IDS_ERROR_UNKNOWN},
        {2, Control(8, "0"), IDS_ERROR_NO_MATERIALS},
        {3, "3 1 1 2 3 0", IDS_ERROR_OUT_OF_RANGE},  // element number
        {3, "1 1 1 2 9 0", IDS_ERROR_OUT_OF_RANGE},  // node number
        {4, "2 2 1 3 4", IDS_ERROR_OUT_OF_RANGE},    // material number
        {3, "1 1 1 2", IDS_ERROR_OUT_OF_RANGE},      // fewer than three nodes
        {3, "2 1 1 3 4", IDS_ERROR_ELEMENT_MISSING}, // element 2 first, element 1 never
        {3, "1 1 1 2 3 4 1", IDS_ERROR_ELEMENT_NODES},  // five nodes: no such element
        {3, "1 1 1 3 2 0", IDS_ERROR_ELEMENT_SHAPE}, // clockwise
        {3, "1 1 1 2 2 0", IDS_ERROR_ELEMENT_SHAPE}, // no area
        {5, "5 0.0 0.0", IDS_ERROR_OUT_OF_RANGE},    // node line
        {9, "7 11", IDS_ERROR_OUT_OF_RANGE},         // support on no node
        {11, "2 1000.0 0.25 1.0 0.0", IDS_ERROR_OUT_OF_RANGE},  // material line
        {14, "0 0.0 -10.0", IDS_ERROR_LOAD_NODE},   // point load on node 0
        {14, "9 0.0 -10.0", IDS_ERROR_LOAD_NODE},
        {10, "4 100", IDS_ERROR_SUPPORT_CODE},       // fixes nothing
        {10, "4 0", IDS_ERROR_SUPPORT_CODE},
        {8, "3 0.0 1.0", IDS_ERROR_NO_COORDINATES},  // node 4 never placed
        {11, "1 1000.0 0.25 0.0 0.0", IDS_ERROR_THICKNESS},
        {11, "1 1000.0 0.25 -1.0 0.0", IDS_ERROR_THICKNESS},
        {11, "1 1000.0 0.25 1.0 -2.0", IDS_ERROR_DENSITY},
        {11, "1 nan 0.25 1.0 0.0", IDS_ERROR_NOT_FINITE_LINE},
        {11, "1 1000.0 0.25 inf 0.0", IDS_ERROR_NOT_FINITE_LINE},
        {14, "3 nan -10.0", IDS_ERROR_NOT_FINITE_LINE},
        {11, "1 0.0 0.25 1.0 0.0", IDS_ERROR_YOUNG_MODULUS},
        {11, "1 -5.0 0.25 1.0 0.0", IDS_ERROR_YOUNG_MODULUS},
        {11, "1 1000.0 1.0 1.0 0.0", IDS_ERROR_POISSON_STRESS},
    };
    for (const Case& c : cases) {
        std::vector<std::string> lines = BaseLines();
        lines[c.line] = c.text;
        prompt.SetFallback(IDYES);  // the mixed-element question of the 5-node line
        auto p = Read(lines);
        EXPECT_EQ(p->bError, 1) << c.text;
        const std::string text = p->GetErrorText().GetText();
        const std::string expected = Text(c.error);
        // Formatted texts: compare up to their first conversion.
        EXPECT_EQ(text.substr(0, expected.find('%')), expected.substr(0, expected.find('%')))
            << c.text;
    }
}

// A coordinate that is no usable number, and a material value or load that
// is nan or infinite (atof reads 1e999 as infinite), are refused where they
// are read, with their line, not later as a singular system or a message
// that names no line.
TEST_F(FixedReader, ValuesThatAreNoUsableNumberAreRefusedWithTheirLine) {
    const auto notFinite = [](int line, const char* what, int number) {
        return "Error en la lectura de datos:\nLínea " + std::to_string(line) + ": " + what + " " +
               std::to_string(number) + " tiene un valor que no es un número finito (NaN o infinito).";
    };
    const std::string coordinate =
        "Error en la lectura de datos:\nLínea 8: una coordenada del nodo 3 no es un número entre -1e+15 y 1e+15.";
    // Point loads end with the last node's line; a side block follows them.
    std::vector<std::string> withSide = BaseLines();
    withSide[13] = "1 0 1";
    withSide.insert(withSide.end(), {"1", "1 1 2 0", "0.0 0.0 -1.0 -1.0"});
    struct Case {
        int line;  // index into the lines, the file's line less one
        std::string text;
        std::string told;
    } cases[] = {
        {7, "3 1.0 inf", coordinate},
        {7, "3 1.0 nan", coordinate},
        {7, "3 1.0 1e308", coordinate},
        {7, "3 1.0 -2e15", coordinate},
        {11, "1 nan 0.25 1.0 0.0", notFinite(12, "El material", 1)},
        {11, "1 1000.0 -inf 1.0 0.0", notFinite(12, "El material", 1)},
        {11, "1 1000.0 0.25 1e999 0.0", notFinite(12, "El material", 1)},
        {11, "1 1000.0 0.25 1.0 inf", notFinite(12, "El material", 1)},
        {14, "3 0.0 -1e999", notFinite(15, "La carga puntual del nodo", 3)},
        {14, "3 nan -10.0", notFinite(15, "La carga puntual del nodo", 3)},
        {15, "4 inf 0.0", notFinite(16, "La carga puntual del nodo", 4)},
        {18, "0.0 0.0 nan -1.0", notFinite(19, "El lado cargado", 1)},
        {18, "0.0 1e999 -1.0 -1.0", notFinite(19, "El lado cargado", 1)},
    };
    for (const Case& c : cases) {
        std::vector<std::string> lines = withSide;
        lines[c.line] = c.text;
        auto p = Read(lines);
        EXPECT_EQ(p->bError, 1) << c.text;
        EXPECT_EQ(p->GetErrorText().GetText(), c.told) << c.text;
    }
    // The block with finite values is read.
    auto side = Read(withSide);
    EXPECT_EQ(side->bError, 0) << side->GetErrorText().GetText();
    EXPECT_EQ(side->sideLoad2(1, 2), -1.0);
    // The bound itself is taken.
    std::vector<std::string> lines = BaseLines();
    for (int k = 5; k <= 8; ++k)
        lines[k] = std::to_string(k - 4) + " " + (k == 5 || k == 8 ? "0.0" : "1e15") + " " +
                   (k <= 6 ? "0.0" : "1e15");
    auto p = Read(lines);
    EXPECT_EQ(p->bError, 0) << p->GetErrorText().GetText();
    EXPECT_DOUBLE_EQ(p->coordinates(3, 1), 1e15);
}

TEST_F(FixedReader, PoissonRatioLimitsDependOnTheProblemType) {
    std::vector<std::string> lines = BaseLines();
    lines[11] = "1 1000.0 0.5 1.0 0.0";
    lines[2] = Control(5, "2");
    auto strain = Read(lines, 2);
    EXPECT_EQ(strain->bError, 1);
    EXPECT_EQ(strain->GetErrorText().GetText(),
              "Error en los datos del material 1:\nEn deformación plana el coeficiente de Poisson (0.5) "
              "debe ser mayor que -1 y menor que 0.5 (con 0.5 el material es incompresible y la matriz D "
              "no existe).");
    lines[2] = Control(5, "1");
    auto stress = Read(lines, 1);
    EXPECT_EQ(stress->bError, 0);
    lines[11] = "1 1000.0 1.0 1.0 0.0";
    auto stressOne = Read(lines, 1);
    EXPECT_EQ(stressOne->bError, 1);
    EXPECT_EQ(stressOne->GetErrorText().GetText(),
              "Error en los datos del material 1:\nEn tensión plana el coeficiente de Poisson (1) debe ser "
              "mayor que -1 y menor que 1 (con -1 o 1 la matriz D no existe).");
    lines[11] = "1 1000.0 0.5 1.0 0.0";
    // An unused material may stay empty.
    lines[2] = Control(8, "2");
    lines.insert(lines.begin() + 12, "2 0.0 0.0 0.0 0.0");
    auto unused = Read(lines, 1);
    EXPECT_EQ(unused->bError, 0) << unused->GetErrorText().GetText();
}

TEST_F(FixedReader, MixedElementsAskOnce) {
    std::vector<std::string> lines = {
        "1", "Mixta", "7 3 2 1 1 6 2 1 4 0 2 3 0",
        "1 1 1 2 3 4 5 6", "2 1 1 6 7 0", "3 1 5 7 6",
        "1 0 0", "2 1 0", "3 2 0", "4 1 1", "5 0 2", "6 0 1", "7 -1 1",
        "1 11", "3 1", "1 1000 0.2 1 0", "Cargas", "1 0 0", "7 0.0 -1.0",
    };
    prompt.Answer(IDYES);
    auto p = Read(lines);
    ASSERT_EQ(p->bError, 0) << p->GetErrorText().GetText();
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(prompt.shown[0].text, Text(IDS_ASK_MIXED_ELEMENTS));
    EXPECT_EQ(prompt.shown[0].style, unsigned(MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2));
    EXPECT_EQ(p->elements[0]->nType, ELEM_TRI6);
    EXPECT_EQ(p->elements[1]->nType, ELEM_TRI3);
    EXPECT_EQ(p->nElemNodes, 3);  // the last element line
    // The work members hold the largest element, and the computation runs.
    Compute(*p);
    EXPECT_TRUE(p->HasSolution());
    EXPECT_EQ(p->ComputeElementStiffness(1).GetRows(), 12);

    CScriptedPrompt refusing;
    refusing.SetTable(SolverString);
    auto q = Read(lines);
    EXPECT_EQ(q->bError, 1);
    EXPECT_EQ(q->GetErrorText().GetText(), Text(IDS_ERROR_READING_ABORTED));
    EXPECT_EQ(refusing.shown.size(), 1u);
}

TEST_F(FixedReader, SupportCodesAndPointLoadEnd) {
    std::vector<std::string> lines = BaseLines();
    lines[2] = Control(3, "4");
    lines[9] = "1 11";
    lines[10] = "4 10 0.5 0.0";
    lines.insert(lines.begin() + 11, {"2 1", "3 01"});
    auto p = Read(lines);
    ASSERT_EQ(p->bError, 0) << p->GetErrorText().GetText();
    EXPECT_EQ(p->nPrescribed, 4);
    EXPECT_EQ(p->prescribedNodes(2), 4);
    EXPECT_EQ(p->fixity(2, 1), 1);
    EXPECT_EQ(p->fixity(2, 2), 0);
    EXPECT_EQ(p->prescribedValues(2, 1), 0.0);
    for (int i : {3, 4}) {
        EXPECT_EQ(p->fixity(i, 1), 0);
        EXPECT_EQ(p->fixity(i, 2), 1);
    }
    EXPECT_EQ(p->prescribedNodes(4), 3);

    // A code that fixes nothing is refused, naming code and node.
    lines[12] = "3 100";
    auto refused = Read(lines);
    EXPECT_EQ(refused->bError, 1);
    EXPECT_EQ(refused->GetErrorText().GetText(),
              "Error en la lectura de datos:\nEl código de apoyo 100 del nodo 3 no es 01, 10 ni 11.");

    lines = BaseLines();
    lines[15] = "4 5.0 0.0";
    auto q = Read(lines);
    ASSERT_EQ(q->bError, 0);
    EXPECT_EQ(q->nPointLoads, 2);
    EXPECT_EQ(q->pointLoadNodes(2), 4);
    EXPECT_EQ(q->pointLoadValues(2, 1), 5.0);

    // Self weight only: no point-load or side lines follow.
    lines = BaseLines();
    lines[11] = "1 1000.0 0.25 1.0 2.0";
    lines[13] = "0 1 0";
    lines.resize(14);
    auto r = Read(lines);
    ASSERT_EQ(r->bError, 0);
    EXPECT_EQ(r->loadFlags(1), 0);
    EXPECT_EQ(r->loadFlags(2), 1);
    EXPECT_EQ(r->loadFlags(3), 0);
    EXPECT_EQ(r->loadFlags(4), 0);
    EXPECT_EQ(r->nPointLoads, 0);
    EXPECT_EQ(r->nLoadedSides, 0);
}

TEST_F(FixedReader, SideLines) {
    std::vector<std::string> lines = BaseLines();
    lines[13] = "0 0 1";
    lines.resize(14);
    lines.insert(lines.end(), {"2", "2 4 1 0", "1.0 1.0 0.0 0.0", "1 2 3 0", "0 0 2 2"});
    auto p = Read(lines);
    ASSERT_EQ(p->bError, 0) << p->GetErrorText().GetText();
    ASSERT_EQ(p->nLoadedSides, 2);
    EXPECT_EQ(p->nSideNodes, 2);
    EXPECT_NE(dynamic_cast<CFemLine2*>(p->sideElements[0]), nullptr);
    EXPECT_EQ(p->sideNodes(1, 1), 4);
    EXPECT_EQ(p->sideNodes(1, 2), 1);
    EXPECT_EQ(p->sideLoad1(1, 2), 1.0);
    EXPECT_EQ(p->sideLoad2(2, 2), 2.0);
    EXPECT_EQ(p->GetLoadedSideElements()(2), 1);

    // A side whose nodes are not consecutive on its element is refused.
    lines[lines.size() - 2] = "1 1 3 0";
    auto q = Read(lines);
    EXPECT_EQ(q->bError, 1);
    EXPECT_EQ(q->GetErrorText().GetText(),
              "Error en la lectura de datos:\nEl lado cargado 2 no es un lado del elemento 1.");

    // A 3-node side on a 3-node triangle has no element side to lie on.
    lines[lines.size() - 2] = "1 1 2 3";
    lines[lines.size() - 1] = "0 0 0 2 2 2";
    auto order = Read(lines);
    EXPECT_EQ(order->bError, 1);
    EXPECT_EQ(order->GetErrorText().GetText(), "Error en la lectura de datos:\nEl lado cargado 2 "
                                               "tiene 3 nodos, pero los lados del elemento 1 tienen 2.");

    // A 3-node side: middle node second, six values.
    std::vector<std::string> six = {
        "1", "Tri6", "6 1 2 1 1 6 2 1 4 0 2 3 0", "1 1 1 2 3 4 5 6",
        "1 0 0", "2 1 0", "3 2 0", "4 1 1", "5 0 2", "6 0 1",
        "1 11", "3 1", "1 1000 0.2 1 0", "Cargas", "0 0 1",
        "1", "1 1 2 3", "1 1 1 0 0 0",
    };
    auto r = Read(six);
    ASSERT_EQ(r->bError, 0) << r->GetErrorText().GetText();
    EXPECT_NE(dynamic_cast<CFemLine3*>(r->sideElements[0]), nullptr);
    EXPECT_EQ(r->nSideNodes, 3);
    EXPECT_EQ(r->sideNodes(1, 2), 2);
    EXPECT_EQ(r->sideLoad1(1, 3), 1.0);
}

TEST_F(FixedReader, TheTailOfALongLineIsReportedAndSkipped) {
    // The end of a long title would otherwise be read as the control line,
    // and that of a long node line as the next node.
    InScratchFolder scratch;
    std::vector<std::string> lines = BaseLines();
    lines[1] = std::string(600, 'a');
    lines[6] = "2 1.0 0.0" + std::string(510, ' ') + "4 9.0 9.0";
    auto p = Read(lines);
    ASSERT_EQ(p->bError, 0) << p->GetErrorText().GetText();
    EXPECT_EQ(p->strTitle.GetText(), std::string(510, 'a'));
    EXPECT_EQ(p->nPoints, 4);
    EXPECT_EQ(p->coordinates(4, 1), 0.0);
    EXPECT_EQ(p->bReaderMessages, 1);
    const std::string report = " de más de 510 caracteres: el resto de la línea no se lee.\n";
    EXPECT_EQ(ReadText("Warnings.txt"), "Línea 2:\tLínea" + report + "Línea 7:\tLínea" + report);

    // A clean file leaves no warnings file behind, not even an older one.
    auto clean = Read(BaseLines());
    EXPECT_EQ(clean->bReaderMessages, 0);
    EXPECT_FALSE(FileExists("Warnings.txt"));
}

TEST_F(FixedReader, ProblemTypeBeforeReading) {
    std::vector<std::string> lines = BaseLines();
    lines[2] = Control(5, "2");
    TempFile strain(Join(lines));
    EXPECT_EQ(GetModel(strain.path, FORMAT_FIXED), 2);
    // A first line longer than a line buffer still leaves the control line
    // third, as the reader reads it.
    lines[0] = "1" + std::string(300, ' ') + "x";
    TempFile longFirst(Join(lines));
    EXPECT_EQ(GetModel(longFirst.path, FORMAT_FIXED), 2);
    TempFile other("x\n1 y\n");
    EXPECT_EQ(GetModel(other.path, FORMAT_MEF), 1);
    CPlaneStressProblem unread(other.path, FORMAT_MEF);
    EXPECT_EQ(unread.bError, 1);
    EXPECT_EQ(unread.GetErrorText().GetText(), Text(IDS_ERROR_UNKNOWN));
    // A file that cannot be opened is named.
    CPlaneStressProblem missing("/nonexistent/problem.dat", FORMAT_FIXED);
    EXPECT_EQ(missing.bError, 1);
    EXPECT_EQ(missing.GetErrorText().GetText(),
              "No se puede abrir el archivo de datos:\n/nonexistent/problem.dat\n"
              "No existe el archivo o el directorio");
}

} // namespace

namespace {

// A strip of two rows of n nodes, numbered row by row: every element spans
// n + 1 node numbers, so the band holds 2n + 4 diagonals of 4n equations,
// and the check counts it four times over: 128 n (2n + 4) bytes.
std::string StripProblem(int n) {
    std::string text = "1\nTira\n" + std::to_string(2 * n) + " " + std::to_string(n - 1) +
                       " 2 1 1 4 2 1 4 0 2 3 0\n";
    for (int i = 1; i < n; ++i)
        text += std::to_string(i) + " 1 " + std::to_string(i) + " " + std::to_string(i + 1) + " " +
                std::to_string(n + i + 1) + " " + std::to_string(n + i) + "\n";
    for (int i = 1; i <= n; ++i)
        text += std::to_string(i) + " " + std::to_string(i) + " 0\n";
    for (int i = 1; i <= n; ++i)
        text += std::to_string(n + i) + " " + std::to_string(i) + " 1\n";
    return text + "1 11\n" + std::to_string(n + 1) + " 11\n1 1000 0.25 1 0\nCargas\n0 0 0\n";
}

TEST_F(FixedReader, AProblemLargerThanTheMemoryIsRefusedBeforeAllocating) {
    // n is chosen past this machine's memory.
    const double memory = double(sysconf(_SC_PHYS_PAGES)) * double(sysconf(_SC_PAGESIZE));
    const int n = static_cast<int>(std::sqrt(memory / 256.0) * 1.5) + 10;
    auto p = ReadFixed(StripProblem(n), 1);
    ASSERT_EQ(p->bError, 1);
    const std::string error = p->GetErrorText().GetText();
    const std::string expected = "El problema es demasiado grande para este equipo:\n" +
                                 std::to_string(4 * n) + " ecuaciones con un ancho de banda de " +
                                 std::to_string(2 * (n + 2) + 1) + " necesitan ";
    EXPECT_EQ(error.substr(0, expected.size()), expected);
    EXPECT_NE(error.find("Renumere los nodos"), std::string::npos) << error;
    // Nothing of the size of the band was made.
    EXPECT_EQ(p->K.GetOrder(), 1);
}

// The figures as the refusal prints them ("%.*f"), need then room.
std::pair<std::string, std::string> Printed(const CMemoryFigures& f) {
    char need[64], room[64];
    std::snprintf(need, sizeof need, "%.*f", f.nDecimals, f.dNeeded);
    std::snprintf(room, sizeof room, "%.*f", f.nDecimals, f.dAvailable);
    return {need, room};
}

TEST(MemoryFigures, ANeedLargerThanTheRoomNeverReadsAlike) {
    const double MB = 1024.0 * 1024.0, GB = 1024.0 * MB;
    const struct {
        double need, room;  // bytes
        const char* printedNeed;
        const char* printedRoom;
    } cases[] = {
        {14.0 * GB, 1400 * MB, "14.0", "1.4"},       // apart at one decimal
        {1.46 * GB, 1.44 * GB, "1.5", "1.4"},
        {1.42 * GB, 1400 * MB, "1.42", "1.37"},      // ulimit -v 1400 MB: "1.4" both at one decimal
        {1.25 * GB, 1.2 * GB, "1.25", "1.20"},       // a tie rounds to even: "1.2" both
        {1.3681 * GB, 1400 * MB, "1.368", "1.367"},  // alike at two decimals
        {2 * GB + MB, 2 * GB, "2.001", "2.000"},
        {1400 * MB + 4096, 1400 * MB, "1.368", "1.367"},  // alike at three: need up, room down
        {2 * GB + 32, 2 * GB, "2.001", "2.000"},
        {0.9996 * GB, 0.9995 * GB, "1.000", "0.999"},
        {0.04 * GB, 0.01 * GB, "0.04", "0.01"},
    };
    for (const auto& c : cases) {
        const auto [need, room] = Printed(MemoryFigures(c.need, c.room));
        EXPECT_EQ(need, c.printedNeed) << c.need << " > " << c.room;
        EXPECT_EQ(room, c.printedRoom) << c.need << " > " << c.room;
    }
    // Rooms in steps of a quarter of a megabyte across several rounding
    // edges, each with needs from a few bytes to some megabytes more.
    for (double room = 1.0 * GB - 4 * MB; room < 1.0 * GB + 4 * MB; room += MB / 4)
        for (double more : {8.0, 4096.0, MB / 2, MB, 5 * MB})
            for (double shift : {0.0, 0.35 * GB, 1.25 * GB}) {
                const auto [need, roomText] = Printed(MemoryFigures(room + shift + more, room + shift));
                EXPECT_NE(need, roomText) << room + shift + more << " > " << room + shift;
            }
}

// The address space this process maps now, in bytes (/proc/self/statm).
double MappedNow() {
    std::ifstream statm("/proc/self/statm");
    double pages = 0;
    statm >> pages;
    return pages * double(sysconf(_SC_PAGESIZE));
}

// A problem read in a child process under an address-space limit (ulimit
// -v) of limitOf(mapped) bytes, mapped being what the child maps as the
// limit is set: what the child mapped then, and the model's error.
std::pair<double, std::string> ReadUnderALimit(const std::string& file, double (*limitOf)(double mapped)) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return {};
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        close(pipeEnds[0]);
        const double mapped = MappedNow();
        const rlim_t bytes = rlim_t(limitOf(mapped));
        const rlimit limit{bytes, bytes};
        if (setrlimit(RLIMIT_AS, &limit) != 0)
            _exit(2);
        CScriptedPrompt quiet;
        quiet.SetTable(SolverString);
        const std::string report = std::to_string(mapped) + "\n" + ReadFixed(file, 1)->GetErrorText().GetText();
        const bool written = write(pipeEnds[1], report.data(), report.size()) == ssize_t(report.size());
        _exit(written ? 0 : 3);
    }
    close(pipeEnds[1]);
    std::string report;
    char buffer[4096];
    for (ssize_t got; (got = read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        report.append(buffer, size_t(got));
    close(pipeEnds[0]);
    int status = 0;
    EXPECT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    const size_t line = report.find('\n');
    if (line == std::string::npos)
        return {};
    return {std::stod(report.substr(0, line)), report.substr(line + 1)};
}

// Under a real address-space limit (ulimit -v), a problem that needs more
// than the limit leaves beside what the process already maps is refused
// with both figures, which tell the two apart, the room no larger than
// that: also when the limit alone would hold the need, where the band's
// allocation used to fail later with no figures, or the problem was taken.
// Not in the sanitizer build, whose shadow memory cannot be mapped under a
// limit.
#if !defined(QD_ADDRESS_SANITIZER)
TEST(MemoryFigures, TheRefusalUnderAnAddressSpaceLimitShowsBothFigures) {
    // 128 n (2n + 4) bytes = 1.4206 GB.
    const int n = 2440;
    const double need = 128.0 * n * (2.0 * n + 4);
    const double GB = 1024.0 * 1024.0 * 1024.0;
    static double s_need;
    s_need = need;
    const struct {
        const char* name;
        double (*limitOf)(double mapped);
    } cases[] = {
        {"1400 MB, below the need", [](double) { return 1400.0 * 1024 * 1024; }},
        {"the need and half of what is mapped", [](double mapped) { return s_need + mapped / 2; }},
        {"the need and a little less than what is mapped", [](double mapped) { return s_need + mapped - 16.0 * 1024 * 1024; }},
    };
    const std::string file = StripProblem(n);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto [mapped, error] = ReadUnderALimit(file, c.limitOf);
        ASSERT_GT(mapped, 0.0);
        const std::string sentence = "El problema es demasiado grande para este equipo:\n" + std::to_string(4 * n) +
                                     " ecuaciones con un ancho de banda de " + std::to_string(2 * (n + 2) + 1) +
                                     " necesitan ";
        ASSERT_EQ(error.substr(0, sentence.size()), sentence) << error;
        const size_t roomAt = error.find(" GB de memoria y el equipo dispone de ");
        ASSERT_NE(roomAt, std::string::npos) << error;
        const double shownNeed = std::stod(error.substr(sentence.size()));
        const double shownRoom = std::stod(error.substr(roomAt + std::strlen(" GB de memoria y el equipo dispone de ")));
        EXPECT_GT(shownNeed, shownRoom) << error;
        EXPECT_NEAR(shownNeed, need / GB, 0.05) << error;
        // At most the limit less what was mapped, give or take the rounding
        // of one decimal.
        EXPECT_LE(shownRoom, (c.limitOf(mapped) - mapped) / GB + 0.05) << error << "\n" << mapped << " bytes mapped";
    }
}
#endif

} // namespace
