/*
 * Looks texts up in two tables; where both give null, MeshText returns an empty string.
 */
#include "MeshText.h"

#include "MeshProgramStrings.h"
#include "MeshStrings.h"

const char* QuarnomeshString(unsigned id)
{
    if (const char* text = MeshString(id))
        return text;
    return MeshModelString(id);
}

std::string MeshText(unsigned id)
{
    const char* text = QuarnomeshString(id);
    return text ? text : "";
}
