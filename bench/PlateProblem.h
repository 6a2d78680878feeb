// The benchmarks' plate problem and the solver's own run on it, shared by the
// benchmarks that measure against the solver's file-to-results time.
//
// The problem is a 1 m square steel plate, 0.01 m thick, of m x m
// quadrilaterals (eight-node or four-node), clamped at x = 0 and sheared by
// 100 kN along x = 1 (the consistent nodal forces of a uniform traction,
// given as point loads). Nodes are numbered column by column along x, which
// gives the narrowest band of this mesh.
//
// A run of the solver (SolverRun) goes from the keyword file to the written
// results in a process of its own: the file read, every element matrix and
// load computed and assembled, the supports imposed, the system solved, the
// reactions formed, the mesh and results files written, in the document's
// order. It reports its wall time and its peak resident set.
#pragma once

#include "FemProblem.h"
#include "PlaneStressProblem.h"
#include "ProblemComputation.h"
#include "ScratchFolder.h"
#include "StringTable.h"
#include "UserPrompt.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

struct PlatePoint {
    int node;
    double x;
    double y;
};

// Eight-node quadrilaterals. Corner column i (x = i/m) holds 2m + 1 nodes at
// y = r/(2m), the middle column i (x = (i + 1/2)/m) holds m + 1 nodes at
// y = r/m.
struct Plate {
    int m;
    static constexpr int NODES_PER_ELEMENT = 8;
    static constexpr int GAUSS_POINTS = 9;
    int CornerColumn(int i) const { return i * (3 * m + 2); }
    int Corner(int i, int r) const { return CornerColumn(i) + r + 1; }
    int Middle(int i, int r) const { return CornerColumn(i) + 2 * m + 1 + r + 1; }
    int Nodes() const { return 3 * m * m + 4 * m + 1; }
    // The lower corner of the loaded edge.
    int TipNode() const { return Corner(m, 0); }
    // Element (i, j), i along x, j along y, counter-clockwise from its lower
    // left corner, each side's middle node after the corner it starts from.
    std::vector<int> Element(int i, int j) const
    {
        return {Corner(i, 2 * j),     Middle(i, j),     Corner(i + 1, 2 * j),     Corner(i + 1, 2 * j + 1),
                Corner(i + 1, 2 * j + 2), Middle(i, j + 1), Corner(i, 2 * j + 2), Corner(i, 2 * j + 1)};
    }
    std::vector<PlatePoint> Points() const
    {
        std::vector<PlatePoint> points;
        for (int i = 0; i <= m; ++i) {
            for (int r = 0; r <= 2 * m; ++r)
                points.push_back({Corner(i, r), double(i) / m, double(r) / (2 * m)});
            if (i < m)
                for (int r = 0; r <= m; ++r)
                    points.push_back({Middle(i, r), (i + 0.5) / m, double(r) / m});
        }
        return points;
    }
    // Nodal forces in y along x = 1: each side carries P/m, a sixth at each
    // corner and two thirds at its middle.
    std::vector<std::pair<int, double>> Loads(double total) const
    {
        std::vector<double> load(2 * m + 1, 0.0);
        const double side = total / m;
        for (int j = 0; j < m; ++j) {
            load[2 * j] += side / 6.0;
            load[2 * j + 1] += side * 2.0 / 3.0;
            load[2 * j + 2] += side / 6.0;
        }
        std::vector<std::pair<int, double>> loads;
        for (int r = 0; r <= 2 * m; ++r)
            loads.push_back({Corner(m, r), load[r]});
        return loads;
    }
    std::vector<int> Clamped() const
    {
        std::vector<int> nodes;
        for (int r = 0; r <= 2 * m; ++r)
            nodes.push_back(Corner(0, r));
        return nodes;
    }
};

// Four-node quadrilaterals: column i (x = i/m) holds m + 1 nodes at y = r/m.
struct Plate4 {
    int m;
    static constexpr int NODES_PER_ELEMENT = 4;
    static constexpr int GAUSS_POINTS = 4;
    int Node(int i, int r) const { return i * (m + 1) + r + 1; }
    int Nodes() const { return (m + 1) * (m + 1); }
    int TipNode() const { return Node(m, 0); }
    std::vector<int> Element(int i, int j) const
    {
        return {Node(i, j), Node(i + 1, j), Node(i + 1, j + 1), Node(i, j + 1)};
    }
    std::vector<PlatePoint> Points() const
    {
        std::vector<PlatePoint> points;
        for (int i = 0; i <= m; ++i)
            for (int r = 0; r <= m; ++r)
                points.push_back({Node(i, r), double(i) / m, double(r) / m});
        return points;
    }
    // Each side of x = 1 carries P/m, half at each end.
    std::vector<std::pair<int, double>> Loads(double total) const
    {
        std::vector<std::pair<int, double>> loads;
        const double side = total / m;
        for (int r = 0; r <= m; ++r)
            loads.push_back({Node(m, r), (r == 0 || r == m) ? side / 2.0 : side});
        return loads;
    }
    std::vector<int> Clamped() const
    {
        std::vector<int> nodes;
        for (int r = 0; r <= m; ++r)
            nodes.push_back(Node(0, r));
        return nodes;
    }
};

constexpr double PLATE_YOUNG = 2.1e11, PLATE_POISSON = 0.3, PLATE_THICKNESS = 0.01, PLATE_SHEAR = 1.0e5;

inline std::FILE* OpenForWriting(const std::string& path)
{
    std::FILE* f = std::fopen(path.c_str(), "w");
    if (!f)
        throw std::runtime_error("cannot write " + path);
    return f;
}

// The plate as a keyword problem file in the scratch folder; returns its path.
template <typename P>
std::string WriteKeywordFile(const P& plate, const std::string& name)
{
    const std::string path = Folder().File(name + ".gen");
    std::FILE* f = OpenForWriting(path);
    const int m = plate.m;
    std::fprintf(f, "QUARNODEL: placa de %d x %d cuadrilateros de %d nodos\nSTART:\nCONTROL_DATA\n", m, m,
                 P::NODES_PER_ELEMENT);
    std::fprintf(f, "   GEOMETRY: 2D\n   PROBLEM_TYPE: PLANE_STRESS\n");
    std::fprintf(f, "   DIMENSIONS: NPOIN=%7d NELEM=%7d /\n               NSETS=    1\n", plate.Nodes(), m * m);
    std::fprintf(f, "END_CONTROL_DATA\nGENERAL_DATA\n  GEOMETRY: NO_INTERPOLATE    MESH = M\n");
    int e = 0;
    for (int i = 0; i < m; ++i)
        for (int j = 0; j < m; ++j) {
            std::fprintf(f, "%9d%8d", ++e, 1);
            for (int node : plate.Element(i, j))
                std::fprintf(f, "%7d", node);
            std::fprintf(f, "\n");
        }
    for (const PlatePoint& p : plate.Points())
        std::fprintf(f, "%9d %17.10f %17.10f\n", p.node, p.x, p.y);
    std::fprintf(f, "  END_GEOMETRY\n  SETS\n   SET= 1 TYPE=1 NODES=   %d\n", P::NODES_PER_ELEMENT);
    std::fprintf(f, "     ELEMENT_DATA: INT_RULE=3 INT_POINTS= %d MODEL=ELASTIC THICKNESS=%g\n", P::GAUSS_POINTS,
                 PLATE_THICKNESS);
    // The reader asks for a positive density; this one's self weight is
    // 1e-13 of the load, so that every program carries the same forces.
    std::fprintf(f, "     MATERIAL_DATA: DENSI=1e-9 YOUNG=%e POISS=%g DESCRIPTOR='Acero'\n", PLATE_YOUNG,
                 PLATE_POISSON);
    std::fprintf(f, "   END_SET\n  END_SETS\nEND_GENERAL_DATA\nINTERVAL_DATA: NSTEP=1\n");
    std::fprintf(f, "  LOAD: NEW_LOAD\n    POINT_LOAD\n");
    for (const auto& load : plate.Loads(PLATE_SHEAR))
        std::fprintf(f, "      NODE=%7d FX=0 FY=%.12g\n", load.first, load.second);
    std::fprintf(f, "\tEND_POINT_LOAD\n  END_LOAD\n  BOUNDARY: NEW_BOUNDARY\n");
    for (int node : plate.Clamped())
        std::fprintf(f, "%8d 11  0.000000  0.000000\n", node);
    std::fprintf(f, "  END_BOUNDARY\nEND_INTERVAL_DATA\nSTOP\n");
    std::fclose(f);
    return path;
}

// Messages of the solver go to the standard error; questions are answered
// Yes.
class CStderrPrompt : public CUserPrompt {
public:
    int MessageBox(const std::string& text, const std::string&, unsigned) override
    {
        std::fprintf(stderr, "%s\n", text.c_str());
        return IDYES;
    }
    std::string LoadString(unsigned id) override
    {
        const char* text = SolverString(id);
        return text ? text : "";
    }
};

// What one run of the solver tells its parent through a pipe.
struct SolverReport {
    int ok = 0;
    int equations = 0;
    int diagonals = 0;
    int iterations = 0;
    double residual = 0.0;
    double tipDisplacement = 0.0; // y displacement of the loaded edge's lower corner, m
};

struct Run {
    double seconds = 0.0;
    long peakKilobytes = 0;
    int status = -1;
};

// Runs work in a child process; returns its wall time, peak resident set and
// exit status.
template <typename Work>
Run InChild(Work work)
{
    Run run;
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = ::fork();
    if (child < 0)
        throw std::runtime_error("fork failed");
    if (child == 0)
        ::_exit(work());
    int status = 0;
    struct rusage usage {};
    if (::wait4(child, &status, 0, &usage) != child)
        throw std::runtime_error("wait failed");
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.peakKilobytes = usage.ru_maxrss;
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// The solver from the keyword file at problemFile to the mesh file meshFile
// and its results file; tipNode is the node whose y displacement is reported.
// Without write, the run stops once the problem is computed, as Quarno's
// open does: meshFile is then not written.
inline Run SolverRun(const std::string& problemFile, const std::string& meshFile, int tipNode,
                     SolverReport& report, bool write = true)
{
    int fds[2];
    if (::pipe(fds) != 0)
        throw std::runtime_error("pipe failed");
    const Run run = InChild([&] {
        ::close(fds[0]);
        SolverReport r;
        CStderrPrompt prompt;
        SetUserPrompt(&prompt);
        CPlaneStressProblem problem(problemFile, FORMAT_KEYWORD);
        if (problem.bError == 0) {
            if (!ComputeProblem(problem))
                std::fprintf(stderr, "%s\n", problem.GetSolveErrorText().GetText().c_str());
            r.ok = write ? problem.WriteResults(meshFile, 2) : int(problem.HasSolution());
            r.equations = problem.nTotalDofs;
            r.diagonals = problem.K.GetDiagonals();
            r.iterations = problem.GetSolveIterations();
            r.residual = problem.GetSolveResidual();
            r.tipDisplacement = problem.GetNodeDisplacements(tipNode)(2);
        } else {
            std::fprintf(stderr, "%s\n", problem.GetErrorText().GetText().c_str());
        }
        const bool sent = ::write(fds[1], &r, sizeof r) == static_cast<ssize_t>(sizeof r);
        return r.ok && sent ? 0 : 1;
    });
    ::close(fds[1]);
    const bool received = ::read(fds[0], &report, sizeof report) == static_cast<ssize_t>(sizeof report);
    ::close(fds[0]);
    if (run.status != 0 || !received || !report.ok)
        throw std::runtime_error("the solver failed on " + problemFile + " (status " + std::to_string(run.status) + ")");
    return run;
}
