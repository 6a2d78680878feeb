/*
 * Keeps the problem's settings valid and turns them into the keyword texts of the problem file.
 * Units are stored as indexes into three small name tables; the setters search a table by name and
 * the text getters read the same table back, so reordering a table changes what stored indexes
 * mean.
 */
#include "Problema.h"

#include "MeshStrings.h"
#include "UserPrompt.h"

#include <cmath>
#include <strings.h>

namespace {

const char* const kForce[3] = {"NEWTONS", "KG", "TON"};
const char* const kSurface[3] = {"M2", "CM2", "MM2"};
const char* const kLength[3] = {"M", "CM", "MM"};

const char* Name(const char* const table[3], int index)
{
    // An index outside the table gives an empty name, so the getters never read past its end.
    return index >= 0 && index < 3 ? table[index] : "";
}

void Lookup(const char* const table[3], const std::string& name, int& index)
{
    for (int i = 0; i < 3; ++i) {
        if (strcasecmp(table[i], name.c_str()) == 0) {
            index = i;
            return;
        }
    }
}

bool UnitLength(double d)
{
    // The tolerance accepts a direction whose length is off by rounding alone, and leaves it
    // undivided.
    return d >= 0.999999 && d <= 1.000001;
}

} // namespace

void CProblema::SetDefaults()
{
    m_title = LoadResourceString(IDS_MESH_DEFAULT_TITLE);
    nProblemType = 1;
    bSelfWeight = 0;
    dGravityX = 0.0;
    dGravityY = -1.0;
    dGravityZ = 0.0;
    dGravity = 10.0;
    nForceUnit = nSurfaceUnit = nDisplacementUnit = nReactionUnit = nMeshUnit = 0;
}

bool CProblema::SetProblemType(int type)
{
    if (type != 1 && type != 2)
        return false;
    nProblemType = type;
    return true;
}

bool CProblema::IsGravityValid(bool normalise)
{
    const double d = std::sqrt(dGravityX * dGravityX + dGravityY * dGravityY + dGravityZ * dGravityZ);
    // A NaN component, or one so large that its square overflows, ends up here as a non-finite
    // length. The test also keeps the division below from dividing by zero.
    if (!std::isfinite(d) || d == 0.0)
        return false;
    if (!UnitLength(d)) {
        if (!normalise)
            return false;
        // With normalise, (0, -2, 0) has length 2 and becomes (0, -1, 0).
        dGravityX /= d;
        dGravityY /= d;
        dGravityZ /= d;
    }
    return std::isfinite(dGravity) && dGravity >= 0.0;
}

CNumString CProblema::GetProblemTypeText() const
{
    return nProblemType == 1 ? "PLANE_STRESS" : nProblemType == 2 ? "PLANE_STRAIN" : "";
}

CNumString CProblema::GetMeshUnitText() const
{
    return std::string("    MESH = ") + Name(kLength, nMeshUnit);
}

CNumString CProblema::GetForceUnitText() const
{
    return std::string("STRESS_FORCE = ") + Name(kForce, nForceUnit);
}

CNumString CProblema::GetSurfaceUnitText() const
{
    return std::string("STRESS_SURFACE = ") + Name(kSurface, nSurfaceUnit);
}

CNumString CProblema::GetDisplacementUnitText() const
{
    return std::string("DISPLACEMENTS = ") + Name(kLength, nDisplacementUnit);
}

CNumString CProblema::GetReactionUnitText() const
{
    return std::string("REACTIONS = ") + Name(kForce, nReactionUnit);
}

void CProblema::SetForceUnit(const std::string& name) { Lookup(kForce, name, nForceUnit); }
void CProblema::SetSurfaceUnit(const std::string& name) { Lookup(kSurface, name, nSurfaceUnit); }
void CProblema::SetDisplacementUnit(const std::string& name) { Lookup(kLength, name, nDisplacementUnit); }
void CProblema::SetReactionUnit(const std::string& name) { Lookup(kForce, name, nReactionUnit); }

