// Quarno's pictures and cursors, compiled in from their SVG files, registered
// by number with the platform's pictures.
#pragma once

// Registers every embedded picture at the pixel size its file gives, and the
// files named "NNN-cursor-..." as cursors; a number already registered is
// kept. Cheap after the first call.
void RegisterSolverPictures();
