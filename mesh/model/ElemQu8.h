// CElemQu8: the pre-processor's 8-node serendipity quadrilateral. Everything but
// its node count and corner count is the element base's (CElemTri3).
#pragma once

#include "ElemQu4.h"

class CElemQu8 : public CElemQu4 {
public:
    CElemQu8() : CElemQu4(8) {}
    int GetType() const override { return ELEM_QU8; }

protected:
    explicit CElemQu8(int nodes) : CElemQu4(nodes) {}
    int CornerCount() const override { return 4; }
};
