// The computation of a problem that has just been read, in the one order the
// solver, its tests, the fuzz targets and the benchmarks share: every
// element's stiffness and load vector with their assembly, the point loads
// of every node, the supports, the solution of K u = f and the reactions.
#pragma once

#include <functional>

class CFemProblem;

// Points between the stages of ComputeProblem.
enum class EComputationStage {
    Assembled,    // K and f hold the whole system, point loads included; no support yet
    Constrained,  // every support imposed on K and f; not yet solved
    Solved,       // Solve has run (HasSolution tells how it went); no reactions yet
};

// What a caller may watch. Every member may be left empty.
struct CComputationHooks {
    // The share of the whole computation done, 0..100, never decreasing:
    // elements up to 70, point loads 75, the assembled system 80, supports
    // 85, the solution up to 95 (by the iteration's error against its
    // tolerance), reactions 100.
    std::function<void(int percent)> progress;
    // Element e (from 1) has its stiffness and load vector assembled; the
    // problem's work members still hold them.
    std::function<void(int e)> element;
    // Reached each stage; the computation stops there, returning 0, when it
    // answers false. At Assembled the caller may copy K and f.
    std::function<bool(EComputationStage stage)> stage;
};

// Runs the computation on a problem read without error. Returns 1 when
// K u = f was solved (the reactions are then in R), 0 when it was not (the
// reason in GetSolveErrorText, R zeros of the full size) or a stage hook
// stopped it. K and f are left constrained, as the solution saw them.
int ComputeProblem(CFemProblem& problem, const CComputationHooks& hooks = {});
