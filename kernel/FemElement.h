// CFemElement: abstract base of the solver's finite elements (plane
// triangles and quadrilaterals, and the sides that carry distributed loads).
//
// An element holds its global node numbers and its Gauss rule in natural
// coordinates, evaluates its shape functions and their derivatives, and
// computes Jacobians, global derivatives and global positions from the
// problem's coordinate matrix.
//
// Every index of this interface counts from 1: nodes, Gauss points, sides,
// matrix rows and columns. The arrays pNodes, pWeights and pGaussPoints are
// addressed from 1 as well (entry 0 is unused), so pWeights[g] is the weight
// of Gauss point g.
//
// The vectors and matrices that the operations return are the element's own
// work objects: the caller neither deletes nor keeps them, and the next call
// on the same element overwrites them. An element built with number 0 has no
// work objects; its geometric operations then return nullptr (or 0.0) and
// only its Gauss rule, node numbers and GetNodePosition are of use.
#pragma once

#include "ElementTypes.h"
#include "Matrix.h"
#include "Point3D.h"

#include <memory>
#include <vector>

class CFemProblem;
class CQuarnoView;
class wxDC;

// A point of an element: in pGaussPoints the natural coordinates (x = xi,
// y = eta; z is the third area coordinate of the one-point triangle rule, or
// 0); as a result of GetNodePosition or GetGaussPointPosition the global
// coordinates. tag is 0 in every record the elements make.
struct CElemPoint {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    int tag = 0;

    // The drawing kit's point at the same place (the step dialogs draw
    // Gauss points and nodes with it).
    operator CPoint3D() const { return CPoint3D(x, y, z); }
};

class CFemElement;

// Plane elements are drawn into the mesh view by window code that lives
// outside the kernel; that code installs a drawer here. Without one,
// CFemElement::Draw draws nothing and returns 0.
class CElementDrawer {
public:
    virtual ~CElementDrawer() = default;
    virtual int DrawElement(const CFemElement& element, wxDC* dc, CQuarnoView* view) = 0;
};

// The drawer is borrowed; nullptr uninstalls it.
void SetElementDrawer(CElementDrawer* drawer);
CElementDrawer* GetElementDrawer();

class CFemElement {
public:
    virtual ~CFemElement();
    CFemElement(const CFemElement&) = delete;
    CFemElement& operator=(const CFemElement&) = delete;

    // Weight of Gauss point i; the 3 x 3 quadrilaterals answer with the
    // one-dimensional weight of index i instead. 0.0 outside 1..nGaussPoints.
    virtual double GetGaussWeight(int i);

    // Side elements: shape functions at xi into pN.
    virtual CVector* LineShapeFunctions(double xi);
    // Plane elements: shape functions at (xi, eta) into pN, in node order.
    virtual CVector* ShapeFunctions(double xi, double eta);
    // Plane elements: local derivatives at (xi, eta) into pDN (2 x nNodes,
    // row 1 dN/dxi, row 2 dN/deta).
    virtual CMatrix* ShapeDerivatives(double xi, double eta);
    // Side elements: derivatives dN/dxi into pLineDN.
    virtual CVector* LineShapeDerivatives(double xi);
    // Side elements: tangent (dx/dxi, dy/dxi) into pTangent.
    virtual CVector* GetLineTangent(double xi);

    // Plane elements: Jacobian J = [[dx/dxi, dy/dxi], [dx/deta, dy/deta]]
    // at Gauss point g, into pJ.
    virtual CMatrix* GetJacobian(int g);
    // Plane elements: global derivatives (row 1 dN/dx, row 2 dN/dy) at Gauss
    // point g into pDXY. invJ is the inverse Jacobian at g, or nullptr to have
    // the element compute it.
    virtual CMatrix* GetGlobalDerivatives(CMatrix* invJ, int g);
    CMatrix* GetGlobalDerivatives(int g) { return GetGlobalDerivatives(nullptr, g); }
    // Plane elements: det J at Gauss point g; positive for counter-clockwise
    // nodes.
    virtual double GetJacobianDeterminant(int g);

    // Called once the nodes and pCoordinates are set; the 3-node triangle
    // computes its constant Jacobian and global derivatives here.
    virtual void PrepareGeometry() = 0;

    // Draws the element into the mesh view through the installed drawer;
    // side elements draw nothing and return 0.
    virtual int Draw(wxDC* dc, CQuarnoView* view) = 0;

    // Stores global node number node as local node i (1..nNodes) and returns
    // 1; any other i returns 0 and changes nothing.
    virtual int SetNode(int i, int node);

    // Averaging copies only: adds this element's values at its nodes to sums
    // ((nComponents + 1) x nodes of the problem: rows 1..nComponents the
    // component sums, the last row the count of contributions). kind 0 asks
    // for stresses, any other value for strains.
    virtual void AccumulateNodalValues(CMatrix& sums, CFemProblem* problem, int kind);

    // Side elements: first (normal) and second (tangential) load component at
    // side node i, from the attached side-load tables; 0.0 elsewhere.
    virtual double GetSideLoad1(int i);
    virtual double GetSideLoad2(int i);

    // Attach the problem's side-load tables (borrowed). nullptr returns 0
    // and keeps the table attached before.
    virtual int SetSideLoadTable1(CMatrix* table);
    virtual int SetSideLoadTable2(CMatrix* table);

    // Plane elements: global position of Gauss point g; the zero record here.
    virtual CElemPoint GetGaussPointPosition(int g);

    // Number of the Gauss point with one-dimensional indices (i, j) along xi
    // and eta; elements without a tensor rule answer i.
    virtual int GetGaussPointIndex(int i, int j);

    // Plane elements: local node numbers of side 1.. of the element,
    // counter-clockwise (first corner, middle node, second corner; c = 0 on
    // elements with straight 2-node sides).
    virtual void GetSideNodes(int side, int* a, int* b, int* c);

    // Global position of local node i (z = 0 in two dimensions).
    CElemPoint GetNodePosition(int i) const;

    // 1 when (x, y) lies inside the polygon through the nodes in node order
    // (odd number of crossings of a ray towards +x), else 0.
    int IsPointInside(double x, double y) const;

    bool HasWorkObjects() const { return nNumber != 0; }

    int nType = 0;
    int nGaussPoints = 0;
    int nNodes = 0;
    int nDimensions = 2;
    int nComponents = 3;
    // Plane elements: the element's row in the problem's connectivity; side
    // elements: the loaded side's row in the problem's side tables. 0 marks an
    // element built without work objects.
    int nNumber = 0;

    std::vector<int> pNodes;               // [1..nNodes] global node numbers
    std::vector<double> pWeights;          // [1..nGaussPoints]
    std::vector<CElemPoint> pGaussPoints;  // [1..nGaussPoints], natural coordinates
    CMatrix gaussValues;                   // nGaussPoints x nComponents

    CMatrix* pNodalValues = nullptr;  // borrowed; nullptr in every element the solver builds
    CMatrix* pCoordinates = nullptr;  // borrowed: row = global node, columns x, y (z)

    // Work objects, owned; they exist exactly when nNumber != 0.
    std::unique_ptr<CVector> pN;        // nNodes shape-function values
    std::unique_ptr<CVector> pLineDN;   // side elements: nNodes derivatives
    std::unique_ptr<CMatrix> pDN;       // plane elements: 2 x nNodes local derivatives
    std::unique_ptr<CMatrix> pJ;        // plane elements: 2 x 2 Jacobian
    std::unique_ptr<CVector> pTangent;  // side elements: (dx/dxi, dy/dxi)
    std::unique_ptr<CMatrix> pDXY;      // plane elements: 2 x nNodes global derivatives

    CMatrix* pSideLoad1 = nullptr;  // borrowed: row = loaded side, column = side node
    CMatrix* pSideLoad2 = nullptr;  // borrowed

protected:
    // Sets the counts and the number, copies nodeCount node numbers from
    // nodes (a plain 0-based array, may be nullptr), sizes the Gauss rule
    // and zeroes gaussValues. The subclass fills the rule and builds its work
    // objects.
    CFemElement(int type, int nodeCount, int gaussCount, int number, CMatrix* coordinates,
                const int* nodes, CMatrix* nodalValues);

    // Plane work objects: pN, pDN, pJ and pDXY, all zero.
    void CreatePlaneWorkObjects();
    // Side work objects: pN, pLineDN and pTangent, all zero.
    void CreateSideWorkObjects();
    // A side element's set-up: the two-point Gauss rule along the side
    // (xi = -1/sqrt(3), then +1/sqrt(3), weights 1.0), which integrates the
    // consistent forces of a load up to cubic in xi exactly; with a side
    // number, the side work objects with pLineDN starting (-0.5, 0.5).
    void SetUpSide();

    // The node numbers as a plain 0-based array, for the copy constructors.
    const int* NodeArray() const { return pNodes.data() + 1; }

    bool IsGaussPoint(int g) const { return g >= 1 && g <= nGaussPoints; }

    // J(i, j) = sum over nodes of pDN(i, k) * coordinates(node k, j), into pJ.
    void FormJacobian();
    // pDXY(i, k) = sum over j of invJ(i, j) * pDN(j, k).
    void FormGlobalDerivatives(const CMatrix& invJ);
    // Coordinate j of global node n, 0.0 without a coordinate matrix.
    double Coordinate(int n, int j) const;
    // Side elements: entry (nNumber, i) of a side-load table for side node
    // i in 1..nNodes; 0.0 for any other i or without a table.
    double SideLoadValue(const CMatrix* table, int i) const;
};
