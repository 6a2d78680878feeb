// Quarnomesh: quarnomesh [--nosplash] [problem file]
#include "QuarnomeshApp.h"

wxIMPLEMENT_APP(CQuarnomeshApp);
