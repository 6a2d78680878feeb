#include "FemLine2.h"
#include "FemLine3.h"
#include "FemQu4.h"
#include "FemQu8.h"
#include "FemQu9.h"
#include "FemTri3.h"
#include "FemTri6.h"
#include "KeywordReaderSupport.h"

namespace keyword {

CFemElement* NewElement(int nodeCount, bool side, int number, CMatrix* coordinates)
{
    if (side) {
        switch (nodeCount) {
        case 2: return new CFemLine2(number, coordinates, nullptr, nullptr);
        case 3: return new CFemLine3(number, coordinates, nullptr, nullptr);
        default: return nullptr;
        }
    }
    switch (nodeCount) {
    case 3: return new CFemTri3(number, coordinates, nullptr, nullptr);
    case 4: return new CFemQu4(number, coordinates, nullptr, nullptr);
    case 6: return new CFemTri6(number, coordinates, nullptr, nullptr);
    case 8: return new CFemQu8(number, coordinates, nullptr, nullptr);
    case 9: return new CFemQu9(number, coordinates, nullptr, nullptr);
    default: return nullptr;
    }
}

} // namespace keyword
