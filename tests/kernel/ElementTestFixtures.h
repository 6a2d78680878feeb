// Small helpers for the element tests: elements built on their own
// coordinate matrix, and the natural positions of each element's nodes as
// the node-numbering pictures of the element headers draw them.
#pragma once

#include "FemLine2.h"
#include "FemLine3.h"
#include "FemQu4.h"
#include "FemQu8.h"
#include "FemQu9.h"
#include "FemTri3.h"
#include "FemTri6.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

struct NaturalNode {
    double xi;
    double eta;
};

inline std::vector<NaturalNode> NaturalNodes(int type)
{
    switch (type) {
    case ELEM_TRI3: return {{0, 0}, {1, 0}, {0, 1}};
    case ELEM_TRI6: return {{0, 0}, {0.5, 0}, {1, 0}, {0.5, 0.5}, {0, 1}, {0, 0.5}};
    case ELEM_QU4: return {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    case ELEM_QU8: return {{-1, -1}, {0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}};
    case ELEM_QU9:
        return {{-1, -1}, {0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {0, 0}};
    default: return {};
    }
}

inline bool IsTriangle(int type)
{
    return type == ELEM_TRI3 || type == ELEM_TRI6;
}

const int kPlaneTypes[] = {ELEM_TRI3, ELEM_TRI6, ELEM_QU4, ELEM_QU8, ELEM_QU9};

inline std::unique_ptr<CFemElement> NewPlaneElement(int type, int number, CMatrix* coords,
                                                    const int* nodes)
{
    switch (type) {
    case ELEM_TRI3: return std::make_unique<CFemTri3>(number, coords, nodes, nullptr);
    case ELEM_TRI6: return std::make_unique<CFemTri6>(number, coords, nodes, nullptr);
    case ELEM_QU4: return std::make_unique<CFemQu4>(number, coords, nodes, nullptr);
    case ELEM_QU8: return std::make_unique<CFemQu8>(number, coords, nodes, nullptr);
    case ELEM_QU9: return std::make_unique<CFemQu9>(number, coords, nodes, nullptr);
    default: return nullptr;
    }
}

// One element of the given type whose node k is global node k, placed at
// map(natural position of node k); it owns its coordinate matrix.
struct MappedElement {
    CMatrix coords;
    std::unique_ptr<CFemElement> element;

    MappedElement(int type, const std::function<std::pair<double, double>(double, double)>& map)
    {
        const std::vector<NaturalNode> nodes = NaturalNodes(type);
        const int n = static_cast<int>(nodes.size());
        coords = CMatrix(n, 2);
        std::vector<int> numbers(n);
        for (int k = 1; k <= n; ++k) {
            const auto p = map(nodes[k - 1].xi, nodes[k - 1].eta);
            coords(k, 1) = p.first;
            coords(k, 2) = p.second;
            numbers[k - 1] = k;
        }
        element = NewPlaneElement(type, 1, nullptr, numbers.data());
        element->pCoordinates = &coords;
        element->PrepareGeometry();
    }
    MappedElement(const MappedElement&) = delete;
    MappedElement& operator=(const MappedElement&) = delete;
};
