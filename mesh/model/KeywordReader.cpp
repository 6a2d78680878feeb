// The pre-processor's reader of the keyword problem file.
#include "MeshModel.h"

bool CMeshModel::IsKeywordFile(const std::string&) { return false; }
bool CMeshModel::ReadKeywordFile(const std::string&) { return false; }
