// The texts of Quarno's application, document, mesh view and main frame,
// by their ids in SolverStringIds.h.
#pragma once

#include "SolverStringIds.h"

#include <string>

// The text of a string-table entry (empty when there is none).
std::string ShellText(unsigned id);
