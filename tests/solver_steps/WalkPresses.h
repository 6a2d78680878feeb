// How the walk tests read a press back: one word per effect.
#pragma once

#include "StepWalk.h"

#include <string>

inline std::string Describe(const CStepOutcome& o)
{
    switch (o.effect) {
    case STEP_SELECT: return "select";
    case STEP_FORMULA: return "f" + std::to_string(o.nFormula);
    case STEP_TOTAL: return "total";
    case STEP_FINISH: return "finish";
    case STEP_END: return "end" + std::to_string(o.nCode);
    default: return "nothing";
    }
}
