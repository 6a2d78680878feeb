// CElemQu9: the pre-processor's 9-node quadrilateral (centre node last). Everything but
// its node count and corner count is the element base's (CElemTri3).
#pragma once

#include "ElemQu4.h"

class CElemQu9 : public CElemQu4 {
public:
    CElemQu9() : CElemQu4(9) {}
    int GetType() const override { return ELEM_QU9; }

protected:
    explicit CElemQu9(int nodes) : CElemQu4(nodes) {}
    int CornerCount() const override { return 4; }
};
