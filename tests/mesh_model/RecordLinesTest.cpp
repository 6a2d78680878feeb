// The one-line records of the problem file that nodes, elements and
// materials write and read: connectivity, fixity, SET block, material line.
#include "BoundaryRecord.h"
#include "ElementBib.h"
#include "MeshTestSupport.h"

#include <gtest/gtest.h>

using namespace mesh_test;

namespace {

// A source already at its end: a parse that succeeds with it must have taken everything from the
// text it was handed.
class NoLines : public CLineSource {
public:
    bool ReadLine(std::string&) override { return false; }
    int GetLineNumber() const override { return 0; }
};

TEST(RecordLines, ConnectivityLinesRoundTripByteForByte)
{
    CMeshPrompt prompt;
    struct Case {
        int type;
        // Element number, set number, then the nodes, in columns of 9, 8 and 8 characters and 7
        // for each later node. In the last case 654321 leaves a single blank in its 7.
        const char* line;
    } cases[] = {
        {ELEM_TRI3, "        7       2      10     11     12\n"},
        {ELEM_QU4, "        3       1       5      6      7      8\n"},
        {ELEM_TRI6, "       12       2       1      2      3      4      5      6\n"},
        {ELEM_QU8, "        4       1      11     12     13     14     15     16     17     18\n"},
        {ELEM_QU9, "  1234567       2  123456 654321     13     14     15     16     17     18     19\n"},
    };
    for (const Case& c : cases) {
        CMeshModel model;
        model.m_materials.push_back(CMeshModel::MakeDefaultMaterial());
        // A new model already holds one material; this second one, numbered 2, is what the lines
        // naming set 2 bind to.
        model.m_materials.back()->nNumber = 2;
        CElemTri3* e = AddElement(model, c.type, c.line);
        // The nodes must exist before ResolveNodes looks them up. Each gets its place in the line
        // as x, so for nodes 10, 11 and 12 the x values 1, 2 and 3 prove the order; y = i * i
        // keeps any three of them off one straight line.
        for (int i = 1; i <= e->GetNodeCount(); ++i)
            AddNode(model, e->GetLoadedNodeNumber(i), i, i * i);
        // Ends the test on failure, because the loop below dereferences every node.
        ASSERT_TRUE(e->ResolveNodes(model.m_nodes, model.m_materials)) << c.line;
        EXPECT_TRUE(e->IsComplete());
        for (int i = 1; i <= e->GetNodeCount(); ++i)
            EXPECT_EQ(e->GetNode(i)->dX, i) << "read in the line's order";
        CTextOut out;
        e->WriteConnectivity(out);
        EXPECT_EQ(out.GetText(), c.line);
    }
}

// Set 5 of a model with one set: the element binds no set and keeps the
// number it was read with, never set 1 in its place.
TEST(RecordLines, AnElementWhoseNodeIsMissingStaysUnresolvedAndKeepsItsSetNumber)
{
    CMeshModel model;
    // Element 7 of set 5, with two node numbers for a triangle that needs three.
    CElemTri3* e = AddElement(model, ELEM_TRI3, "7 5 10 11");
    AddNode(model, 10, 0, 0);
    AddNode(model, 11, 1, 0);
    EXPECT_FALSE(e->ResolveNodes(model.m_nodes, model.m_materials));
    EXPECT_FALSE(e->IsComplete());
    EXPECT_TRUE(e->NeedsResolve());
    EXPECT_EQ(e->GetMaterial(), nullptr);
    EXPECT_EQ(e->GetMaterialIndex(), 5);
    // ResolveAll reports a failure by returning the element that stayed unresolved.
    EXPECT_EQ(model.ResolveAll(), e);
}

TEST(RecordLines, FixityLinesKeepNegativeLargeAndTinyValuesApart)
{
    // With six decimals 1e-7 and -3e-9 would both be written as zero, so the exact comparisons
    // below hold only if the line carries enough digits.
    const double values[][2] = {{0.0, 0.0}, {-10.0, 100.0}, {-1.5, 12345.678}, {1e-7, -3e-9}, {-123456.5, 0.25}};
    for (const auto& v : values) {
        CNode node;
        node.nNumber = 12;
        node.bFixX = 1;
        node.bFixY = 1;
        node.dPrescribedX = v[0];
        node.dPrescribedY = v[1];
        CTextOut out;
        node.WriteFixityLine(out, 1);
        NoLines none;
        CBoundaryRecord record;
        ASSERT_EQ(record.ParseBoundaryLine(none, out.GetText()), 1) << out.GetText();
        record.nIndex = 1;
        EXPECT_TRUE(record.IsValid());
        EXPECT_EQ(record.nNode, 12);
        EXPECT_EQ(record.flags[0], 1);
        EXPECT_EQ(record.flags[1], 1);
        EXPECT_EQ(record.values[0], v[0]) << out.GetText();
        EXPECT_EQ(record.values[1], v[1]) << out.GetText();
    }
    CNode yOnly;
    yOnly.nNumber = 3;
    yOnly.bFixY = 1;
    yOnly.dPrescribedY = -1.5;
    CTextOut out;
    yOnly.WriteFixityLine(out, 0);
    // The free x direction still takes its place, as flag 0 and value 0.000000, so the y value
    // stays second.
    EXPECT_EQ(out.GetText(), "       3 01  0.000000 -1.500000\n");
}

TEST(RecordLines, BoundaryLineFlags)
{
    struct Case {
        // The flags come back as the numbers 0 and 1, not as digit characters. The values may be
        // left out, as in "12 10". The "$" line also returns 1 but sets no flag, so a result of 1
        // alone does not mean that a fixity was read.
        const char* line;
        int result;
        char x, y;
    } cases[] = {
        {"12 11 0.000000 0.000000", 1, 1, 1},
        {"12 10", 1, 1, 0},
        {"12 01", 1, 0, 1},
        {"12 012", -1, 0, 1},   // the flags read before the bad one stay
        {"12 1111", -1, 1, 1},
        {"$ 12 11", 1, 0, 0},
    };
    for (const Case& c : cases) {
        NoLines none;
        CBoundaryRecord record;
        EXPECT_EQ(record.ParseBoundaryLine(none, c.line), c.result) << c.line;
        EXPECT_EQ(record.flags[0], c.x) << c.line;
        EXPECT_EQ(record.flags[1], c.y) << c.line;
    }
}

TEST(RecordLines, SetBlockTextColoursAndNames)
{
    CMeshPrompt prompt;
    CMeshModel model;
    CElementBib& bib = *model.m_materials.front();
    bib.m_name = "Acero";
    bib.dThickness = 0.001;
    bib.PickSetElementType(model);
    CTextOut out;
    EXPECT_TRUE(bib.WriteSetBlock(out, 1));
    // Density, Young's modulus and Poisson's ratio were not set above, so the text shows the
    // default material's values. With no elements in the model, the pick gave three nodes and one
    // integration point.
    EXPECT_EQ(out.GetText(),
              "   SET= 1 TYPE=1 NODES=   3\n"
              "     ELEMENT_DATA: INT_RULE=3 INT_POINTS= 1 MODEL=ELASTIC THICKNESS=0.001\n"
              "     MATERIAL_DATA: DENSI=0.1 YOUNG=2.000000e+06 POISS=0.25 DESCRIPTOR='Acero'\n"
              "   END_SET\n");
    // The element must be bound to the set before the second pick, which then follows it to 8
    // nodes and 9 integration points.
    AddElement(model, ELEM_QU8, "1 1 1 2 3 4 5 6 7 8")->SetMaterial(&bib);
    bib.PickSetElementType(model);
    EXPECT_EQ(bib.nNodes, 8);
    EXPECT_EQ(bib.nIntPoints, 9);

    // The colours run from dark blue at 1 to red at 19 and then start again, so 20 has the colour
    // of 1. Number 0 gets that first colour too.
    const struct {
        int number;
        COLORREF colour;
    } colours[] = {{1, MakeRGB(0, 0, 127)}, {11, MakeRGB(0, 255, 0)}, {12, MakeRGB(63, 255, 0)}, {19, MakeRGB(255, 0, 0)},
                   {20, MakeRGB(0, 0, 127)}, {0, MakeRGB(0, 0, 127)}};
    for (const auto& c : colours) {
        CElementBib set;
        set.nNumber = c.number;
        EXPECT_EQ(set.GetColor(), c.colour) << c.number;
    }

    // Blanks and commas separate the fields alike: number, Young's modulus, Poisson's ratio,
    // thickness, density. The rest is the name, which keeps its inner blank and loses the line
    // end.
    for (const char* line : {"1 2e6 0.25 2 0.1 Acero estructural\n", "1,2e6,0.25,2,0.1,Acero estructural\n"}) {
        CElementBib set;
        ASSERT_TRUE(set.ReadMaterialText(line));
        EXPECT_EQ(set.dYoung, 2000000.0);
        EXPECT_EQ(set.dPoisson, 0.25);
        EXPECT_EQ(set.dThickness, 2.0);
        EXPECT_EQ(set.dDensity, 0.1);
        EXPECT_EQ(set.m_name.GetText(), "Acero estructural");
    }
    CElementBib named;
    named.m_name = "Previo";
    // A line without a name is accepted and leaves the earlier name in place.
    EXPECT_TRUE(named.ReadMaterialText("2 1e5 0.3 1 0"));
    EXPECT_EQ(named.m_name.GetText(), "Previo");
    // Number 0 is refused before it is stored, so the set keeps number 2.
    EXPECT_FALSE(named.ReadMaterialText("0 1e5 0.3 1 0 Otro"));
    EXPECT_EQ(named.nNumber, 2);
    // Too many words also fail, but only after number 3 has been stored: a false result does not
    // mean the set is unchanged.
    EXPECT_FALSE(named.ReadMaterialText("3 1 0.3 1 0 a b c d e f g h i j k l m n o"));
    EXPECT_EQ(named.nNumber, 3);
    EXPECT_TRUE(named.SetTypeByCode(SET_TYPE_TRI6));
    EXPECT_EQ(named.m_typeName.GetText(), "Triángulo 6 nodos");
    EXPECT_FALSE(named.SetTypeByCode(120));
}

} // namespace
