// Quarno, the solver: reads a problem file, computes it, and leads the
// student through the steps of the computation.
#include "QuarnoApp.h"

wxIMPLEMENT_APP(CQuarnoApp);
