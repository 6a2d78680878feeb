// A problem read from keyword text (in a scratch folder of its own, as the
// keyword reader's tests read) and computed as the document computes it on
// opening: assembly, the copies of K and f before the supports with their
// non-zero maps, the supports, the solution and the reactions.
#pragma once

#include "BandIntMatrix.h"
#include "KeywordTestSupport.h"
#include "ProblemComputation.h"
#include "StepMaps.h"
#include "SystemProblems.h"

#include <memory>
#include <string>

struct CComputedSystem {
    std::unique_ptr<CFemProblem> problem;
    CBandMatrix k0;
    CVector f0;
    CVector reactions;
    CBandIntMatrix kMap;
    CIntVector fMap{1};
};

class GlobalSystemTest : public KeywordTest {
protected:
    CComputedSystem Compute(const std::string& text)
    {
        CComputedSystem s;
        s.problem = Read(text);
        CFemProblem& p = *s.problem;
        EXPECT_FALSE(p.bError) << p.GetErrorText().GetText();
        CComputationHooks hooks;
        hooks.stage = [&s, &p](EComputationStage stage) {
            if (stage == EComputationStage::Assembled) {
                s.k0 = p.GetGlobalStiffness();
                s.f0 = p.GetGlobalForces();
            }
            return true;
        };
        EXPECT_EQ(ComputeProblem(p, hooks), 1);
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
        s.reactions = p.R;
        return s;
    }
};
