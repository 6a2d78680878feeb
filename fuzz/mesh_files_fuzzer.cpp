// libFuzzer target: Quarnomesh's readers of both problem-file layouts and its
// keyword writer, as "Abrir" and then "Guardar como" run them. Every question
// is answered Yes, so that a reading goes as far as it can and the save
// renumbers and writes whatever it is given. A model that reads is saved,
// and the file saved must read again.
#include "MeshModel.h"
#include "MeshStrings.h"
#include "UserPrompt.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace {

class CMeshFuzzPrompt : public CUserPrompt {
public:
    int MessageBox(const std::string&, const std::string&, unsigned style) override
    {
        const unsigned type = style & MB_TYPEMASK;
        return type == MB_YESNO || type == MB_YESNOCANCEL ? IDYES : IDOK;
    }
    std::string LoadString(unsigned id) override
    {
        const char* text = MeshModelString(id);
        return text ? text : "";
    }
};

bool WriteInput(const std::string& path, const uint8_t* data, size_t size)
{
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    bool written = std::fwrite(data, 1, size, file) == size;
    written = std::fclose(file) == 0 && written;
    return written;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static CMeshFuzzPrompt prompt;
    static const bool installed = (SetUserPrompt(&prompt), true);
    (void)installed;
    // The readers take a path: the input and the saved file live in the
    // working directory, one pair per process.
    const std::string pid = std::to_string(getpid());
    const std::string input = "mesh_input_" + pid + ".gen", saved = "mesh_saved_" + pid + ".gen";
    if (!WriteInput(input, data, size))
        return 0;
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
