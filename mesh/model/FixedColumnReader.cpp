// The pre-processor's reader of the fixed-column problem file.
#include "MeshModel.h"

#include "LineCountFile.h"
#include "NumString.h"

bool CMeshModel::IsFixedColumnFile(const std::string&) { return false; }
bool CMeshModel::ReadFixedColumnFile(const std::string&) { return false; }
bool CMeshModel::ReadControlLine(CLineCountFile&) { return false; }
bool CMeshModel::ReadMaterialLines(CLineCountFile&) { return false; }
bool CMeshModel::ReadCoordinateLines(CLineCountFile&) { return false; }
bool CMeshModel::ReadElementLines(CLineCountFile&) { return false; }
bool CMeshModel::ReadPrescribedLines(CLineCountFile&) { return false; }
bool CMeshModel::ReadPointLoadLines(CLineCountFile&) { return false; }
bool CMeshModel::ReadSideLoadLines(CLineCountFile&) { return false; }
bool CMeshModel::ReadLoadFlags(CLineCountFile&) { return false; }
int CMeshModel::GetElementTypeOfLine(const CNumString&) { return 0; }
