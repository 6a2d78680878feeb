// Quarnoview: quarnoview [--nosplash] [mesh file]
#include "QuarnoviewApp.h"

wxIMPLEMENT_APP(CQuarnoviewApp);
