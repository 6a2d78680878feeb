// Quarnomesh: quarnomesh [--nosplash] [problem file]
#include "CommandLine.h"
#include "QuarnomeshApp.h"

QD_IMPLEMENT_PROGRAM(CQuarnomeshApp, "Quarnomesh")
