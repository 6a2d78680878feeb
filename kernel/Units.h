// Unit words and conversion factors of a problem. The solver computes in
// newtons and metres; a keyword problem file may name other units for its
// mesh coordinates and for the results shown by the post-processor.
//
// A unit index (0, 1 or 2) selects the word and the factor at the same
// position of a table; the indices are members of CFemProblem.
#pragma once

constexpr int UNIT_COUNT = 3;

// Force units of stresses and reactions.
extern const char* const FORCE_UNITS[UNIT_COUNT];   // "NEWTONS", "KG", "TON"
// A force in newtons times this factor is the force in the chosen unit.
extern const double FORCE_FACTORS[UNIT_COUNT];

// Area units of stresses.
extern const char* const AREA_UNITS[UNIT_COUNT];    // "M2", "CM2", "MM2"
// A stress in N/m2 times FORCE_FACTORS[f] * AREA_FACTORS[a] is the stress
// in force unit f per area unit a.
extern const double AREA_FACTORS[UNIT_COUNT];

// Length units of displacements.
extern const char* const LENGTH_UNITS[UNIT_COUNT];  // "M", "CM", "MM"
// A displacement in metres times this factor is the displacement in the unit.
extern const double DISPLACEMENT_FACTORS[UNIT_COUNT];

// Length units of the mesh coordinates in a keyword problem file.
extern const char* const MESH_UNITS[UNIT_COUNT];    // "M", "CM", "MM"
// A coordinate in the mesh unit times this factor is the coordinate in metres.
extern const double MESH_FACTORS[UNIT_COUNT];

// The position of word in table (compared without regard to case), or -1
// when the table does not hold it.
int FindUnitWord(const char* const table[UNIT_COUNT], const char* word);
