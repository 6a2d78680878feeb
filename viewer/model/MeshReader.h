// The post-processing mesh file: the reader that fills the model record and
// the open flow around it.
#pragma once

#include "MenuCodes.h"

#include <cstdio>
#include <string>
#include <vector>

// Reads the mesh file path into the model record (created when there is
// none). ACTION_SHOW (redraw) when the new model is loaded; 0 when the file
// could not be opened or read: the model shown before, with its results,
// then stays as it was and no results are to be read for the requested file.
// When the file did not open, reason (when given) says why, for the caller
// to tell; a file that opened but did not read leaves it empty (the reader
// told it).
int open_model(const std::string& path, std::string* reason = nullptr);

// Reads an open mesh file into the model record and closes it. 1 read; 0
// failed, after its message: the record then holds the model it held before.
int read_geometry(std::FILE* file);

// The six lines of model information of the information window: file, point
// and element counts, nodes per element, Gauss points per element, current
// analysis and current step.
std::vector<std::string> model_info_lines();
