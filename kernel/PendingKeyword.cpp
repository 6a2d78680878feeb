// Placeholders that keep the program linking until the keyword reader and
// the unit operations arrive; reading a keyword file fails cleanly here.
#include "FemProblem.h"

bool CGravityRecord::IsValid() const { return false; }

int GetKeywordProblemType(const std::string&) { return -1; }

int CFemProblem::ReadKeywordFile(const std::string&) { return -1; }
int CFemProblem::ReadControlData(CLineCountFile&, CLineCountFile&) { return -1; }
int CFemProblem::ReadGeneralData(CLineCountFile&, CLineCountFile&) { return -1; }
int CFemProblem::ReadGeometry(CLineCountFile&, CLineCountFile&) { return -1; }
int CFemProblem::ReadSets(CLineCountFile&, CLineCountFile&) { return -1; }
int CFemProblem::ReadIntervalData(CLineCountFile&, CLineCountFile&, CNumString) { return -1; }
int CFemProblem::ReadLoadData(CLineCountFile&, CLineCountFile&, CNumString) { return -1; }
int CFemProblem::ReadGravityLoad(CLineCountFile&, CLineCountFile&, CNumString) { return -1; }
int CFemProblem::ReadPointLoadCard(CLineCountFile&, CLineCountFile&, CNumString) { return -1; }
int CFemProblem::ReadFaceLoadCard(CLineCountFile&, CLineCountFile&, CNumString) { return -1; }
int CFemProblem::ReadBoundaryCard(CLineCountFile&, CLineCountFile&, CNumString) { return -1; }

void CFemProblem::SetForceUnit(const std::string&) {}
void CFemProblem::SetSurfaceUnit(const std::string&) {}
void CFemProblem::SetDisplacementUnit(const std::string&) {}
void CFemProblem::SetReactionUnit(const std::string&) {}
void CFemProblem::SetMeshUnit(const std::string&) {}
CNumString CFemProblem::GetForceUnitText() const { return CNumString(); }
CNumString CFemProblem::GetSurfaceUnitText() const { return CNumString(); }
CNumString CFemProblem::GetDisplacementUnitText() const { return CNumString(); }
CNumString CFemProblem::GetReactionUnitText() const { return CNumString(); }
