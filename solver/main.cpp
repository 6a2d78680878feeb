// Quarno, the solver: reads a problem file, computes it, and leads the
// student through the steps of the computation.
#include "CommandLine.h"
#include "QuarnoApp.h"

QD_IMPLEMENT_PROGRAM(CQuarnoApp, "Quarno")
