// CProblema: the problem-wide data besides the mesh: title, problem type,
// self weight with its gravity vector, and the units named in the problem
// file. The document holds exactly one.
#pragma once

#include "NumString.h"

#include <string>

class CProblema {
public:
    CProblema() { SetDefaults(); }
    virtual ~CProblema() = default;

    virtual void SetDefaults();
    // Stores 1 (plane stress) or 2 (plane strain); false for anything else.
    bool SetProblemType(int type);
    // True when the gravity direction has unit length (within 1e-6) and the
    // gravity value is not negative. With normalise, a direction of another
    // length is divided by it. A zero direction (it has no direction) and a
    // negative or non-finite value are refused.
    bool IsGravityValid(bool normalise);

    CNumString GetProblemTypeText() const;
    CNumString GetMeshUnitText() const;
    CNumString GetForceUnitText() const;
    CNumString GetSurfaceUnitText() const;
    CNumString GetDisplacementUnitText() const;
    CNumString GetReactionUnitText() const;

    // Case-blind lookups in the unit tables; an unknown name changes nothing.
    void SetForceUnit(const std::string& name);
    void SetSurfaceUnit(const std::string& name);
    void SetDisplacementUnit(const std::string& name);
    void SetReactionUnit(const std::string& name);

    CNumString m_title;
    int nProblemType = 1;
    int bSelfWeight = 0;
    double dGravityX = 0.0, dGravityY = -1.0, dGravityZ = 0.0;
    double dGravity = 10.0;   // m / s2
    int nForceUnit = 0;       // index 0..2 into "NEWTONS", "KG", "TON"
    int nSurfaceUnit = 0;     // "M2", "CM2", "MM2"
    int nDisplacementUnit = 0;  // "M", "CM", "MM"
    int nReactionUnit = 0;    // force table
    int nMeshUnit = 0;        // length table
};
