// Shared set-up of the keyword reader's tests: each test runs in a folder of
// its own (the reader writes Warnings.txt into the working directory, and
// tests run in parallel processes), with a scripted prompt serving Quarno's
// string table.
#pragma once

#include "FemProblem.h"
#include "PlaneStressProblem.h"
#include "ScriptedPrompt.h"
#include "StringTable.h"
#include "TextFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <unistd.h>

// The prefix of a report about line n in the warnings file.
inline std::string Prefix(int line)
{
    return "Línea " + std::to_string(line) + ":\t";
}

// text with the first what replaced by with; a text without what fails the
// test and comes back unchanged.
inline std::string Replace(std::string text, const std::string& what, const std::string& with)
{
    size_t at = text.find(what);
    EXPECT_NE(at, std::string::npos) << what;
    if (at != std::string::npos)
        text.replace(at, what.size(), with);
    return text;
}

class KeywordTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        char cwd[4096];
        ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
        previousDir = cwd;
        char pattern[] = "/tmp/qd_keyword_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        workDir = pattern;
        ASSERT_EQ(chdir(workDir.c_str()), 0);
        prompt.SetTable(SolverString);
    }

    void TearDown() override
    {
        EXPECT_EQ(chdir(previousDir.c_str()), 0);
        std::error_code error;
        std::filesystem::remove_all(workDir, error);
        EXPECT_FALSE(error) << workDir << ": " << error.message();
    }

    static std::string Text(unsigned id) { return SolverString(id) ? SolverString(id) : ""; }

    // The warnings file of the last read.
    static std::string Warnings() { return ReadText("Warnings.txt"); }

    // Reads text as a keyword problem file (plane stress model).
    std::unique_ptr<CFemProblem> Read(const std::string& text)
    {
        WriteText("problem.gen", text);
        return std::make_unique<CPlaneStressProblem>("problem.gen", FORMAT_KEYWORD);
    }

    std::string previousDir;
    std::string workDir;
    CScriptedPrompt prompt;
};

// A complete, clean keyword file in the layout the pre-processor writes,
// built from its parts so that tests can replace one of them.
struct KeywordFile {
    std::string head =
        "$------------------------------------------------------------------------------\n"
        "QUARNODEL: Placa\n"
        "$------------------------------------------------------------------------------\n"
        "START:\n";
    std::string control =
        "CONTROL_DATA\n"
        "   GEOMETRY: 2D\n"
        "   PROBLEM_TYPE: PLANE_STRESS\n"
        "   DIMENSIONS: NPOIN=    6 NELEM=    2 /\n"
        "               NSETS=    1\n"
        "   POSTPROCESS_UNITS: STRESS_FORCE = NEWTONS STRESS_SURFACE = M2 /\n"
        "                      DISPLACEMENTS = M REACTIONS = NEWTONS\n"
        "END_CONTROL_DATA\n";
    std::string generalHead =
        "GENERAL_DATA\n"
        "  GEOMETRY: NO_INTERPOLATE    MESH = M\n";
    std::string elements =
        "        1       1       1      2      5      4\n"
        "        2       1       2      3      6      5\n";
    std::string nodes =
        "        1        0.000000        0.000000\n"
        "        2        1.000000        0.000000\n"
        "        3        2.000000        0.000000\n"
        "        4        0.000000        1.000000\n"
        "        5        1.000000        1.000000\n"
        "        6        2.000000        1.000000\n";
    std::string sets =
        "  END_GEOMETRY\n"
        "  SETS\n"
        "   SET= 1 TYPE=1 NODES=   4\n"
        "     ELEMENT_DATA: INT_RULE=3 INT_POINTS= 4 MODEL=ELASTIC THICKNESS=1\n"
        "     MATERIAL_DATA: DENSI=1 YOUNG=1.000000e+03 POISS=0.25 DESCRIPTOR='Goma'\n"
        "   END_SET\n"
        "  END_SETS\n"
        "END_GENERAL_DATA\n";
    std::string loads =
        "    POINT_LOAD\n"
        "      NODE=      3 FX=5 FY=0\n"
        "      NODE=      6 FX=5 FY=0\n"
        "\tEND_POINT_LOAD\n"
        "    FACE_LOAD\n"
        "    END_FACE_LOAD\n";
    std::string boundary =
        "       1 11  0.000000  0.000000\n"
        "       4 10  0.000000  0.000000\n";
    std::string tail = "STOP\n";

    std::string Interval() const
    {
        return "INTERVAL_DATA: NSTEP=1\n"
               "  LOAD: NEW_LOAD\n" + loads + "  END_LOAD\n"
               "  BOUNDARY: NEW_BOUNDARY\n" + boundary + "  END_BOUNDARY\n"
               "END_INTERVAL_DATA\n";
    }

    std::string General() const { return generalHead + elements + nodes + sets; }

    std::string Text() const { return head + control + General() + Interval() + tail; }
};
