// The containers of the pre-processor's mesh model. The document owns every
// object in them; elements and loaded sides only borrow nodes (and sides
// their element), so an object is deleted only by removing it from its list.
#pragma once

#include <list>
#include <memory>
#include <vector>

class CNode;
class CElemTri3;
class CSide;
class CElementBib;
class CAuxGeometry;

using CNodeList = std::list<std::unique_ptr<CNode>>;
using CElementList = std::list<std::unique_ptr<CElemTri3>>;
using CSideList = std::list<std::unique_ptr<CSide>>;
using CAuxGeometryList = std::list<std::unique_ptr<CAuxGeometry>>;
// Position i (from 0) holds the material numbered i + 1; no entry is null
// once a reading has succeeded.
using CMaterialArray = std::vector<std::unique_ptr<CElementBib>>;
