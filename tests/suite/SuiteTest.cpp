// The suite end to end, through each program's own document and model
// classes: a problem drawn in Quarnomesh's model and saved, read and
// computed by Quarno's kernel and written as Quarno's "Postproceso" writes
// it, then read and drawn by Quarnoview's model with what its panels show.
// The problem is a plate in uniform tension, whose results mechanics gives
// in closed form.
#include "../mesh_model/MeshTestSupport.h"
#include "../kernel/ResultsTestSupport.h"

#include "Contours.h"
#include "DialogChoices.h"
#include "MeshReader.h"
#include "ModelDrawing.h"
#include "Modelo.h"
#include "Panels.h"
#include "RecordDevice.h"
#include "ResultsReader.h"
#include "ViewerStrings.h"
#include "ViewerUtil.h"
#include "drawlib.h"
#include "vdevice.h"

#include <gtest/gtest.h>

using namespace mesh_test;

namespace {

TEST(Suite, PlateDrawnComputedAndShown)
{
    CScratchFolder folder;

    // Quarnomesh: two 4-node elements 20 wide and 10 high, the left edge
    // held (node 1 in both directions), 1000 pulling at each right node.
    {
        CMeshPrompt meshPrompt;
        CMeshModel model;
        const double at[6][2] = {{0, 0}, {10, 0}, {20, 0}, {0, 10}, {10, 10}, {20, 10}};
        CNode* nodes[6];
        for (int n = 0; n < 6; ++n)
            nodes[n] = AddNode(model, n + 1, at[n][0], at[n][1]);
        AddElement(model, ELEM_QU4, "1 1 1 2 5 4");
        AddElement(model, ELEM_QU4, "2 1 2 3 6 5");
        model.ResolveAll();
        nodes[0]->bFixX = nodes[0]->bFixY = 1;
        nodes[3]->bFixX = 1;
        nodes[2]->dFx = nodes[5]->dFx = 1000;
        ASSERT_TRUE(model.SaveProblemFile(folder.File("placa.gen")));
        EXPECT_TRUE(meshPrompt.shown.empty());
    }

    // Quarno: the keyword file read, computed, and the results pair written.
    {
        CScriptedPrompt solverPrompt;
        solverPrompt.SetTable(SolverString);
        auto problem = results_test::OpenProblem(folder.File("placa.gen"));
        ASSERT_TRUE(problem);
        ASSERT_FALSE(problem->bError) << problem->GetErrorText().GetText();
        ComputeProblem(*problem);
        ASSERT_EQ(problem->WriteResults(folder.File("placa.dat"), 2), 1);
        EXPECT_TRUE(solverPrompt.shown.empty());
    }

    // Quarnoview: the mesh file opened and the results beside it loaded.
    CScriptedPrompt viewPrompt;
    viewPrompt.SetTable(ViewerString);
    delete_modelo();
    viewer_hooks() = ViewerHooks();
    std::vector<int> materials;
    viewer_hooks().materials_panel = [&](const std::vector<int>& m) { materials = m; };
    std::string title, min, max;
    viewer_hooks().values_texts = [&](int result, const std::string& r, const std::string& c,
                                      float lo, float hi, int flag) {
        ASSERT_EQ(flag, 0);
        const ValuesTexts texts = contour_texts(result, r, c, lo, hi);
        title = texts.title;
        min = texts.min;
        max = texts.max;
    };
    record_setsize(640, 480);
    vinit("record");
    winopen("");
    ASSERT_EQ(open_model(folder.File("placa.dat")), 254);
    load_results(folder.File("placa.res"));
    ASSERT_EQ(modelo->results_loaded, 1);
    EXPECT_EQ(info_layout(model_info_lines())[1].text, "6 Puntos y 2 Elementos");

    // E = 2e6, nu = 0.25, thickness 2 (Quarnomesh's default material):
    // sigma = 2000 / (10 x 2) = 100, the right edge moves 100 x 20 / 2e6.
    ASSERT_TRUE(current_step());
    int displacements = -1, stresses = -1;
    for (const ResultEntry& e : result_entries(false)) {
        if (e.name.rfind("Desplazamientos", 0) == 0)
            displacements = e.result;
        if (e.name.rfind("Tensiones", 0) == 0)
            stresses = e.result;
    }
    ASSERT_GE(displacements, 0);
    ASSERT_GE(stresses, 0);
    const Componente& ux = step_result(displacements)->components[0];
    EXPECT_NEAR(ux.max, 1e-3, 1e-9);
    EXPECT_NEAR(ux.min, 0, 1e-12);

    EXPECT_EQ(draw_isoareas(stresses, 0), 254);
    EXPECT_EQ(modelo->result_shown, 2);
    EXPECT_EQ(title, "Tensiones Sx (N/m2)");
    EXPECT_EQ(min, "Min: 100");
    EXPECT_EQ(max, "Max: 100");

    show_materials(-1);
    EXPECT_EQ(materials, std::vector<int>{1});
    EXPECT_TRUE(viewPrompt.shown.empty());

    gexit();
    delete_modelo();
    viewer_hooks() = ViewerHooks();
}

// What Quarnomesh completes, Quarno reads: a thin triangle picked far from
// the origin and in large and small units is saved and passes the solver's
// check of element shapes; three corners on one line there are never
// completed, so never saved.
TEST(Suite, ATriangleQuarnomeshCompletesIsOneQuarnoReads)
{
    struct Row {
        double scale, offset;
    };
    for (const Row& r : {Row{1e-3, 0.7303}, Row{1.0, 13.1}, Row{1e6, 7.303e8}}) {
        CScratchFolder folder;
        {
            CMeshPrompt meshPrompt;
            CMeshModel model, scratch;
            auto pick = [&](CMeshModel& m, std::initializer_list<std::pair<double, double>> corners) {
                auto element = CreateElement(ELEM_TRI3);
                for (const auto& c : corners)
                    element->AddNode(FindOrAddNode(CPoint3D(r.offset + r.scale * c.first,
                                                            r.offset + r.scale * c.second, 0),
                                                   m.m_nodes),
                                     m.m_nodes);
                return element;
            };
            EXPECT_FALSE(pick(scratch, {{0.3, 0.9}, {0.7, 2.1}, {1.9, 5.7}})->IsComplete()) << r.scale;
            auto thin = pick(model, {{0, 0}, {0.5, 1e-9}, {1, 0}});
            ASSERT_TRUE(thin->IsComplete()) << r.scale;
            CElemTri3* added = model.AddPickedElement(*thin);
            ASSERT_TRUE(added);
            added->SetMaterial(model.m_materials.front().get());
            model.m_nodes.front()->bFixX = model.m_nodes.front()->bFixY = 1;
            ASSERT_TRUE(model.SaveProblemFile(folder.File("fina.gen")));
        }
        CScriptedPrompt solverPrompt;
        solverPrompt.SetTable(SolverString);
        auto problem = results_test::OpenProblem(folder.File("fina.gen"));
        ASSERT_TRUE(problem);
        EXPECT_FALSE(problem->bError) << r.scale << ": " << problem->GetErrorText().GetText();
    }
}

} // namespace
