// Type codes of the solver's elements (CFemElement::nType). The plane codes
// are what the document's dialog factories switch on; the side codes mark the
// one-dimensional elements that carry distributed side loads.
#pragma once

enum : int {
    ELEM_LINE2 = 1,      // 2-node side
    ELEM_LINE3 = 2,      // 3-node side, middle node second
    ELEM_TRI3 = 10000,   // 3-node triangle
    ELEM_TRI6 = 10001,   // 6-node triangle
    ELEM_QU4 = 10002,    // 4-node quadrilateral
    ELEM_QU8 = 10003,    // 8-node serendipity quadrilateral
    ELEM_QU9 = 10004,    // 9-node Lagrange quadrilateral
};
