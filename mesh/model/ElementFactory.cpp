/*
 * Turns a type code into an empty element, handed out as a base pointer; ReadElementLines treats
 * the null for an unknown code as a bad line.
 */
#include "ElementFactory.h"

#include "ElemQu4.h"
#include "ElemQu8.h"
#include "ElemQu9.h"
#include "ElemTri6.h"

std::unique_ptr<CElemTri3> CreateElement(int type)
{
    switch (type) {
    case ELEM_TRI3: return std::make_unique<CElemTri3>();
    case ELEM_TRI6: return std::make_unique<CElemTri6>();
    case ELEM_QU4: return std::make_unique<CElemQu4>();
    case ELEM_QU8: return std::make_unique<CElemQu8>();
    case ELEM_QU9: return std::make_unique<CElemQu9>();
    default: return nullptr;
    }
}
