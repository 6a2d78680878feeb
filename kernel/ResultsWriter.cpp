// The mesh file and the results file that the post-processor reads.
#include "ResultsWriter.h"

#include "FemElement.h"
#include "ModelStrings.h"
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

// Writes one value; returns 1 when it is not a finite number, else 0.
int WriteValue(std::FILE* file, double value)
{
    std::fprintf(file, "%16.5E", value);
    return std::isfinite(value) ? 0 : 1;
}

// Returns the count of values written that are not finite numbers.
int WriteComponentValues(std::FILE* file, int number, const CVector& values, int count,
                         double factor)
{
    int notFinite = 0;
    std::fprintf(file, "%5d", number);
    for (int c = 1; c <= count; ++c)
        notFinite += WriteValue(file, c <= values.GetCount() ? values(c) * factor : 0.0);
    std::fputc('\n', file);
    return notFinite;
}

int WriteNodalMatrix(std::FILE* file, const CFemProblem& problem, const CMatrix& nodal,
                     double factor)
{
    int notFinite = 0;
    for (int n = 1; n <= problem.nPoints; ++n) {
        std::fprintf(file, "%5d", n);
        for (int c = 1; c <= problem.nStressComps; ++c) {
            const double value = c <= nodal.GetRows() && n <= nodal.GetCols() ? nodal(c, n) : 0.0;
            notFinite += WriteValue(file, value * factor);
        }
        std::fputc('\n', file);
    }
    return notFinite;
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
    for (int n = 1; n <= nPoints; ++n) {
        std::fprintf(file, "%11d", n);
        for (int d = 1; d <= nDimensions; ++d)
            std::fprintf(file, "%15.3f", coordinates(n, d));
        std::fputc('\n', file);
    }
}

void CFemProblem::WriteMeshElements(std::FILE* file)
{
    // One caption for every element type, whatever its node count.
    std::fprintf(file, "  elem_i   node1   node2   node3  material\n");
    for (int e = 1; e <= nElements; ++e) {
        std::fprintf(file, "%8d", e);
        for (int k = 1; k <= nElemNodes; ++k)
            std::fprintf(file, "%8d", connectivity(e, k));
        std::fprintf(file, "%8d\n", elementMaterial(e));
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
    ForEachGaussPoint(*this, [file](int number, int, int g, CFemElement* element) {
        const CElemPoint at = element->GetGaussPointPosition(g);
        std::fprintf(file, "%5d%15.7f%15.7f\n", number, at.x, at.y);
    });
}

void CFemProblem::WriteDisplacementBlock(std::FILE* file)
{
    WriteBlockHeader(file, IDS_BLOCK_DISPLACEMENTS, "    2    1    2    1    1");
    std::fprintf(file, "X-Despl\nY-Despl\n");
    const double factor = DisplacementFactor(*this);
    for (int n = 1; n <= nPoints; ++n)
        nNonFiniteWritten += WriteComponentValues(file, n, GetNodeDisplacements(n), nDofPerNode, factor);
}

void CFemProblem::WriteGaussStrainBlock(std::FILE* file)
{
    WriteBlockHeader(file, IDS_BLOCK_GAUSS_STRAINS, "    2    1    3    2    1");
    std::fprintf(file, "Ex\nEy\nExy\n");
    ForEachGaussPoint(*this, [this, file](int number, int e, int g, CFemElement*) {
        nNonFiniteWritten +=
            WriteComponentValues(file, number, ComputeStrainAtGaussPoint(e, g), nStressComps, 1.0);
    });
}

void CFemProblem::WriteGaussStressBlock(std::FILE* file)
{
    WriteBlockHeader(file, IDS_BLOCK_GAUSS_STRESSES, "    2    1    3    2    1");
    std::fprintf(file, "Sx\nSy\nSxy\n");
    const double factor = StressFactor(*this);
    ForEachGaussPoint(*this, [this, file, factor](int number, int e, int g, CFemElement*) {
        nNonFiniteWritten +=
            WriteComponentValues(file, number, ComputeStressAtGaussPoint(e, g), nStressComps, factor);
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
    const bool project = nodes == 6 || nodes == 8 || nodes == 9;
    WriteNodalStrainBlock(file, project ? ProjectNodalStrains() : AverageNodalStrains());
    WriteNodalStressBlock(file, project ? ProjectNodalStresses() : AverageNodalStresses());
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
