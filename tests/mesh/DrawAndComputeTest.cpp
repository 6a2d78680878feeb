// A problem drawn by clicks, saved and computed by the solver's kernel: a
// square plate in uniform tension, whose displacements mechanics gives in
// closed form (the four-node element reproduces a uniform stress exactly).
#include "MeshViewFixture.h"

#include "../kernel/ResultsTestSupport.h"
#include "MeshDialogs.h"

#include <wx/textctrl.h>

#include <cstdio>
#include <filesystem>

namespace {

class DrawAndCompute : public MeshViewFixture {};

TEST_F(DrawAndCompute, PlateInTensionGivesTheClosedFormDisplacements)
{
    // The grid (3 units for the empty window 0..10) places the corners exactly.
    view->bGrid = 1;
    ElementType("QU4");
    Mode(MODE_ELEMENT);
    for (auto [x, y] : {std::pair{0.0, 0.0}, {9.0, 0.0}, {9.0, 9.0}, {0.0, 9.0}})
        Click(x, y);
    ASSERT_EQ(model.m_elements.size(), 1u);
    Mode(MODE_FIX_XY);
    Click(0, 0);
    Mode(MODE_FIX_X);
    Click(0, 9);
    AnswerDialogs([](wxDialog& d) {
        auto& dlg = dynamic_cast<CPointForceDlg&>(d);
        dlg.editFx->ChangeValue("900");
        dlg.editFy->ChangeValue("0");
    });
    Mode(MODE_POINT_LOAD);
    Click(9, 0);
    Click(9, 9);

    char pattern[] = "/tmp/quarnomesh_draw_XXXXXX";
    const std::string dir = mkdtemp(pattern);
    const std::string path = dir + "/plate.gen";
    ASSERT_TRUE(model.SaveProblemFile(path));
    EXPECT_TRUE(prompt.shown.empty());

    CScriptedPrompt solverPrompt;
    auto problem = results_test::OpenProblem(path);
    ASSERT_TRUE(problem);
    ASSERT_FALSE(problem->bError) << problem->GetErrorText().GetText();
    ComputeProblem(*problem);
    ASSERT_TRUE(problem->HasSolution());

    // E = 2e6, nu = 0.25, thickness 2 (the default material); total load
    // 1800 on a side 9 high: sigma = 1800 / (9 × 2) = 100.
    const double E = 2e6, nu = 0.25, sigma = 100, L = 9;
    for (int n = 1; n <= problem->nPoints; ++n) {
        const double x = problem->coordinates(n, 1), y = problem->coordinates(n, 2);
        EXPECT_NEAR(problem->u(2 * n - 1), sigma * x / E, 1e-12) << "node " << n;
        EXPECT_NEAR(problem->u(2 * n), -nu * sigma * y / E, 1e-12) << "node " << n;
    }
    EXPECT_NEAR(sigma * L / E, 4.5e-4, 1e-15);
    std::filesystem::remove_all(dir);
}

} // namespace
