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
#include "SystemProblems.h"
#include "TextFile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <unistd.h>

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
