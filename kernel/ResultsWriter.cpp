// The mesh file and the results file that the post-processor reads.
#include "ResultsWriter.h"

#include "FemElement.h"
#include "ModelStrings.h"
#include "NodalProjection.h"
#include "NumberLines.h"
#include "NumericLocale.h"
#include "PlaneStressProblem.h"
#include "ResultsPath.h"
#include "Units.h"
#include "UserPrompt.h"

#include <cmath>
#include <cstring>
#include <ctime>

namespace {

// The texts of the files' entries of ModelStrings.h, for a program that runs without the
// solver's string table (a benchmark, a converter): the post-processor finds
// its blocks by these names, so the files must carry them in any case.
const char* DefaultText(unsigned id)
{
    switch (id) {
    case IDS_BLOCK_GAUSS_POINTS: return "Puntos de Gauss";
    case IDS_BLOCK_NODAL_STRAINS: return "Deformaciones";
    case IDS_BLOCK_NODAL_STRESSES: return "Tensiones";
    case IDS_BLOCK_GAUSS_STRESSES: return "P. Gauss Tens.";
    case IDS_BLOCK_GAUSS_STRAINS: return "P. Gauss Deform";
    case IDS_BLOCK_DISPLACEMENTS: return "Desplazamientos";
    case IDS_MESH_COUNTS_CAPTION: return " elementos    puntos     nodos";
    case IDS_MESH_TITLE: return "# Quarnodel v.2.00. Fichero de resultados.";
    case IDS_MESH_DATA_FILE: return "#   Archivo de datos: ";
    default: return "";
    }
}

std::string FileText(unsigned id)
{
    std::string text = LoadResourceString(id);
    return text.empty() ? DefaultText(id) : text;
}

// Width of a block name: the integers of a block header begin at column 16.
constexpr int BLOCK_NAME_WIDTH = 15;

int UnitIndex(int index)
{
    return index >= 0 && index < UNIT_COUNT ? index : 0;
}

double StressFactor(const CFemProblem& problem)
{
    return FORCE_FACTORS[UnitIndex(problem.nForceUnit)] *
           AREA_FACTORS[UnitIndex(problem.nSurfaceUnit)];
}

double DisplacementFactor(const CFemProblem& problem)
{
    return DISPLACEMENT_FACTORS[UnitIndex(problem.nDisplacementUnit)];
}

void WriteBlockHeader(std::FILE* file, unsigned nameId, const char* fields)
{
    const std::string name = FileText(nameId);
    std::fprintf(file, "%-*.*s%s\n", BLOCK_NAME_WIDTH, BLOCK_NAME_WIDTH, name.c_str(), fields);
}

// Every Gauss point in file order (elements in order, then their points)
// with its running number from 1.
template <class Visit>
void ForEachGaussPoint(const CFemProblem& problem, Visit visit)
{
    int running = 0;
    for (int e = 1; e <= problem.nElements; ++e) {
        const std::size_t index = static_cast<std::size_t>(e - 1);
        CFemElement* element = index < problem.elements.size() ? problem.elements[index] : nullptr;
        if (!element)
            continue;
        for (int g = 1; g <= element->nGaussPoints; ++g)
            visit(++running, e, g, element);
    }
}

int FirstElementNodes(const CFemProblem& problem)
{
    if (problem.elements.empty() || !problem.elements[0])
        return 0;
    return problem.elements[0]->nNodes;
}

// Writes one value as "%16.5E"; returns 1 when it is not a finite number,
// else 0.
int WriteValue(CNumberLines& lines, double value)
{
    lines.Exponent(value, 16, 5);
    return std::isfinite(value) ? 0 : 1;
}

// Returns the count of values written that are not finite numbers.
int WriteComponentValues(CNumberLines& lines, int number, const CVector& values, int count,
                         double factor)
{
    int notFinite = 0;
    lines.Integer(number, 5);
    for (int c = 1; c <= count; ++c)
        notFinite += WriteValue(lines, c <= values.GetCount() ? values(c) * factor : 0.0);
    lines.LineEnd();
    return notFinite;
}

int WriteNodalMatrix(std::FILE* file, const CFemProblem& problem, const CMatrix& nodal,
                     double factor)
{
    CNumberLines lines(file);
    int notFinite = 0;
    for (int n = 1; n <= problem.nPoints; ++n) {
        lines.Integer(n, 5);
        for (int c = 1; c <= problem.nStressComps; ++c) {
            const double value = c <= nodal.GetRows() && n <= nodal.GetCols() ? nodal(c, n) : 0.0;
            notFinite += WriteValue(lines, value * factor);
        }
        lines.LineEnd();
    }
    return notFinite;
}

// The nodal strains and stresses of ProjectNodalStrains and
// ProjectNodalStresses, from one projection matrix factorised once.
void ProjectBoth(CFemProblem& problem, CMatrix& strains, CMatrix& stresses)
{
    CNodalProjection projection(&problem, CNodalProjection::BOTH);
    const CMatrix both = projection.Project();
    const int comps = problem.nStressComps, points = both.GetCols();
    strains = CMatrix(comps, points);
    stresses = CMatrix(comps, points);
    for (int c = 1; c <= comps; ++c)
        for (int n = 1; n <= points; ++n) {
            strains(c, n) = both(c, n);
            stresses(c, n) = both(comps + c, n);
        }
}

} // namespace

void ReportWriteFailure(const std::string& path, const std::string& reason)
{
    CNumString text(IDS_WRITE_FAILED);
    text.Format("\n%s\n%s", path.c_str(), reason.c_str());
    AppMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
}

void WriteDateLine(std::FILE* file, const char* lead)
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::fprintf(file, "%s%d-%d-%d, %d:%d\n", lead, local.tm_mday, local.tm_mon + 1,
                 local.tm_year + 1900, local.tm_hour, local.tm_min);
}

// ---- Mesh file ------------------------------------------------------------------

void CFemProblem::WriteMeshFile(std::FILE* file)
{
    WriteMeshHeader(file);
    WriteMeshNodes(file);
    WriteMeshElements(file);
}

void CFemProblem::WriteMeshHeader(std::FILE* file)
{
    std::fprintf(file, "%s\n", FileText(IDS_MESH_TITLE).c_str());
    std::fprintf(file, "#   POSTPROCESS_UNITS: %s %s /\n", GetForceUnitText().c_str(),
                 GetSurfaceUnitText().c_str());
    std::fprintf(file, "#%22s%s %s\n", "", GetDisplacementUnitText().c_str(),
                 GetReactionUnitText().c_str());
    std::fprintf(file, "%s%s\n", FileText(IDS_MESH_DATA_FILE).c_str(), strPath.c_str());
    WriteDateLine(file, "#    ");
    std::fprintf(file, "%s\n", FileText(IDS_MESH_COUNTS_CAPTION).c_str());
    std::fprintf(file, "%10d%10d%10d\n", nElements, nPoints, FirstElementNodes(*this));
}

void CFemProblem::WriteMeshNodes(std::FILE* file)
{
    std::fprintf(file, "     node_i        coord_x        coord_y\n");
    CNumberLines lines(file);
    for (int n = 1; n <= nPoints; ++n) {
        lines.Integer(n, 11);
        for (int d = 1; d <= nDimensions; ++d)
            lines.Fixed(coordinates(n, d), 15, 3);
        lines.LineEnd();
    }
}

void CFemProblem::WriteMeshElements(std::FILE* file)
{
    // One caption for every element type, whatever its node count.
    std::fprintf(file, "  elem_i   node1   node2   node3  material\n");
    CNumberLines lines(file);
    for (int e = 1; e <= nElements; ++e) {
        lines.Integer(e, 8);
        for (int k = 1; k <= nElemNodes; ++k)
            lines.Integer(connectivity(e, k), 8);
        lines.Integer(elementMaterial(e), 8);
        lines.LineEnd();
    }
}

// ---- Results file ---------------------------------------------------------------

void CFemProblem::WriteGaussPointBlock(std::FILE* file)
{
    const int perElement =
        elements.empty() || !elements[0] ? 0 : elements[0]->nGaussPoints;
    CNumString fields;
    fields.Format("    0%5d    0    0", perElement);
    WriteBlockHeader(file, IDS_BLOCK_GAUSS_POINTS, fields.c_str());
    CNumberLines lines(file);
    ForEachGaussPoint(*this, [&lines](int number, int, int g, CFemElement* element) {
        const CElemPoint at = element->GetGaussPointPosition(g);
        lines.Integer(number, 5);
        lines.Fixed(at.x, 15, 7);
        lines.Fixed(at.y, 15, 7);
        lines.LineEnd();
    });
}

void CFemProblem::WriteDisplacementBlock(std::FILE* file)
{
    WriteBlockHeader(file, IDS_BLOCK_DISPLACEMENTS, "    2    1    2    1    1");
    std::fprintf(file, "X-Despl\nY-Despl\n");
    const double factor = DisplacementFactor(*this);
    CNumberLines lines(file);
    for (int n = 1; n <= nPoints; ++n)
        nNonFiniteWritten += WriteComponentValues(lines, n, GetNodeDisplacements(n), nDofPerNode, factor);
}

void CFemProblem::WriteGaussStrainBlock(std::FILE* file)
{
    WriteBlockHeader(file, IDS_BLOCK_GAUSS_STRAINS, "    2    1    3    2    1");
    std::fprintf(file, "Ex\nEy\nExy\n");
    CNumberLines lines(file);
    ForEachGaussPoint(*this, [this, &lines](int number, int e, int g, CFemElement*) {
        nNonFiniteWritten +=
            WriteComponentValues(lines, number, ComputeStrainAtGaussPoint(e, g), nStressComps, 1.0);
    });
}

void CFemProblem::WriteGaussStressBlock(std::FILE* file)
{
    WriteBlockHeader(file, IDS_BLOCK_GAUSS_STRESSES, "    2    1    3    2    1");
    std::fprintf(file, "Sx\nSy\nSxy\n");
    const double factor = StressFactor(*this);
    CNumberLines lines(file);
    ForEachGaussPoint(*this, [this, &lines, factor](int number, int e, int g, CFemElement*) {
        nNonFiniteWritten +=
            WriteComponentValues(lines, number, ComputeStressAtGaussPoint(e, g), nStressComps, factor);
    });
}

void CFemProblem::WriteNodalStrainBlock(std::FILE* file, const CMatrix& nodalStrains)
{
    WriteBlockHeader(file, IDS_BLOCK_NODAL_STRAINS, "    2    1    3    1    1");
    std::fprintf(file, "Ex\nEy\nExy\n");
    nNonFiniteWritten += WriteNodalMatrix(file, *this, nodalStrains, 1.0);
}

void CFemProblem::WriteNodalStressBlock(std::FILE* file, const CMatrix& nodalStresses)
{
    WriteBlockHeader(file, IDS_BLOCK_NODAL_STRESSES, "    2    1    3    1    1");
    std::fprintf(file, "Sx\nSy\nSxy\n");
    nNonFiniteWritten += WriteNodalMatrix(file, *this, nodalStresses, StressFactor(*this));
}

// ---- The pair of files -------------------------------------------------------------

int CPlaneStressProblem::WriteResults(const std::string& path, int /*kind*/)
{
    // A model that failed to read or to solve has nothing worth saving, and
    // a file that looks like results would mislead the post-processor.
    if (bError || !HasSolution()) {
        CNumString text(IDS_NOT_SOLVED);
        if (!GetSolveErrorText().IsEmpty())
            text.Format("\n%s", GetSolveErrorText().c_str());
        AppMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
        return 0;
    }

    // A mesh file named like its results file ("beam.res") would be
    // overwritten by them.
    const std::string resultsPath = ResultsFilePath(path);
    if (resultsPath == path) {
        CNumString text(IDS_SAME_AS_RESULTS);
        text.Format("\n%s", path.c_str());
        AppMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
        return 0;
    }

    // The mesh file's header holds the problem's path on one line: a line
    // feed in it (or in the mesh file's own name) would cut that line and
    // leave a file that the post-processor cannot read.
    for (const std::string& name : {strPath.GetText(), path}) {
        if (name.find('\n') != std::string::npos) {
            CNumString text(IDS_LINE_FEED_IN_NAME);
            text.Format("\n%s", name.c_str());
            AppMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
            return 0;
        }
    }

    CNumericLocaleScope cLocale;
    nNonFiniteWritten = 0;

    CReplacingFile mesh(path);
    if (!mesh.Open()) {
        ReportWriteFailure(path, mesh.GetErrorText());
        return 0;
    }
    WriteMeshFile(mesh.Get());
    if (!mesh.Finish()) {
        ReportWriteFailure(path, mesh.GetErrorText());
        return 0;
    }

    CReplacingFile results(resultsPath);
    if (!results.Open()) {
        ReportWriteFailure(resultsPath, results.GetErrorText());
        return 0;
    }
    std::FILE* file = results.Get();
    WriteGaussPointBlock(file);
    WriteDisplacementBlock(file);
    WriteGaussStrainBlock(file);
    WriteGaussStressBlock(file);
    // Quadratic elements carry their own nodal values by projection; linear
    // ones are averaged (the count row of the averaging is not written).
    const int nodes = FirstElementNodes(*this);
    if (nodes == 6 || nodes == 8 || nodes == 9) {
        CMatrix strains, stresses;
        ProjectBoth(*this, strains, stresses);
        WriteNodalStrainBlock(file, strains);
        WriteNodalStressBlock(file, stresses);
    } else {
        WriteNodalStrainBlock(file, AverageNodalStrains());
        WriteNodalStressBlock(file, AverageNodalStresses());
    }
    if (!results.Finish()) {
        ReportWriteFailure(resultsPath, results.GetErrorText());
        return 0;
    }

    // Values that overflowed are no results, however the file looks.
    if (nNonFiniteWritten > 0) {
        AppMessageBox(CNumString(IDS_NOT_SOLVED).GetText() + "\n" + LoadResourceString(IDS_SOLVE_OVERFLOW),
                      MB_OK | MB_ICONEXCLAMATION);
        return 0;
    }

    // The two files change together or not at all.
    std::string failedPath;
    if (!ReplaceBoth(mesh, results, failedPath)) {
        ReportWriteFailure(failedPath, failedPath == path ? mesh.GetErrorText() : results.GetErrorText());
        return 0;
    }
    return 1;
}
