// The results-file reader: headers, header-less files, value kinds, centre
// points, Gauss points, grouping, and files it must refuse.
#include "NotAFiles.h"
#include "OtherUser.h"
#include "ViewerTestSupport.h"

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>

namespace {

// M_PI is an extension and not part of standard C++, so the value is written out.
constexpr double kPi = 3.14159265358979323846;

} // namespace

// Without headers a block is a name line followed by one line per node. The first block is read
// with two values a node and the next with one, and both go into a single analysis with one step
// of value 0.
TEST_F(ResultsReaderTest, HeaderlessFileReadsAVectorThenScalars)
{
    const std::string results =
        "Desplazamientos\n1 1 0\n2 3 4\n3 0 0\n4 0 0\n5 0 0\n6 0 0\n"
        "Temperatura\n1 1\n2 2\n3 3\n4 4\n5 5\n6 6\n";
    ASSERT_EQ(Load(TwoQuadsMesh(), results), 1) << Shown();
    ASSERT_EQ(modelo->n_analyses, 1);
    EXPECT_EQ(modelo->analyses[0].name, "Analisis temporal");
    ASSERT_EQ(modelo->analyses[0].n_steps, 1);
    EXPECT_FLOAT_EQ(modelo->analyses[0].steps[0].value, 0.0f);
    // The one analysis and step are selected.
    EXPECT_EQ(modelo->cur_analysis, 0);
    EXPECT_EQ(modelo->cur_step, 0);
    const Paso& step = modelo->analyses[0].steps[0];
    ASSERT_EQ(step.n_results, 2);
    // Sorted by kind: the scalar first.
    EXPECT_EQ(step.results[0]->kind, KIND_SCALAR);
    EXPECT_EQ(step.results[0]->name, "Temperatura");
    // The vector came first in the file but stands second here, because the results of a step are
    // ordered by kind.
    const Resultado& v = *step.results[1];
    EXPECT_EQ(v.kind, KIND_VECTOR);
    EXPECT_EQ(v.components[2].name, "|Desplazamientos|");
    // Component 2 is the modulus worked out from the two that were read: node 2 has (3, 4), which
    // gives 5, and that is also the maximum.
    EXPECT_FLOAT_EQ(v.components[2].values[1], 5.0f);
    EXPECT_FLOAT_EQ(v.components[2].max, 5.0f);
    // Centre of element 2 (nodes 2, 3, 6, 5): mean of 2, 3, 6, 5.
    EXPECT_FLOAT_EQ(step.results[0]->components[0].values[7], 4.0f);
}

// A matrix line gives xx, yy and xy. Three more components are derived from them: the larger
// principal value, the smaller one, and the angle of the first direction in radians.
TEST_F(ResultsReaderTest, MatrixGivesPrincipalValuesAndAngle)
{
    // The header's numbers are, in order, the analysis type, the step, the kind of value, the
    // location (1 nodes, 2 Gauss points) and whether lines with component names follow.
    const std::string results = Header("Tensiones", "    2    1    3    1    0") +
                                "1 3 1 0\n2 1 1 0\n3 0 0 1\n4 1 3 0\n";
    ASSERT_EQ(Load(OneQuadMesh(), results), 1) << Shown();
    const Resultado& r = Result(0, 0, 0);
    ASSERT_EQ(r.n_components, 6);
    // Result names fill a field of 15 characters, and the blanks that pad it are carried into the
    // names of derived components.
    EXPECT_EQ(r.components[3].name, "Si-Tensiones      ");
    const Componente& si = r.components[3];
    const Componente& sii = r.components[4];
    const Componente& angle = r.components[5];
    // Node 1 has xx = 3, yy = 1 and no shear: the mean is 2 and the radius 1, so the principal
    // values are 3 and 1.
    EXPECT_FLOAT_EQ(si.values[0], 3.0f);
    EXPECT_FLOAT_EQ(sii.values[0], 1.0f);
    EXPECT_FLOAT_EQ(angle.values[0], 0.0f);
    // Equal normal stresses without shear: any direction, angle 0.
    EXPECT_FLOAT_EQ(angle.values[1], 0.0f);
    // Pure shear: principal values +-1 at 45 degrees.
    EXPECT_FLOAT_EQ(si.values[2], 1.0f);
    EXPECT_FLOAT_EQ(sii.values[2], -1.0f);
    EXPECT_NEAR(angle.values[2], kPi / 4, 1e-6);
    // yy larger than xx: the first direction is vertical.
    EXPECT_NEAR(angle.values[3], kPi / 2, 1e-6);
    // The name comes from the analysis type in the header, here type 2.
    EXPECT_EQ(modelo->analyses[0].name, "Analisis de carga");
}

TEST_F(ResultsReaderTest, CentrePointTakesTheMeanOfItsElement)
{
    const std::string results = Header("Temperatura", "    2    1    1    1    0") +
                                "1 1\n2 2\n3 3\n4 4\n";
    ASSERT_EQ(Load(OneQuadMesh(), results), 1) << Shown();
    const Componente& c = Result(0, 0, 0).components[0];
    // Four nodes and the centre point make five values, though the file lists four.
    ASSERT_EQ(c.n_values, 5);
    // (1 + 2 + 3 + 4) / 4 = 2.5. A mean cannot pass the values it is made of, so the centre leaves
    // the minimum and maximum as they are.
    EXPECT_FLOAT_EQ(c.values[4], 2.5f);
    EXPECT_FLOAT_EQ(c.min, 1.0f);
    EXPECT_FLOAT_EQ(c.max, 4.0f);
}

// A block is a repeat when its name, analysis and step are those of one already read. It costs the
// user one message and the reading still succeeds with the first block.
TEST_F(ResultsReaderTest, RepeatedBlockIsReportedAndDropped)
{
    const std::string block = Header("Temperatura", "    2    1    1    1    0") +
                              "1 1\n2 2\n3 3\n4 4\n";
    ASSERT_EQ(Load(OneQuadMesh(), block + block), 1);
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(prompt.shown[0].text, std::string("Temperatura     Repetido, paso 1") + "\n" + folder.File("mesh.res"));
    EXPECT_EQ(modelo->analyses[0].steps[0].n_results, 1);
}

TEST_F(ResultsReaderTest, ComputedGaussPositionsFollowTheRule)
{
    // This header announces 4 points per element, and its last number, 1, asks for computed
    // positions instead of listed ones. It has to come before the block that holds values at those
    // points.
    const std::string results = Header("Puntos de Gauss", "    0    4    1") +
                                Header("P. Gauss Tens.", "    2    1    3    2    0") +
                                "1 1 0 0\n2 2 0 0\n3 3 0 0\n4 4 0 0\n";
    ASSERT_EQ(Load(OneQuadMesh(), results), 1) << Shown();
    ASSERT_EQ(modelo->n_gauss_total, 4);
    EXPECT_EQ(modelo->gauss_per_element, 4);
    // Point 1 at (a, -a) of the square [0, 2] x [0, 1].
    const double a = 1 / std::sqrt(3.0);
    // The square's centre is (1, 0.5) and its half sides are 1 and 0.5. With a about 0.577, point
    // 1 lands at (1.577, 0.211) and point 3, opposite to it, at (0.423, 0.789).
    EXPECT_NEAR(modelo->gauss_points[0].x, 1 + a, 1e-6);
    EXPECT_NEAR(modelo->gauss_points[0].y, 0.5 - 0.5 * a, 1e-6);
    EXPECT_NEAR(modelo->gauss_points[2].x, 1 - a, 1e-6);
    EXPECT_NEAR(modelo->gauss_points[2].y, 0.5 + 0.5 * a, 1e-6);
    EXPECT_EQ(Result(0, 0, 0).location, LOCATION_GAUSS);
    EXPECT_FLOAT_EQ(Result(0, 0, 0).components[0].max, 4.0f);
}

TEST_F(ResultsReaderTest, NineNodeGaussPositionsMapTheCentreToTheCentreNode)
{
    const std::string mesh = MeshFile("1 9 9",
                                      "1 0 0\n2 1 0\n3 2 0\n4 2 1\n5 2 2\n6 1 2\n7 0 2\n8 0 1\n9 1 1\n",
                                      "1 1 2 3 4 5 6 7 8 9 1\n");
    const std::string results = Header("Puntos de Gauss", "    0    9    1") +
                                Header("Gauss", "    2    1    1    2    0");
    // One line for each of the nine points, its number being its value as well.
    std::string values;
    for (int g = 1; g <= 9; ++g)
        values += std::to_string(g) + " " + std::to_string(g) + "\n";
    ASSERT_EQ(Load(mesh, results + values), 1) << Shown();
    // The ninth point is the middle of the rule and must fall on node 9 at (1, 1).
    EXPECT_NEAR(modelo->gauss_points[8].x, 1.0, 1e-6);
    EXPECT_NEAR(modelo->gauss_points[8].y, 1.0, 1e-6);
    // The outer points of the three-by-three rule lie at 0.775 of the half side. The half side is
    // 1 here, so point 1 is at (1.775, 0.225).
    const double b = std::sqrt(0.6);
    EXPECT_NEAR(modelo->gauss_points[0].x, 1 + b, 1e-6);
    EXPECT_NEAR(modelo->gauss_points[0].y, 1 - b, 1e-6);
}

TEST_F(ResultsReaderTest, UserAnalysesTakeTheirNameFromTheWord)
{
    const std::string values = "1 1\n2 2\n3 3\n4 4\n";
    // Both blocks are called A and belong to step 1. They do not count as a repeat because the
    // word after the step puts them in different analyses.
    const std::string results = Header("A", "    4    1 Sismo    1    1    0") + values +
                                Header("A", "    4    1 Viento    1    1    0") + values;
    ASSERT_EQ(Load(OneQuadMesh(), results), 1) << Shown();
    ASSERT_EQ(modelo->n_analyses, 2);
    EXPECT_EQ(modelo->analyses[0].name, "Sismo");
    EXPECT_EQ(modelo->analyses[1].name, "Viento");
    // Two analyses and the entry that goes back.
    ASSERT_EQ(modelo->analysis_menu.items.size(), 3u);
    EXPECT_EQ(modelo->analysis_menu.items[2].label, "Atrás");
    // Two analyses: nothing is selected; choosing one with a single step
    // selects the step too.
    EXPECT_EQ(modelo->cur_analysis, NONE_SELECTED);
    select_analysis(1);
    EXPECT_EQ(modelo->cur_step, 0);
}

// A step index has a meaning only inside its own analysis, so select_analysis must not carry it
// over. Here the first analysis has three steps and the second one.
TEST_F(ResultsReaderTest, StepKeptFromAnotherAnalysisIsDropped)
{
    std::string results;
    for (int s = 1; s <= 3; ++s)
        results += Header("T", "    1    " + std::to_string(s) + "    1    1    0") +
                   "1 1\n2 2\n3 3\n4 4\n";
    results += Header("T", "    2    1    1    1    0") + "1 1\n2 2\n3 3\n4 4\n";
    ASSERT_EQ(Load(OneQuadMesh(), results), 1) << Shown();
    ASSERT_EQ(modelo->n_analyses, 2);
    select_analysis(0);
    ASSERT_EQ(select_step(2), 1);
    select_analysis(1);
    // Index 2 would lie past the single step of this analysis; the selection moves to that step
    // instead.
    EXPECT_EQ(modelo->cur_step, 0);
    select_analysis(0);
    // Index 0 would exist here too, but the user did not choose it in this analysis. With several
    // steps to choose from, nothing is selected and current_step has none to return.
    EXPECT_EQ(modelo->cur_step, NONE_SELECTED);
    EXPECT_EQ(current_step(), nullptr);
}

// A menu lists part of a step's results, so the position of an entry differs from the index of its
// result. Choose must return the index, since that is what finds the result in the step.
TEST_F(ResultsReaderTest, GaussMenuReturnsTheResultIndexInTheStep)
{
    const std::string gaussHeader = Header("Puntos de Gauss", "    0    1    1");
    const std::string results = gaussHeader +
                                Header("Despl", "    2    1    2    1    0") +
                                "1 1 0\n2 1 0\n3 1 0\n4 1 0\n" +
                                Header("Eps", "    2    1    3    2    0") + "1 1 2 3\n" +
                                Header("Sig", "    2    1    3    2    0") + "1 1 2 3\n";
    ASSERT_EQ(Load(OneQuadMesh(), results), 1) << Shown();
    const Paso& step = modelo->analyses[0].steps[0];
    ASSERT_EQ(step.n_results, 3);
    const MenuModel& gauss = step.result_menus[RESULTS_GAUSS];
    ASSERT_EQ(gauss.items.size(), 3u);
    EXPECT_EQ(gauss.items[0].label, "Eps            ");
    // The step holds Despl, Eps and Sig at 0, 1 and 2. The Gauss menu leaves out Despl, so its
    // entry 1 is Sig, result 2.
    EXPECT_EQ(gauss.Choose(1), 2);
    // The entry that goes back gives 255, which must not be used as an index.
    EXPECT_EQ(gauss.Choose(2), 255);
    // The nodal menus never offer a Gauss-point result.
    EXPECT_EQ(step.result_menus[RESULTS_NODAL].items.size(), 2u);
    // Among the nodal vectors Despl is entry 0 and also result 0.
    EXPECT_EQ(step.result_menus[RESULTS_NODAL_VECTORS].Choose(0), 0);
}

// Fourteen steps fill the first page exactly, which is the edge case: a second page is made
// although no step is left for it.
TEST_F(ResultsReaderTest, FourteenStepsMakeTwoPages)
{
    std::string results;
    for (int s = 1; s <= 14; ++s)
        results += Header("T", "    2    " + std::to_string(s) + "    1    1    0") +
                   "1 1\n2 2\n3 3\n4 4\n";
    ASSERT_EQ(Load(OneQuadMesh(), results), 1) << Shown();
    const Analisis& a = modelo->analyses[0];
    ASSERT_EQ(a.n_pages, 2);
    // Fourteen steps, then the entry for the next page and the one that goes back.
    ASSERT_EQ(a.step_menus[0].items.size(), 16u);
    EXPECT_EQ(a.step_menus[0].items[0].label, "1");
    EXPECT_EQ(a.step_menus[0].items[14].label, "Más ...");
    EXPECT_EQ(a.step_menus[0].items[15].label, "Atrás");
    ASSERT_EQ(a.step_menus[1].items.size(), 1u);
}

// The last number of the header is 1, so one name line per component read comes before the values.
// Blanks at the start of a name line are dropped.
TEST_F(ResultsReaderTest, NamesLinesNameTheComponents)
{
    const std::string results = Header("Desplazamientos", "    2    1    2    1    1") +
                                "X-Despl\n  Y-Despl\n1 1 0\n2 1 0\n3 1 0\n4 1 0\n";
    ASSERT_EQ(Load(OneQuadMesh(), results), 1) << Shown();
    const Resultado& r = Result(0, 0, 0);
    EXPECT_EQ(r.components[0].name, "X-Despl");
    EXPECT_EQ(r.components[1].name, "Y-Despl");
    // The modulus is not in the file and has no name line; its name is made from that of the
    // result.
    EXPECT_EQ(r.components[2].name, "|Desplazamientos|");
    // Three components and the entry that goes back.
    ASSERT_EQ(r.menu.items.size(), 4u);
    EXPECT_EQ(r.menu.items[3].label, "Atrás");
}

// Names written on a Latin-1 system are shown as the letters they are; UTF-8
// names stay as written, also when a writer cut the 15-byte name field
// inside a letter.
TEST_F(ResultsReaderTest, LatinOneNamesBecomeTheirLetters)
{
    // The first name holds the single byte F3, which is not valid UTF-8 before an n, so it is
    // taken as Latin-1. The third is exactly 15 bytes long and ends in the first half of a
    // two-byte letter.
    const std::string results =
        Header("Tensi\xF3n", "    2    1    2    1    1") + "Tensi\xF3n X\nTensi\xF3n Y\n1 1 0\n2 1 0\n3 1 0\n4 1 0\n" +
        Header("Presi\xC3\xB3n", "    2    1    1    1    0") + "1 1\n2 1\n3 1\n4 1\n" +
        Header("Deformaci\xC3\xB3n a\xC3", "    2    1    1    1    0") + "1 1\n2 1\n3 1\n4 1\n";
    ASSERT_EQ(Load(OneQuadMesh(), results), 1) << Shown();
    const Paso& step = modelo->analyses[0].steps[0];
    ASSERT_EQ(step.n_results, 3);
    std::vector<std::string> names;
    for (const auto& r : step.results)
        names.push_back(r->name);
    // The step orders its results by kind, so the names are sorted to compare them without
    // depending on that order.
    std::sort(names.begin(), names.end());
    // The half letter is dropped from the first name. The last is 16 bytes long now, because its
    // padding was counted while the accented letter was still one byte.
    EXPECT_EQ(names, (std::vector<std::string>{"Deformación a", "Presión       ", "Tensión        "}));
    for (const auto& r : step.results) {
        if (r->kind != KIND_VECTOR)
            continue;
        EXPECT_EQ(r->components[0].name, "Tensión X");
        EXPECT_EQ(r->components[1].name, "Tensión Y");
    }
}

// A file past one of the data model's limits is refused with the limit it
// passed and the line of the first block past it.
TEST_F(ResultsReaderTest, FilesPastTheModelsLimitsSayWhichLimit)
{
    const std::string values = "1 1\n2 2\n3 3\n4 4\n";
    auto many = [&](int count, const std::function<std::string(int)>& header) {
        std::string text;
        for (int k = 0; k < count; ++k)
            text += header(k) + values;
        return text;
    };
    auto name = [](const char* prefix, int k) { return std::string(prefix) + std::to_string(k); };
    struct Case {
        const char* why;
        std::string results;
        std::string message;
    };
    // The 820 blocks also have 820 different steps, which is past the limit of 256 steps. The
    // message expected is nevertheless the one about blocks, so that limit takes precedence.
    const Case cases[] = {
        {"17 results in a step",
         many(17, [&](int k) { return Header(name("R", 10 + k), "    2    1    1    1    0"); }),
         "Más de 16 resultados en un paso, en la línea nº. 81."},
        {"820 blocks",
         many(820, [&](int k) { return Header("R", "    2 " + std::to_string(k + 1) + "    1    1    0"); }),
         "Más de 819 bloques de resultados en el archivo, en la línea nº. 4096."},
        {"257 analyses",
         many(257, [&](int k) { return Header("R", "    4    1 " + name("A", 1000 + k) + "    1    1    0"); }),
         "Más de 256 análisis en el archivo, en la línea nº. 1281."},
        {"257 steps",
         many(257, [&](int k) { return Header("R", "    2 " + std::to_string(k + 1) + "    1    1    0"); }),
         "Más de 256 pasos en el archivo, en la línea nº. 1281."},
    };
    for (const Case& c : cases) {
        prompt.shown.clear();
        EXPECT_EQ(Load(OneQuadMesh(), c.results), 0) << c.why;
        ASSERT_FALSE(prompt.shown.empty()) << c.why;
        EXPECT_EQ(prompt.shown[0].text, std::string(c.message) + "\n" + folder.File("mesh.res")) << c.why;
    }
}

// Headers and blocks that are refused one by one while the reading goes on.
TEST_F(ResultsReaderTest, RefusedBlocksAreSkipped)
{
    const std::string good = Header("Bueno", "    2    1    1    1    0") + "1 1\n2 2\n3 3\n4 4\n";
    struct Case {
        const char* why;
        std::string block;
        const char* message;
    };
    // The numbers are chosen at the edges: point 9 is past the four nodes, 1e99 is too large for a
    // float, and 1e30 does not fit an integer count.
    const Case cases[] = {
        {"location 3", Header("Malo", "    2    1    1    3    0") + "1 1\n", "Localización de datos desconocida en linea 1. Continuando"},
        {"kind 5", Header("Malo", "    2    1    5    1    0"), "Tipo de datos desconocido"},
        {"type 7", Header("Malo", "    7    1    1    1    0"), "Tipo de analisis desconocido"},
        {"fields missing", Header("Malo", "    2    1    1"), "Faltan campos en línea nº. 1. Continuando"},
        {"point 0", Header("Malo", "    2    1    1    1    0") + "0 1\n2 2\n3 3\n4 4\n", "Formato incorrecto línea nº. 2."},
        {"point past the count", Header("Malo", "    2    1    1    1    0") + "1 1\n9 2\n3 3\n4 4\n", "Formato incorrecto línea nº. 3."},
        {"value not a number", Header("Malo", "    2    1    1    1    0") + "1 1\n2 x\n3 3\n4 4\n", "Formato incorrecto"},
        {"value not finite", Header("Malo", "    2    1    1    1    0") + "1 1\n2 nan\n3 3\n4 4\n", "Formato incorrecto"},
        {"step not a number", Header("Malo", "    2  nan    1    1    0") + "1 1\n",
         "Número no válido en línea nº. 1. Continuando"},
        {"step past a float", Header("Malo", "    2 1e99    1    1    0") + "1 1\n",
         "Número no válido en línea nº. 1. Continuando"},
        {"Gauss count past any rule", Header("Puntos de Gauss", "    0 1e30    1"),
         "Número de puntos de Gauss por elemento no válido en linea 1. Continuando"},
    };
    for (const Case& c : cases) {
        prompt.shown.clear();
        ASSERT_EQ(Load(OneQuadMesh(), c.block + good), 1) << c.why;
        ASSERT_FALSE(prompt.shown.empty()) << c.why;
        // The first message has to be about the fault itself; more may follow for the lines left
        // over from the refused block.
        EXPECT_NE(prompt.shown[0].text.find(c.message), std::string::npos) << c.why << ": " << prompt.shown[0].text;
        // A refused header must not leave an empty analysis behind.
        ASSERT_EQ(modelo->n_analyses, 1) << c.why;
        EXPECT_EQ(Result(0, 0, 0).name, "Bueno          ") << c.why;
    }
}

TEST_F(ResultsReaderTest, MissingValuesAreZeroAndReported)
{
    // Point 1 is given twice, so the four lines reach the number of nodes although point 4 has no
    // value.
    const std::string results = Header("T", "    2    1    1    1    0") + "1 5\n1 6\n2 7\n3 8\n";
    ASSERT_EQ(Load(OneQuadMesh(), results), 1);
    ASSERT_EQ(prompt.shown.size(), 2u);
    // Point 5 is the centre of the element. It is reported too, and before point 4.
    EXPECT_EQ(prompt.shown[0].text, std::string("Error faltan puntos 5") + "\n" + folder.File("mesh.res"));
    EXPECT_EQ(prompt.shown[1].text, std::string("Error faltan puntos 4") + "\n" + folder.File("mesh.res"));
    const Componente& c = Result(0, 0, 0).components[0];
    EXPECT_FLOAT_EQ(c.values[3], 0.0f);
    // The zero put in for the missing point counts in the range: the smallest value in the file is
    // 5, yet the minimum is 0.
    EXPECT_FLOAT_EQ(c.min, 0.0f);
    EXPECT_FLOAT_EQ(c.max, 8.0f);
}

// Failures that end the reading: the results shown before stay.
TEST_F(ResultsReaderTest, FailedReadingKeepsTheResultsShown)
{
    const std::string good = Header("Bueno", "    2    1    1    1    0") + "1 1\n2 2\n3 3\n4 4\n";
    ASSERT_EQ(Load(OneQuadMesh(), good), 1);
    std::string tooMany;
    // One result more than the 16 a step can hold, under names that differ so that none is dropped
    // as a repeat.
    for (int r = 0; r < 17; ++r)
        tooMany += Header("R" + std::to_string(r), "    2    1    1    1    0") + "1 1\n2 2\n3 3\n4 4\n";
    struct Case {
        const char* why;
        std::string text;
    };
    const Case cases[] = {
        {"no blocks", ""},
        {"block cut short", Header("Corto", "    2    1    1    1    0") + "1 1\n2 2\n"},
        {"seventeen results in a step", tooMany},
        {"Gauss points past the file", Header("Puntos de Gauss", "    0    4    0") + "1 0 0\n"},
    };
    for (const Case& c : cases) {
        prompt.shown.clear();
        // Calls load_results directly, because Load opens the mesh again and that would drop the
        // results which have to survive.
        load_results(Write("other.res", c.text));
        ASSERT_FALSE(prompt.shown.empty()) << c.why;
        // Looks at the last message, since a case may report a bad line before the reading as a
        // whole is given up.
        EXPECT_NE(prompt.shown.back().text.find("Error leyendo resultados: "), std::string::npos)
            << c.why;
        ASSERT_EQ(modelo->n_analyses, 1) << c.why;
        EXPECT_EQ(Result(0, 0, 0).name, "Bueno          ") << c.why;
        EXPECT_EQ(modelo->results_loaded, 1) << c.why;
        // The last case announces four points and lists one. What was read of them must not stay
        // in the model.
        EXPECT_EQ(modelo->n_gauss_total, 0) << c.why;
    }
}

// A reading that fails leaves the status bar's idle text, not the name of
// the block it stopped in.
TEST_F(ResultsReaderTest, AFailedReadingClearsTheStatusText)
{
    // Starts with a text that is neither empty nor a block name, so the check fails if the hook is
    // never called.
    std::string status = "none";
    viewer_hooks().status = [&status](const std::string& text) { status = text; };
    const std::string cut = Header("Corto", "    2    1    1    1    0") + "1 1\n2 2\n";
    EXPECT_EQ(Load(OneQuadMesh(), cut), 0);
    EXPECT_EQ(status, "");
}

TEST_F(ResultsReaderTest, CombinedFileReadsItsResultsAfterTheMarker)
{
    const std::string results = Header("T", "    2    1    1    1    0") + "1 1\n2 2\n3 3\n4 4\n";
    // In a combined file the results begin after a marker line, spelled with a double s and found
    // here in lower case.
    ASSERT_EQ(OpenMesh("BEGIN_GEOMETRY\n" + OneQuadMesh() + "begin_ressults\n" + results), 254);
    // The name passed is not used: for a combined model the results come from the model's own
    // file.
    load_results("ignored.res");
    EXPECT_EQ(modelo->results_loaded, 1) << Shown();
    // The same file without the marker: the block is there, but it is not taken for results.
    ASSERT_EQ(OpenMesh("BEGIN_GEOMETRY\n" + OneQuadMesh() + results), 254);
    load_results("ignored.res");
    EXPECT_EQ(modelo->results_loaded, 0);
    EXPECT_EQ(modelo->n_analyses, 0);
}

// Results the user may not read, in a file of their own or after the mesh
// in a combined file, are refused with the file's name and the system's
// reason.
TEST_F(ResultsReaderTest, ResultsTheUserMayNotReadAreToldWithTheReason)
{
    const std::string results = Header("T", "    2    1    1    1    0") + "1 1\n2 2\n3 3\n4 4\n";
    const std::string own = folder.File("cerrado.res");
    WriteText(own, results);
    ASSERT_EQ(::chmod(own.c_str(), 0), 0);
    // The model read first, then its file closed to the user.
    const std::function<void()> models[] = {
        [&] { ASSERT_EQ(OpenMesh(OneQuadMesh()), 254); },
        [&] {
            ASSERT_EQ(OpenMesh("BEGIN_GEOMETRY\n" + OneQuadMesh() + "begin_ressults\n" + results, "combinado.dat"),
                      254);
            ASSERT_EQ(::chmod(modelo->file_name.c_str(), 0), 0);
        },
    };
    for (const auto& model : models) {
        model();
        SCOPED_TRACE(combined_file ? "combined" : "own file");
        // For a combined model the path passed to load_results is ignored, so the file named in
        // the message must be the model's own.
        const std::string locked = combined_file ? modelo->file_name : own;
        prompt.shown.clear();
        {
            // The inner block ends the life of this object before the checks are made.
            CWithFileRights rights;
            load_results(own);
        }
        EXPECT_EQ(modelo->results_loaded, 0);
        ASSERT_EQ(prompt.shown.size(), 1u);
        EXPECT_EQ(prompt.shown[0].text, "Error leyendo resultados: " + locked + "\nPermiso denegado");
    }
}

// Results are stored per point of their mesh, 5 for one quadrilateral and 8 for two, so they
// cannot outlive it. The selection goes with them, as it would point at an analysis that is gone.
TEST_F(ResultsReaderTest, OpeningAnotherModelDropsTheResults)
{
    const std::string results = Header("T", "    2    1    1    1    0") + "1 1\n2 2\n3 3\n4 4\n";
    ASSERT_EQ(Load(OneQuadMesh(), results), 1);
    ASSERT_EQ(OpenMesh(TwoQuadsMesh()), 254);
    EXPECT_EQ(modelo->n_analyses, 0);
    EXPECT_EQ(modelo->cur_analysis, NONE_SELECTED);
    EXPECT_EQ(modelo->results_loaded, 0);
}

TEST_F(ResultsReaderTest, AddedResultsComeFromTheFileChosen)
{
    ASSERT_EQ(OpenMesh(OneQuadMesh()), 254);
    const std::string chosen = Write("chosen.res", Header("T", "    2    1    1    1    0") + "1 1\n2 2\n3 3\n4 4\n");
    std::string extension;
    // Stands in for the file dialog: it notes the extension asked for, hands back the path and
    // returns true for a file chosen.
    viewer_hooks().choose_file = [&](const std::string& ext, std::string& path) {
        extension = ext;
        path = chosen;
        return true;
    };
    EXPECT_EQ(add_results(), 0);
    EXPECT_EQ(extension, ".RES");
    EXPECT_EQ(modelo->results_loaded, 1);
    // Without a model there is nothing to add results to.
    delete_modelo();
    // A new model with no mesh read into it.
    create_modelo();
    load_results(chosen);
    // One message in all, so adding the results above raised none.
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(prompt.shown[0].text, "Imposible añadir resultados Abra un archivo primero");
}

// Neither a mesh nor its results are read from what is not a regular file:
// an endless device or a named pipe is refused at once, the model shown
// stays, and a results file that is no file is named with the reason.
TEST_F(ResultsReaderTest, WhatIsNotAFileIsNeverRead)
{
    const std::vector<NotAFile> cases = MakeNotAFiles(folder.path);
    const std::string results = folder.File("pipe.res");
    // The owner may read the pipe, so it is refused for what it is and not for its permissions.
    ASSERT_EQ(::mkfifo(results.c_str(), 0600), 0);
    ASSERT_EQ(OpenMesh(OneQuadMesh()), 254);
    const std::string shown = modelo->file_name;
    // Opening a pipe for reading waits until somebody writes to it, so a reader that tried would
    // hang here instead of failing.
    CWatchdog watchdog;
    for (const NotAFile& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(open_model(c.path), 0);
        EXPECT_EQ(modelo->file_name, shown);
    }
    // The answer has to be waiting before the call, which asks whether the user wants to look for
    // the file.
    prompt.Answer(IDNO);
    EXPECT_EQ(open_with_retry(folder.File("pipe.dat"), ".res"), nullptr);
    // Drops the messages of the attempts above, so that the one counted below is that of
    // load_results.
    prompt.shown.clear();
    load_results(results);
    EXPECT_EQ(modelo->results_loaded, 0);
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(prompt.shown[0].text,
              "Error leyendo resultados: " + results + "\nNo es un archivo: es una tubería con nombre");
}

TEST_F(ResultsReaderTest, FileBesideTheModelIsLookedForOnRequest)
{
    // The content does not matter, as the file is opened but not read.
    const std::string results = Write("beam.res", "x\n");
    // Found at once: the results file of the mesh file's name.
    std::FILE* found = open_with_retry(folder.File("beam.dat"), ".res");
    ASSERT_NE(found, nullptr);
    // The caller owns the stream it gets and has to close it.
    std::fclose(found);
    EXPECT_TRUE(prompt.shown.empty());
    // Missing: the user declines, then looks for it.
    prompt.Answer(IDNO);
    EXPECT_EQ(open_with_retry(folder.File("other.dat"), ".res"), nullptr);
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(prompt.shown[0].text, "Imposible encontrar: " + folder.File("other.res") +
                                        "\nDesea buscarlo usted mismo ?");
    // With a yes the path comes from the file dialog and need not have anything to do with the
    // mesh's name.
    prompt.Answer(IDYES);
    viewer_hooks().choose_file = [&results](const std::string&, std::string& path) {
        path = results;
        return true;
    };
    found = open_with_retry(folder.File("other.dat"), ".res");
    ASSERT_NE(found, nullptr);
    std::fclose(found);
}

namespace {

// A mesh of count 3-node elements, all over the same three nodes.
std::string ManyTrianglesMesh(int count)
{
    std::string elements;
    for (int e = 1; e <= count; ++e)
        elements += std::to_string(e) + " 1 2 3 1\n";
    return MeshFile(std::to_string(count) + " 3 3", "1 0 0\n2 1 0\n3 0 1\n", elements);
}

// Runs body in a child process whose address space may grow by 256 MB at
// most (not under AddressSanitizer, whose shadow memory needs far more);
// the child's exit status: 0 when body returned true, 1 when false, other
// when it ran out of memory or crashed.
int UnderMemoryLimit(const std::function<bool()>& body)
{
    // Output still in the buffers would be copied into the child and could then be written twice.
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
#if !defined(__SANITIZE_ADDRESS__)
        long pages = 0;
        // The first number in statm is the size of the address space in pages. If it cannot be
        // read it counts as 0, and the limit is then 256 MB in total.
        if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
            if (std::fscanf(statm, "%ld", &pages) != 1)
                pages = 0;
            std::fclose(statm);
        }
        // The limit applies to the whole address space, so what the child already uses is added.
        // For example, 10000 pages of 4096 bytes and the 256 MB give 309395456 bytes.
        const rlim_t limit = static_cast<rlim_t>(pages) * static_cast<rlim_t>(sysconf(_SC_PAGESIZE)) + (256u << 20);
        const struct rlimit rl = {limit, limit};
        setrlimit(RLIMIT_AS, &rl);
#endif
        bool ok = false;
        try {
            ok = body();
        } catch (...) {
            // A failed allocation throws and ends up here, with a status of its own so that it is
            // not taken for a false result.
            std::_Exit(3);
        }
        // Leaves at once, without running the exit handlers and destructors that belong to the
        // parent's test run.
        std::_Exit(ok ? 0 : 1);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    // A death by signal is moved past 100 to keep it apart from the exit codes: an abort, signal
    // 6, gives 106.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 100 + WTERMSIG(status);
}

} // namespace

// Hostile pairs whose counts would need gigabytes: each is refused from the
// counts, with memory limited to a fraction of what they ask, and no message
// names an impossible count.
TEST_F(ResultsReaderTest, HostileCountsAreRefusedBeforeAnythingIsAllocated)
{
    struct Case {
        const char* why;
        std::string mesh;
        std::string results;
        const char* message;
    };
    const Case cases[] = {
        // 1 000 elements x 999 999 computed points: 8 GB of positions.
        {"computed Gauss points of no rule", ManyTrianglesMesh(1000),
         Header("Puntos de Gauss", "    0 999999    1") +
             Header("T", "    2    1    1    1    0") + "1 1\n2 2\n3 3\n",
         "Imposible calc 999999 GaussP."},
        // Listed positions that the file has no lines for.
        {"listed Gauss points past the file", ManyTrianglesMesh(1000),
         Header("Puntos de Gauss", "    0 999999    0") + "1 0 0\n", "Final de archivo  línea nº. 1."},
    };
    for (const Case& c : cases) {
        // The messages are compared inside the child because the parent's prompt does not see
        // them. A message about reserving memory would mean that the size was asked for before the
        // counts were refused.
        const int status = UnderMemoryLimit([&] {
            prompt.shown.clear();
            Load(c.mesh, c.results);
            const std::string shown = Shown();
            return shown.find(c.message) != std::string::npos &&
                   shown.find("Reservando memoria") == std::string::npos;
        });
        // Only 0 passes: 1 is a wrong message, 3 an exception such as failed allocation, and more
        // than 100 a crash.
        EXPECT_EQ(status, 0) << c.why;
    }
}

// Many bad lines in one file: a few boxes, then one summary, and the
// reading goes on to the good block.
TEST_F(ResultsReaderTest, ManyBadLinesEndInOneSummary)
{
    // Ten lines that are neither a header nor values. Three are reported singly and the summary
    // counts the other seven.
    std::string junk;
    for (int k = 0; k < 10; ++k)
        junk += "basura sin sentido\n";
    const std::string good = Header("Bueno", "    2    1    1    1    0") + "1 1\n2 2\n3 3\n4 4\n";
    ASSERT_EQ(Load(OneQuadMesh(), good + junk), 1) << Shown();
    ASSERT_EQ(prompt.shown.size(), 4u) << Shown();
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(prompt.shown[static_cast<std::size_t>(k)].text.find("Error de formato en linea"), 0u);
    // Like the single messages, the summary ends with the name of the file.
    EXPECT_EQ(prompt.shown[3].text, "... y 7 líneas más no se han podido leer\n" + folder.File("mesh.res"));
    EXPECT_EQ(Result(0, 0, 0).name, "Bueno          ");
}

// Results written for another mesh: said once, and only the blocks that fit
// the mesh shown are kept; a Gauss block with no positions is not offered.
TEST_F(ResultsReaderTest, BlocksThatDoNotFitTheMeshAreRefusedAndSaidOnce)
{
    // Of the five blocks only this one has a line for each of the four nodes and nothing else. The
    // others have too many nodes, too few, Gauss values without positions, or a centre point in
    // place of a node.
    const std::string good = Header("Bueno", "    2    1    1    1    0") + "1 1\n2 2\n3 3\n4 4\n";
    const std::string sixNodes = Header("Seis", "    2    1    1    1    0") + "1 1\n2 2\n3 3\n4 4\n5 5\n6 6\n";
    const std::string threeNodes = Header("Tres", "    2    1    1    1    0") + "1 1\n2 2\n3 3\n";
    const std::string gaussWithout = Header("SinPuntos", "    2    1    2    2    0") + "1 1 1\n";
    const std::string centre = Header("Centro", "    2    1    1    1    0") + "1 1\n2 2\n3 3\n5 5\n";
    ASSERT_EQ(Load(OneQuadMesh(), sixNodes + threeNodes + gaussWithout + good + centre), 1) << Shown();
    // More than one block does not fit, but the message must come once and name the line of the
    // first.
    std::size_t told = 0;
    for (const auto& s : prompt.shown)
        if (s.text.find("Los resultados no corresponden a la malla:") == 0)
            ++told;
    EXPECT_EQ(told, 1u) << Shown();
    EXPECT_NE(Shown().find("el primero en la línea nº. 1."), std::string::npos) << Shown();
    // The centre point 5 of the quadrilateral is not a node of the file.
    EXPECT_NE(Shown().find("Formato incorrecto línea nº. 23."), std::string::npos) << Shown();
    const Paso& step = modelo->analyses[0].steps[0];
    ASSERT_EQ(step.n_results, 1);
    EXPECT_EQ(step.results[0]->name, "Bueno          ");
    // These menus could offer a Gauss result. None may show up in them, as there are no positions
    // to draw it at.
    for (int menu : {RESULTS_ALL, RESULTS_VECTORS_MATRICES, RESULTS_GAUSS})
        for (const auto& r : step.results)
            EXPECT_FALSE(r->location == LOCATION_GAUSS && result_in_menu(*r, menu));
}
