// INTERVAL_DATA of the keyword reader: gravity, point loads, loads on element
// sides and the boundary card.
#include "ElementTypes.h"
#include "FemElement.h"
#include "KeywordTestSupport.h"

namespace {

// In the standard file the LOAD section's cards start on line 33.
const int FIRST_LOAD_LINE = 33;

} // namespace

TEST_F(KeywordTest, GravityLoadIsCheckedAndSetsTheSelfWeightFlag)
{
    struct Case {
        const char* line;
        bool valid;
        double gy, gravy;
    } cases[] = {
        {"    GRAVITY_LOAD: GX=0, GY=-1 GZ=0 GRAVY=9.81\n", true, -1.0, 9.81},
        {"    GRAVITY_LOAD: GX=0, GY=-0.9999 GRAVY=9.81\n", false, 0, 0},
        {"    GRAVITY_LOAD: GX=0, GY=-1 GRAVY=0\n", true, -1.0, 0.0},
        {"    GRAVITY_LOAD: GX=0, GY=-1 GRAVY=-9.81\n", false, 0, 0},
        {"    GRAVITY_LOAD\n", true, -1.0, 9.81},  // the defaults
        // a direction of unit length within single-precision round-off
        {"    GRAVITY_LOAD: GX=0.6 GY=-0.80000009\n", true, -0.80000009, 9.81},
        {"    GRAVITY_LOAD: GX=0.6 GY=-0.8000002\n", false, 0, 0},
    };
    for (const Case& c : cases) {
        KeywordFile f;
        f.loads = c.line;
        auto p = Read(f.Text());
        if (!c.valid) {
            EXPECT_EQ(p->bError, 1) << c.line;
            EXPECT_EQ(Warnings(), Prefix(FIRST_LOAD_LINE) + Text(5049) + Text(5000)) << c.line;
            continue;
        }
        ASSERT_EQ(p->bError, 0) << c.line << Warnings();
        EXPECT_EQ(Warnings(), "");
        EXPECT_EQ(p->loadFlags(1), 0);
        EXPECT_EQ(p->loadFlags(2), 1);
        EXPECT_EQ(p->loadFlags(4), 0);
        EXPECT_DOUBLE_EQ(p->gravity.GY, c.gy);
        EXPECT_DOUBLE_EQ(p->gravity.GRAVY, c.gravy);
    }
}

TEST_F(KeywordTest, PointLoadCard)
{
    KeywordFile f;
    f.loads = "    POINT_LOAD\n      NODE 3 FX 10 FY 0\n      NODE 6 FX 0 FY -5\n\tEND_POINT_LOAD\n";
    auto p = Read(f.Text());
    ASSERT_EQ(p->bError, 0) << Warnings();
    EXPECT_EQ(p->loadFlags(1), 1);
    ASSERT_EQ(p->nPointLoads, 2);
    EXPECT_EQ(p->pointLoadNodes(1), 3);
    EXPECT_EQ(p->pointLoadNodes(2), 6);
    EXPECT_DOUBLE_EQ(p->pointLoadValues(1, 1), 10.0);
    EXPECT_DOUBLE_EQ(p->pointLoadValues(1, 2), 0.0);
    EXPECT_DOUBLE_EQ(p->pointLoadValues(2, 1), 0.0);
    EXPECT_DOUBLE_EQ(p->pointLoadValues(2, 2), -5.0);

    // Values before the first NODE belong to the first item; no NODE at all
    // gives no point load and clears the flag.
    f.loads = "    POINT_LOAD FX 7\n /\n NODE 2 END_POINT_LOAD\n";
    p = Read(f.Text());
    ASSERT_EQ(p->bError, 0) << Warnings();
    ASSERT_EQ(p->nPointLoads, 1);
    EXPECT_DOUBLE_EQ(p->pointLoadValues(1, 1), 7.0);
    f.loads = "    POINT_LOAD\n FX 7\n END_POINT_LOAD\n";
    p = Read(f.Text());
    ASSERT_EQ(p->bError, 0);
    EXPECT_EQ(p->nPointLoads, 0);
    EXPECT_EQ(p->loadFlags(1), 0);

    // A node outside the mesh is refused on its line.
    f.loads = "    POINT_LOAD\n      NODE 7 FX 1\n END_POINT_LOAD\n";
    p = Read(f.Text());
    EXPECT_EQ(p->bError, 1);
    EXPECT_EQ(Warnings(), Prefix(FIRST_LOAD_LINE + 1) + "Error: nodo 7 no conforme\n" + Text(5000));
}

TEST_F(KeywordTest, IntervalDataWordsAndCards)
{
    KeywordFile f;
    f.loads = "    POINT_LOAD\n NODE 3 FX 1\n END_POINT_LOAD\n    FACE_LOAD\n    END_FACE_LOAD\n";
    std::string interval = "INTERVAL_DATA: NSTEP=1 PASOS 2\n  STRATEGY: NEWTON\n"
                           "  LOAD: NEW_LOAD\n" + f.loads + "  END_LOAD\n"
                           "  BOUNDARY\n" + f.boundary + "  END_BOUNDARY\nEND_INTERVAL_DATA\n";
    auto p = Read(f.head + f.control + f.General() + interval + f.tail);
    ASSERT_EQ(p->bError, 0) << Warnings();
    // NSTEP passes over its value; PASOS and 2 are reported, STRATEGY is not.
    EXPECT_EQ(Warnings(), Prefix(31) + "Keyword: PASOS desconocido, ignorado\n" + Prefix(31) +
                              "Keyword: 2 desconocido, ignorado\n");
    // A FACE_LOAD without sides leaves the side flag and the self weight off.
    EXPECT_EQ(p->loadFlags(1), 1);
    EXPECT_EQ(p->loadFlags(2), 0);
    EXPECT_EQ(p->loadFlags(4), 0);
    EXPECT_EQ(p->nLoadedSides, 0);

    // End of the file inside the LOAD section.
    p = Read(f.head + f.control + f.General() + "INTERVAL_DATA\n  LOAD\n    POINT_LOAD\n");
    EXPECT_EQ(p->bError, 1);
    EXPECT_EQ(Warnings(), Prefix(34) + Text(5009) + Text(5000));
}

TEST_F(KeywordTest, TwoNodeLoadedSide)
{
    // Element 2 of the strip has its upper side from node 6 to node 5.
    const char* sides[] = {
        "    FACE_LOAD\n ELEM 2 NODES 6 5 0 GLOBAL FX 0 FY -100\n FX 0 FY -100\n    END_FACE_LOAD\n",
        // as the pre-processor writes it: two node numbers, GLOBAL on the next line
        "    FACE_LOAD\n      ELEM=      2 NODES=      6      5\n      GLOBAL FX=0 FY=-100 /\n"
        "             FX=0 FY=-100\n    END_FACE_LOAD\n",
        "    FACE_LOAD\n ELEM 2 NODES 6 5 0 LOCAL FX 0 FY -100 FZ 9 DESCRIPTOR\n FX 0 FY -100\n"
        "    END_FACE_LOAD\n",
    };
    for (const char* side : sides) {
        KeywordFile f;
        f.loads = side;
        auto p = Read(f.Text());
        ASSERT_EQ(p->bError, 0) << side << Warnings();
        EXPECT_EQ(Warnings(), "") << side;
        EXPECT_EQ(p->loadFlags(4), 1);
        EXPECT_EQ(p->nLoadedSides, 1);
        EXPECT_EQ(p->nSideNodes, 2);
        EXPECT_EQ(p->sideElementNumbers(1), 2);
        EXPECT_EQ(p->sideNodes(1, 1), 6);
        EXPECT_EQ(p->sideNodes(1, 2), 5);
        EXPECT_EQ(p->sideNodes(1, 3), 0);
        EXPECT_DOUBLE_EQ(p->sideLoad2(1, 1), -100.0);
        EXPECT_DOUBLE_EQ(p->sideLoad2(1, 2), -100.0);
        EXPECT_DOUBLE_EQ(p->sideLoad2(1, 3), 0.0);
        EXPECT_DOUBLE_EQ(p->sideLoad1(1, 1), 0.0);
        ASSERT_EQ(p->sideElements.size(), 1u);
        EXPECT_EQ(p->sideElements[0]->nType, ELEM_LINE2);
        EXPECT_EQ(p->sideElements[0]->nNumber, 1);
        EXPECT_EQ(p->sideElements[0]->pSideLoad2, &p->sideLoad2);
    }
}

TEST_F(KeywordTest, ThreeNodeSidesAndSeveralRecords)
{
    // 8-node elements: element 1 on nodes 1..8 of a unit square; its upper
    // side runs 3, 6, 4 with 6 in the middle. The record after it starts on
    // the line that ends the third value line.
    KeywordFile f;
    f.control = "CONTROL_DATA\nPROBLEM_TYPE PLANE_STRAIN\nDIMENSIONS NPOIN 8 NELEM 1 NSETS 1\n"
                "END_CONTROL_DATA\n";
    f.elements = "1 1 1 5 2 7 3 6 4 8\n";
    f.nodes = "1 0 0\n2 1 0\n3 1 1\n4 0 1\n5 0.5 0\n6 0.5 1\n7 1 0.5\n8 0 0.5\n";
    f.loads = "    FACE_LOAD\n"
              "      ELEM=      1 NODES=      3      6      4\n"
              "      GLOBAL FX=1 FY=-10 /\n"
              "             FX=2 FY=-20 /\n"
              "             FX=3 FY=-30\n"
              "      ELEM=      1 NODES=      2      7      3\n"
              "      GLOBAL FX=4 FY=0 /\n             FX=5 FY=0 /\n             FX=6 FY=0\n"
              "    END_FACE_LOAD\n";
    f.boundary = "1 11 0 0\n2 01 0 0\n";
    auto p = Read(f.Text());
    ASSERT_EQ(p->bError, 0) << Warnings();
    EXPECT_EQ(Warnings(), "");
    EXPECT_EQ(p->nProblemType, 2);
    ASSERT_EQ(p->nLoadedSides, 2);
    EXPECT_EQ(p->nSideNodes, 3);
    EXPECT_EQ(p->sideNodes(1, 2), 6);
    EXPECT_EQ(p->sideNodes(2, 3), 3);
    EXPECT_DOUBLE_EQ(p->sideLoad1(1, 3), 3.0);
    EXPECT_DOUBLE_EQ(p->sideLoad2(1, 3), -30.0);
    EXPECT_DOUBLE_EQ(p->sideLoad1(2, 2), 5.0);
    EXPECT_EQ(p->sideElements[1]->nType, ELEM_LINE3);
    EXPECT_EQ(p->sideElements[1]->pNodes[2], 7);
}

TEST_F(KeywordTest, LoadedSidesThatCannotBeUsed)
{
    struct Case {
        const char* loads;
        int error;
        std::string warnings;
    } cases[] = {
        // ELEM and NODES but no values: no side, flag cleared
        {"    FACE_LOAD\n ELEM 2 NODES 6 5 0\n    END_FACE_LOAD\n", 0, ""},
        // values without NODES: the side has no nodes and is dropped
        {"    FACE_LOAD\n ELEM 2 GLOBAL FX 1\n    END_FACE_LOAD\n", 0, ""},
        {"    FACE_LOAD\n ELEM 3 NODES 6 5 0 GLOBAL FY 1\n FY 1\n    END_FACE_LOAD\n", 1,
         Prefix(FIRST_LOAD_LINE + 1) + "Error en las cargas repartidas: elemento 3 no conforme\n"},
        {"    FACE_LOAD\n ELEM 2 NODES 6 9 0 GLOBAL FY 1\n FY 1\n    END_FACE_LOAD\n", 1,
         Prefix(FIRST_LOAD_LINE + 1) + "Error: nodo 9 no conforme\n"},
        // a side without ELEM is refused once the card is complete
        {"    FACE_LOAD\n NODES 6 5 0 GLOBAL FY 1\n FY 1\n    END_FACE_LOAD\n", 1,
         Prefix(43) + "Error en las cargas repartidas: elemento 0 no conforme\n"},
        {"    FACE_LOAD\n ELEM 2 NODES 6 5 0 GLOBAL FY 1\n", 1, Prefix(FIRST_LOAD_LINE + 2) + Text(5031)},
        {"    FACE_LOAD\n RARO\n", 1,
         Prefix(FIRST_LOAD_LINE + 1) + "Targeta: RARO desconocida, ignorada\n" + Prefix(FIRST_LOAD_LINE + 2) +
             Text(5009)},
    };
    for (const Case& c : cases) {
        KeywordFile f;
        f.loads = c.loads;
        std::string text = f.Text();
        if (std::string(c.loads).find("END_FACE_LOAD") == std::string::npos)
            text = f.head + f.control + f.General() + "INTERVAL_DATA\n  LOAD\n" + c.loads;
        auto p = Read(text);
        EXPECT_EQ(p->bError, c.error) << c.loads;
        EXPECT_EQ(Warnings(), c.warnings + (c.error ? Text(5000) : "")) << c.loads;
        if (!c.error) {
            EXPECT_EQ(p->nLoadedSides, 0);
            EXPECT_EQ(p->loadFlags(4), 0);
        }
    }
}

TEST_F(KeywordTest, BoundaryCard)
{
    KeywordFile f;
    f.boundary = "       1 11  0.000000  0.000000\n\n$ apoyo\n       5 01  0.500000 -0.001000\n";
    auto p = Read(f.Text());
    ASSERT_EQ(p->bError, 0) << Warnings();
    ASSERT_EQ(p->nPrescribed, 2);
    EXPECT_EQ(p->prescribedNodes(1), 1);
    EXPECT_EQ(p->prescribedNodes(2), 5);
    EXPECT_EQ(p->fixity(1, 1), 1);
    EXPECT_EQ(p->fixity(1, 2), 1);
    EXPECT_EQ(p->fixity(2, 1), 0);
    EXPECT_EQ(p->fixity(2, 2), 1);
    // the value of a free direction is stored as 0
    EXPECT_DOUBLE_EQ(p->prescribedValues(2, 1), 0.0);
    EXPECT_DOUBLE_EQ(p->prescribedValues(2, 2), -0.001);

    // END_BOUNDARY first: the message without a prefix, and the abort.
    f.boundary = "";
    p = Read(f.Text());
    EXPECT_EQ(p->bError, 1);
    EXPECT_EQ(Warnings(), Text(5041) + Text(5000));
    EXPECT_EQ(p->GetErrorText().GetText(), Text(5041));

    // A node outside the mesh.
    f.boundary = "       9 11  0.000000  0.000000\n";
    p = Read(f.Text());
    EXPECT_EQ(p->bError, 1);
    EXPECT_EQ(Warnings(), Prefix(41) + "Error: nodo 9 no conforme\n" + Text(5000));
    EXPECT_EQ(p->GetErrorText().GetText(), Text(5041));

    // A line with words after its record is reported and dropped, before its
    // node is looked at: the read goes on.
    KeywordFile g;
    g.boundary += "       9 11  0.000000  0.000000  0.0  sobra\n";
    p = Read(g.Text());
    ASSERT_EQ(p->bError, 0) << Warnings();
    EXPECT_EQ(p->nPrescribed, 2);
    EXPECT_EQ(Warnings().find("nodo 9"), std::string::npos) << Warnings();
    EXPECT_EQ(Warnings().rfind(Prefix(43), 0), 0u) << Warnings();
}

TEST_F(KeywordTest, LaterLoadSectionReplacesTheEarlierOne)
{
    KeywordFile f;
    f.loads = "    POINT_LOAD\n NODE 3 FX 1\n END_POINT_LOAD\n"
              "    FACE_LOAD\n ELEM 2 NODES 6 5 GLOBAL FY 1\n FY 1\n    END_FACE_LOAD\n";
    std::string interval = "INTERVAL_DATA\n  LOAD\n" + f.loads + "  END_LOAD\n"
                           "  LOAD\n    GRAVITY_LOAD\n  END_LOAD\n"
                           "  BOUNDARY\n" + f.boundary + "  END_BOUNDARY\nEND_INTERVAL_DATA\n";
    auto p = Read(f.head + f.control + f.General() + interval + f.tail);
    ASSERT_EQ(p->bError, 0) << Warnings();
    EXPECT_EQ(p->nPointLoads, 0);
    EXPECT_EQ(p->nLoadedSides, 0);
    EXPECT_EQ(p->loadFlags(1), 0);
    EXPECT_EQ(p->loadFlags(2), 1);
    EXPECT_EQ(p->loadFlags(4), 0);
    EXPECT_TRUE(p->sideElements.empty());
}

TEST_F(KeywordTest, FileWithoutLoadsHasNoLoadOfAnyKind)
{
    KeywordFile f;
    std::string interval = "INTERVAL_DATA\n  BOUNDARY\n" + f.boundary + "  END_BOUNDARY\nEND_INTERVAL_DATA\n";
    auto p = Read(f.head + f.control + f.General() + interval + f.tail);
    ASSERT_EQ(p->bError, 0) << Warnings();
    for (int k = 1; k <= 4; ++k)
        EXPECT_EQ(p->loadFlags(k), 0) << k;
    EXPECT_EQ(p->nPointLoads, 0);
    EXPECT_EQ(p->nLoadedSides, 0);
}

TEST_F(KeywordTest, InputThatWouldGiveWrongResultsIsRefusedWithItsCause)
{
    KeywordFile base;
    const std::string model = "Error en la lectura de datos:\n";
    struct Case {
        std::string text;
        std::string error;  // the model's error text
    } cases[] = {
        // node 6 is used by element 2 but its line gives node 5 twice
        {base.head + base.control + base.generalHead + base.elements +
             Replace(base.nodes, "        6        2.000000", "        5        2.000000") +
             base.sets + base.Interval() + base.tail,
         model + "El nodo 6 pertenece a un elemento pero no tiene coordenadas."},
        // a 3-node side on a 4-node element
        {[&] {
             KeywordFile f;
             f.loads = "    FACE_LOAD\n ELEM 2 NODES 6 5 2 GLOBAL FX 0 FY 1\n FX 0 FY 1\n FX 0 FY 1\n    END_FACE_LOAD\n";
             return f.Text();
         }(),
         model + "El lado cargado 1 tiene 3 nodos, pero los lados del elemento 2 tienen 2."},
        // loads that are not numbers
        {[&] {
             KeywordFile f;
             f.loads = "    POINT_LOAD\n      NODE=      3 FX=nan FY=0\n\tEND_POINT_LOAD\n";
             return f.Text();
         }(),
         model + "La carga puntual del nodo 3 tiene un valor que no es un número finito (NaN o infinito)."},
        {[&] {
             KeywordFile f;
             f.boundary += "       2 01  0.000000  inf\n";
             return f.Text();
         }(),
         model + "El apoyo del nodo 2 tiene un valor que no es un número finito (NaN o infinito)."},
        // LOAD errors have a text of their own
        {[&] {
             KeywordFile f;
             f.loads = "    POINT_LOAD\n      NODE=      7 FX=1 FY=0\n\tEND_POINT_LOAD\n";
             return f.Text();
         }(),
         Text(5058)},
        {[&] {
             KeywordFile f;
             f.loads = "    GRAVITY_LOAD: GX=0, GY=-1 GZ=0 GRAVY=nan\n";
             return f.Text();
         }(),
         Text(5058)},
    };
    for (const Case& c : cases) {
        auto p = Read(c.text);
        EXPECT_EQ(p->bError, 1) << c.error;
        EXPECT_EQ(p->GetErrorText().GetText(), c.error);
    }
}

TEST_F(KeywordTest, ASideOfTheWrongOrderIsRefusedOnAQuadraticElement)
{
    // A 2-node side on an 8-node element: corner and middle node lie next to
    // each other on the element, so only the order tells it apart.
    KeywordFile f;
    f.control = Replace(f.control, "NPOIN=    6 NELEM=    2", "NPOIN=    8 NELEM=    1");
    f.elements = "        1       1       1      2      3      4      5      6      7      8\n";
    f.nodes = "1 0 0\n2 1 0\n3 2 0\n4 2 1\n5 2 2\n6 1 2\n7 0 2\n8 0 1\n";
    f.loads = "    FACE_LOAD\n ELEM 1 NODES 1 2 0 GLOBAL FX 0 FY 1\n FX 0 FY 1\n    END_FACE_LOAD\n";
    f.boundary = "       1 11  0.000000  0.000000\n       7 11  0.000000  0.000000\n";
    auto p = Read(f.Text());
    EXPECT_EQ(p->bError, 1) << Warnings();
    EXPECT_EQ(p->GetErrorText().GetText(), "Error en la lectura de datos:\nEl lado cargado 1 tiene 2 "
                                           "nodos, pero los lados del elemento 1 tienen 3.");
}
