// Quarnoview: quarnoview [--nosplash] [mesh file]
#include "CommandLine.h"
#include "QuarnoviewApp.h"

QD_IMPLEMENT_PROGRAM(CQuarnoviewApp, "Quarnoview")
