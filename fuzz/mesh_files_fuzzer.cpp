// libFuzzer target: Quarnomesh's readers of both problem-file layouts and its
// keyword writer, as "Abrir" and then "Guardar como" run them. Every question
// is answered Yes, so that a reading goes as far as it can and the save
// renumbers and writes whatever it is given. A model that reads is saved,
// and the file saved must read again.
#include "FuzzSupport.h"
#include "MeshModel.h"
#include "MeshStrings.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string input = WriteFuzzInput(data, size, ".gen", MeshModelString);
    if (input.empty())
        return 0;
    const std::string saved = "fuzz_saved_" + std::to_string(getpid()) + ".gen";
    CMeshModel model;
    if (!model.LoadFile(input) || !model.SaveProblemFile(saved))
        return 0;
    CMeshModel again;
    if (!again.LoadFile(saved)) {
        std::fprintf(stderr, "a problem that read and was saved does not read again\n");
        std::abort();
    }
    return 0;
}
