// Test meshes for the problem model: written as fixed-column problem files,
// read back into a plane-stress or plane-strain model and computed the way
// the document does when a problem is opened.
#pragma once

#include "FemElement.h"
#include "FemProblem.h"
#include "PlaneStrainProblem.h"
#include "PlaneStressProblem.h"
#include "ProblemComputation.h"
#include "TextFile.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

namespace modeltest {

struct Node {
    double x;
    double y;
};

struct Support {
    int node;
    int code;  // 11 both, 10 x only, 1 y only
};

struct PointLoad {
    int node;
    double fx;
    double fy;
};

struct SideLoad {
    int element;
    std::vector<int> nodes;  // 2 or 3, middle second
    std::vector<double> load1;
    std::vector<double> load2;
};

struct Material {
    double E;
    double nu;
    double thickness;
    double density;
};

// A problem as the fixed-column format describes it; node and element
// numbers from 1 in vector order.
struct Mesh {
    std::vector<Node> nodes;
    std::vector<std::vector<int>> elements;
    std::vector<int> elementMaterials;  // empty: material 1 everywhere
    std::vector<Support> supports;
    std::vector<Material> materials{{1000.0, 0.25, 1.0, 0.0}};
    std::vector<PointLoad> pointLoads;
    std::vector<SideLoad> sideLoads;
    bool selfWeight = false;
    int problemType = 1;

    std::string FixedText() const {
        std::ostringstream s;
        s.precision(17);
        s << "1\nTest problem\n";
        s << nodes.size() << ' ' << elements.size() << ' ' << supports.size() << " 1 "
          << problemType << ' ' << elements.front().size() << " 2 " << materials.size()
          << " 4 0 2 3 0\n";
        for (std::size_t e = 0; e < elements.size(); ++e) {
            s << e + 1 << ' ' << (elementMaterials.empty() ? 1 : elementMaterials[e]);
            for (int n : elements[e])
                s << ' ' << n;
            s << " 0\n";
        }
        for (std::size_t n = 0; n < nodes.size(); ++n)
            s << n + 1 << ' ' << nodes[n].x << ' ' << nodes[n].y << '\n';
        for (const Support& p : supports)
            s << p.node << ' ' << p.code << '\n';
        for (std::size_t m = 0; m < materials.size(); ++m)
            s << m + 1 << ' ' << materials[m].E << ' ' << materials[m].nu << ' '
              << materials[m].thickness << ' ' << materials[m].density << '\n';
        s << "Loads\n";
        s << (pointLoads.empty() ? 0 : 1) << ' ' << (selfWeight ? 1 : 0) << ' '
          << (sideLoads.empty() ? 0 : 1) << '\n';
        if (!pointLoads.empty()) {
            for (const PointLoad& p : pointLoads)
                s << p.node << ' ' << p.fx << ' ' << p.fy << '\n';
            // The list ends at the last node; zero forces there mark the end.
            if (pointLoads.back().node != static_cast<int>(nodes.size()))
                s << nodes.size() << " 0.0 0.0\n";
        }
        if (!sideLoads.empty()) {
            s << sideLoads.size() << '\n';
            for (const SideLoad& l : sideLoads) {
                s << l.element;
                for (int n : l.nodes)
                    s << ' ' << n;
                if (l.nodes.size() == 2)
                    s << " 0";
                s << '\n';
                for (double v : l.load1)
                    s << v << ' ';
                for (double v : l.load2)
                    s << v << ' ';
                s << '\n';
            }
        }
        return s.str();
    }
};

// A file of the test's own in the temporary folder, removed with the object.
class TempFile {
public:
    explicit TempFile(const std::string& text) {
        static int counter = 0;
        path = (std::filesystem::temp_directory_path() /
                ("qd_model_" + std::to_string(::getpid()) + "_" + std::to_string(++counter) +
                 ".txt"))
                   .string();
        WriteText(path, text);
    }
    ~TempFile() { std::remove(path.c_str()); }
    std::string path;
};

// Makes a fresh folder the working directory for the object's life, for
// tests that look at the readers' "Warnings.txt" (tests run in parallel
// processes); the folder goes with everything in it.
class InScratchFolder {
public:
    InScratchFolder() {
        previous = std::filesystem::current_path();
        char pattern[] = "/tmp/qd_scratch_XXXXXX";
        if (::mkdtemp(pattern) != nullptr) {
            folder = pattern;
            std::filesystem::current_path(folder);
        }
    }
    ~InScratchFolder() {
        std::error_code ignored;
        std::filesystem::current_path(previous, ignored);
        if (!folder.empty())
            std::filesystem::remove_all(folder, ignored);
    }
    InScratchFolder(const InScratchFolder&) = delete;
    InScratchFolder& operator=(const InScratchFolder&) = delete;

private:
    std::filesystem::path previous;
    std::string folder;
};

inline bool FileExists(const std::string& path) { return std::filesystem::exists(path); }

// Reads text as a fixed-column file into the model class its problem type
// names.
inline std::unique_ptr<CFemProblem> ReadFixed(const std::string& text, int problemType) {
    TempFile file(text);
    if (problemType == 2)
        return std::make_unique<CPlaneStrainProblem>(file.path, FORMAT_FIXED);
    return std::make_unique<CPlaneStressProblem>(file.path, FORMAT_FIXED);
}

inline std::unique_ptr<CFemProblem> ReadMesh(const Mesh& mesh) {
    return ReadFixed(mesh.FixedText(), mesh.problemType);
}

// Unconstrained copies taken before the boundary conditions.
struct Computed {
    CBandMatrix K0;
    CVector f0;
};

// Everything the document computes right after a problem is read. Supports
// of the model may have been given prescribed values beforehand.
inline Computed Compute(CFemProblem& p) {
    Computed c;
    CComputationHooks hooks;
    hooks.stage = [&c, &p](EComputationStage stage) {
        if (stage == EComputationStage::Assembled)
            c = Computed{p.GetGlobalStiffness(), p.GetGlobalForces()};
        return true;
    };
    ComputeProblem(p, hooks);
    return c;
}

// Element types by node count, in the node order of the model's elements.
enum class Shape { Tri3 = 3, Qu4 = 4, Tri6 = 6, Qu8 = 8, Qu9 = 9 };

// A structured mesh of nx x ny cells over a quadrilateral region, each cell a
// straight-sided quadrilateral (or two triangles) whose corners are placed by
// corner(i, j), i = 0..nx, j = 0..ny. Middle nodes sit at the middle of their
// sides (and the 9-node centre at the cell's bilinear centre), so triangles
// are straight-sided and the mapping of every quadrilateral at most bilinear.
template <class Corner>
Mesh StructuredMesh(Shape shape, int nx, int ny, Corner corner) {
    Mesh mesh;
    const bool quadratic = shape == Shape::Tri6 || shape == Shape::Qu8 || shape == Shape::Qu9;
    const int step = quadratic ? 2 : 1;
    std::map<std::pair<int, int>, int> numbers;
    // Fine-grid point (I, J): cell (I / step, J / step) at local position.
    auto position = [&](int I, int J) {
        int i = std::min(I / step, nx - 1);
        int j = std::min(J / step, ny - 1);
        const double s = double(I - i * step) / step;
        const double t = double(J - j * step) / step;
        const Node a = corner(i, j), b = corner(i + 1, j), c = corner(i + 1, j + 1),
                   d = corner(i, j + 1);
        return Node{(1 - s) * (1 - t) * a.x + s * (1 - t) * b.x + s * t * c.x + (1 - s) * t * d.x,
                    (1 - s) * (1 - t) * a.y + s * (1 - t) * b.y + s * t * c.y + (1 - s) * t * d.y};
    };
    auto node = [&](int I, int J) {
        auto key = std::make_pair(J, I);
        auto it = numbers.find(key);
        if (it != numbers.end())
            return it->second;
        Node at = position(I, J);
        if (shape == Shape::Tri6 && I % 2 == 1 && J % 2 == 1) {
            // The middle of the cell's diagonal, so that triangles stay straight.
            const Node a = position(I - 1, J - 1), b = position(I + 1, J + 1);
            at = Node{(a.x + b.x) / 2, (a.y + b.y) / 2};
        }
        mesh.nodes.push_back(at);
        const int n = static_cast<int>(mesh.nodes.size());
        numbers[key] = n;
        return n;
    };
    // Number the nodes row by row first, so that the band stays narrow.
    for (int J = 0; J <= ny * step; ++J)
        for (int I = 0; I <= nx * step; ++I) {
            const bool centre = quadratic && I % 2 == 1 && J % 2 == 1;
            const bool used = shape == Shape::Qu9 || shape == Shape::Tri6 || !centre;
            if (used)
                node(I, J);
        }
    for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i) {
            const int I = i * step, J = j * step;
            switch (shape) {
            case Shape::Tri3:
                mesh.elements.push_back({node(I, J), node(I + 1, J), node(I + 1, J + 1)});
                mesh.elements.push_back({node(I, J), node(I + 1, J + 1), node(I, J + 1)});
                break;
            case Shape::Qu4:
                mesh.elements.push_back(
                    {node(I, J), node(I + 1, J), node(I + 1, J + 1), node(I, J + 1)});
                break;
            case Shape::Tri6:
                mesh.elements.push_back({node(I, J), node(I + 1, J), node(I + 2, J),
                                         node(I + 2, J + 1), node(I + 2, J + 2),
                                         node(I + 1, J + 1)});
                mesh.elements.push_back({node(I, J), node(I + 1, J + 1), node(I + 2, J + 2),
                                         node(I + 1, J + 2), node(I, J + 2), node(I, J + 1)});
                break;
            case Shape::Qu8:
            case Shape::Qu9: {
                std::vector<int> e{node(I, J),         node(I + 1, J),     node(I + 2, J),
                                   node(I + 2, J + 1), node(I + 2, J + 2), node(I + 1, J + 2),
                                   node(I, J + 2),     node(I, J + 1)};
                if (shape == Shape::Qu9)
                    e.push_back(node(I + 1, J + 1));
                mesh.elements.push_back(e);
                break;
            }
            }
        }
    return mesh;
}

} // namespace modeltest
