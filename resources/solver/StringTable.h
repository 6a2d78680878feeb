// Quarno's string table: texts looked up by number, exactly as the user sees
// them (Spanish, typos included). Plain data, no window toolkit.
//
// The table is kept in several files, one per area of the program; each file
// defines one array closed by an entry with a null text. Ids are unique
// across all of them.
#pragma once

#include <cstddef>

struct CStringEntry {
    unsigned id;
    const char* text;
};

extern const CStringEntry g_stringsModel[];    // problem model, solvers, fixed-column reader
extern const CStringEntry g_stringsKeyword[];  // keyword reader, warnings file, units
extern const CStringEntry g_stringsResults[];  // mesh and results files
extern const CStringEntry g_stringsShell[];    // application, document, views, dialogs
extern const CStringEntry g_stringsSteps[];    // element and global step dialogs

// The text of entry id, or nullptr when the table has none.
const char* SolverString(unsigned id);
