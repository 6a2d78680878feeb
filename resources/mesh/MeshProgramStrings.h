// Quarnomesh's string table for its windows: texts looked up by number,
// exactly as the user sees them (Spanish, typos included). Plain data, no
// window toolkit. The model's own texts are in the model's table; the
// program serves both through one lookup.
#pragma once

// The text of entry id, or nullptr when the table has none.
const char* MeshString(unsigned id);

// Ids of the texts that the program's code names; the texts the model shows
// too are named once, in the model's MeshStrings.h.
enum : unsigned {
    MSTR_VERSION = 3,              // "Versión "
    MSTR_NODES_FMT = 9,            // "Nodos: %d"
    MSTR_GAUSS_FMT = 10,           // "Puntos Gauss: %d"
    MSTR_SIDE_NODES_FMT = 11,      // "Nodos por lado: %d"
    MSTR_CAPTION_NODE = 21,        // " - Nodo "
    MSTR_PLANE_STRESS = 22,
    MSTR_PLANE_STRAIN = 23,
    MSTR_CAPTION_ELEMENT = 24,     // " - Elemento "
    MSTR_EMPTY_LIST = 26,
    MSTR_LAST_MATERIAL = 27,
    MSTR_BAD_LIMITS = 28,
    MSTR_BAD_GRID = 29,
    MSTR_TOOLBAR = 31,             // "Barra de botones"
    MSTR_EDITBAR = 32,             // "Barra de edición"
    MSTR_TOOLS = 33,               // "Herramientas"
    MSTR_MATERIAL_IN_USE = 42,
    MSTR_SWITCH_DRAWING = 49,
    MSTR_QU4 = 53,
    MSTR_QU8 = 54,
    MSTR_QU9 = 55,
    MSTR_BETA = 70,
    MSTR_DEBUG = 71,
    MSTR_NO_SUCH_FOLDER = 72,
    MSTR_NODE_IN_ELEMENT = 76,
    MSTR_ELEMENT_OVERLAP = 77,
    MSTR_MERGE_NODES = 78,         // "Desea hacer coincidir los nodos % d y %d ?"
    MSTR_CHOOSE_FOLDER = 79,
    MSTR_FREE_NODES = 9601,        // %s the node numbers
    MSTR_POISSON_STRAIN = 9602,    // %s set name, %s its Poisson's ratio (0.5)
    MSTR_POISSON_STRESS = 9603,    // %s set name, %s its Poisson's ratio, refused in plane stress
    MSTR_ASK_SAVE_ELSEWHERE = 9610,  // after the file's name and ":\n\n"
    MSTR_READING = 9611,           // "Leyendo..."
    MSTR_HELP_PROMPT = 9612,       // "Para ayuda, Pulse F1"
    MSTR_OFFER_SAVE_ELSEWHERE = 9613,  // as 9610, for "Guardar": "No" keeps the changes unsaved
    MSTR_TITLE = 57344,            // "Quarnodel PreProceso"
};
