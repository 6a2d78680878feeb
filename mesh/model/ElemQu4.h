// CElemQu4: the pre-processor's 4-node quadrilateral. Everything but
// its node count and corner count is the element base's (CElemTri3).
#pragma once

#include "ElemTri3.h"

class CElemQu4 : public CElemTri3 {
public:
    CElemQu4() : CElemTri3(4) {}
    int GetType() const override { return ELEM_QU4; }

protected:
    explicit CElemQu4(int nodes) : CElemTri3(nodes) {}
    int CornerCount() const override { return 4; }
};
