// Pictures compiled into the program from their SVG files (one file per
// numbered picture, NNN-meaning.svg). Plain data, no window toolkit.
#pragma once

struct CEmbeddedPicture {
    int id;               // the picture's number; 0 closes a table
    const char* meaning;  // the file name's words, e.g. "cursor-cross"
    const char* svg;      // the file's text, null-terminated
    unsigned length;      // bytes of text
};

// Quarno's pictures, in file-name order, closed by an entry numbered 0.
extern const CEmbeddedPicture g_solverPictures[];

// The entry numbered id, or nullptr.
const CEmbeddedPicture* FindSolverPicture(int id);
