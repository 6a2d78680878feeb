// Two older result layouts, kept in the model's interface. Only the base
// class's WriteResults reaches them, and the problem classes replace that
// operation, so the program itself never writes them.
#include "NumericLocale.h"
#include "ResultsWriter.h"

#include "FemElement.h"
#include "FemProblem.h"

namespace {

void WriteSectionEnd(std::FILE* file, const char* name)
{
    std::fprintf(file, "END %s\n", name);
}

} // namespace

void CFemProblem::WriteTableResults(std::FILE* file)
{
    std::fprintf(file, "#\n# Drumaleth v.1.00. Geometry's file.\n#\n");
    std::fprintf(file, "#    Input file: %s\n", strPath.c_str());
    WriteDateLine(file, "#    ");
    std::fprintf(file, "nelem  npoin nmats\n%6d%6d%6d\n", nElements, nPoints, nMaterials);

    std::fprintf(file, "coordenadas\n");
    for (int n = 1; n <= nPoints; ++n) {
        std::fprintf(file, "%13d", n);
        for (int d = 1; d <= nDimensions; ++d)
            std::fprintf(file, "%15.6E", coordinates(n, d));
        std::fputc('\n', file);
    }

    std::fprintf(file, "conectividades y materiales\n");
    for (int e = 1; e <= nElements; ++e) {
        std::fprintf(file, "%13d", e);
        for (int k = 1; k <= nElemNodes; ++k)
            std::fprintf(file, "%12d", connectivity(e, k));
        std::fprintf(file, "%12d\n", elementMaterial(e));
    }

    std::fprintf(file, "propiedades materiales\n");
    for (int m = 1; m <= nMaterials; ++m) {
        std::fprintf(file, "%13d", m);
        for (int p = 1; p <= nProperties; ++p)
            std::fprintf(file, "%15.6E", materials(m, p));
        std::fputc('\n', file);
    }

    std::fprintf(file, "desplazamientos nodales\n");
    for (int n = 1; n <= nPoints; ++n) {
        const CVector d = GetNodeDisplacements(n);
        std::fprintf(file, "%d", n);
        for (int j = 1; j <= d.GetCount(); ++j)
            std::fprintf(file, " %lf", d(j));
        std::fputc('\n', file);
    }

    std::fprintf(file, "reacciones\n");
    for (int i = 1; i <= nPrescribed; ++i) {
        std::fprintf(file, "%d", prescribedNodes(i));
        for (int j = 1; j <= nDofPerNode; ++j)
            std::fprintf(file, " %lf", GetReaction(i, j));
        std::fputc('\n', file);
    }
}

void CFemProblem::WriteBlockResults(std::FILE* file)
{
    std::fprintf(file, "HEADER\nDrumaleth v.1.00. Output file.\n\n");
    std::fprintf(file, "    Input file: %s\n", strPath.c_str());
    WriteDateLine(file, "    ");
    std::fprintf(file, "END HEADER\n");

    std::fprintf(file, "GEOMETRY\n");
    for (int n = 1; n <= nPoints; ++n) {
        std::fprintf(file, "%5d", n);
        for (int d = 1; d <= nDimensions; ++d)
            std::fprintf(file, " %15.6E", coordinates(n, d));
        std::fputc('\n', file);
    }
    WriteSectionEnd(file, "GEOMETRY");

    std::fprintf(file, "CONNECTIVITIES\n");
    for (int e = 1; e <= nElements; ++e) {
        std::fprintf(file, "%5d", e);
        for (int k = 1; k <= nElemNodes; ++k)
            std::fprintf(file, "%5d", connectivity(e, k));
        std::fprintf(file, "%5d\n", elementMaterial(e));
    }
    WriteSectionEnd(file, "CONNECTIVITIES");

    std::fprintf(file, "DISPLACEMENTS\n");
    for (int n = 1; n <= nPoints; ++n) {
        const CVector d = GetNodeDisplacements(n);
        std::fprintf(file, "%5d", n);
        for (int j = 1; j <= d.GetCount(); ++j)
            std::fprintf(file, " %15.6E", d(j));
        std::fputc('\n', file);
    }
    WriteSectionEnd(file, "DISPLACEMENTS");

    std::fprintf(file, "REACTIONS\n");
    for (int i = 1; i <= nPrescribed; ++i) {
        std::fprintf(file, "%5d", prescribedNodes(i));
        for (int j = 1; j <= nDofPerNode; ++j)
            std::fprintf(file, " %15.6E", GetReaction(i, j));
        std::fputc('\n', file);
    }
    WriteSectionEnd(file, "REACTIONS");

    std::fprintf(file, "GAUSS POINTS\n");
    int running = 0;
    for (int e = 1; e <= nElements; ++e) {
        const std::size_t index = static_cast<std::size_t>(e - 1);
        CFemElement* element = index < elements.size() ? elements[index] : nullptr;
        if (!element)
            continue;
        for (int g = 1; g <= element->nGaussPoints; ++g) {
            const CElemPoint at = element->GetGaussPointPosition(g);
            std::fprintf(file, "%5d%5d%5d %15.6E %15.6E\n", ++running, e, g, at.x, at.y);
        }
    }
    WriteSectionEnd(file, "GAUSS POINTS");
}

int CFemProblem::WriteResults(const std::string& path, int kind)
{
    if (bError || !HasSolution())
        return 0;
    CNumericLocaleScope cLocale;
    CReplacingFile out(path);
    if (!out.Open()) {
        ReportWriteFailure(path, out.GetErrorText());
        return 0;
    }
    if (kind == 0)
        WriteMeshFile(out.Get());
    else if (kind == 1)
        WriteTableResults(out.Get());
    WriteBlockResults(out.Get());
    if (!out.Finish() || !out.Replace()) {
        ReportWriteFailure(path, out.GetErrorText());
        return 0;
    }
    return 1;
}
