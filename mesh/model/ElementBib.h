// CElementBib: a material set, the material and section data that a group
// of elements shares. The document's material array owns every set (there
// is always at least one); elements borrow them. A set's number is its
// 1-based position in that array, the number of its SET block and the set
// number in its elements' connectivity lines.
#pragma once

#include "ColorRef.h"
#include "NumString.h"

#include <string>

class CLineCountFile;
class CMeshModel;
class CTextOut;

enum : int {
    SET_TYPE_TRI3 = 118,  // element-type tag of the 3-node triangle
    SET_TYPE_TRI6 = 119,  // of the 6-node triangle
};

class CElementBib {
public:
    CElementBib() = default;
    virtual ~CElementBib() = default;

    // Entry (number − 1) of the 19-colour table, dark blue to red; entry 0
    // for a number outside 1..19.
    COLORREF GetColor() const;
    // SET_TYPE_TRI3 or SET_TYPE_TRI6 set the tag and the element-type name
    // (IDS_MESH_TRI3_NAME, IDS_MESH_TRI6_NAME); any other code changes
    // nothing and answers 0.
    int SetTypeByCode(int code);
    // One material line of the fixed-column file: number, Young's modulus,
    // Poisson's ratio, thickness, density, then an optional name of up to
    // fourteen words. 0 for a number 0 (nothing changed) and for a name of
    // fifteen words or more (the values kept). line, when given, receives
    // the line read.
    virtual int ReadMaterialLine(CLineCountFile& file, std::string* line = nullptr);
    int ReadMaterialText(const std::string& line);
    // NODES and INT_POINTS from the first element of the model that uses
    // this set (3 nodes, 1 point when none does).
    void PickSetElementType(const CMeshModel& model);
    // The four-line SET block with set number n; true.
    bool WriteSetBlock(CTextOut& file, int n) const;

    int nTypeTag = 0;
    CNumString m_name;
    CNumString m_typeName;
    int nNumber = 1;
    int nNodes = 3;
    int nIntPoints = 1;
    double dYoung = 2000000.0;
    double dPoisson = 0.25;
    double dThickness = 0.0;
    double dDensity = 0.0;
    double dFifth = 0.0;
    int bUsed = 0;
};

// The integration points written for a set whose elements have nodes nodes.
int IntPointsForNodes(int nodes);
