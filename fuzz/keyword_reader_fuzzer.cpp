// libFuzzer target: the keyword problem-file reader and its problem-type
// probe. A model that reads is computed as the document computes it on
// opening, so that nothing the reader lets through can break the
// computation.
#include "FemProblem.h"
#include "FuzzSupport.h"
#include "PlaneStressProblem.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string path = WriteFuzzInput(data, size, ".gen");
    if (path.empty())
        return 0;
    GetModel(path, FORMAT_KEYWORD);
    CPlaneStressProblem problem(path, FORMAT_KEYWORD);
    if (problem.bError == 0)
        ComputeAsOnOpening(problem);
    return 0;
}
