// libFuzzer target: the fixed-column problem-file reader and its
// problem-type probe.
#include "FemProblem.h"
#include "FuzzSupport.h"
#include "PlaneStressProblem.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string path = WriteFuzzInput(data, size, ".fix");
    if (path.empty())
        return 0;
    GetModel(path, FORMAT_FIXED);
    CPlaneStressProblem problem(path, FORMAT_FIXED);
    return 0;
}
