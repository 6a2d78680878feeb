// Shared by the problem-file fuzz targets: the input goes to a file of this
// process's own in the working directory (the readers take a path and write
// Warnings.txt beside it), and a prompt serves the program's texts and answers
// Yes to every question, so that the readers go as far as they can.
#pragma once

#include "FemProblem.h"
#include "ProblemComputation.h"
#include "StringTable.h"
#include "UserPrompt.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <unistd.h>

class CFuzzPrompt : public CUserPrompt {
public:
    using Lookup = const char* (*)(unsigned id);
    // table: the program's texts (Quarno's unless given).
    explicit CFuzzPrompt(Lookup table = SolverString) : lookup(table) {}
    int MessageBox(const std::string&, const std::string&, unsigned style) override
    {
        unsigned type = style & MB_TYPEMASK;
        return type == MB_YESNO || type == MB_YESNOCANCEL ? IDYES : IDOK;
    }
    std::string LoadString(unsigned id) override
    {
        const char* text = lookup(id);
        return text ? text : "";
    }

private:
    Lookup lookup;
};

// Writes the input to this process's input file and returns its path, or an
// empty text when the file cannot be written. The first call installs the
// prompt, serving the texts of table.
inline std::string WriteFuzzInput(const uint8_t* data, size_t size, const char* extension,
                                  CFuzzPrompt::Lookup table = SolverString)
{
    static CFuzzPrompt prompt(table);
    static bool installed = (SetUserPrompt(&prompt), true);
    (void)installed;
    std::string path = "fuzz_input_" + std::to_string(getpid()) + extension;
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return std::string();
    bool written = std::fwrite(data, 1, size, file) == size;
    written = std::fclose(file) == 0 && written;
    return written ? path : std::string();
}

// What the document computes right after a problem has been read: element
// stiffness and loads with their assembly, point loads, boundary conditions,
// solution and reactions. Kept small: meshes beyond a few hundred equations
// take the fuzzer's time without reaching new code.
inline void ComputeAsOnOpening(CFemProblem& p)
{
    if (p.nTotalDofs > 400)
        return;
    ComputeProblem(p);
}
