#include "ShellStrings.h"

#include "UserPrompt.h"

std::string ShellText(unsigned id)
{
    return LoadResourceString(id);
}
