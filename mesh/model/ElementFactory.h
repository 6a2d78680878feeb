// The one place that knows every element class of the mesh model: the
// readers, the document and the view make their elements here by type code,
// so the element base knows none of its subclasses.
#pragma once

#include "ElemTri3.h"

#include <memory>

// A new, empty element of the class of a type code (ELEM_TRI3 .. ELEM_QU9);
// null for another code.
std::unique_ptr<CElemTri3> CreateElement(int type);
