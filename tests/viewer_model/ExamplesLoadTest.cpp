// Every bundled example, computed and written by the kernel as the solver
// writes it, loads into the post-processor's model with the blocks, point
// counts and extremes of its files.
#include "ResultsPath.h"
#include "StringTable.h"
#include "ViewerTestSupport.h"

#include <algorithm>
#include <cmath>
#include <dirent.h>
#include <limits>

namespace {

std::vector<std::string> ExampleNames()
{
    std::vector<std::string> names;
    const std::string folder = std::string(QD_SOURCE_DIR) + "/examples";
    if (DIR* dir = ::opendir(folder.c_str())) {
        while (const dirent* entry = ::readdir(dir)) {
            const std::string name = entry->d_name;
            if (name.size() > 4 && name.compare(name.size() - 4, 4, ".gen") == 0)
                names.push_back(name);
        }
        ::closedir(dir);
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Extremes of column c of a block's rows (the point number is column 0),
// rounded to float as the post-processor stores its values.
std::pair<float, float> Extremes(const results_test::ResultsBlock& b, std::size_t c)
{
    float lo = std::numeric_limits<float>::max();
    float hi = -lo;
    for (const auto& row : b.rows) {
        const float v = static_cast<float>(row[c]);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    return {lo, hi};
}

} // namespace

class ExamplesLoadTest : public ViewerModelTest {};

TEST_F(ExamplesLoadTest, EveryExampleLoadsWithTheExtremesOfItsFiles)
{
    const std::vector<std::string> names = ExampleNames();
    ASSERT_GE(names.size(), 10u);
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        auto problem = results_test::OpenProblem(results_test::ExamplePath(name));
        ASSERT_TRUE(problem && !problem->bError);
        ComputeProblem(*problem);
        const std::string mesh = folder.File(name.substr(0, name.size() - 4) + ".dat");
        ASSERT_EQ(problem->WriteResults(mesh, 2), 1);
        const auto blocks = results_test::ReadResultsFile(ResultsFilePath(mesh));
        ASSERT_EQ(blocks.size(), 6u);

        prompt.shown.clear();
        ASSERT_EQ(open_model(mesh), 254) << Shown();
        load_results(ResultsFilePath(mesh));
        ASSERT_TRUE(prompt.shown.empty()) << Shown();
        const Modelo& m = *modelo;
        EXPECT_EQ(m.n_nodes, problem->nPoints);
        EXPECT_EQ(m.n_elements, problem->nElements);
        EXPECT_EQ(m.nodes_per_element, problem->elements[0]->nNodes);
        EXPECT_EQ(m.n_gauss_total, static_cast<int>(blocks[0].rows.size()));
        ASSERT_EQ(m.results_loaded, 1);
        ASSERT_EQ(m.n_analyses, 1);
        EXPECT_EQ(m.analyses[0].name, "Analisis de carga");
        ASSERT_EQ(m.cur_step, 0);
        const Paso& step = m.analyses[0].steps[0];
        ASSERT_EQ(step.n_results, 5);
        // The displacements sort first (the one vector), as the deformed shape expects.
        EXPECT_EQ(step.results[0]->name, "Desplazamientos");
        EXPECT_EQ(step.results[0]->kind, KIND_VECTOR);

        // Every block of the file against the result of the same name: its
        // components read from the file have the file's extremes, and the
        // principal values those of the file's tensors.
        for (std::size_t b = 1; b < blocks.size(); ++b) {
            const Resultado* r = nullptr;
            for (const auto& candidate : step.results)
                if (candidate->name.compare(0, blocks[b].name.size(), blocks[b].name) == 0)
                    r = candidate.get();
            ASSERT_NE(r, nullptr) << blocks[b].name;
            const std::size_t read = r->kind == KIND_VECTOR ? 2 : 3;
            for (std::size_t c = 0; c < read; ++c) {
                const auto [lo, hi] = Extremes(blocks[b], c + 1);
                EXPECT_FLOAT_EQ(r->components[c].min, lo) << blocks[b].name << " " << c;
                EXPECT_FLOAT_EQ(r->components[c].max, hi) << blocks[b].name << " " << c;
            }
            if (r->kind == KIND_MATRIX) {
                float siMax = -std::numeric_limits<float>::max();
                float siiMin = std::numeric_limits<float>::max();
                for (const auto& row : blocks[b].rows) {
                    const double c0 = (row[1] + row[2]) / 2, d = (row[1] - row[2]) / 2;
                    const double radius = std::hypot(d, row[3]);
                    siMax = std::max(siMax, static_cast<float>(c0 + radius));
                    siiMin = std::min(siiMin, static_cast<float>(c0 - radius));
                }
                const float tolerance = 1e-5f * std::max(std::fabs(siMax), std::fabs(siiMin));
                EXPECT_NEAR(r->components[3].max, siMax, tolerance) << blocks[b].name;
                EXPECT_NEAR(r->components[4].min, siiMin, tolerance) << blocks[b].name;
            }
        }
        // The Gauss positions are the file's.
        for (std::size_t g = 0; g < blocks[0].rows.size(); g += 7) {
            EXPECT_FLOAT_EQ(m.gauss_points[g].x, static_cast<float>(blocks[0].rows[g][1]));
            EXPECT_FLOAT_EQ(m.gauss_points[g].y, static_cast<float>(blocks[0].rows[g][2]));
        }
    }
}
