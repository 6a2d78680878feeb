// Drawing the model: boundary and mesh, materials, labels, zoom windows and
// the deformed shape.
#include "ViewerTestSupport.h"

namespace {

// A square mesh 10 wide of two quadrilaterals, with displacements whose
// modulus runs from 0 to 0.002, and a scalar that sorts before them.
std::string TwoQuadsResults()
{
    return Header("Despl", "    2    1    2    1    0") +
           "1 0 0\n2 0 0\n3 0 0\n4 0 0\n5 0.0012 0.0016\n6 0 0.001\n" +
           Header("A", "    2    1    1    1    0") + "1 1\n2 2\n3 3\n4 4\n5 5\n6 6\n";
}

std::string WideTwoQuadsMesh()
{
    return MeshFile("2 6 4", "1 0 0\n2 5 0\n3 10 0\n4 0 5\n5 5 5\n6 10 5\n",
                    "1 1 2 5 4 1\n2 2 3 6 5 3\n");
}

} // namespace

TEST_F(DrawingTest, BoundaryAndMeshOfOneElementDrawTheSameLines)
{
    ASSERT_EQ(OpenMesh(OneQuadMesh()), 254);
    record_clear();
    show_boundary();
    const std::size_t boundary = Calls("draw").size();
    record_clear();
    show_mesh();
    EXPECT_EQ(Calls("draw").size(), boundary);
    EXPECT_EQ(boundary, 4u);
    EXPECT_EQ(modelo->mesh_mode, 1);
}

TEST_F(DrawingTest, ZoomWindows)
{
    ASSERT_EQ(OpenMesh(WideTwoQuadsMesh()), 254);
    first_drawing();
    const Ventana home = modelo->world_window;
    EXPECT_EQ(zoom_to_box(1, 1, 5, 2), 254);
    const Ventana first = modelo->world_window;
    EXPECT_FLOAT_EQ(first.x1 - first.x0, 4.4f);
    EXPECT_FLOAT_EQ(first.y1 - first.y0, 4.4f);
    zoom_to_box(2, 2, 3, 3);
    const Ventana second = modelo->world_window;
    // "Escala anterior" goes back to the window before the last zoom; twice,
    // to the window before the first of the two.
    zoom_previous();
    EXPECT_FLOAT_EQ(modelo->world_window.x0, first.x0);
    zoom_previous();
    EXPECT_FLOAT_EQ(modelo->world_window.x0, second.x0);
    zoom_home();
    EXPECT_FLOAT_EQ(modelo->world_window.x0, home.x0);
    // A box of no size leaves the view.
    zoom_to_box(3, 3, 3, 3);
    EXPECT_FLOAT_EQ(modelo->world_window.x0, home.x0);
}

TEST_F(DrawingTest, DeformationFactorAndTheDisplacementsTaken)
{
    ASSERT_EQ(Load(WideTwoQuadsMesh(), TwoQuadsResults()), 1);
    first_drawing();
    // The scalar sorts first: the deformed shape still takes the displacements.
    ASSERT_EQ(modelo->analyses[0].steps[0].results[0]->kind, KIND_SCALAR);
    EXPECT_FLOAT_EQ(deformation_factor(Result(0, 0, 1)), 500.0f);
    EXPECT_EQ(deform_first_result(), 255);
    EXPECT_EQ(deformed_shown, 1);
    EXPECT_NEAR(modelo->puntos[4].x, 5 + 0.6f, 1e-4);
    EXPECT_NEAR(modelo->puntos[4].y, 5 + 0.8f, 1e-4);
    // The centre of element 2 moves by the mean of its nodes.
    EXPECT_NEAR(modelo->puntos[7].y, 2.5f + 500 * (0.0016f + 0.001f) / 4, 1e-4);
    show_outline();
    EXPECT_EQ(outline_shown, 1);
    EXPECT_NE(outline_object, 0);
    show_undeformed();
    EXPECT_FLOAT_EQ(modelo->puntos[4].x, 5);
    EXPECT_EQ(deformed_shown, 0);
    // Opening another model drops the deformation and the outline.
    deform_first_result();
    ASSERT_EQ(OpenMesh(OneQuadMesh()), 254);
    EXPECT_EQ(deformed_shown, 0);
    EXPECT_EQ(outline_shown, 0);
    EXPECT_TRUE(undeformed_points.empty());
}

// Node labels drawn while the deformed shape is switched on and off stand
// at the points of the picture drawn, in that same redraw.
TEST_F(DrawingTest, LabelsFollowTheDeformedShapeAtOnce)
{
    ASSERT_EQ(Load(WideTwoQuadsMesh(), TwoQuadsResults()), 1);
    first_drawing();
    label_nodes();
    ASSERT_EQ(modelo->node_labels_built, 1);
    EXPECT_EQ(deform_first_result(), 255);
    EXPECT_EQ(modelo->node_labels_built, 1) << "labels built for the deformed points";
    show_undeformed();
    EXPECT_EQ(modelo->node_labels_built, 1) << "labels built for the undeformed points";
}

TEST_F(DrawingTest, SameModulusEverywhereAsksForTheFactor)
{
    const std::string results = Header("Despl", "    2    1    2    1    0") + "1 1 0\n2 1 0\n3 1 0\n4 1 0\n";
    ASSERT_EQ(Load(OneQuadMesh(), results), 1);
    first_drawing();
    answers = {"0.5", "x", ""};
    EXPECT_EQ(deform_first_result(), 255);
    EXPECT_EQ(questions.size(), 3u);
    EXPECT_EQ(questions[0], "Introduzca el factor de escala:");
    EXPECT_FLOAT_EQ(modelo->puntos[0].x, 0.5f);
}

TEST_F(DrawingTest, MaterialsColourTheirElements)
{
    ASSERT_EQ(OpenMesh(WideTwoQuadsMesh()), 254);
    first_drawing();
    std::vector<int> panel;
    viewer_hooks().materials_panel = [&panel](const std::vector<int>& m) { panel = m; };
    record_clear();
    answers = {"abc", "-2", "-1"};
    EXPECT_EQ(ask_material(), 255);
    EXPECT_EQ(questions.size(), 3u);
    EXPECT_EQ(questions[0], "Que material desea visualizar ? ( -1 Todos)");
    EXPECT_EQ(panel, (std::vector<int>{1, 3}));
    EXPECT_EQ(modelo->result_shown, 0);
    EXPECT_EQ(Calls("color 1").size(), 1u);
    EXPECT_EQ(Calls("color 3").size(), 1u);
    record_clear();
    show_materials(3);
    EXPECT_EQ(Calls("color 16").size(), 1u);
    EXPECT_EQ(Calls("color 3").size(), 1u);
    EXPECT_EQ(material_exists(3), 1);
    EXPECT_EQ(material_exists(2), 0);
}

TEST_F(DrawingTest, LabelsOfTheBoundaryAndOfTheMesh)
{
    ASSERT_EQ(OpenMesh(TwoQuadsMesh()), 254);
    first_drawing();
    record_clear();
    label_nodes();
    // Every node of two quadrilaterals lies on the boundary: both ends of
    // the six boundary edges are numbered, the centres never.
    const std::vector<std::string> texts = Calls("string");
    EXPECT_EQ(texts.size(), 12u);
    for (const std::string& t : texts) {
        const int number = std::stoi(t.substr(t.rfind(' ') + 1));
        EXPECT_TRUE(number >= 1 && number <= 6) << t;
    }
    EXPECT_EQ(modelo->label_mode, 0);
    EXPECT_EQ(modelo->node_labels_built, 1);
    label_elements();
    EXPECT_EQ(modelo->label_mode, 1);
    // A zoom makes the labels be built again for the new window.
    zoom_home();
    EXPECT_EQ(modelo->element_labels_built, 0);
    no_labels();
    EXPECT_EQ(modelo->label_mode, 255);
}

TEST_F(DrawingTest, MeshOfNoExtentIsDrawnWithoutAWindow)
{
    ASSERT_EQ(OpenMesh(MeshFile("1 3 3", "1 1 1\n2 1 1\n3 1 1\n", "1 1 2 3 1\n")), 254);
    EXPECT_FLOAT_EQ(modelo->world_window.x1 - modelo->world_window.x0, 0.0f);
    first_drawing();
    show_mesh();
    label_nodes();
    EXPECT_EQ(zoom_home(), 254);
    EXPECT_EQ(modelo->n_edges, 3);
}
