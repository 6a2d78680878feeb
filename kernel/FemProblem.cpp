#include "FemProblem.h"

#include "FemElement.h"
#include "FemTri3.h"
#include "MemoryFigures.h"
#include "ModelStrings.h"
#include "ProcessMemory.h"
#include "UserPrompt.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <optional>

CFemProblem::CFemProblem(const std::string& path, int format) {
    // Every matrix and vector member starts as its one-cell placeholder
    // (their default constructors); K is of order 1, f, u, fe and R empty.
    strError = CNumString(LoadResourceString(IDS_ERROR_UNKNOWN));
    strPath = path;
    bError = 0;
    nFormat = format;

    // Reading never throws: a file that asks for more memory than there is
    // becomes the model's error like any other bad input.
    try {
        LoadProblemFile();

        // The counts of a file that failed to read may be anything.
        if (bError == 0) {
            nElemDofs = nElemNodes * nDofPerNode;
            nTotalDofs = nPoints * nDofPerNode;
            CheckMemory();
        }

        if (bError == 0) {
            nCurrentMaterial = -1;
            nCurrentElement = -1;
            pGaussTriangle = new CFemTri3(0, nullptr, nullptr, nullptr);
            ShapeWorkMembers();
        }
    } catch (const std::bad_alloc&) {
        bError = 1;
        strError = CNumString(LoadResourceString(IDS_ERROR_NO_MEMORY));
    }
}

CFemProblem::~CFemProblem() {
    delete pGaussTriangle;
    pGaussTriangle = nullptr;
    for (CFemElement* e : elements)
        delete e;
    elements.clear();
    for (CFemElement* s : sideElements)
        delete s;
    sideElements.clear();
}

void CFemProblem::ShapeWorkMembers() {
    // In a mesh that mixes element types the element work members must hold
    // the largest element; a mesh of one type gets exactly nElemNodes.
    const int nodes = std::max(nElemNodes, MaxElementNodes());
    const int dofs = nodes * nDofPerNode;
    D = CMatrix(nStressComps, nStressComps);
    Ke = CMatrix(dofs, dofs);
    triDerivWork = CMatrix(nDimensions, nodes);
    fe = CVector(dofs);
    f = CVector(nTotalDofs);
    u = CVector(nTotalDofs);
    const int bandWidth = GetBandWidth();
    K = CBandMatrix(nTotalDofs, std::min(bandWidth - 1, nTotalDofs));
    bSolved = 0;
    strSolveError = CNumString();
}

void CFemProblem::LoadProblemFile() {
    switch (nFormat) {
    case FORMAT_FIXED:
        if (ReadFixedFile(strPath) == 0)
            bError = 1;
        break;
    case FORMAT_KEYWORD: {
        const int result = ReadKeywordFile(strPath);
        if (result == -1)
            bError = 1;
        if (result == -1 || result == 0)
            bReaderMessages = 1;
        break;
    }
    default:
        bError = 1;
        break;
    }
    if (bError == 0)
        CheckModel();
}

namespace {

// Sets the model's error text to string id, formatted with the arguments.
template <typename... Args>
void SetErrorText(CNumString& target, unsigned id, Args... args) {
    const std::string format = LoadResourceString(id);
    CNumString text;
    if constexpr (sizeof...(Args) == 0) {
        text = format;
    } else {
        char buffer[512];
        std::snprintf(buffer, sizeof buffer, format.c_str(), args...);
        text = buffer;
    }
    target = text;
}

} // namespace

int CFemProblem::CheckModel() {
    auto fail = [this](unsigned id, auto... args) {
        SetErrorText(strError, id, args...);
        bError = 1;
        return 0;
    };
    if (nPoints < 1 || nElements < 1)
        return fail(IDS_ERROR_OUT_OF_RANGE);
    if (static_cast<int>(elements.size()) < nElements)
        return fail(IDS_ERROR_ELEMENT_MISSING, static_cast<int>(elements.size()) + 1);

    for (int e = 1; e <= nElements; ++e) {
        CFemElement* element = elements[e - 1];
        if (element == nullptr || element->nNumber != e)
            return fail(IDS_ERROR_ELEMENT_MISSING, e);
        for (int k = 1; k <= element->nNodes; ++k) {
            const int node = element->pNodes[k];
            if (node < 1 || node > nPoints || connectivity(e, k) != node)
                return fail(IDS_ERROR_OUT_OF_RANGE);
        }
        const int m = elementMaterial(e);
        if (m < 1 || m > nMaterials)
            return fail(IDS_ERROR_OUT_OF_RANGE);
    }

    // A node that no line placed would sit at (0, 0) and distort its
    // elements without a word.
    if (!nodeHasCoordinates.empty()) {
        for (int e = 1; e <= nElements; ++e) {
            const CFemElement* element = elements[e - 1];
            for (int k = 1; k <= element->nNodes; ++k) {
                const int node = element->pNodes[k];
                if (node >= static_cast<int>(nodeHasCoordinates.size()) || !nodeHasCoordinates[node])
                    return fail(IDS_ERROR_NO_COORDINATES, node);
            }
        }
    }

    // NaN or infinity in the data would surface later as a singular system.
    auto notFinite = [&](unsigned whatId, int number) {
        return fail(IDS_ERROR_NOT_FINITE, LoadResourceString(whatId).c_str(), number);
    };
    auto finiteRow = [](const CMatrix& m, int row, int columns) {
        for (int c = 1; c <= columns; ++c)
            if (!std::isfinite(m(row, c)))
                return false;
        return true;
    };
    for (int n = 1; n <= nPoints; ++n)
        if (!finiteRow(coordinates, n, nDimensions))
            return notFinite(IDS_WHAT_NODE, n);
    for (int m = 1; m <= nMaterials; ++m)
        if (!finiteRow(materials, m, std::min(nProperties, 4)))
            return notFinite(IDS_WHAT_MATERIAL, m);
    for (int i = 1; i <= nPrescribed; ++i)
        if (!finiteRow(prescribedValues, i, nDofPerNode))
            return notFinite(IDS_WHAT_SUPPORT, prescribedNodes(i));
    for (int i = 1; i <= nPointLoads; ++i)
        if (!finiteRow(pointLoadValues, i, nDimensions))
            return notFinite(IDS_WHAT_POINT_LOAD, pointLoadNodes(i));
    for (int s = 1; s <= nLoadedSides; ++s)
        if (!finiteRow(sideLoad1, s, sideLoad1.GetCols()) ||
            !finiteRow(sideLoad2, s, sideLoad2.GetCols()))
            return notFinite(IDS_WHAT_SIDE_LOAD, s);
    const bool selfWeight = loadFlags.GetCount() >= 2 && loadFlags(2) != 0;
    if (selfWeight && !(std::isfinite(gravity.GX) && std::isfinite(gravity.GY) &&
                        std::isfinite(gravity.GZ) && std::isfinite(gravity.GRAVY)))
        return notFinite(IDS_WHAT_GRAVITY, 1);

    // Every element must map its reference shape one to one: a Jacobian
    // determinant of 0 or below at a Gauss point (nodes numbered clockwise,
    // a collapsed or folded element) would enter K with the wrong sign.
    for (int e = 1; e <= nElements; ++e) {
        CFemElement* element = elements[e - 1];
        element->pCoordinates = &coordinates;
        element->PrepareGeometry();
        for (int g = 1; g <= element->nGaussPoints; ++g)
            if (!(element->GetJacobianDeterminant(g) > 0.0))
                return fail(IDS_ERROR_ELEMENT_SHAPE, e);
    }

    // A material in use must give a finite, positive definite D: E > 0 and
    // -1 < nu < 1 (plane stress) or -1 < nu < 0.5 (plane strain).
    for (int m = 1; m <= nMaterials; ++m) {
        bool used = false;
        for (int e = 1; e <= nElements && !used; ++e)
            used = elementMaterial(e) == m;
        if (!used)
            continue;
        const double E = materials(m, 1);
        const double nu = materials(m, 2);
        if (!(E > 0.0) || !std::isfinite(E))
            return fail(IDS_ERROR_YOUNG_MODULUS, m);
        const double upper = nProblemType == 2 ? 0.5 : 1.0;
        if (!(nu > -1.0 && nu < upper))
            return fail(nProblemType == 2 ? IDS_ERROR_POISSON_STRAIN : IDS_ERROR_POISSON_STRESS, m,
                        nu);
        // The stiffness and the self weight both scale with the thickness.
        const double thickness = materials(m, 3);
        if (!(thickness > 0.0))
            return fail(IDS_ERROR_THICKNESS, m, thickness);
        // Self weight with no density would vanish without a word.
        const double density = materials(m, 4);
        if (density < 0.0 || (selfWeight && !(density > 0.0)))
            return fail(IDS_ERROR_DENSITY, m, density);
    }

    for (int i = 1; i <= nPrescribed; ++i) {
        const int node = prescribedNodes(i);
        if (node < 1 || node > nPoints)
            return fail(IDS_ERROR_OUT_OF_RANGE);
    }
    for (int i = 1; i <= nPointLoads; ++i) {
        const int node = pointLoadNodes(i);
        if (node < 1 || node > nPoints)
            return fail(IDS_ERROR_OUT_OF_RANGE);
    }

    // Each loaded side must lie on its element, its nodes on consecutive
    // boundary positions, or the side-load computation cannot place it.
    if (static_cast<int>(sideElements.size()) < nLoadedSides)
        return fail(IDS_ERROR_OUT_OF_RANGE);
    for (int s = 1; s <= nLoadedSides; ++s) {
        const int e = sideElementNumbers(s);
        CFemElement* side = sideElements[s - 1];
        if (e < 1 || e > nElements || side == nullptr)
            return fail(IDS_ERROR_OUT_OF_RANGE);
        for (int k = 1; k <= side->nNodes; ++k) {
            const int node = side->pNodes[k];
            if (node < 1 || node > nPoints || sideNodes(s, k) != node)
                return fail(IDS_ERROR_OUT_OF_RANGE);
        }
        CFemElement* element = elements[e - 1];
        // Sides of 6-, 8- and 9-node elements have 3 nodes, the others 2.
        const int sideOrder = element->nNodes >= 6 ? 3 : 2;
        if (side->nNodes != sideOrder)
            return fail(IDS_ERROR_SIDE_ORDER, s, side->nNodes, e, sideOrder);
        const int boundary = element->nType == ELEM_QU9 ? 8 : element->nNodes;
        int p = 0;
        for (int k = 1; k <= boundary && p == 0; ++k)
            if (element->pNodes[k] == side->pNodes[1])
                p = k;
        bool onElement = p != 0;
        for (int c = 2; c <= side->nNodes && onElement; ++c) {
            const int position = (p + c - 2) % boundary + 1;
            onElement = element->pNodes[position] == side->pNodes[c];
        }
        if (!onElement)
            return fail(IDS_ERROR_SIDE_NOT_ON_ELEMENT, s, e);
        // A collapsed quadrilateral keeps a positive Jacobian with two of its
        // corners at one point; the side between them has no length, so no
        // direction for its load, and the side-load step would divide by it.
        const int first = side->pNodes[1];
        const int last = side->pNodes[side->nNodes];
        double extent = 0.0;
        for (int k = 2; k <= element->nNodes; ++k)
            for (int c = 1; c <= 2; ++c)
                extent = std::max(extent, std::fabs(coordinates(element->pNodes[k], c) -
                                                    coordinates(element->pNodes[1], c)));
        const double chord = std::hypot(coordinates(last, 1) - coordinates(first, 1),
                                        coordinates(last, 2) - coordinates(first, 2));
        if (!(chord > 1e-9 * extent))
            return fail(IDS_ERROR_SIDE_NO_LENGTH, s, e);
    }
    return 1;
}

int CFemProblem::CheckMemory() {
    // The band of K is held four times over at once: K itself, the
    // document's unconstrained copy, the solver's factor, and the document's
    // two integer maps of the band (half a double each).
    const double diagonals = std::min(GetBandWidth() - 1, nTotalDofs);
    const double needed = 4.0 * sizeof(double) * double(nTotalDofs) * diagonals;
    // What the process can still be given now, beside all it already holds.
    const std::optional<double> available = MemoryRoom();
    if (!available || needed <= *available)
        return 1;
    const CMemoryFigures shown = MemoryFigures(needed, *available);
    SetErrorText(strError, IDS_ERROR_TOO_LARGE, nTotalDofs, GetBandWidth(), shown.nDecimals, shown.dNeeded,
                 shown.nDecimals, shown.dAvailable);
    bError = 1;
    return 0;
}

int CFemProblem::MaxElementNodes() const {
    int most = 0;
    for (const CFemElement* e : elements)
        if (e != nullptr)
            most = std::max(most, e->nNodes);
    return most;
}

CFemElement* CFemProblem::Element(int e) const {
    if (e < 1 || e > static_cast<int>(elements.size()))
        return nullptr;
    return elements[e - 1];
}

void CFemProblem::ClearSideLoads() {
    for (CFemElement* side : sideElements)
        delete side;
    sideElements.clear();
    nLoadedSides = 0;
    nSideNodes = 2;
    sideElementNumbers = CIntVector(1);
    sideNodes = CIntMatrix(1, 2);
    sideLoad1 = CMatrix(1, 2);
    sideLoad2 = CMatrix(1, 2);
}

CNumString CFemProblem::GetErrorText() const { return strError; }
CIntMatrix CFemProblem::GetConnectivity() const { return connectivity; }
CMatrix CFemProblem::GetCoordinates() const { return coordinates; }
CIntVector CFemProblem::GetLoadedSideElements() const { return sideElementNumbers; }
CBandMatrix CFemProblem::GetGlobalStiffness() const { return K; }
CVector CFemProblem::GetGlobalForces() const { return f; }
CIntVector CFemProblem::GetLoadTypeFlags() const { return loadFlags; }
CIntMatrix CFemProblem::GetSideLoadNodes() const { return sideNodes; }

CVector CFemProblem::GetNodeDisplacements(int n) const {
    CVector d(nDofPerNode);
    for (int j = 1; j <= nDofPerNode; ++j) {
        const int eq = (n - 1) * nDofPerNode + j;
        if (eq >= 1 && eq <= u.GetCount())
            d(j) = u(eq);
    }
    return d;
}

double CFemProblem::GetReaction(int i, int j) const {
    const int eq = (prescribedNodes(i) - 1) * nDofPerNode + j;
    if (eq < 1 || eq > R.GetCount())
        return 0.0;
    return R(eq);
}

// ---- Problem type of a file -------------------------------------------------

int GetModel(const std::string& path, int format) {
    if (format == FORMAT_KEYWORD)
        return GetKeywordProblemType(path);
    return GetFixedProblemType(path, format);
}
