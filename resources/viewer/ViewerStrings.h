// Quarnoview's string table: texts looked up by number, exactly as the user
// sees them (Spanish, typos included). Plain data, no window toolkit.
//
// The plain drawing functions number their messages from 20000 (get_msg(i)
// is entry 20000 + i). The table is kept in several files, one per area of
// the program; each defines one array closed by an entry with a null text.
// Ids are unique across all of them.
#pragma once

struct CViewerStringEntry {
    unsigned id;
    const char* text;
};

extern const CViewerStringEntry g_viewerStringsModel[];  // model, readers, results, drawing
extern const CViewerStringEntry g_viewerStringsApp[];    // application, frame, menus
extern const CViewerStringEntry g_viewerStringsPanels[]; // panels and dialogs

// The text of entry id, or nullptr when the table has none.
const char* ViewerString(unsigned id);
