// The mesh-file reader: sub-triangles, centre points, edges and boundary,
// units, world window, and files it must refuse without reading past them.
#include "ViewerTestSupport.h"

#include "OtherUser.h"

#include <cmath>
#include <cstdio>
#include <functional>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <set>
#include <utility>

TEST_F(ViewerModelTest, TwoQuadrilateralsGiveEightTrianglesEightPointsSevenEdges)
{
    ASSERT_EQ(OpenMesh(TwoQuadsMesh()), 254);
    const Modelo& m = *modelo;
    EXPECT_EQ(m.n_triangles, 8);
    EXPECT_EQ(m.n_points, 8);
    EXPECT_EQ(m.n_edges, 7);
    EXPECT_EQ(m.n_boundary_edges, 6);
    // Nodes 7 and 8 are the centres of the two elements.
    EXPECT_FLOAT_EQ(m.puntos[6].x, 0.5f);
    EXPECT_FLOAT_EQ(m.puntos[6].y, 0.5f);
    EXPECT_FLOAT_EQ(m.puntos[7].x, 1.5f);
    // The shared edge 2-5 (indices 1, 4) is the one inner edge, between
    // elements 1 and 2.
    const int inner = m.n_boundary_edges;
    EXPECT_EQ(m.n1[inner], 1);
    EXPECT_EQ(m.n2[inner], 4);
    EXPECT_EQ(m.el1[inner], 0);
    EXPECT_EQ(m.el2[inner], 1);
    // The element's four sub-triangles fan round its centre.
    EXPECT_EQ(m.elemento[0][0], 0);
    EXPECT_EQ(m.elemento[1][0], 1);
    EXPECT_EQ(m.elemento[2][0], 6);
    EXPECT_EQ(m.isets[0], 1);
    EXPECT_EQ(m.isets[1], 2);
    EXPECT_TRUE(prompt.shown.empty()) << Shown();
}

TEST_F(ViewerModelTest, UnitsAfterAnEqualsSignAreRead)
{
    ASSERT_EQ(OpenMesh(MeshFile("1 3 3", "1 0 0\n2 1 0\n3 0 1\n", "1 1 2 3 1\n",
                                "STRESS_FORCE = KG STRESS_SURFACE = CM2 /")), 254);
    EXPECT_EQ(force_unit, 1);
    EXPECT_EQ(surface_unit, 1);
    EXPECT_EQ(displacement_unit, 0);
    // "N" is not a unit word: the force unit stays.
    ASSERT_EQ(OpenMesh(MeshFile("1 3 3", "1 0 0\n2 1 0\n3 0 1\n", "1 1 2 3 1\n",
                                "STRESS_FORCE=N DISPLACEMENTS=mm")), 254);
    EXPECT_EQ(force_unit, 1);
    EXPECT_EQ(displacement_unit, 2);
}

TEST_F(ViewerModelTest, CountsWithTwoNumbersMeanTriangles)
{
    ASSERT_EQ(OpenMesh(MeshFile("2 4", "1 0 0\n2 1 0\n3 1 1\n4 0 1\n", "1 1 2 3\n2 1 3 4\n")), 254);
    EXPECT_EQ(modelo->nodes_per_element, 3);
    EXPECT_EQ(modelo->n_triangles, 2);
    // Without a material an element takes material 7.
    EXPECT_EQ(modelo->isets[0], 7);
    EXPECT_EQ(modelo->n_edges, 5);
    EXPECT_EQ(modelo->n_boundary_edges, 4);
}

TEST_F(ViewerModelTest, WindowIsTheSquareAroundTheMesh)
{
    ASSERT_EQ(OpenMesh(MeshFile("1 4 4", "1 0 0\n2 10 0\n3 10 2\n4 0 2\n", "1 1 2 3 4 1\n")), 254);
    const Ventana& w = modelo->world_window;
    EXPECT_FLOAT_EQ(w.x0, -0.5f);
    EXPECT_FLOAT_EQ(w.x1, 10.5f);
    EXPECT_FLOAT_EQ(w.y0, -4.5f);
    EXPECT_FLOAT_EQ(w.y1, 6.5f);
    EXPECT_FLOAT_EQ(modelo->home_window.x0, w.x0);
}

TEST_F(ViewerModelTest, ZoomBoxFourByOneGivesASquareOfFourPointFour)
{
    const Ventana w = square_window(5, 2, 1, 1);
    EXPECT_FLOAT_EQ(w.x1 - w.x0, 4.4f);
    EXPECT_FLOAT_EQ(w.y1 - w.y0, 4.4f);
    EXPECT_FLOAT_EQ((w.x0 + w.x1) / 2, 3.0f);
    EXPECT_FLOAT_EQ((w.y0 + w.y1) / 2, 1.5f);
}

TEST_F(ViewerModelTest, CombinedMarkerIsFoundInAnyCase)
{
    std::string mesh = "begin_geometry\n" + TwoQuadsMesh();
    ASSERT_EQ(OpenMesh(mesh), 254);
    EXPECT_EQ(combined_file, 1);
    ASSERT_EQ(OpenMesh("BEGIN_GEOMETRY x\n" + TwoQuadsMesh().substr(TwoQuadsMesh().find('\n') + 1)), 254);
    EXPECT_EQ(combined_file, 0);
}

TEST_F(ViewerModelTest, QuadraticElementsAreCutAsTheirNodesRun)
{
    // One 8-node square 2 x 2: its centre follows the serendipity formula.
    ASSERT_EQ(OpenMesh(MeshFile("1 8 8",
                                "1 0 0\n2 1 0\n3 2 0\n4 2 1\n5 2 2\n6 1 2\n7 0 2\n8 0 1\n",
                                "1 1 2 3 4 5 6 7 8 3\n")), 254);
    EXPECT_EQ(modelo->n_triangles, 8);
    EXPECT_EQ(modelo->n_points, 9);
    EXPECT_FLOAT_EQ(modelo->puntos[8].x, 1.0f);
    EXPECT_FLOAT_EQ(modelo->puntos[8].y, 1.0f);
    EXPECT_EQ(modelo->n_edges, 8);
    EXPECT_EQ(modelo->n_boundary_edges, 8);
    int nodes[9];
    ASSERT_EQ(element_nodes(*modelo, 0, nodes), 8);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(nodes[i], i);
}

// Files the reader must refuse, each with its message, leaving the model
// shown before as it was.
TEST_F(ViewerModelTest, BadFilesAreRefusedAndTheModelShownStays)
{
    ASSERT_EQ(OpenMesh(TwoQuadsMesh(), "good.dat"), 254);
    const std::string good = modelo->file_name;
    struct Case {
        const char* why;
        std::string text;
        const char* message;
    };
    const Case cases[] = {
        {"counts without numbers", MeshFile("x", "", ""), "Error en información de puntos y elementos."},
        {"count -1", MeshFile("-1 6 4", "", ""), "Formato no soportado."},
        {"negative count", MeshFile("2 -6 4", "", ""), "Formato no soportado."},
        {"5-node elements", MeshFile("1 5 5", "", ""), "Tipo de elemento desconocido: 5."},
        {"node number past the count", MeshFile("1 3 3", "1 0 0\n2 1 0\n9 0 1\n", "1 1 2 3\n"),
         "Formato incorrecto en punto # 3."},
        {"node number 0", MeshFile("1 3 3", "0 0 0\n2 1 0\n3 0 1\n", "1 1 2 3\n"),
         "Formato incorrecto en punto # 1."},
        {"element naming node 7 of 3", MeshFile("1 3 3", "1 0 0\n2 1 0\n3 0 1\n", "1 1 2 7\n"),
         "Formato incorrecto elemento[ 1]."},
        {"element number past the count", MeshFile("1 3 3", "1 0 0\n2 1 0\n3 0 1\n", "4 1 2 3\n"),
         "Formato incorrecto elemento[ 1]."},
        {"element line too short", MeshFile("1 3 3", "1 0 0\n2 1 0\n3 0 1\n", "1 1 2\n"),
         "Formato incorrecto elemento[ 1]."},
        {"element missing", MeshFile("2 3 3", "1 0 0\n2 1 0\n3 0 1\n", "1 1 2 3\n"),
         "Error en elemento[ 2]."},
        {"counts the file cannot hold", MeshFile("900000000 900000000 8", "", ""),
         "Error en información de puntos y elementos."},
        {"more elements than the lines left", MeshFile("9 3 3", "1 0 0\n2 1 0\n3 0 1\n", "1 1 2 3\n"),
         "Error en información de puntos y elementos."},
        {"node number given twice", MeshFile("1 3 3", "1 0 0\n1 1 0\n3 0 1\n", "1 1 2 3\n"),
         "Punto repetido en la línea nº. 10."},
        {"element number given twice",
         MeshFile("2 4 3", "1 0 0\n2 1 0\n3 0 1\n4 1 1\n", "1 1 2 3\n1 2 4 3\n"),
         "Elemento repetido en la línea nº. 15."},
        {"header cut short", "# one\n# two\n", "Error en línea nº. 2."},
    };
    for (const Case& c : cases) {
        prompt.shown.clear();
        EXPECT_EQ(OpenMesh(c.text, "bad.dat"), 0) << c.why;
        ASSERT_EQ(prompt.shown.size(), 1u) << c.why;
        EXPECT_NE(prompt.shown[0].text.find(c.message), std::string::npos)
            << c.why << ": " << prompt.shown[0].text;
        // The box names the file it speaks of.
        EXPECT_NE(prompt.shown[0].text.find("\n" + folder.File("bad.dat")), std::string::npos)
            << c.why << ": " << prompt.shown[0].text;
        EXPECT_EQ(modelo->file_name, good) << c.why;
        EXPECT_EQ(modelo->n_triangles, 8) << c.why;
    }
}

// A mesh file that does not open (the user may not read it) is not read and
// leaves the model shown; the reader says nothing of it, and gives the
// caller the system's reason to tell. One read but refused gives none.
TEST_F(ViewerModelTest, AFileThatDoesNotOpenGivesTheReasonToTell)
{
    ASSERT_EQ(OpenMesh(TwoQuadsMesh(), "good.dat"), 254);
    const std::string locked = Write("cerrado.dat", TwoQuadsMesh());
    ASSERT_EQ(::chmod(locked.c_str(), 0), 0);
    prompt.shown.clear();
    std::string reason = "?";
    {
        CWithFileRights rights;
        EXPECT_EQ(open_model(locked, &reason), 0);
    }
    EXPECT_EQ(reason, "Permiso denegado");
    EXPECT_TRUE(prompt.shown.empty());
    EXPECT_EQ(modelo->file_name, folder.File("good.dat"));
    EXPECT_EQ(open_model(Write("bad.dat", "# one\n"), &reason), 0);
    EXPECT_EQ(reason, "");
}

TEST_F(ViewerModelTest, LastLineWithoutLineEndIsRead)
{
    std::string text = TwoQuadsMesh();
    text.pop_back();
    ASSERT_EQ(OpenMesh(text), 254);
    EXPECT_EQ(modelo->n_elements, 2);
    // Carriage returns change nothing.
    std::string crlf;
    for (char c : TwoQuadsMesh()) {
        if (c == '\n')
            crlf += '\r';
        crlf += c;
    }
    ASSERT_EQ(OpenMesh(crlf), 254);
    EXPECT_EQ(modelo->n_edges, 7);
}

// A file of a gigabyte with no line end (a sparse file: zeros) is no mesh
// and no results file: it is refused at its first line, without being held
// in memory. Each reading runs in a child process whose peak memory is read.
TEST_F(ResultsReaderTest, AGigabyteWithoutLineEndsIsRefusedWithoutFillingMemory)
{
    const std::string huge = folder.File("huge.dat");
    {
        std::FILE* f = std::fopen(huge.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        ASSERT_EQ(0, ::ftruncate(::fileno(f), 1L << 30));
        std::fclose(f);
    }
    ASSERT_EQ(OpenMesh(TwoQuadsMesh(), "good.dat"), 254);
    ASSERT_EQ(0, ::link(huge.c_str(), folder.File("good.res").c_str()));
    struct Case {
        const char* why;
        std::function<bool()> refused;
    };
    const Case cases[] = {
        {"mesh", [&] { return open_model(huge) == 0 && prompt.shown.size() == 1; }},
        {"results", [&] {
             load_results(folder.File("good.res"));
             return modelo->results_loaded != 1 && !prompt.shown.empty();
         }},
    };
    for (const Case& c : cases) {
        std::fflush(nullptr);
        const pid_t pid = ::fork();
        if (pid == 0) {
            prompt.shown.clear();
            std::_Exit(c.refused() ? 0 : 3);
        }
        int status = 0;
        rusage usage{};
        ASSERT_EQ(pid, ::wait4(pid, &status, 0, &usage)) << c.why;
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << c.why << " " << status;
        // ru_maxrss is in kilobytes: far below the file's million.
        EXPECT_LT(usage.ru_maxrss, 100 * 1024) << c.why;
    }
}
