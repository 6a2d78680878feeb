// Opening and computing a problem file the way the solver's document does,
// for the tests of the results files and of the bundled examples.
#pragma once

#include "FemElement.h"
#include "FemProblem.h"
#include "PlaneStrainProblem.h"
#include "PlaneStressProblem.h"
#include "ProblemComputation.h"
#include "ScratchFolder.h"
#include "TextFile.h"

#include <memory>
#include <string>

namespace results_test {

// The model of the keyword or fixed-column file at path, or null when its
// problem type is unknown. Test bError before using it.
inline std::unique_ptr<CFemProblem> OpenProblem(const std::string& path,
                                                int format = FORMAT_KEYWORD)
{
    switch (GetModel(path, format)) {
    case 1:
        return std::make_unique<CPlaneStressProblem>(path, format);
    case 2:
        return std::make_unique<CPlaneStrainProblem>(path, format);
    default:
        return nullptr;
    }
}

inline std::string ExamplePath(const std::string& name)
{
    return std::string(QD_SOURCE_DIR) + "/examples/" + name;
}

} // namespace results_test

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <vector>
#include <unistd.h>

namespace results_test {

// One block of a results file as the post-processor reads it: the name in
// columns 1 to 15, the integers after it, the component names and one row of
// numbers per point (the point's number first).
struct ResultsBlock {
    std::string name;
    std::vector<int> fields;
    std::vector<std::string> components;
    std::vector<std::vector<double>> rows;
};

// Reads the blocks of a results file written by the solver: a header line is
// any line that does not start with a number; the component lines follow it
// (as many as its last field says, one per component of its value kind).
std::vector<ResultsBlock> ReadResultsFile(const std::string& path);

} // namespace results_test
