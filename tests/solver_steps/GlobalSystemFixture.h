// A problem read from keyword text and computed as the document computes it
// on opening: assembly, the copies of K and f before the supports with their
// non-zero maps, the supports, the solution and the reactions. Each fixture
// reads in a scratch folder of its own (the reader writes its warnings file
// into the working folder).
#pragma once

#include "BandIntMatrix.h"
#include "FemProblem.h"
#include "PlaneStressProblem.h"
#include "ProblemComputation.h"
#include "ScriptedPrompt.h"
#include "StepMaps.h"
#include "StringTable.h"
#include "TextFile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <unistd.h>

// The two-square strip pulled at its right end: nodes 1-3 along the bottom,
// 4-6 along the top; node 1 fixed in x and y, node 4 in x only (n = 12).
inline std::string StripProblem(const std::string& load = "5", const std::string& node4Value = "0.000000")
{
    return "QUARNODEL: Placa\nSTART:\n"
           "CONTROL_DATA\n   GEOMETRY: 2D\n   PROBLEM_TYPE: PLANE_STRESS\n"
           "   DIMENSIONS: NPOIN=    6 NELEM=    2 /\n               NSETS=    1\n"
           "END_CONTROL_DATA\n"
           "GENERAL_DATA\n  GEOMETRY: NO_INTERPOLATE    MESH = M\n"
           "        1       1       1      2      5      4\n"
           "        2       1       2      3      6      5\n"
           "        1        0.000000        0.000000\n        2        1.000000        0.000000\n"
           "        3        2.000000        0.000000\n        4        0.000000        1.000000\n"
           "        5        1.000000        1.000000\n        6        2.000000        1.000000\n"
           "  END_GEOMETRY\n  SETS\n   SET= 1 TYPE=1 NODES=   4\n"
           "     ELEMENT_DATA: INT_RULE=3 INT_POINTS= 4 MODEL=ELASTIC THICKNESS=1\n"
           "     MATERIAL_DATA: DENSI=1 YOUNG=1.000000e+03 POISS=0.25 DESCRIPTOR='Goma'\n"
           "   END_SET\n  END_SETS\nEND_GENERAL_DATA\n"
           "INTERVAL_DATA: NSTEP=1\n  LOAD: NEW_LOAD\n    POINT_LOAD\n"
           "      NODE=      3 FX=" + load + " FY=0\n      NODE=      6 FX=" + load + " FY=0\n"
           "    END_POINT_LOAD\n  END_LOAD\n"
           "  BOUNDARY: NEW_BOUNDARY\n       1 11  0.000000  0.000000\n"
           "       4 10  " + node4Value + "  0.000000\n  END_BOUNDARY\n"
           "END_INTERVAL_DATA\nSTOP\n";
}

// One 3-node triangle, nodes 1, 2, 3, fixed at 1 and 2 (n = 6, D = 2).
inline std::string TriangleProblem()
{
    return "QUARNODEL: Triangulo\nSTART:\n"
           "CONTROL_DATA\n   GEOMETRY: 2D\n   PROBLEM_TYPE: PLANE_STRESS\n"
           "   DIMENSIONS: NPOIN=    3 NELEM=    1 /\n               NSETS=    1\n"
           "END_CONTROL_DATA\n"
           "GENERAL_DATA\n  GEOMETRY: NO_INTERPOLATE    MESH = M\n"
           "        1       1       1      2      3\n"
           "        1        0.000000        0.000000\n        2        1.000000        0.000000\n"
           "        3        0.000000        1.000000\n"
           "  END_GEOMETRY\n  SETS\n   SET= 1 TYPE=1 NODES=   3\n"
           "     ELEMENT_DATA: INT_RULE=3 INT_POINTS= 1 MODEL=ELASTIC THICKNESS=1\n"
           "     MATERIAL_DATA: DENSI=1 YOUNG=1.000000e+03 POISS=0.25 DESCRIPTOR='Goma'\n"
           "   END_SET\n  END_SETS\nEND_GENERAL_DATA\n"
           "INTERVAL_DATA: NSTEP=1\n  LOAD: NEW_LOAD\n    POINT_LOAD\n"
           "      NODE=      3 FX=1 FY=0\n    END_POINT_LOAD\n  END_LOAD\n"
           "  BOUNDARY: NEW_BOUNDARY\n       1 11  0.000000  0.000000\n"
           "       2 11  0.000000  0.000000\n  END_BOUNDARY\n"
           "END_INTERVAL_DATA\nSTOP\n";
}

struct CComputedSystem {
    std::unique_ptr<CFemProblem> problem;
    CBandMatrix k0;
    CVector f0;
    CVector reactions;
    CBandIntMatrix kMap;
    CIntVector fMap{1};
};

class GlobalSystemTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        char cwd[4096];
        ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
        previousDir = cwd;
        char pattern[] = "/tmp/qd_system_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        workDir = pattern;
        ASSERT_EQ(chdir(workDir.c_str()), 0);
        prompt.SetTable(SolverString);
    }

    void TearDown() override
    {
        EXPECT_EQ(chdir(previousDir.c_str()), 0);
        std::string command = "rm -rf '" + workDir + "'";
        // A scratch folder of our own making; its name holds no quote.
        EXPECT_EQ(std::system(command.c_str()), 0);
    }

    CComputedSystem Compute(const std::string& text)
    {
        CComputedSystem s;
        WriteText("problem.gen", text);
        s.problem = std::make_unique<CPlaneStressProblem>("problem.gen", FORMAT_KEYWORD);
        CFemProblem& p = *s.problem;
        EXPECT_FALSE(p.bError) << p.GetErrorText().GetText();
        AssembleProblem(p);
        s.k0 = p.GetGlobalStiffness();
        s.f0 = p.GetGlobalForces();
        const int n = p.nTotalDofs;
        s.kMap = CBandIntMatrix(n, p.GetBandWidth() - 1);
        s.fMap = CIntVector(n);
        for (int i = 1; i <= n; ++i) {
            for (int j = 1; j <= n; ++j)
                if (s.k0(i, j) != 0.0)
                    s.kMap(i, j) = NZ_NONZERO;
            if (s.f0(i) != 0.0)
                s.fMap(i) = NZ_NONZERO;
        }
        EXPECT_EQ(ConstrainAndSolve(p), 1);
        s.reactions = p.ComputeReactions(s.k0, s.f0);
        return s;
    }

    std::string previousDir;
    std::string workDir;
    CScriptedPrompt prompt;
};
