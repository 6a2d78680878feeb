// The problem files of the pre-processor: the keyword file written byte for
// byte, read back to a fixed point, agreed on by the solver's kernel; the
// fixed-column reader's refusals; renumbering, purging and saving.
#include "CommandLine.h"
#include "FemProblem.h"
#include "MeshTestSupport.h"
#include "OtherUser.h"
#include "PlaneStrainProblem.h"
#include "PlaneStressProblem.h"
#include "ProblemComputation.h"
#include "Side.h"
#include "TextFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <dirent.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>

using namespace mesh_test;

namespace {

std::string DataPath(const std::string& name)
{
    return std::string(QD_SOURCE_DIR) + "/tests/mesh_model/data/" + name;
}

// A small problem with an element of every type, two materials, self
// weight, point loads, a two- and a three-node loaded side and supports.
void BuildGoldenModel(CMeshModel& model)
{
    // A new model already holds one material, so the first set is edited in place as number 1 and
    // only the second is appended.
    model.m_problem.m_title = "Placa de prueba";
    model.m_problem.SetProblemType(2);
    model.m_problem.bSelfWeight = 1;
    CElementBib& steel = *model.m_materials.front();
    steel.m_name = "Acero";
    steel.dYoung = 2.1e6;
    steel.dPoisson = 0.3;
    steel.dThickness = 1;
    steel.dDensity = 7.8;
    auto concrete = std::make_unique<CElementBib>();
    concrete->m_name = "Hormigón armado";
    concrete->dYoung = 3e5;
    concrete->dPoisson = 0.2;
    concrete->dThickness = 0.25;
    concrete->dDensity = 2.5;
    concrete->nNumber = 2;
    model.m_materials.push_back(std::move(concrete));
    // Row n - 1 holds node n. The five elements below use nodes 1-3, 4-7, 8-13, 14-21 and 22-30
    // and share none; node 30 at (11, 1) is the centre of the nine-node element.
    const double xy[30][2] = {{0, 0},  {1, 0},  {0, 1},  {2, 0},  {3, 0},  {3, 1},  {2, 1},  {4, 0},
                              {5, 0},  {6, 0},  {5, 1},  {4, 2},  {4, 1},  {7, 0},  {8, 0},  {9, 0},
                              {9, 1},  {9, 2},  {8, 2},  {7, 2},  {7, 1},  {10, 0}, {11, 0}, {12, 0},
                              {12, 1}, {12, 2}, {11, 2}, {10, 2}, {10, 1}, {11, 1}};
    for (int n = 1; n <= 30; ++n)
        AddNode(model, n, xy[n - 1][0], xy[n - 1][1]);
    AddElement(model, ELEM_TRI3, "1 1 1 2 3");
    CElemTri3* quad = AddElement(model, ELEM_QU4, "2 1 4 5 6 7");
    AddElement(model, ELEM_TRI6, "3 2 8 9 10 11 12 13");
    CElemTri3* qu8 = AddElement(model, ELEM_QU8, "4 2 14 15 16 17 18 19 20 21");
    AddElement(model, ELEM_QU9, "5 2 22 23 24 25 26 27 28 29 30");
    // Nodes and elements must all be in the model before they are bound, and the sides below are
    // built on bound elements. A failed ASSERT only leaves this function, which is why it returns
    // void; the calling test goes on with a half-built model.
    ASSERT_EQ(model.ResolveAll(), nullptr);
    auto node = [&](int n) {
        for (auto& p : model.m_nodes) {
            if (p->nNumber == n)
                return p.get();
        }
        // The cast gives both returns the type CNode*; a bare nullptr would make the lambda's
        // deduced types conflict. The calls below use the result unchecked, which holds because
        // numbers 1 to 30 all exist.
        return static_cast<CNode*>(nullptr);
    };
    node(3)->dFy = -1000;
    node(6)->dFx = 2.5;
    node(1)->bFixX = node(1)->bFixY = 1;
    node(4)->bFixY = 1;
    node(14)->bFixY = 1;
    node(14)->dPrescribedY = -1.5;
    // The normal load runs from 4 to -4, so it changes sign within the side.
    auto two = std::make_unique<CSide>(quad, 2);
    two->dNormal1 = 4;
    two->dNormal2 = -4;
    model.m_sides.push_back(std::move(two));
    // Only the middle node of this three-node side gets a normal load, while the tangential load
    // is 1 at all three nodes.
    auto three = std::make_unique<CSide>(qu8, 2);
    three->dNormal2 = 5;
    three->dTangential1 = three->dTangential2 = three->dTangential3 = 1;
    model.m_sides.push_back(std::move(three));
}

// Each test gets its own prompt and folder. A test that declares a further CMeshPrompt finds the
// messages in that one while it lives, so it can count them from zero.
class ProblemFile : public ::testing::Test {
protected:
    CMeshPrompt prompt;
    CScratchFolder folder;
};

TEST_F(ProblemFile, WritesTheGoldenFileAndReadsItBackToAFixedPoint)
{
    CMeshModel model;
    BuildGoldenModel(model);
    const std::string golden = ReadText(DataPath("golden.gen"));
    // ReadText gives an empty string for a file that is not there, so this tells a missing data
    // file from a wrong text.
    ASSERT_FALSE(golden.empty());
    EXPECT_EQ(Written(model), golden);

    const std::string path = folder.File("golden.gen");
    ASSERT_TRUE(model.SaveProblemFile(path));
    // Written, saved, loaded and written again, the text must be the same byte for byte. A change
    // to the format therefore needs a new golden.gen as well.
    CMeshModel back;
    ASSERT_TRUE(back.LoadFile(path));
    EXPECT_EQ(Written(back), golden);
    EXPECT_EQ(back.m_problem.m_title.GetText(), "Placa de prueba");
    EXPECT_EQ(back.m_problem.nProblemType, 2);
    EXPECT_EQ(back.m_materials.size(), 2u);
    EXPECT_EQ(back.m_materials[1]->m_name.GetText(), "Hormigón armado");
    EXPECT_EQ(back.m_sides.size(), 2u);
    EXPECT_EQ(back.m_sides.back()->pElement->GetType(), ELEM_QU8);
    // Neither the save nor the load had anything to ask or report; the model is numbered without
    // gaps, so no renumbering is offered.
    EXPECT_TRUE(prompt.shown.empty());
}

TEST_F(ProblemFile, NamesAndTitlesReadBackAsWritten)
{
    CMeshModel model;
    const std::string longName(300, 'x');
    model.m_problem.m_title = "QUAR " + std::string(280, 't');   // its first word lies inside the keyword
    // The name holds an apostrophe, double quotes and a comma, and is over 300 characters long, so
    // neither a quoting mark nor a length limit may cut it short.
    model.m_materials.front()->m_name = "Viga de O'Brien, \"tipo\" " + longName;
    model.m_problem.bSelfWeight = 1;
    const std::string path = folder.File("names.gen");
    ASSERT_TRUE(model.SaveProblemFile(path));
    CMeshModel back;
    ASSERT_TRUE(back.LoadFile(path));
    EXPECT_EQ(back.m_problem.m_title.GetText(), model.m_problem.m_title.GetText());
    EXPECT_EQ(back.m_materials.front()->m_name.GetText(), model.m_materials.front()->m_name.GetText());
    // Comparing the whole texts covers what the two checks above do not look at, such as the self
    // weight.
    EXPECT_EQ(Written(back), Written(model));
}

TEST_F(ProblemFile, TheSolverReadsAQuotedNameWithoutComplaint)
{
    CMeshModel model;
    ASSERT_TRUE(model.LoadFile(std::string(QD_SOURCE_DIR) + "/examples/plate_qu4.gen"));
    // CPlaneStressProblem below fits problem type 1 only, so the example must be of that type for
    // the test to mean anything.
    ASSERT_EQ(model.m_problem.nProblemType, 1);
    model.m_materials.front()->m_name = "Viga de O'Brien";
    const std::string path = folder.File("quoted.gen");
    ASSERT_TRUE(model.SaveProblemFile(path));
    CPlaneStressProblem problem(path, FORMAT_KEYWORD);
    EXPECT_FALSE(problem.bError) << problem.GetErrorText().GetText();
    // The reader must not only accept the file but also have nothing to remark on.
    EXPECT_EQ(problem.bReaderMessages, 0);
    CMeshModel back;
    ASSERT_TRUE(back.LoadFile(path));
    EXPECT_EQ(back.m_materials.front()->m_name.GetText(), "Viga de O'Brien");
}

TEST_F(ProblemFile, EveryExampleIsComputedAlikeAfterThePreProcessorRewroteIt)
{
    DIR* dir = ::opendir((std::string(QD_SOURCE_DIR) + "/examples").c_str());
    ASSERT_NE(dir, nullptr);
    std::vector<std::string> names;
    while (dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        // The length is tested first because size() - 4 would wrap around for a shorter name; a
        // file called just .gen is left out too.
        if (name.size() > 4 && name.compare(name.size() - 4, 4, ".gen") == 0)
            names.push_back(name);
    }
    ::closedir(dir);
    ASSERT_FALSE(names.empty());
    // Type 2 goes to the plane strain class and everything else to plane stress. The result is
    // handed over as a pointer to the common base, so both solutions can be compared in the same
    // way.
    auto solve = [](const std::string& path) {
        std::unique_ptr<CFemProblem> p;
        if (GetModel(path, FORMAT_KEYWORD) == 2)
            p = std::make_unique<CPlaneStrainProblem>(path, FORMAT_KEYWORD);
        else
            p = std::make_unique<CPlaneStressProblem>(path, FORMAT_KEYWORD);
        ComputeProblem(*p);
        return p;
    };
    for (const std::string& name : names) {
        const std::string original = std::string(QD_SOURCE_DIR) + "/examples/" + name;
        CMeshModel model;
        ASSERT_TRUE(model.LoadFile(original)) << name;
        // The copy keeps the example's name but lies in the scratch folder, so the example itself
        // is only read.
        const std::string copy = folder.File(name);
        ASSERT_TRUE(model.SaveProblemFile(copy)) << name;
        const auto a = solve(original);
        const auto b = solve(copy);
        ASSERT_FALSE(a->bError) << name;
        ASSERT_FALSE(b->bError) << name << ": " << b->GetErrorText().GetText();
        ASSERT_TRUE(b->HasSolution()) << name;
        // Equal counts come first, since the loop below uses one index, starting at 1, for both
        // solutions.
        ASSERT_EQ(a->u.GetCount(), b->u.GetCount()) << name;
        double largest = 0;
        for (int i = 1; i <= a->u.GetCount(); ++i)
            largest = std::max(largest, std::fabs(a->u(i)));
        // A solution of nothing but zeros would agree with anything similar and prove little, and
        // it would also make the tolerance below zero. With a largest value of 0.02 the tolerance
        // is 2e-11.
        EXPECT_GT(largest, 0) << name;
        for (int i = 1; i <= a->u.GetCount(); ++i)
            EXPECT_NEAR(b->u(i), a->u(i), 1e-9 * largest) << name << " dof " << i;
    }
    EXPECT_TRUE(prompt.shown.empty());
}

// A quadrilateral fixed at its left side and pulled at node 3.
const char kFixed[] =
    "    1\n"
    "Titulo\n"
    "    4    1    2    1    1    0    2    1    0    0    2    3    0\n"
    "    1    1    1    2    3    4\n"
    "    1  0.0 0.0\n"
    "    2  1.0 0.0\n"
    "    3  1.0 1.0\n"
    "    4  0.0 1.0\n"
    "    1 11\n"
    "    4 10\n"
    "    1 2.0e6 0.25 1.0 0.0 Acero\n"
    "Carga\n"
    "    1    0    1\n"
    "    3  5.0 -10.0\n"
    "    4  0.0 0.0\n"
    "    1\n"
    "    1    2    3    0\n"
    "    1.0  2.0  0.0  0.0\n";

TEST_F(ProblemFile, FixedColumnFileIsReadInFileOrderReversed)
{
    const std::string path = folder.File("fixed.dat");
    WriteText(path, kFixed);
    CMeshModel model;
    ASSERT_TRUE(model.LoadFile(path));
    EXPECT_TRUE(prompt.shown.empty());
    EXPECT_EQ(model.m_problem.m_title.GetText(), "Titulo");
    EXPECT_EQ(model.m_nodes.front()->nNumber, 4);   // reverse file order
    EXPECT_EQ(model.m_elements.front()->GetType(), ELEM_QU4);
    // Node 4 has the restraint code 10 in the file: the first digit fixes x, the second leaves y
    // free.
    EXPECT_TRUE(model.m_nodes.front()->bFixX);
    EXPECT_FALSE(model.m_nodes.front()->bFixY);
    EXPECT_EQ(model.m_materials.front()->m_name.GetText(), "Acero");
    ASSERT_EQ(model.m_sides.size(), 1u);
    EXPECT_EQ(model.m_sides.front()->pElement, model.m_elements.front().get());
    // The side's load line holds 1.0, 2.0, 0.0 and 0.0, of which 2.0 is the largest.
    EXPECT_EQ(model.GetMaxSideLoad(), 2.0);
    // The node is looked up by number because its place in the list depends on the reversed order.
    for (const auto& n : model.m_nodes) {
        if (n->nNumber == 3) {
            EXPECT_EQ(n->dFx, 5.0);
            EXPECT_EQ(n->dFy, -10.0);
        }
    }
}

TEST_F(ProblemFile, FixedColumnRefusalsNameTheirLine)
{
    struct Case {
        int line;               // 1-based line replaced
        const char* text;       // its new text; null: the file ends before it
        unsigned message;
        int reported;           // line number in the message
    } cases[] = {
        {4, "    1    1    1    2    3    4    5\n", IDS_MESH_ERR_CONNECTIVITY, 4},
        {4, "    1    1    1    2    3    4    5    6    7\n", IDS_MESH_ERR_CONNECTIVITY, 4},
        {6, "    0  1.0 0.0\n", IDS_MESH_ERR_COORDINATES, 6},
        {8, nullptr, IDS_MESH_ERR_COORDINATES, 8},
        {10, nullptr, IDS_MESH_ERR_PRESCRIBED, 10},
        {11, "    0 2.0e6 0.25 1.0 0.0\n", IDS_MESH_ERR_MATERIALS, 11},
        {14, nullptr, IDS_MESH_ERR_POINT_LOADS, 14},
        {18, "    0.0  0.0  0.0  0.0\n", IDS_MESH_ERR_SIDE_LOADS, 18},
        {17, "    2    0    3    0\n", IDS_MESH_ERR_SIDE_LOADS, 17},
    };
    for (const Case& c : cases) {
        std::string text;
        int n = 0;
        // The size of kFixed counts its closing null character, which is not part of the text.
        for (size_t start = 0; start < sizeof kFixed - 1;) {
            // This relies on every line of kFixed, the last included, ending in a newline. Without
            // one, find would return npos, adding 1 would wrap to 0, and the loop would start over
            // without end.
            const size_t end = std::string(kFixed).find('\n', start) + 1;
            ++n;
            if (n == c.line) {
                if (!c.text)
                    break;
                text += c.text;
            } else {
                text += std::string(kFixed).substr(start, end - start);
            }
            start = end;
        }
        const std::string path = folder.File("bad.dat");
        WriteText(path, text);
        CMeshPrompt local;
        CMeshModel model;
        EXPECT_FALSE(model.LoadFile(path)) << c.line;
        // The messages come in a fixed order: the reader's own with its line number, then the
        // unexpected format, then the incomplete problem.
        ASSERT_EQ(local.shown.size(), 3u) << c.line;   // then: the problem is incomplete
        CNumString expected;
        expected.Format(MeshModelString(c.message), c.reported);
        EXPECT_EQ(local.shown[0].text, expected.GetText());
        EXPECT_EQ(local.shown[1].text, "Formato de archivo no esperado.");
    }
}

TEST_F(ProblemFile, FixedColumnLayoutIsToldFromItsFirstLine)
{
    CMeshModel model;
    // A first line with a positive number means the fixed-column layout. Zero, a blank line, an
    // empty file and a keyword do not.
    const struct {
        const char* text;
        bool fixed;
    } cases[] = {{"    1\nx\n", true}, {"3\n", true}, {"0\n", false}, {"\n", false}, {"", false},
                 {"QUARNODEL: x\n", false}};
    for (const auto& c : cases) {
        const std::string path = folder.File("first.dat");
        WriteText(path, c.text);
        EXPECT_EQ(model.IsFixedColumnFile(path), c.fixed) << c.text;
    }
}

TEST_F(ProblemFile, ControlLineQuestions)
{
    std::string text = kFixed;
    // The text found begins at the fifth field of the control line, the problem type. Old and new
    // text are both 40 characters, eight fields of five, so no column moves.
    text.replace(text.find("    1    0    2    1    0    0    2    3"), 40,
                 "    3    0    2    1    0    0    2    3");   // problem type 3
    const std::string path = folder.File("type3.dat");
    WriteText(path, text);
    {
        CMeshPrompt local;
        // The answer is queued before the load, which asks its question while it runs. Yes turns
        // the unknown type into 1 and the load goes on with a notice; No, further down, makes the
        // load fail.
        local.Answer(IDYES);
        CMeshModel model;
        EXPECT_TRUE(model.LoadFile(path));
        EXPECT_EQ(model.m_problem.nProblemType, 1);
        ASSERT_EQ(local.shown.size(), 2u);
        EXPECT_EQ(local.shown[1].text, MeshModelString(IDS_MESH_PROBLEM_TYPE_SET));
    }
    CMeshPrompt local;
    local.Answer(IDNO);
    CMeshModel model;
    EXPECT_FALSE(model.LoadFile(path));
}

TEST_F(ProblemFile, SetNumbersMustMatchNsets)
{
    CMeshModel model;
    // With the material a new model already has, this makes three sets, numbered 1 to 3, which the
    // replacements below count on.
    model.m_materials.push_back(CMeshModel::MakeDefaultMaterial());
    model.m_materials.push_back(CMeshModel::MakeDefaultMaterial());
    const std::string good = Written(model);
    // A message of 0 stands for a case where only the refusal is checked, not the wording of the
    // first message.
    struct Case {
        const char* from;
        const char* to;
        unsigned message;
    } cases[] = {
        {"NSETS=    3", "NSETS=    2", IDS_MESH_ERR_SET_NUMBER},          // SET=3 above NSETS
        {"   SET= 2 TYPE", "   SET= 3 TYPE", IDS_MESH_ERR_SET_MISSING},   // 1 and 3 of 3: 2 missing
        {"  SETS\n", "  SETS\n   THICKNESS=4\n", IDS_MESH_ERR_SET_BEFORE},
        {"NSETS=    3", "NSETS=    0", 0},
    };
    for (const Case& c : cases) {
        std::string text = good;
        const size_t at = text.find(c.from);
        ASSERT_NE(at, std::string::npos) << c.from;
        text.replace(at, std::string(c.from).size(), c.to);
        const std::string path = folder.File("sets.gen");
        WriteText(path, text);
        CMeshPrompt local;
        CMeshModel back;
        EXPECT_FALSE(back.LoadFile(path)) << c.to;
        ASSERT_FALSE(local.shown.empty());
        if (c.message) {
            // Only the first eight characters are compared, so values filled into the message
            // further on do not matter.
            EXPECT_EQ(local.shown.front().text.substr(0, 8), std::string(MeshModelString(c.message)).substr(0, 8));
        }
        ASSERT_GE(local.shown.size(), 2u);
        // The last message reports the incomplete problem, so the one about the format is last but
        // one, however many came before it.
        EXPECT_EQ(local.shown[local.shown.size() - 2].text, "Formato de archivo no esperado.");
    }
}

TEST_F(ProblemFile, GravityOfNoDirectionOrNegativeValueIsRefused)
{
    CMeshModel model;
    model.m_problem.bSelfWeight = 1;
    const std::string good = Written(model);
    // The first text has no direction at all, the second a proper direction with a negative value.
    for (const char* gravity : {"GX=0, GY=0 GRAVY=10", "GX=0, GY=-1 GRAVY=-10"}) {
        std::string text = good;
        // The text replaced is exactly 20 characters long. Should the writer stop producing it,
        // find returns npos and replace throws, so the test fails rather than passing on an
        // unchanged file.
        text.replace(text.find("GX=0, GY=-1 GRAVY=10"), 20, gravity);
        const std::string path = folder.File("g.gen");
        WriteText(path, text);
        CMeshPrompt local;
        CMeshModel back;
        EXPECT_FALSE(back.LoadFile(path)) << gravity;
    }
    std::string text = good;
    // Lower-case keywords and a colon as separator are accepted. The direction is scaled to length
    // 1: (3, -4) has length 5 and becomes (0.6, -0.8).
    text.replace(text.find("GX=0, GY=-1 GRAVY=10"), 20, "gx=3: gy=-4, GRAVY=9.8");
    const std::string path = folder.File("g.gen");
    WriteText(path, text);
    CMeshModel back;
    ASSERT_TRUE(back.LoadFile(path));
    EXPECT_DOUBLE_EQ(back.m_problem.dGravityX, 0.6);
    EXPECT_DOUBLE_EQ(back.m_problem.dGravityY, -0.8);
}

// The model starts with gaps and out of order: nodes 7, 9 and 8 in that order, one element
// numbered 5, and a second material that no element uses.
class Renumbering : public ProblemFile {
protected:
    void SetUp() override
    {
        AddNode(model, 7, 0, 0);
        AddNode(model, 9, 1, 0);
        AddNode(model, 8, 0, 1);
        AddElement(model, ELEM_TRI3, "5 1 7 9 8");
        ASSERT_EQ(model.ResolveAll(), nullptr);
        model.m_materials.push_back(CMeshModel::MakeDefaultMaterial());   // used by nothing
    }
    CMeshModel model;
};

TEST_F(Renumbering, PurgeOnlyWhenTheAnswerIsYes)
{
    prompt.Answer(IDNO);
    // No keeps the unused material, yet nodes and elements are renumbered all the same: node 7,
    // first in the list, becomes 1.
    model.Renumber(true);
    EXPECT_EQ(model.m_materials.size(), 2u);
    EXPECT_EQ(model.m_nodes.front()->nNumber, 1);
    EXPECT_EQ(model.m_elements.front()->GetNumber(), 1);
    ASSERT_EQ(prompt.shown.size(), 2u);
    EXPECT_EQ(prompt.shown[0].text, MeshModelString(IDS_MESH_ASK_PURGE));
    EXPECT_EQ(prompt.shown[1].text, "Estructura renumerada...");
    EXPECT_TRUE(model.IsModifiedFlag());

    prompt.Answer(IDYES);
    // The current material is the very one about to be purged, so the model must move it to a set
    // that still exists.
    model.nCurrentMaterial = 2;
    model.Renumber(false);
    ASSERT_EQ(model.m_materials.size(), 1u);
    EXPECT_EQ(model.m_materials.front()->nNumber, 1);
    EXPECT_EQ(model.nCurrentMaterial, 1);
}

TEST_F(Renumbering, PurgingEveryMaterialLeavesTheDefault)
{
    // Without elements both materials are unused, so a purge would empty the list. The model keeps
    // one default material and says so.
    model.m_elements.clear();
    prompt.Answer(IDYES);
    model.Renumber(false);
    ASSERT_EQ(model.m_materials.size(), 1u);
    EXPECT_EQ(model.m_materials.front()->m_name.GetText(), "Material1");
    EXPECT_EQ(prompt.shown.back().text, MeshModelString(IDS_MESH_CANNOT_DELETE_ALL));

    // A model with a single material is not asked about purging, so the count stays at the two
    // messages from before.
    CMeshModel single;
    single.Renumber(false);
    EXPECT_TRUE(prompt.shown.size() == 2u);   // nothing asked for a single unused material
}

TEST_F(Renumbering, SavingWithGapsAsksFirst)
{
    const std::string path = folder.File("gaps.gen");
    // Cancel stops the save before anything reaches the disk; the empty text read back shows that.
    prompt.Answer(IDCANCEL);
    EXPECT_FALSE(model.SaveProblemFile(path));
    EXPECT_TRUE(ReadText(path).empty());
    EXPECT_EQ(prompt.shown.front().text, MeshModelString(IDS_MESH_ASK_RENUMBER));

    // Answers are used in the order given: the first is for the renumbering question, the second
    // for the purge that renumbering offers.
    prompt.Answer(IDYES);
    prompt.Answer(IDNO);   // keep the unused material
    ASSERT_TRUE(model.SaveProblemFile(path));
    // Element 5 on nodes 7, 9, 8 is written as element 1 on nodes 1, 2, 3, so the connectivity
    // follows the new numbers.
    EXPECT_NE(ReadText(path).find("        1       1       1      2      3\n"), std::string::npos);
    EXPECT_FALSE(model.NeedsRenumbering());
}

TEST_F(ProblemFile, AFailedSaveLeavesTheOldFileWhole)
{
    CMeshModel model;
    BuildGoldenModel(model);
    const std::string path = folder.File("kept.gen");
    const std::string old = "old contents\n";
    WriteText(path, old);

    // A file-size limit makes the write fail for any user, root included.
    struct rlimit saved {};
    ::getrlimit(RLIMIT_FSIZE, &saved);
    // By default SIGXFSZ ends the process. Ignored, it lets the write past the limit return an
    // error that the save can report.
    auto previous = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    // Only the soft limit is lowered, since a process without privileges could not raise the hard
    // one again. The 64 bytes are far less than the golden model's text needs.
    small.rlim_cur = 64;
    ::setrlimit(RLIMIT_FSIZE, &small);
    const bool saved_ok = model.SaveProblemFile(path);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    // Limit and signal handling belong to the whole process, so both are put back before the
    // checks, whose own output could otherwise run into them.
    std::signal(SIGXFSZ, previous);

    EXPECT_FALSE(saved_ok);
    EXPECT_EQ(ReadText(path), old);
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_NE(prompt.shown[0].text.find("Imposible guardar documento."), std::string::npos);
    EXPECT_NE(prompt.shown[0].text.find(path), std::string::npos);
    DIR* dir = ::opendir(folder.path.c_str());
    int files = 0;
    // Names that begin with a dot are not counted, which leaves out the entries for the folder
    // itself and its parent.
    while (dirent* entry = ::readdir(dir))
        files += entry->d_name[0] != '.';
    ::closedir(dir);
    EXPECT_EQ(files, 1);   // nothing left aside

    // Root may write in a folder whatever its mode, so this part runs for other users only. Mode
    // 0500 forbids new files in the folder, and 0700 is put back so that it can be used again.
    if (::geteuid() != 0) {
        ::chmod(folder.path.c_str(), 0500);
        EXPECT_FALSE(model.SaveProblemFile(path));
        ::chmod(folder.path.c_str(), 0700);
        EXPECT_EQ(ReadText(path), old);
    }
}

// A program begun as every main begins it takes a file-size limit (ulimit -f)
// smaller than the problem for a write error: the save is refused with its
// message, the old file stays whole with nothing beside it, and the program
// lives on (without that it dies of SIGXFSZ, the edits lost). Run in a child
// process, which the limit and the signal's disposition do not outlive.
TEST_F(ProblemFile, AFileSizeLimitRefusesTheSaveAndTheProgramLivesOn)
{
    const std::string path = folder.File("limited.gen");
    const std::string old = "old contents\n";
    WriteText(path, old);
    // Output still in the buffers would be copied into the child by the fork and could appear
    // twice.
    std::fflush(nullptr);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        char name[] = "quarnomesh";
        char* argv[] = {name, nullptr};
        // Unlike the test above, this one does not ignore SIGXFSZ itself; it depends on
        // BeginProgram to let the program outlive the limit.
        BeginProgram(1, argv, "Quarnomesh");
        struct rlimit small {};
        ::getrlimit(RLIMIT_FSIZE, &small);
        small.rlim_cur = 64;
        ::setrlimit(RLIMIT_FSIZE, &small);
        CMeshModel model;
        BuildGoldenModel(model);
        const bool saved = model.SaveProblemFile(path);
        // The child's prompt is a copy, and the parent never sees what it collects. The messages
        // are therefore judged here and the outcome passed on as the exit status.
        const bool told = prompt.shown.size() == 1 &&
                          prompt.shown[0].text.find("Imposible guardar documento.") != std::string::npos &&
                          prompt.shown[0].text.find(path) != std::string::npos;
        // _Exit leaves at once, without destructors or exit handlers, so the child neither tears
        // down the fixture the parent still needs nor runs the remaining tests.
        std::_Exit(saved ? 1 : told ? 0 : 2);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: saved all the same; 2: not told";
    EXPECT_EQ(ReadText(path), old);
    EXPECT_EQ(folder.Files(), std::vector<std::string>{"limited.gen"});
}

// "Guardar" over a write-protected file (a teacher's master copy, in a
// folder that takes new files) or over a loop of links replaces nothing:
// the save is refused with the name and the system's reason.
TEST_F(ProblemFile, AFileThatMayNotBeReplacedIsRefused)
{
    CMeshModel model;
    BuildGoldenModel(model);
    const std::string master = folder.File("master.gen"), loop = folder.File("loop.gen");
    WriteText(master, "old contents\n");
    ASSERT_EQ(::chmod(master.c_str(), 0444), 0);
    // The link names itself, so following it never reaches a file and the system gives up with its
    // error for too many links.
    ASSERT_EQ(::symlink("loop.gen", loop.c_str()), 0);
    CAsOtherUser::Own(master);
    CAsOtherUser::Own(folder.path);
    for (const auto& [path, reason] : {std::pair<std::string, const char*>{master, "Permiso denegado"},
                                       {loop, "Demasiados niveles de enlaces simbólicos"}}) {
        SCOPED_TRACE(path);
        // Both rounds use the fixture's prompt, so the first round's message must go before the
        // second is counted.
        prompt.shown.clear();
        bool saved = true;
        {
            // The block ends this object's life right after the save, before the checks. Another
            // user is needed because mode 0444 does not stop root.
            CAsOtherUser user;
            saved = model.SaveProblemFile(path);
        }
        EXPECT_FALSE(saved);
        ASSERT_EQ(prompt.shown.size(), 1u);
        CNumString expected;
        expected.Format(MeshModelString(IDS_MESH_SAVE_FAILED_REASON), path.c_str(), reason);
        EXPECT_EQ(prompt.shown[0].text, expected.GetText());
    }
    EXPECT_EQ(ReadText(master), "old contents\n");
    struct stat st {};
    // lstat looks at the link itself; stat would try to follow the loop and fail.
    ASSERT_EQ(::lstat(loop.c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
}

// Saving through a link writes the link's target and keeps its mode.
TEST_F(ProblemFile, SavingKeepsTheFilesModeAndLink)
{
    CMeshModel model;
    BuildGoldenModel(model);
    const std::string target = folder.File("kept.gen"), link = folder.File("link.gen");
    WriteText(target, "old contents\n");
    // Mode 0600 is narrower than what new files usually get, so a target replaced without taking
    // over its mode would show.
    ASSERT_EQ(::chmod(target.c_str(), 0600), 0);
    ASSERT_EQ(::symlink("kept.gen", link.c_str()), 0);
    ASSERT_TRUE(model.SaveProblemFile(link));
    struct stat st {};
    ASSERT_EQ(::lstat(link.c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    ASSERT_EQ(::stat(target.c_str(), &st), 0);
    // The mask drops the file type and keeps the permission bits along with the set-id and sticky
    // bits.
    EXPECT_EQ(st.st_mode & 07777, 0600u);
    EXPECT_EQ(ReadText(target), Written(model));
}

TEST_F(ProblemFile, AnElementWithoutItsNodesIsReportedWhenReadAndRefusedWhenSaved)
{
    CMeshModel model;
    BuildGoldenModel(model);
    std::string text = Written(model);
    const size_t element = text.find("        1       1       1      2      3");
    ASSERT_NE(element, std::string::npos);
    // Old and new line are both 39 characters, so the columns stay in place. The highest node is
    // 30, so 99 matches none.
    text.replace(element, 39, "        1       1       1      2     99");
    // The newlines before the element's line, plus one, give its number counted from 1, as the
    // message reports it.
    const int line = static_cast<int>(std::count(text.begin(), text.begin() + element, '\n')) + 1;
    const std::string path = folder.File("missing.gen");
    WriteText(path, text);
    CMeshModel back;
    EXPECT_FALSE(back.LoadFile(path));
    ASSERT_EQ(prompt.shown.size(), 2u);   // then: the problem, read whole, is incomplete
    CNumString expected;
    expected.Format(MeshModelString(IDS_MESH_ERR_UNRESOLVED_READ), line, 1);
    EXPECT_EQ(prompt.shown[0].text, expected.GetText());
    CNumString incomplete;
    incomplete.Format(MeshModelString(IDS_MESH_INCOMPLETE_WHOLE), path.c_str());
    EXPECT_EQ(prompt.shown[1].text, incomplete.GetText());

    const std::string old = ReadText(path);
    // The element stays in the loaded model without its node, so the save is refused and the file
    // on disk keeps its text.
    EXPECT_FALSE(back.SaveProblemFile(path));
    EXPECT_EQ(ReadText(path), old);
}

} // namespace
