// One loaded element side as the keyword reader gathers it from a FACE_LOAD
// card: the owning element, the side's 2 or 3 nodes and the load values at
// each of them.
#pragma once

#include "FemProblem.h"

class CFaceLoadRecord {
public:
    CFaceLoadRecord() = default;
    // Copies the counts and the first nNodes entries; the other entries are 0.
    CFaceLoadRecord(const CFaceLoadRecord& other);
    CFaceLoadRecord& operator=(const CFaceLoadRecord& other) = default;
    ~CFaceLoadRecord() { Clear(); }

    void Clear();

    // Entry i of the side, i from 1 to 3; the caller keeps i in that range.
    CPointLoadRecord& Entry(int i) { return entries[i - 1]; }

    // An owning element, at least 2 nodes and LOCAL (0) or GLOBAL (1) axes.
    bool IsValid() const;

    CPointLoadRecord entries[3];  // node and load values (fx, fy, fz) per side node
    int nElement = 0;
    int nNodes = 0;  // 2 or 3
    int nAxes = 0;   // 0 LOCAL, 1 GLOBAL; read but not used
};
