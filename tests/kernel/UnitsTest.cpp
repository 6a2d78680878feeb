// Unit words and factors of a problem, and results written in the units a
// keyword file asks for.
#include "KeywordTestSupport.h"
#include "ProblemComputation.h"
#include "Units.h"

#include <cstdio>
#include <vector>

namespace {

const std::string DATA = std::string(QD_SOURCE_DIR) + "/tests/kernel/data/keyword/";

// The value rows ("number value value ...") that follow the line named after
// in text, up to the next line that is not such a row.
std::vector<std::vector<double>> RowsAfter(const std::string& text, const std::string& after)
{
    std::vector<std::vector<double>> rows;
    size_t at = text.find("\n" + after + "\n");
    if (at == std::string::npos)
        return rows;
    std::istringstream in(text.substr(at + after.size() + 2));
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        int number;
        if (!(fields >> number))
            break;
        std::vector<double> row;
        double value;
        while (fields >> value)
            row.push_back(value);
        rows.push_back(row);
    }
    return rows;
}

void Compute(CFemProblem& p)
{
    ComputeProblem(p);
}

} // namespace

TEST(Units, TablesAndFactors)
{
    EXPECT_STREQ(FORCE_UNITS[1], "KG");
    EXPECT_STREQ(AREA_UNITS[2], "MM2");
    EXPECT_STREQ(LENGTH_UNITS[1], "CM");
    EXPECT_STREQ(MESH_UNITS[2], "MM");
    // A stress of 1e6 N/m² in KG/CM2 is 10, in TON/MM2 0.0001.
    EXPECT_NEAR(1.0e6 * FORCE_FACTORS[1] * AREA_FACTORS[1], 10.0, 1e-12);
    EXPECT_NEAR(1.0e6 * FORCE_FACTORS[2] * AREA_FACTORS[2], 1.0e-4, 1e-18);
    // 0.02 m is 2 cm and 20 mm; 250 mm of mesh is 0.25 m.
    EXPECT_NEAR(0.02 * DISPLACEMENT_FACTORS[1], 2.0, 1e-15);
    EXPECT_NEAR(0.02 * DISPLACEMENT_FACTORS[2], 20.0, 1e-14);
    EXPECT_NEAR(250 * MESH_FACTORS[2], 0.25, 1e-15);
    EXPECT_EQ(FindUnitWord(AREA_UNITS, "cm2"), 1);
    EXPECT_EQ(FindUnitWord(AREA_UNITS, "CM"), -1);
}

TEST_F(KeywordTest, UnitSettersAndTexts)
{
    CPlaneStressProblem p(DATA + "tension.gen", FORMAT_KEYWORD);
    ASSERT_EQ(p.bError, 0);
    EXPECT_EQ(p.GetForceUnitText().GetText(), "STRESS_FORCE = NEWTONS");
    EXPECT_EQ(p.GetSurfaceUnitText().GetText(), "STRESS_SURFACE = M2");
    EXPECT_EQ(p.GetDisplacementUnitText().GetText(), "DISPLACEMENTS = M");
    EXPECT_EQ(p.GetReactionUnitText().GetText(), "REACTIONS = NEWTONS");

    p.SetSurfaceUnit("cm2");
    EXPECT_EQ(p.nSurfaceUnit, 1);
    p.SetSurfaceUnit("PULGADAS");
    EXPECT_EQ(p.nSurfaceUnit, 1);
    p.SetForceUnit("ton");
    p.SetDisplacementUnit("Mm");
    p.SetReactionUnit("KG");
    p.SetMeshUnit("CM");
    EXPECT_EQ(p.nMeshUnit, 1);
    EXPECT_EQ(p.GetForceUnitText().GetText(), "STRESS_FORCE = TON");
    EXPECT_EQ(p.GetSurfaceUnitText().GetText(), "STRESS_SURFACE = CM2");
    EXPECT_EQ(p.GetDisplacementUnitText().GetText(), "DISPLACEMENTS = MM");
    EXPECT_EQ(p.GetReactionUnitText().GetText(), "REACTIONS = KG");
}

TEST_F(KeywordTest, ResultsAreWrittenInTheUnitsTheFileAsksFor)
{
    // The tension plate (sigma_x = 10 N/m², u = 0.01 x m) with its results
    // asked in KG, CM2 and CM: stresses 10 * 0.1 * 0.0001 = 1e-4, the
    // displacement of node 3 (x = 2 m) 2 cm.
    std::string text = ReadText(DATA + "tension.gen");
    text = Replace(text, "STRESS_FORCE = NEWTONS STRESS_SURFACE = M2",
                   "STRESS_FORCE = KG STRESS_SURFACE = CM2");
    text = Replace(text, "DISPLACEMENTS = M REACTIONS = NEWTONS", "DISPLACEMENTS = cm REACTIONS = TON");
    auto p = Read(text);
    ASSERT_EQ(p->bError, 0) << Warnings();
    EXPECT_EQ(p->nForceUnit, 1);
    EXPECT_EQ(p->nSurfaceUnit, 1);
    EXPECT_EQ(p->nDisplacementUnit, 1);
    EXPECT_EQ(p->nReactionUnit, 2);
    Compute(*p);
    ASSERT_TRUE(p->HasSolution());

    std::FILE* file = std::fopen("blocks.txt", "w");
    ASSERT_NE(file, nullptr);
    p->WriteDisplacementBlock(file);
    p->WriteGaussStressBlock(file);
    std::fclose(file);
    std::string written = ReadText("blocks.txt");

    auto displacements = RowsAfter(written, "Y-Despl");
    ASSERT_EQ(displacements.size(), 6u);
    EXPECT_NEAR(displacements[2][0], 2.0, 1e-4);
    EXPECT_NEAR(displacements[5][1], -0.25, 1e-5);  // v = -nu sigma y / E = -0.0025 m
    auto stresses = RowsAfter(written, "Sxy");
    ASSERT_EQ(stresses.size(), 8u);  // 2 elements of 4 Gauss points
    for (const auto& row : stresses) {
        EXPECT_NEAR(row[0], 1.0e-4, 1e-9);
        EXPECT_NEAR(row[1], 0.0, 1e-9);
    }
}
