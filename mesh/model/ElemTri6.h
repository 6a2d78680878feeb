// CElemTri6: the pre-processor's 6-node triangle. Everything but
// its node count and corner count is the element base's (CElemTri3).
#pragma once

#include "ElemTri3.h"

class CElemTri6 : public CElemTri3 {
public:
    CElemTri6() : CElemTri3(6) {}
    int GetType() const override { return ELEM_TRI6; }

protected:
    explicit CElemTri6(int nodes) : CElemTri3(nodes) {}
    int CornerCount() const override { return 3; }
};
