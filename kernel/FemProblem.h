// The solver's model of one linear elastic problem in two dimensions: counts,
// mesh, materials, loads and supports as read from a problem file, the element
// objects, and the matrices and vectors of the computation (element work
// matrices, the banded global stiffness K, the force vector f, the
// displacements u and the reactions R).
//
// Positions count from 1 everywhere: nodes, elements, materials, prescribed
// nodes, loaded sides, Gauss points, equations and matrix cells. Degree of
// freedom j (1 = x, 2 = y) of node n is global equation (n - 1) * 2 + j; of
// element node k it is element equation (k - 1) * 2 + j. Strain and stress
// vectors are ordered (xx, yy, xy) with the engineering shear strain.
// Everything is in newtons and metres; units are applied on output only.
//
// The document builds one model per problem file; the constructor reads the
// file at once. bError = 1 marks a model that failed to read: then only
// GetErrorText and destruction are valid. After a successful read the
// document runs the element, assembly, boundary-condition, solution and
// reaction operations once; afterwards the step dialogs call the
// element-level operations again, which overwrite only the work members.
#pragma once

#include "BandMatrix.h"
#include "Matrix.h"
#include "NumString.h"

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

class CFemElement;
class CFemTri3;
class CLineCountFile;

// Input-format codes of a problem file.
enum : int {
    FORMAT_FIXED = 1,
    FORMAT_MEF = 2,  // named for old files; no reader exists
    FORMAT_KEYWORD = 4,
};

// Element objects by position: entry i - 1 holds element (or loaded side) i;
// entries may be null while a file is read. The array never deletes what it
// holds; the problem does.
typedef std::vector<CFemElement*> CElementArray;

// Gravity data of the keyword format: direction (GX, GY, GZ), magnitude GRAVY
// in m/s². The self-weight computation does not read it.
struct CGravityRecord {
    double GX = 0.0;
    double GY = -1.0;
    double GZ = 0.0;
    double GRAVY = 9.81;

    // True when |(GX, GY, GZ)| lies within single-precision round-off of 1 and
    // GRAVY >= 0.
    bool IsValid() const;
};

// One point load (or the load at one node of a loaded side) as the keyword
// reader gathers it.
struct CPointLoadRecord {
    double fx = 0.0;
    double fy = 0.0;
    double fz = 0.0;
    int node = 0;
};

class CFemProblem {
public:
    // Builds the model and reads the file at path in the given format
    // (FORMAT_FIXED or FORMAT_KEYWORD). Never throws for bad input: test bError
    // afterwards and, when it is 1, show GetErrorText.
    CFemProblem(const std::string& path, int nFormat);
    virtual ~CFemProblem();
    CFemProblem(const CFemProblem&) = delete;
    CFemProblem& operator=(const CFemProblem&) = delete;

    // ---- Data, in the order the rest of the program knows it ---------------
    // Unit indices, 0 at construction: force ("NEWTONS", "KG", "TON"), area
    // ("M2", "CM2", "MM2"), displacement ("M", "CM", "MM"), reaction (force
    // table) and mesh length ("M", "CM", "MM").
    int nForceUnit = 0;
    int nSurfaceUnit = 0;
    int nDisplacementUnit = 0;
    int nReactionUnit = 0;
    int nMeshUnit = 0;

    CNumString strPath;
    int bError = 0;   // 1 once reading failed; the model is then unusable
    int nFormat = 0;  // FORMAT_*
    CNumString strError;

    int nProblems = 0;  // problem count of a fixed-column file
    CNumString strTitle;
    int nPoints = 0;
    int nElements = 0;
    int nPrescribed = 0;  // support nodes
    int nLoadCases = 0;
    int nProblemType = 0;  // 1 plane stress, 2 plane strain
    // Nodes per element (3, 4, 6, 8 or 9). In a mesh that mixes element
    // types: the count of the last element line (fixed-column reader) or of
    // the first (keyword reader); the work members are sized for the largest.
    int nElemNodes = 0;
    int nDofPerNode = 0;
    int nMaterials = 0;
    int nProperties = 0;
    int nControl10 = 0;  // tenth count of the fixed-column control line; unused
    int nDimensions = 0;
    int nStressComps = 0;
    int nElemDofs = 0;   // nElemNodes * nDofPerNode
    int nTotalDofs = 0;  // nPoints * nDofPerNode: order of the global system
    int nLoadedSides = 0;
    int nSideNodes = 0;  // 2 or 3
    int nPointLoads = 0;

    CIntVector elementMaterial;  // nElements: material of each element
    CIntMatrix connectivity;     // nElements x 9; columns past the element's nodes are 0
    CMatrix coordinates;         // nPoints x nDimensions; the elements point at it
    CIntVector prescribedNodes;  // nPrescribed
    CIntMatrix fixity;           // nPrescribed x nDofPerNode: 1 = component prescribed
    CMatrix prescribedValues;    // nPrescribed x nDofPerNode, metres
    CMatrix materials;           // nMaterials x nProperties: E (N/m²), nu, thickness (m), density
    CIntVector loadFlags;        // 4: point loads, self weight, element loads, side loads
    CIntVector pointLoadNodes;   // nPointLoads
    CMatrix pointLoadValues;     // nPointLoads x nDimensions, newtons
    CIntVector sideElementNumbers;  // nLoadedSides: element owning each loaded side
    CIntMatrix sideNodes;        // nLoadedSides x 3; middle node second on 3-node sides
    CMatrix sideLoad1;           // nLoadedSides x 3: normal pressure at each side node
    CMatrix sideLoad2;           // nLoadedSides x 3: tangential traction at each side node
    CElementArray elements;      // owned; entry i - 1 is element i
    CElementArray sideElements;  // owned; one CFemLine2/CFemLine3 per loaded side
    CFemTri3* pGaussTriangle = nullptr;  // owned; only its one-point rule is used
    CGravityRecord gravity;

    // Work members, overwritten by every element-level call.
    CMatrix D;            // nStressComps square
    CMatrix Ke;           // element dofs square
    CMatrix triDerivWork; // nDimensions x nodes: linear-triangle derivatives of ClcN

    CBandMatrix K;  // order nTotalDofs, GetBandWidth() - 1 stored diagonals
    CVector f;      // nTotalDofs
    CVector u;      // nTotalDofs
    CVector fe;     // element dofs
    CVector R;      // reactions; empty until ComputeReactions
    int nCurrentMaterial = -1;  // material whose D is held
    int nCurrentElement = -1;   // element whose Ke is held

    // Keyword reading wrote reports to the warnings file (reader result 0 or
    // -1); the document raises the application's reader-messages flag from it.
    int bReaderMessages = 0;

    // ---- Reading -------------------------------------------------------------
    void LoadProblemFile();

    // Fixed-column format: 1 when the whole file was read, 0 on failure or when
    // the user chose to stop. The section readers take the open file.
    int ReadFixedFile(const std::string& path);
    int ReadFixedSections(CLineCountFile& file);
    int ReadFixedElements(CLineCountFile& file);
    int ReadFixedCoordinates(CLineCountFile& file);
    int ReadFixedPrescribed(CLineCountFile& file);
    int ReadFixedMaterials(CLineCountFile& file);
    int ReadFixedPointLoads(CLineCountFile& file);
    int ReadFixedSideLoads(CLineCountFile& file);

    // Keyword format: -1 aborted, 0 read with reports in the warnings file,
    // 1 clean. The section readers return the same codes; those after
    // ReadSets also get a copy of the line that opened their section.
    int ReadKeywordFile(const std::string& path);
    int ReadControlData(CLineCountFile& file, CLineCountFile& warnings);
    int ReadGeneralData(CLineCountFile& file, CLineCountFile& warnings);
    int ReadGeometry(CLineCountFile& file, CLineCountFile& warnings);
    int ReadSets(CLineCountFile& file, CLineCountFile& warnings);
    int ReadIntervalData(CLineCountFile& file, CLineCountFile& warnings, CNumString line);
    int ReadLoadData(CLineCountFile& file, CLineCountFile& warnings, CNumString line);
    int ReadGravityLoad(CLineCountFile& file, CLineCountFile& warnings, CNumString line);
    int ReadPointLoadCard(CLineCountFile& file, CLineCountFile& warnings, CNumString line);
    int ReadFaceLoadCard(CLineCountFile& file, CLineCountFile& warnings, CNumString line);
    int ReadBoundaryCard(CLineCountFile& file, CLineCountFile& warnings, CNumString line);

    // ---- Units ---------------------------------------------------------------
    // Each setter compares the word with its table ignoring case; an unknown
    // word leaves the index unchanged.
    void SetForceUnit(const std::string& word);
    void SetSurfaceUnit(const std::string& word);
    void SetDisplacementUnit(const std::string& word);
    void SetReactionUnit(const std::string& word);
    void SetMeshUnit(const std::string& word);
    CNumString GetForceUnitText() const;         // "STRESS_FORCE = " + word
    CNumString GetSurfaceUnitText() const;       // "STRESS_SURFACE = " + word
    CNumString GetDisplacementUnitText() const;  // "DISPLACEMENTS = " + word
    CNumString GetReactionUnitText() const;      // "REACTIONS = " + word

    // ---- Copying accessors (the caller owns the result) ------------------------
    CNumString GetErrorText() const;
    CIntMatrix GetConnectivity() const;
    CMatrix GetCoordinates() const;
    CIntVector GetLoadedSideElements() const;
    CBandMatrix GetGlobalStiffness() const;
    CVector GetGlobalForces() const;
    CVector GetNodeDisplacements(int n) const;  // node n from 1; zeros before Solve
    double GetReaction(int i, int j) const;     // prescribed node i, component j
    CIntVector GetLoadTypeFlags() const;
    CIntMatrix GetSideLoadNodes() const;        // nLoadedSides x 3

    // ---- Solution status -------------------------------------------------------
    // True only after Solve produced displacements that satisfy K u = f. A
    // singular system (a mechanism, an element of zero area) or an iterative
    // solution that did not converge leaves u at zero and this false; the
    // document and the results writer must not show or save such results.
    bool HasSolution() const { return bSolved != 0; }
    // Why the last Solve failed; empty when it did not.
    CNumString GetSolveErrorText() const { return strSolveError; }
    // How the last Solve went about it: SOLVE_NONE before any, SOLVE_DIRECT
    // up to 200 equations, SOLVE_ITERATIVE above. For the iterative method,
    // the iterations made and the relative residual |f - K u| / |f| it
    // reached (0 and 0.0 otherwise, and when a mechanism was found first).
    enum SolveMethod { SOLVE_NONE, SOLVE_DIRECT, SOLVE_ITERATIVE };
    SolveMethod GetSolveMethod() const { return nSolveMethod; }
    int GetSolveIterations() const { return nSolveIterations; }
    double GetSolveResidual() const { return dSolveResidual; }

    // ---- Equation numbering, band width, assembly, element loads --------------
    int GetNodeSpread(int e) const;
    int GetBandWidth() const;  // nDofPerNode * (largest spread + 1) + 1
    void assembly(int e);        // adds the held Ke into K
    void assemblyForces(int e);  // adds the held fe into f
    CMatrix ComputeJacobian(int g, int e);  // linear-triangle Jacobian; g = 1 only
    CMatrix ClcN(double xi, double eta);    // linear-triangle local derivatives

    // ---- Boundary conditions and solution ---------------------------------------
    // Imposes prescribed node i (1..nPrescribed) on K and f.
    void ApplyBoundaryConditions(int i);
    // Solves K u = f: direct band solution up to 200 equations, iterative
    // above. Returns 1 when u holds a solution (HasSolution), 0 otherwise.
    // watch, when given, hears after every iteration of the iterative
    // method its count, its error and the tolerance it must reach.
    int Solve(const std::function<void(int iterations, double error, double tolerance)>& watch = {});

    // ---- Virtual operations -----------------------------------------------------
    // Results: mesh file at path and, beside it, the ".res" results file.
    // 1 when written; 0 when nothing was saved (no solution, or a file that
    // could not be written, already reported to the user naming its path).
    virtual int WriteResults(const std::string& path, int kind);
    virtual void WriteMeshFile(std::FILE* file);
    virtual void WriteTableResults(std::FILE* file);
    virtual void WriteBlockResults(std::FILE* file);

    virtual CVector ComputeElementLoadVector(int e);
    virtual void AddNodePointLoads(int n);
    virtual void AssembleNodePointLoads(int n);
    virtual void AddSelfWeight(int e);
    virtual void AddElementDistributedLoad(int e);
    virtual void AddSideLoads(int e);
    virtual CVector ComputeReactions(const CBandMatrix& K0, const CVector& f0);
    virtual CMatrix GetElementPointLoads(int e);
    // Which point load every element node shows: row = element, column =
    // the node's place in the element (1..9), value = the load's number
    // (from 1) or 0. A load shows at the first cell of the connectivity, in
    // element then column order, that holds its node; GetElementPointLoads
    // reads one row of it. Costs one pass over the connectivity and one over
    // the loads: build it once to ask about every element.
    CIntMatrix GetPointLoadCells() const;
    // Element e's point loads (as GetElementPointLoads) read from cells.
    CMatrix ElementPointLoadsFrom(int e, const CIntMatrix& cells) const;
    // Gauss point g of element e, or every point when g is 0.
    virtual CVector ComputeSelfWeightVector(int e, int g);

    virtual CMatrix ComputeElementStiffness(int e) = 0;
    virtual CMatrix GetConstitutiveMatrix(int m) = 0;
    virtual CMatrix GetStrainBlockAtGaussPoint(int e, int i, int g) = 0;
    virtual void AddSideLoad(int s) = 0;
    virtual CVector ComputeSideLoadVector(int s) = 0;
    virtual CVector ComputeSideLoadAtGaussPoint(int s, int k, int g) = 0;
    virtual CVector ComputeStrainAtGaussPoint(int e, int g) = 0;
    virtual CVector ComputeStressAtGaussPoint(int e, int g) = 0;
    // nStressComps x nPoints (row = component, column = node).
    virtual CMatrix ProjectNodalStrains() = 0;
    virtual CMatrix ProjectNodalStresses() = 0;
    // (nStressComps + 1) x nPoints; the last row counts contributions per node.
    virtual CMatrix AverageNodalStrains() = 0;
    virtual CMatrix AverageNodalStresses() = 0;

    // ---- Mesh and results file blocks (open file, C numeric locale) ------------
    void WriteMeshHeader(std::FILE* file);
    void WriteMeshNodes(std::FILE* file);
    void WriteMeshElements(std::FILE* file);
    void WriteGaussPointBlock(std::FILE* file);
    void WriteDisplacementBlock(std::FILE* file);
    void WriteGaussStrainBlock(std::FILE* file);
    void WriteGaussStressBlock(std::FILE* file);
    // Nodal blocks take the nodal values (projected or averaged) to write.
    void WriteNodalStrainBlock(std::FILE* file, const CMatrix& nodalStrains);
    void WriteNodalStressBlock(std::FILE* file, const CMatrix& nodalStresses);

protected:
    int bSolved = 0;
    CNumString strSolveError;
    // Values written by the results blocks since WriteResults began that
    // are not finite numbers (an overflow).
    int nNonFiniteWritten = 0;
    // Entry n (1..nPoints; entry 0 unused) is 1 once a reader met a line
    // with node n's coordinates. Left empty by a reader that does not track it.
    std::vector<char> nodeHasCoordinates;
    SolveMethod nSolveMethod = SOLVE_NONE;
    int nSolveIterations = 0;
    double dSolveResidual = 0.0;

    // Component j (1 = x, 2 = y) of node n's displacement, as
    // GetNodeDisplacements gives it, without a vector.
    double NodeDisplacement(int n, int j) const
    {
        const int eq = (n - 1) * nDofPerNode + j;
        return eq >= 1 && eq <= u.GetCount() ? u.pValues[eq - 1] : 0.0;
    }
    // Largest node count of any element: the work members are sized for it.
    int MaxElementNodes() const;
    // Element e (1..nElements), or null when out of range or missing.
    CFemElement* Element(int e) const;
    // No loaded sides: the side-load members at their one-row placeholders,
    // and the side elements, which belong to those rows, deleted.
    void ClearSideLoads();
    // Checks that every index stored by a reader stays inside the model and
    // that every material in use gives a finite, positive definite D. Sets
    // bError and strError and returns 0 on the first fault.
    int CheckModel();
    // Refuses, with the band width and the memory it needs, a problem whose
    // band matrices cannot fit in the memory the process can be given.
    int CheckMemory();
    void ShapeWorkMembers();
};

// A coordinate a problem file may give: a finite number within
// +-kMaxCoordinate, in any of the length units. Beyond it a value is a slip
// of the keyboard or of a program, and the element geometry would overflow.
constexpr double kMaxCoordinate = 1.0e15;
inline bool IsCoordinateInRange(double value)
{
    return value >= -kMaxCoordinate && value <= kMaxCoordinate;  // false for NaN
}

// Problem type of a file before any model exists: 1 plane stress, 2 plane
// strain; for a keyword file -1 when unknown, for other codes 0 when missing.
int GetModel(const std::string& path, int nFormat);

// Keyword files: 1 "PLANE_STRESS", 2 "PLANE_STRAIN", -1 otherwise.
int GetKeywordProblemType(const std::string& path);
// Other formats: the problem-type token as the fixed-column reader reads it;
// 0 when the file cannot be opened.
int GetFixedProblemType(const std::string& path, int nFormat);
