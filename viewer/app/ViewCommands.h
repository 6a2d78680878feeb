// Command numbers of Quarnoview's menus, tool bar, accelerators and button
// bar. The toolkit's standard commands (open, print, preview, printer
// set-up, exit, about, help) keep the toolkit's own numbers. The toolkit
// takes menu numbers below 32768 only: the program's own commands, numbered
// 32771 to 33003 on the old platform, are numbered 20000 lower here, and
// the class library's own 57612 to 57669 40000 lower.
#pragma once

enum ViewCommand {
    ID_VIEW_BUTTONBAR = 126,
    ID_POST_GEOMETRY = 12771,
    ID_VIEW_ZOOM = 12772,
    ID_VIEW_HOME = 12773,
    ID_VIEW_PREVIOUS = 12774,
    ID_POST_LABELS = 12775,
    ID_OPT_ADD_RESULTS = 12776,
    ID_OPT_COLOR = 12777,
    ID_OPT_FONT = 12778,
    ID_POST_VECTORS = 12779,
    ID_POST_ISOLINES = 12780,
    ID_POST_ISOAREAS = 12781,
    ID_OPT_LOAD_CASE = 12782,
    ID_OPT_PREFERENCES = 12783,
    ID_VIEW_VALUES = 12790,
    ID_VIEW_INFO = 12791,
    ID_VIEW_MATERIALS = 12792,
    ID_POST_POSTSCRIPT = 12793,
    ID_POST_DEFORMED = 12794,
    ID_POST_DEFORMED_ORIGINAL = 12795,
    ID_FILE_PAGE_SETUP = 12796,
    ID_OPT_FOLDERS = 12801,
    ID_DROP_ISOAREAS = 12802,   // .. 12901
    ID_DROP_ISOLINES = 12902,   // .. 13001
    ID_DROP_COUNT = 100,
    ID_RESULT_LABEL = 13003,
    ID_BAR_FIRST = 10102,       // .. 10117, and 10118
    ID_BAR_LAST = 10118,
    ID_FILE_SEND = 17612,
    ID_HELP_USING = 17668,
    ID_HELP_CONTEXT = 17669,
};
