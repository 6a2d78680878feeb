// What the post-processor's dialogs list, check and hand back: results and
// components, load cases, contour options, the geometry record, the label
// codes and the value dialog's placement.
#include "DialogChoices.h"
#include "ViewerTestSupport.h"

namespace {

// One step with a nodal scalar, a nodal vector and a Gauss-point tensor.
std::string MixedResults()
{
    // The first block places one Gauss point at (1, 0.5), so the tensor at the end needs just one
    // row of three values.
    return Header("Puntos de Gauss", "    0    1    1") + "1 1 0.5\n" +
           Header("Temperatura", "    2    1    1    1    0") + "1 1\n2 2\n3 3\n4 4\n" +
           Header("Despl", "    2    1    2    1    0") + "1 1 0\n2 1 0\n3 1 0\n4 1 0\n" +
           Header("Tensiones", "    2    1    3    2    0") + "1 1 2 3\n";
}

TEST_F(DrawingTest, ResultDialogListsTheFilteredResultsByTheirIndex)
{
    ASSERT_EQ(Load(OneQuadMesh(), MixedResults()), 1) << Shown();
    const Paso& step = *current_step();
    // Looks a result up by the start of its name, because stored names are padded with blanks. The
    // index is searched for rather than assumed, as loading sorts the results and their order can
    // differ from the file's.
    auto index = [&step](const std::string& name) {
        for (std::size_t r = 0; r < step.results.size(); ++r)
            if (step.results[r]->name.compare(0, name.size(), name) == 0)
                return static_cast<int>(r);
        return -1;
    };
    const int temperature = index("Temperatura"), displacement = index("Despl"),
              stress = index("Tensiones");
    ASSERT_GE(temperature, 0);
    ASSERT_GE(stress, 0);

    // Without the vector filter the list holds the nodal scalar and the nodal vector; the
    // Gauss-point tensor is left out. Each entry carries the index into step.results, not its
    // place in the list.
    std::vector<int> nodal;
    for (const ResultEntry& e : result_entries(false))
        nodal.push_back(e.result);
    EXPECT_EQ(nodal.size(), 2u);
    EXPECT_NE(std::find(nodal.begin(), nodal.end(), temperature), nodal.end());
    EXPECT_NE(std::find(nodal.begin(), nodal.end(), displacement), nodal.end());

    // With the filter on, the scalar drops out and the tensor comes in, although it lies at Gauss
    // points.
    std::vector<int> vectors;
    for (const ResultEntry& e : result_entries(true))
        vectors.push_back(e.result);
    EXPECT_EQ(vectors.size(), 2u);
    EXPECT_NE(std::find(vectors.begin(), vectors.end(), stress), vectors.end());

    // Names keep the blanks of their 15 columns.
    EXPECT_EQ(component_entries(displacement, true),
              (std::vector<std::string>{"X Despl          ", "Y Despl          ",
                                        "|Despl          |"}));
    // A tensor in vector mode has no components to choose; outside it, six.
    EXPECT_TRUE(component_entries(stress, true).empty());
    // Six components come from the three values read per row, as the tensor gets derived ones such
    // as its principal values.
    EXPECT_EQ(component_entries(stress, false).size(), 6u);
    EXPECT_EQ(component_entries(temperature, false).size(), 1u);
    // An index beyond the step's results gives an empty list.
    EXPECT_TRUE(component_entries(42, false).empty());
}

TEST_F(ResultsReaderTest, NoLoadCaseChosenSelectsTheFirst)
{
    // Two load case names make two analyses. Loading then selects neither, unlike a file with a
    // single one, and the result list stays empty until a choice is made.
    std::string results;
    for (const char* name : {"Sismo", "Viento"})
        results += Header("A", std::string("    4    1 ") + name + "    1    1    0") +
                   "1 1\n2 2\n3 3\n4 4\n";
    ASSERT_EQ(Load(OneQuadMesh(), results), 1) << Shown();
    EXPECT_EQ(modelo->cur_analysis, NONE_SELECTED);
    EXPECT_TRUE(result_entries(false).empty());
    EXPECT_TRUE(choose_first_load_case());
    EXPECT_EQ(modelo->cur_analysis, 0);
    EXPECT_EQ(modelo->cur_step, 0);
    // The function returns true only when it had to make the selection; with a load case already
    // current it changes nothing.
    EXPECT_FALSE(choose_first_load_case());
    EXPECT_EQ(analysis_names(), (std::vector<std::string>{"Sismo", "Viento"}));
    choose_load_case(1, 0);
    EXPECT_EQ(modelo->cur_analysis, 1);
}

TEST_F(ResultsReaderTest, EveryStepHasALabelBeyondTheMenuPages)
{
    // 130 steps: the menus' nine pages hold 116 of them.
    std::string results;
    // The step value is cut to five characters, so 0.5 is written "0.500" and 65 as "65.00"; the
    // labels come back without the trailing zeros. Label k belongs to step k + 1, so labels[13] is
    // 14 x 0.5 = 7.
    for (int s = 1; s <= 130; ++s)
        results += Header("T", "    1 " + std::to_string(s * 0.5).substr(0, 5) + "    1    1    0") +
                   "1 1\n2 2\n3 3\n4 4\n";
    ASSERT_EQ(Load(OneQuadMesh(), results), 1) << Shown();
    const std::vector<std::string> labels = step_labels(0);
    ASSERT_EQ(labels.size(), 130u);
    EXPECT_EQ(labels[0], "0.5");
    EXPECT_EQ(labels[13], "7");
    EXPECT_EQ(labels[14], "7.5");
    // Index 115 is the last step the menu pages reach; index 129 shows that the dialog's list goes
    // on past it.
    EXPECT_EQ(labels[115], "58");
    EXPECT_EQ(labels[129], "65");
    EXPECT_TRUE(step_labels(1).empty());
}

TEST(OptionsDialog, FixedIntervalClearsTheCounts)
{
    // This test has no fixture, so it sets the global settings itself and puts them back at the
    // end for the tests that follow.
    colour_count = 228;
    line_count = 50;
    fixed_interval = 0;
    OptionsRecord r = options_from_settings();
    EXPECT_EQ(r.nColours, 228);
    EXPECT_EQ(r.bFixed, 0);
    r.bFixed = 1;
    r.fInterval = 2.5f;
    apply_options(r);
    EXPECT_FLOAT_EQ(fixed_interval, 2.5f);
    EXPECT_EQ(colour_count, 0);
    EXPECT_EQ(line_count, 0);
    // Opened again: both counts 0, the box unticked.
    r = options_from_settings();
    EXPECT_EQ(r.nColours, 0);
    EXPECT_EQ(r.nLines, 0);
    EXPECT_EQ(r.bFixed, 0);
    r.nColours = 12;
    r.nLines = 7;
    // Applied with the box unticked, the record's counts take over and the interval returns to 0,
    // so interval and counts are not in force together.
    apply_options(r);
    EXPECT_FLOAT_EQ(fixed_interval, 0);
    EXPECT_EQ(colour_count, 12);
    EXPECT_EQ(line_count, 7);
    colour_count = 228;
    line_count = 50;
}

TEST_F(DrawingTest, GeometryRecordChecksAndChanges)
{
    ASSERT_EQ(OpenMesh(TwoQuadsMesh()), 254);
    first_drawing();
    GeometryRecord before = geometry_from_model();
    EXPECT_EQ(before.bMaterials, 0);
    EXPECT_EQ(before.bMesh, 0);
    // Material 2 is accepted with 0. A number below the range and one above it give different
    // non-zero codes, so the dialog can tell the two apart.
    EXPECT_EQ(check_material_choice(0), 61447);
    EXPECT_EQ(check_material_choice(3), 61448);
    EXPECT_EQ(check_material_choice(2), 0);

    GeometryRecord after = before;
    after.bMesh = 1;
    after.bGauss = 1;
    // Sets the Changed flags in the first record wherever it differs from the second, which must
    // be the state read before the edit.
    geometry_changes(after, before);
    EXPECT_EQ(after.bMeshChanged, 1);
    EXPECT_EQ(after.bGaussChanged, 1);
    EXPECT_EQ(after.bMaterialsChanged, 0);
    apply_geometry(after);
    EXPECT_EQ(modelo->mesh_mode, 1);
    EXPECT_EQ(modelo->show_gauss, 1);

    // The record is read again so that the comparison starts from the mesh setting just applied;
    // otherwise bMeshChanged would be set a second time.
    before = geometry_from_model();
    after = before;
    after.bMaterials = 1;
    after.nMaterial = 2;
    geometry_changes(after, before);
    EXPECT_EQ(after.bMaterialsChanged, 1);
    EXPECT_EQ(after.bMeshChanged, 0);
    apply_geometry(after);
    EXPECT_EQ(modelo->result_shown, 0);
    EXPECT_EQ(modelo->show_material, 2);
    before = geometry_from_model();
    EXPECT_EQ(before.bMaterials, 1);
    EXPECT_EQ(before.nMaterial, 2);

    // "All" comes back as -1 and is kept as 255: no change the second time.
    after = before;
    after.nMaterial = -1;
    geometry_changes(after, before);
    EXPECT_EQ(after.bMaterialsChanged, 1);
    apply_geometry(after);
    EXPECT_EQ(modelo->show_material, 255);
    before = geometry_from_model();
    after = before;
    after.nMaterial = -1;
    // The model now holds 255 while the dialog hands back -1. The two must compare as equal, or
    // confirming an unchanged dialog would count as a change.
    geometry_changes(after, before);
    EXPECT_EQ(after.bMaterialsChanged, 0);
}

TEST_F(DrawingTest, LabelCodesRunTheirAction)
{
    ASSERT_EQ(OpenMesh(OneQuadMesh()), 254);
    first_drawing();
    // The order matters: LABELS_NODES comes again after LABELS_NONE so that the mode is back at 0,
    // and codes 1 and 2 must then leave it there.
    const struct {
        int code;
        int mode;
    } cases[] = {{LABELS_NODES, 0}, {LABELS_ELEMENTS, 1}, {LABELS_NODES_ELEMENTS, 3},
                 {LABELS_GAUSS, 2}, {LABELS_NONE, 255}, {LABELS_NODES, 0}, {1, 0}, {2, 0}};
    for (const auto& c : cases) {
        apply_labels(c.code);
        EXPECT_EQ(modelo->label_mode, c.mode) << c.code;
    }
}

TEST(ValueDialog, PlacementMustKeepMoreThanTenPixelsOnTheDesktop)
{
    // For a 300 x 200 dialog, x = 1269 leaves 1280 - 1269 = 11 pixels visible and passes, while
    // 1270 leaves 10 and fails. On the left, -289 + 300 = 11 passes and -290 fails. Vertically,
    // 1014 leaves 10 rows and fails, and -189 leaves 11 and passes.
    const ScreenRect desktop{0, 0, 1280, 1024};
    const struct {
        int x, y;
        bool shown;
    } cases[] = {{100, 100, true}, {1269, 100, true}, {1270, 100, false}, {-289, 500, true},
                 {-290, 500, false}, {100, 1014, false}, {100, -189, true}, {5000, 5000, false}};
    for (const auto& c : cases)
        EXPECT_EQ(placement_on_desktop(c.x, c.y, 300, 200, desktop), c.shown) << c.x << "," << c.y;
}

} // namespace
