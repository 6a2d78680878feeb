#include "Units.h"

#include "FemProblem.h"

#include <strings.h>

const char* const FORCE_UNITS[UNIT_COUNT] = {"NEWTONS", "KG", "TON"};
const double FORCE_FACTORS[UNIT_COUNT] = {1.0, 0.1, 0.0001};

const char* const AREA_UNITS[UNIT_COUNT] = {"M2", "CM2", "MM2"};
const double AREA_FACTORS[UNIT_COUNT] = {1.0, 0.0001, 0.000001};

const char* const LENGTH_UNITS[UNIT_COUNT] = {"M", "CM", "MM"};
const double DISPLACEMENT_FACTORS[UNIT_COUNT] = {1.0, 100.0, 1000.0};

const char* const MESH_UNITS[UNIT_COUNT] = {"M", "CM", "MM"};
const double MESH_FACTORS[UNIT_COUNT] = {1.0, 0.01, 0.001};

int FindUnitWord(const char* const table[UNIT_COUNT], const char* word)
{
    for (int i = 0; i < UNIT_COUNT; ++i) {
        if (strcasecmp(table[i], word) == 0)
            return i;
    }
    return -1;
}

namespace {

// An unknown word keeps the unit as it was.
void SetUnit(int& index, const char* const table[UNIT_COUNT], const std::string& word)
{
    int found = FindUnitWord(table, word.c_str());
    if (found >= 0)
        index = found;
}

// An index outside the table (never set by the reader) names the first unit.
const char* UnitWord(const char* const table[UNIT_COUNT], int index)
{
    return (index >= 0 && index < UNIT_COUNT) ? table[index] : table[0];
}

} // namespace

void CFemProblem::SetForceUnit(const std::string& word) { SetUnit(nForceUnit, FORCE_UNITS, word); }
void CFemProblem::SetSurfaceUnit(const std::string& word) { SetUnit(nSurfaceUnit, AREA_UNITS, word); }
void CFemProblem::SetDisplacementUnit(const std::string& word) { SetUnit(nDisplacementUnit, LENGTH_UNITS, word); }
void CFemProblem::SetReactionUnit(const std::string& word) { SetUnit(nReactionUnit, FORCE_UNITS, word); }
void CFemProblem::SetMeshUnit(const std::string& word) { SetUnit(nMeshUnit, MESH_UNITS, word); }

CNumString CFemProblem::GetForceUnitText() const
{
    return CNumString((std::string("STRESS_FORCE = ") + UnitWord(FORCE_UNITS, nForceUnit)).c_str());
}

CNumString CFemProblem::GetSurfaceUnitText() const
{
    return CNumString((std::string("STRESS_SURFACE = ") + UnitWord(AREA_UNITS, nSurfaceUnit)).c_str());
}

CNumString CFemProblem::GetDisplacementUnitText() const
{
    return CNumString((std::string("DISPLACEMENTS = ") + UnitWord(LENGTH_UNITS, nDisplacementUnit)).c_str());
}

CNumString CFemProblem::GetReactionUnitText() const
{
    return CNumString((std::string("REACTIONS = ") + UnitWord(FORCE_UNITS, nReactionUnit)).c_str());
}
