// Command numbers of Quarnoview's menus, tool bar, accelerators and button
// bar. The toolkit's standard commands (open, print, preview, printer
// set-up, exit, about, help) keep the toolkit's own numbers.
#pragma once

enum ViewCommand {
    ID_VIEW_BUTTONBAR = 126,
    ID_POST_GEOMETRY = 32771,
    ID_VIEW_ZOOM = 32772,
    ID_VIEW_HOME = 32773,
    ID_VIEW_PREVIOUS = 32774,
    ID_POST_LABELS = 32775,
    ID_OPT_ADD_RESULTS = 32776,
    ID_OPT_COLOR = 32777,
    ID_OPT_FONT = 32778,
    ID_POST_VECTORS = 32779,
    ID_POST_ISOLINES = 32780,
    ID_POST_ISOAREAS = 32781,
    ID_OPT_LOAD_CASE = 32782,
    ID_OPT_PREFERENCES = 32783,
    ID_VIEW_VALUES = 32790,
    ID_VIEW_INFO = 32791,
    ID_VIEW_MATERIALS = 32792,
    ID_POST_POSTSCRIPT = 32793,
    ID_POST_DEFORMED = 32794,
    ID_POST_DEFORMED_ORIGINAL = 32795,
    ID_FILE_PAGE_SETUP = 32796,
    ID_OPT_FOLDERS = 32801,
    ID_DROP_ISOAREAS = 32802,   // .. 32901
    ID_DROP_ISOLINES = 32902,   // .. 33001
    ID_DROP_COUNT = 100,
    ID_RESULT_LABEL = 33003,
    ID_BAR_FIRST = 10102,       // .. 10117, and 10118
    ID_BAR_LAST = 10118,
    ID_FILE_SEND = 57612,
    ID_HELP_USING = 57668,
    ID_HELP_CONTEXT = 57669,
};
