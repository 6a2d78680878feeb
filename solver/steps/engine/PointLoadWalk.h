// The point-load dialog's walk: a force on a node is its own equivalent
// nodal force, so each loaded node takes two presses of "Aceptar" (the node
// with its symbols, then its values) and unloaded nodes are passed over.
#pragma once

#include "StepWalk.h"

class CMatrix;

enum : int {
    POINT_ID_FORMULA = 206,   // "Fórmula" check box; as a walk step: clear it, show values
    POINT_ID_TOTAL = 319,
    POINT_ID_NODE_TEXT = 234,
};

// loads: n x ndofn, row k the point load on local node k (the kernel's
// GetElementPointLoads).
bool HasNodalLoads(const CMatrix& loads);
// The local nodes (from 1) whose load has a non-zero component, in order.
std::vector<int> LoadedNodes(const CMatrix& loads);

CStepWalkConfig PointLoadWalkConfig(const CMatrix& loads);
