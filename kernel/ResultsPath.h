// Name of the results file that belongs to a mesh file. The solver writes the
// pair and the post-processor finds the results from the mesh file's name, so
// both use this one rule.
#pragma once

#include <string>

// The mesh path with the extension of its file name replaced by ".res", or
// ".res" appended when the file name has none. Only the last component of the
// path is looked at ('/' and '\' both end a folder name), so the results file
// always lands in the mesh file's folder: "/work/beam.dat" gives
// "/work/beam.res", "beam" gives "beam.res", "/a.b/beam" gives "/a.b/beam.res".
// A leading dot does not start an extension (".beam" gives ".beam.res").
std::string ResultsFilePath(const std::string& meshPath);
