// GENERAL_DATA of the keyword reader: element and node lines, mesh units,
// the mixed-element question and the material sets with their checks.
#include "ElementTypes.h"
#include "FemElement.h"
#include "KeywordTestSupport.h"

namespace {

// Element lines start on line 15 and node lines on 15 + NELEM of the
// standard file; the material block's END_SET is 4 lines after SET.
const int FIRST_ELEMENT_LINE = 15;

std::string SetBlock(const std::string& properties)
{
    return "  END_GEOMETRY\n"
           "  SETS\n"
           "   SET= 1 TYPE=1 NODES=   4\n" +
           properties +
           "   END_SET\n"
           "  END_SETS\n"
           "END_GENERAL_DATA\n";
}

} // namespace

TEST_F(KeywordTest, NodeCountOfTheElementLineChoosesTheClass)
{
    struct Case {
        const char* elements;
        int type;
    } cases[] = {
        {"1 1 1 2 5 4 0\n2 1 2 3 6 5 0\n", ELEM_QU4},
        {"1 1 1 2 5 4\n2 1 2 3 6 5\n", ELEM_QU4},
        {"1 1 1 2 5 4 0 7 7\n2 1 2 3 6 5 0\n", ELEM_QU4},  // words after the 0 are not nodes
    };
    for (const Case& c : cases) {
        KeywordFile f;
        f.elements = c.elements;
        auto p = Read(f.Text());
        ASSERT_EQ(p->bError, 0) << c.elements << Warnings();
        ASSERT_EQ(p->elements.size(), 2u);
        EXPECT_EQ(p->elements[0]->nType, c.type);
        EXPECT_EQ(p->connectivity(1, 4), 4);
        EXPECT_EQ(p->connectivity(1, 5), 0);
        EXPECT_EQ(p->elementMaterial(2), 1);
    }
}

TEST_F(KeywordTest, ElementLinesInAnyOrderFillTheirOwnEntries)
{
    KeywordFile f;
    f.elements = "2 1 2 3 6 5\n1 1 1 2 5 4\n";
    auto p = Read(f.Text());
    ASSERT_EQ(p->bError, 0);
    EXPECT_EQ(p->elements[0]->nNumber, 1);
    EXPECT_EQ(p->elements[1]->nNumber, 2);
    EXPECT_EQ(p->connectivity(1, 1), 1);
    EXPECT_EQ(p->connectivity(1, 3), 5);
    EXPECT_EQ(p->elements[1]->pNodes[4], 5);
}

TEST_F(KeywordTest, MixedElementTypesAskOnce)
{
    // Nodes 1..6 as a 2 x 1 strip: a triangle, a 6-node element line and a
    // quadrilateral; the question comes at the second line only.
    KeywordFile f;
    f.control = "CONTROL_DATA\nPROBLEM_TYPE PLANE_STRESS\nDIMENSIONS NPOIN 6 NELEM 3 NSETS 1\n"
                "END_CONTROL_DATA\n";
    f.elements = "1 1 1 2 5\n2 1 2 3 6 5 4 1\n3 1 1 2 5 4\n";
    prompt.Answer(IDYES);
    auto p = Read(f.Text());
    ASSERT_EQ(p->bError, 0) << Warnings();
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(prompt.shown[0].text, Text(181));
    EXPECT_EQ(prompt.shown[0].style & MB_TYPEMASK, unsigned(MB_YESNO));
    EXPECT_EQ(prompt.shown[0].style & MB_DEFMASK, unsigned(MB_DEFBUTTON2));
    EXPECT_EQ(p->elements[0]->nType, ELEM_TRI3);
    EXPECT_EQ(p->elements[1]->nType, ELEM_TRI6);
    EXPECT_EQ(p->elements[2]->nType, ELEM_QU4);
    EXPECT_EQ(p->nElemNodes, 3);

    // Answered No: the reading stops with the connectivity and the version
    // messages.
    CScriptedPrompt no;
    no.SetTable(SolverString);
    no.Answer(IDNO);
    p = Read(f.Text());
    EXPECT_EQ(p->bError, 1);
    EXPECT_EQ(Warnings(), Prefix(12) + "Error en la lectura de las conectividades nodales en el elemento 2.\n" +
                              Text(5044) + Text(5000));
    EXPECT_EQ(p->GetErrorText().GetText(), Text(5050));
}

TEST_F(KeywordTest, ElementLinesThatCannotBeUsedAreRefused)
{
    struct Case {
        const char* elements;
        std::string warnings;
    } cases[] = {
        // fewer than 3 nodes, and counts no element class has
        {"1 1 1 2\n2 1 2 3 6 5\n", Prefix(15) + "Error en la lectura del número de nodos en el elemento 1.\n"},
        {"1 1 1 2 5 4 3\n2 1 2 3 6 5\n", Prefix(15) + "Error en la lectura del número de nodos en el elemento 1.\n"},
        // element numbers outside 1..NELEM
        {"1 1 1 2 5 4\n3 1 2 3 6 5\n", Prefix(16) + "Error en la lectura del número de nodos en el elemento 3.\n"},
        {"0 1 1 2 5 4\n2 1 2 3 6 5\n", Prefix(15) + "Error en la lectura del número de nodos en el elemento 0.\n"},
        // a node outside 1..NPOIN
        {"1 1 1 2 5 4\n2 1 2 3 7 5\n", Prefix(16) + "Error en la lectura de las conectividades nodales en el elemento 2.\n"},
        {"1 1 -1 2 5 4\n2 1 2 3 6 5\n", Prefix(15) + "Error en la lectura de las conectividades nodales en el elemento 1.\n"},
        // a set outside 1..NSETS (the writer's -1 for an element without material)
        {"1 -1 1 2 5 4\n2 1 2 3 6 5\n", Prefix(15) + "Error en el elemento 1: número de set fuera de rango.\n"},
        {"1 1 1 2 5 4\n2 2 2 3 6 5\n", Prefix(16) + "Error en el elemento 2: número de set fuera de rango.\n"},
        // a repeated number leaves element 2 without its line
        {"1 1 1 2 5 4\n1 1 2 3 6 5\n", Prefix(23) + "Error: el elemento 2 no ha sido definido.\n"},
        // a blank line in the block is an element line
        {"1 1 1 2 5 4\n\n", Prefix(16) + "Error en la lectura del número de nodos en el elemento 0.\n"},
    };
    for (const Case& c : cases) {
        KeywordFile f;
        f.elements = c.elements;
        auto p = Read(f.Text());
        EXPECT_EQ(p->bError, 1) << c.elements;
        EXPECT_EQ(Warnings(), c.warnings + Text(5000)) << c.elements;
        EXPECT_EQ(p->GetErrorText().GetText(), Text(5050));
    }
}

TEST_F(KeywordTest, NodeLinesAndEndOfGeometry)
{
    KeywordFile f;
    f.nodes = "6 2 1\n1 0 0\n2 1 0\n3 2 0\n4 0 1\n5 1 1\n";  // any order
    auto p = Read(f.Text());
    ASSERT_EQ(p->bError, 0);
    EXPECT_DOUBLE_EQ(p->coordinates(6, 1), 2.0);
    EXPECT_DOUBLE_EQ(p->coordinates(6, 2), 1.0);

    struct Case {
        const char* nodes;
        std::string warnings;
    } cases[] = {
        {"1 0 0\n2 1 0\n3 2 0\n4 0 1\n5 1 1\n7 2 1\n", Prefix(22) + "Error: nodo 7 no conforme\n"},
        {"1 0 0\n2 1 0\n3 2 0\n4 0 1\n5 1 1\n6 2 1\n7 3 1\n", Prefix(23) + Text(5016)},
    };
    for (const Case& c : cases) {
        KeywordFile g;
        g.nodes = c.nodes;
        p = Read(g.Text());
        EXPECT_EQ(p->bError, 1);
        EXPECT_EQ(Warnings(), c.warnings + Text(5000));
    }
}

TEST_F(KeywordTest, CoordinatesOutsideTheRangeAreRefusedWithTheirLine)
{
    for (const char* value : {"inf", "nan", "1e308", "-2e15"}) {
        KeywordFile f;
        f.nodes = std::string("1 0 0\n2 1 0\n3 2 0\n4 0 1\n5 ") + value + " 1\n6 2 1\n";
        auto p = Read(f.Text());
        EXPECT_EQ(p->bError, 1) << value;
        EXPECT_EQ(p->GetErrorText().GetText(),
                  "Error en la lectura de datos:\nLínea 21: una coordenada del nodo 5 no es un número "
                  "entre -1e+15 y 1e+15.") << value;
        EXPECT_EQ(Warnings(), Prefix(21) + "Error: una coordenada del nodo 5 no es un número entre "
                              "-1e+15 y 1e+15.\n" + Text(5000)) << value;
    }
}

TEST_F(KeywordTest, MeshUnitScalesCoordinatesToMetres)
{
    struct Case {
        const char* geometry;
        double factor;
        int unit;
    } cases[] = {
        {"  GEOMETRY: NO_INTERPOLATE    MESH = CM\n", 0.01, 1},
        {"  GEOMETRY: NO_INTERPOLATE    MESH = mm\n", 0.001, 2},
        {"  GEOMETRY: NO_INTERPOLATE    MESH = PIES\n", 1.0, 0},  // unknown word keeps M
        {"  GEOMETRY: NO_INTERPOLATE    SISMM = CM\n", 1.0, 0},
    };
    for (const Case& c : cases) {
        KeywordFile f;
        f.generalHead = std::string("GENERAL_DATA\n") + c.geometry;
        f.nodes = "1 0 0\n2 100 0\n3 150 20\n4 0 100\n5 100 100\n6 250 100\n";
        auto p = Read(f.Text());
        ASSERT_EQ(p->bError, 0) << c.geometry;
        EXPECT_EQ(p->nMeshUnit, c.unit);
        EXPECT_DOUBLE_EQ(p->coordinates(3, 1), 150 * c.factor);
        EXPECT_DOUBLE_EQ(p->coordinates(3, 2), 20 * c.factor);
        EXPECT_DOUBLE_EQ(p->coordinates(6, 1), 250 * c.factor);
    }
}

TEST_F(KeywordTest, MaterialSetsAreReadAndChecked)
{
    const std::string ok =
        "     ELEMENT_DATA: INT_RULE=3 INT_POINTS= 4 MODEL=ELASTIC THICKNESS=0.1\n"
        "     MATERIAL_DATA: DENSI=7850 YOUNG=2.100000e+11 POISS=0.3 DESCRIPTOR='Acero'\n";
    KeywordFile f;
    f.sets = SetBlock(ok);
    auto p = Read(f.Text());
    ASSERT_EQ(p->bError, 0) << Warnings();
    EXPECT_DOUBLE_EQ(p->materials(1, 1), 2.1e11);
    EXPECT_DOUBLE_EQ(p->materials(1, 2), 0.3);
    EXPECT_DOUBLE_EQ(p->materials(1, 3), 0.1);
    EXPECT_DOUBLE_EQ(p->materials(1, 4), 7850);

    // END_SET is line 27; every failed check is reported, then one abort.
    struct Case {
        const char* properties;
        std::string warnings;
    } cases[] = {
        {"YOUNG=1e3 POISS=0.3 THICKNESS=1 DENSI=0\n", Prefix(27) + "Error en el material 1: La densidad debe ser mayor que cero\n"},
        // 0.5 itself is taken in plane stress (see IncompressibleMaterialTest).
        {"YOUNG=1e3 POISS=0.51 THICKNESS=1 DENSI=1\n",
         Prefix(27) + "Error en el material 1: El Coeficiente de Poisson debe ser positivo y no mayor que 0.50\n"},
        {"YOUNG=1e3 POISS=-0.1 THICKNESS=1 DENSI=1\n",
         Prefix(27) + "Error en el material 1: El Coeficiente de Poisson debe ser positivo y no mayor que 0.50\n"},
        {"YOUNG=0 POISS=0.3 THICKNESS=-1 DENSI=1\n",
         Prefix(27) + "Error en el material 1: El módulo de Young debe ser mayor que cero\n" + Prefix(27) +
             "Error en el material 1: El grosor debe ser mayor que cero\n"},
        {"YOUNG=nan POISS=0.3 THICKNESS=1 DENSI=1\n",
         Prefix(27) + "Error en el material 1: El módulo de Young debe ser mayor que cero\n"},
        // The quoted description is cut out: its YOUNG sets nothing.
        {"POISS=0.3 THICKNESS=1 DENSI=1 DESCRIPTOR='YOUNG=5'\n",
         Prefix(27) + "Error en el material 1: El módulo de Young debe ser mayor que cero\n"},
    };
    for (const Case& c : cases) {
        KeywordFile g;
        g.sets = SetBlock(c.properties);
        p = Read(g.Text());
        EXPECT_EQ(p->bError, 1) << c.properties;
        EXPECT_EQ(Warnings(), c.warnings + Text(5000)) << c.properties;
    }

    // A SET without its END_SET is checked all the same: at the next SET or
    // at END_SETS.
    for (const char* sets :
         {"  END_GEOMETRY\n  SETS\n   SET= 1\n YOUNG=7 POISS=0.3 THICKNESS=0 DENSI=1\n"
          "  END_SETS\nEND_GENERAL_DATA\n",
          "  END_GEOMETRY\n  SETS\n   SET= 1\n YOUNG=7 POISS=0.3 THICKNESS=-2 DENSI=1\n   SET= 1\n"
          "   END_SET\n  END_SETS\nEND_GENERAL_DATA\n"}) {
        KeywordFile g;
        g.sets = sets;
        p = Read(g.Text());
        EXPECT_EQ(p->bError, 1) << sets;
        EXPECT_EQ(Warnings(), Prefix(27) + "Error en el material 1: El grosor debe ser mayor que cero\n" +
                                  Text(5000))
            << sets;
    }

    // Poisson's ratio 0 passes; a value given before SET is discarded.
    KeywordFile h;
    h.sets = "  END_GEOMETRY\n  SETS\n YOUNG=9\n   SET= 1\n YOUNG=7 POISS=0 THICKNESS=1 DENSI=1\n"
             "   END_SET\n  END_SETS\nEND_GENERAL_DATA\n";
    p = Read(h.Text());
    ASSERT_EQ(p->bError, 0) << Warnings();
    EXPECT_EQ(Warnings(), "");
    EXPECT_DOUBLE_EQ(p->materials(1, 1), 7.0);
}

// A set that no element uses (a material made in the pre-processor and not
// given its values yet: thickness and density 0) is only reported; an
// element that uses it makes it a refusal, wherever the sets stand.
TEST_F(KeywordTest, ASetNoElementUsesIsReportedNotRefused)
{
    const std::string unused =
        "   SET= 2 TYPE=1 NODES=   3\n"
        "     ELEMENT_DATA: INT_RULE=3 INT_POINTS= 1 MODEL=ELASTIC THICKNESS=0\n"
        "     MATERIAL_DATA: DENSI=0 YOUNG=2.000000e+06 POISS=0.25 DESCRIPTOR='Nuevo'\n"
        "   END_SET\n";
    const std::string reports = "Error en el material 2: El grosor debe ser mayor que cero\n";
    KeywordFile f;
    f.control = Replace(f.control, "NSETS=    1", "NSETS=    2");
    f.sets = Replace(f.sets, "  END_SETS\n", unused + "  END_SETS\n");
    auto p = Read(f.Text());
    EXPECT_EQ(p->bError, 0) << Warnings();
    EXPECT_EQ(Warnings(), Prefix(32) + reports + Prefix(32) +
                              "Error en el material 2: La densidad debe ser mayor que cero\n");
    EXPECT_EQ(p->nMaterials, 2);

    // Element 2 uses set 2: refused when the set is read, or at STOP when
    // the sets come before the elements.
    KeywordFile g = f;
    g.elements = Replace(g.elements, "        2       1", "        2       2");
    p = Read(g.Text());
    EXPECT_EQ(p->bError, 1);
    EXPECT_NE(Warnings().find(reports + Prefix(32)), std::string::npos) << Warnings();
    EXPECT_EQ(Warnings().substr(Warnings().size() - Text(5000).size()), Text(5000));

    KeywordFile h = g;
    const size_t from = f.sets.find("   SET= 1"), to = f.sets.find("  END_SETS");
    const std::string blocks = f.sets.substr(from, to - from);
    h.generalHead = "GENERAL_DATA\n  SETS\n" + blocks + "  END_SETS\n  GEOMETRY: NO_INTERPOLATE    MESH = M\n";
    h.sets = "  END_GEOMETRY\nEND_GENERAL_DATA\n";
    p = Read(h.Text());
    EXPECT_EQ(p->bError, 1) << Warnings();
    EXPECT_EQ(Warnings().substr(Warnings().size() - Text(5000).size()), Text(5000));
}

TEST_F(KeywordTest, SetNumbersOutsideTheCountAndEndOfFileInSets)
{
    KeywordFile f;
    f.sets = "  END_GEOMETRY\n  SETS\n   SET= 2\n";
    auto p = Read(f.Text());
    EXPECT_EQ(p->bError, 1);
    EXPECT_EQ(Warnings(), Prefix(25) + "Error en la lectura de las propiedades del set 2.\n" + Text(5000));

    KeywordFile g;
    p = Read(g.head + g.control + g.generalHead + g.elements + g.nodes + "  END_GEOMETRY\n  SETS\n");
    EXPECT_EQ(p->bError, 1);
    EXPECT_EQ(Warnings(), Prefix(25) + Text(5019) + Text(5000));
}

TEST_F(KeywordTest, EndOfFileInsideTheGeometryBlock)
{
    KeywordFile f;
    auto p = Read(f.head + f.control + f.generalHead + f.elements + "1 0 0\n");
    EXPECT_EQ(p->bError, 1);
    EXPECT_EQ(Warnings(), Prefix(FIRST_ELEMENT_LINE + 3) + Text(5009) + Text(5000));
}
