// The results file of the model shown: blocks of nodal or Gauss-point
// values, read into the results tree, sorted and grouped into analyses and
// steps.
#pragma once

#include "ResultsTree.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

// One block read from the file, until it is grouped.
struct Cabecera {
    int type = 0;       // 0 temporal, 1 load, 2 frequency, 3 user
    int kind = 0;
    int location = 0;
    float step = 0.0f;
    std::string analysis;  // the analysis name
    long line = 0;         // line of its header in the file
    std::unique_ptr<Resultado> result;
};

// Reads the results file at path (or, for a combined file, the part of the
// model's own file after BEGIN_RESSULTS) into the model's results tree.
// Always 0 (the on-screen menus' "stay"); a failure is reported and leaves
// the tree that was there.
int load_results(const std::string& path);
// "Añadir resultados": the results file chosen in the file dialog.
int add_results();
// Reads every block of the open file, sorts and groups them. 1 read; 0
// failed after its message (the tree stays as it was). Closes the file.
int read_results(std::FILE* file);

// Principal values of the plane tensor (xx, yy, xy): si >= sii, and the
// angle of the first principal direction in radians (0 when si = sii).
void principal_values(float xx, float yy, float xy, float& si, float& sii, float& angle);

// Order of the blocks: type, analysis name, step, kind, location, name.
bool compare_headers(const Cabecera& a, const Cabecera& b);
// Builds the model's results tree from the sorted blocks; 1 built, 0 when
// the file breaks a limit of the tree (reported; the tree stays as it was).
int group_results(std::vector<Cabecera>& table);
