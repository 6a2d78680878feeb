// The texts of Quarnomesh by number: the windows' own table first, then the
// model's. The program installs this lookup with its message boxes.
#pragma once

#include <string>

const char* QuarnomeshString(unsigned id);
std::string MeshText(unsigned id);
