// Placeholders that keep the program linking until the mesh and results
// writers arrive; they write nothing.
#include "PlaneStressProblem.h"

void CFemProblem::WriteResults(const std::string&, int) {}
void CFemProblem::WriteMeshFile(std::FILE*) {}
void CFemProblem::WriteTableResults(std::FILE*) {}
void CFemProblem::WriteBlockResults(std::FILE*) {}
void CFemProblem::WriteMeshHeader(std::FILE*) {}
void CFemProblem::WriteMeshNodes(std::FILE*) {}
void CFemProblem::WriteMeshElements(std::FILE*) {}
void CFemProblem::WriteGaussPointBlock(std::FILE*) {}
void CFemProblem::WriteDisplacementBlock(std::FILE*) {}
void CFemProblem::WriteGaussStrainBlock(std::FILE*) {}
void CFemProblem::WriteGaussStressBlock(std::FILE*) {}
void CFemProblem::WriteNodalStrainBlock(std::FILE*, const CMatrix&) {}
void CFemProblem::WriteNodalStressBlock(std::FILE*, const CMatrix&) {}
void CPlaneStressProblem::WriteResults(const std::string&, int) {}
