/*
 * Picks out the nodes that carry a point load and makes them the list the dialog's walk goes
 * through.
 */
#include "PointLoadWalk.h"

#include "Matrix.h"
#include "SolverStringIds.h"

#include <cmath>

std::vector<int> LoadedNodes(const CMatrix& loads)
{
    std::vector<int> nodes;
    for (int k = 1; k <= loads.GetRows(); ++k) {
        bool loaded = false;
        // Components are tested one by one, not summed, so (5, -5) counts as loaded; the test has
        // no tolerance.
        for (int d = 1; d <= loads.GetCols(); ++d)
            loaded = loaded || std::fabs(loads(k, d)) != 0.0;
        if (loaded)
            nodes.push_back(k);
    }
    return nodes;
}

bool HasNodalLoads(const CMatrix& loads)
{
    return !LoadedNodes(loads).empty();
}

CStepWalkConfig PointLoadWalkConfig(const CMatrix& loads)
{
    CStepWalkConfig c;
    c.nCancelQuestion = STR_CANCEL_QUESTION;
    c.nAutoScore = 5;
    c.nDoneScore = 25;
    c.bTotalAtEnd = true;
    c.formulas = {POINT_ID_FORMULA};
    c.bWalkListed = true;
    c.walkItems = LoadedNodes(loads);
    c.bAutoOffWhenDone = true;
    return c;
}
