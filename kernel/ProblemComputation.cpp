#include "ProblemComputation.h"

#include "FemProblem.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr int PERCENT_ELEMENTS = 70;
constexpr int PERCENT_POINT_LOADS = 75;
constexpr int PERCENT_ASSEMBLED = 80;
constexpr int PERCENT_CONSTRAINED = 85;
constexpr int PERCENT_SOLVED = 95;
constexpr int PERCENT_DONE = 100;

// The stiffness cells that imposing the supports overwrites: for every
// prescribed equation, its column within the band as assembled. Writing them
// back, with the assembled forces, gives the unconstrained system again
// without a copy of the band.
class CSupportColumns {
public:
    explicit CSupportColumns(const CFemProblem& p)
    {
        const int reach = p.K.GetDiagonals() - 1;
        for (int i = 1; i <= p.nPrescribed; ++i) {
            const int n = p.prescribedNodes(i);
            for (int j = 1; j <= p.nDofPerNode; ++j) {
                const int e = (n - 1) * p.nDofPerNode + j;
                if (p.fixity(i, j) != 1 || e < 1 || e > p.nTotalDofs)
                    continue;
                const int first = std::max(1, e - reach);
                const int last = std::min(p.nTotalDofs, e + reach);
                columns.push_back({e, first, last, 0});
            }
        }
        // One allocation of the exact size: each column's cells at its offset.
        size_t count = 0;
        for (Column& c : columns) {
            c.offset = count;
            count += static_cast<size_t>(c.last - c.first + 1);
        }
        values.resize(count);
        for (const Column& c : columns)
            for (int k = c.first; k <= c.last; ++k)
                values[c.offset + static_cast<size_t>(k - c.first)] = p.K(k, c.equation);
    }

    void Restore(CFemProblem& p) const
    {
        for (const Column& c : columns) {
            const double* v = &values[c.offset];
            for (int k = c.first; k <= c.last; ++k)
                p.K(k, c.equation) = *v++;
        }
    }

private:
    struct Column {
        int equation;
        int first;
        int last;
        size_t offset;
    };
    std::vector<Column> columns;
    std::vector<double> values;
};

void ImposeSupports(CFemProblem& p)
{
    for (int i = 1; i <= p.nPrescribed; ++i)
        p.ApplyBoundaryConditions(i);
}

// The solution's share of the progress, from the error of its first
// iteration down to the tolerance on a logarithmic scale.
class CSolveProgress {
public:
    explicit CSolveProgress(const std::function<void(int)>& report) : report(report) {}

    void operator()(int, double error, double tolerance)
    {
        if (!report || !(error > 0.0) || !std::isfinite(error))
            return;
        if (first <= 0.0)
            first = error;
        if (first <= tolerance || error >= first)
            return;
        const double share = std::log(first / error) / std::log(first / tolerance);
        const int percent = PERCENT_CONSTRAINED +
                            static_cast<int>(std::min(1.0, share) * (PERCENT_SOLVED - PERCENT_CONSTRAINED));
        if (percent > shown && percent < PERCENT_SOLVED) {
            shown = percent;
            report(percent);
        }
    }

private:
    const std::function<void(int)>& report;
    double first = 0.0;
    int shown = PERCENT_CONSTRAINED;
};

} // namespace

int ComputeProblem(CFemProblem& p, const CComputationHooks& hooks)
{
    auto progress = [&hooks](int percent) {
        if (hooks.progress)
            hooks.progress(percent);
    };
    auto reached = [&hooks](EComputationStage stage) { return !hooks.stage || hooks.stage(stage); };

    for (int e = 1; e <= p.nElements; ++e) {
        progress((PERCENT_ELEMENTS * e) / p.nElements);
        p.ComputeElementStiffness(e);
        p.assembly(e);
        p.ComputeElementLoadVector(e);
        p.assemblyForces(e);
        if (hooks.element)
            hooks.element(e);
    }
    for (int n = 1; n <= p.nPoints; ++n)
        p.AssembleNodePointLoads(n);
    progress(PERCENT_POINT_LOADS);
    if (!reached(EComputationStage::Assembled))
        return 0;
    progress(PERCENT_ASSEMBLED);

    const CSupportColumns supports(p);
    const CVector f0 = p.f;
    ImposeSupports(p);
    progress(PERCENT_CONSTRAINED);
    if (!reached(EComputationStage::Constrained))
        return 0;

    CSolveProgress solveProgress(hooks.progress);
    p.Solve([&solveProgress](int iterations, double error, double tolerance) {
        solveProgress(iterations, error, tolerance);
    });
    progress(PERCENT_SOLVED);
    if (!reached(EComputationStage::Solved))
        return 0;

    if (!p.HasSolution()) {
        p.ComputeReactions(p.K, f0);
        progress(PERCENT_DONE);
        return 0;
    }
    // R = K0 u - f0 on the unconstrained system, which is then constrained
    // again, cell for cell as the solution saw it.
    supports.Restore(p);
    p.f = f0;
    p.ComputeReactions(p.K, f0);
    ImposeSupports(p);
    progress(PERCENT_DONE);
    return 1;
}
