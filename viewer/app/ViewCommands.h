// Command numbers of Quarnoview's menus, tool bar, accelerators and button
// bar. The toolkit's standard commands (open, print, preview, printer
// set-up, exit, about, help) keep the toolkit's own numbers. The toolkit
// takes menu numbers below 32768 only: the program's own commands, numbered
// from 32771 to 33003 in the help topics and string tables, are numbered
// 20000 lower here, and those numbered 57612 to 57669 there 40000 lower.
#pragma once

#include "CommandIds.h"

enum ViewCommand {
    ID_VIEW_BUTTONBAR = FreeCommandId(126),
    ID_POST_GEOMETRY = FreeCommandId(12771),
    ID_VIEW_ZOOM = FreeCommandId(12772),
    ID_VIEW_HOME = FreeCommandId(12773),
    ID_VIEW_PREVIOUS = FreeCommandId(12774),
    ID_POST_LABELS = FreeCommandId(12775),
    ID_OPT_ADD_RESULTS = FreeCommandId(12776),
    ID_OPT_COLOR = FreeCommandId(12777),
    ID_OPT_FONT = FreeCommandId(12778),
    ID_POST_VECTORS = FreeCommandId(12779),
    ID_POST_ISOLINES = FreeCommandId(12780),
    ID_POST_ISOAREAS = FreeCommandId(12781),
    ID_OPT_LOAD_CASE = FreeCommandId(12782),
    ID_OPT_PREFERENCES = FreeCommandId(12783),
    ID_VIEW_VALUES = FreeCommandId(12790),
    ID_VIEW_INFO = FreeCommandId(12791),
    ID_VIEW_MATERIALS = FreeCommandId(12792),
    ID_POST_POSTSCRIPT = FreeCommandId(12793),
    ID_POST_DEFORMED = FreeCommandId(12794),
    ID_POST_DEFORMED_ORIGINAL = FreeCommandId(12795),
    ID_FILE_PAGE_SETUP = FreeCommandId(12796),
    ID_OPT_FOLDERS = FreeCommandId(12801),
    ID_DROP_ISOAREAS = FreeCommandId(12802),   // .. 12901
    ID_DROP_ISOLINES = FreeCommandId(12902),   // .. 13001
    ID_DROP_COUNT = 100,
    ID_RESULT_LABEL = FreeCommandId(13003),
    ID_BAR_FIRST = FreeCommandId(10102),       // .. 10117, and 10118
    ID_BAR_LAST = FreeCommandId(10118),
    ID_FILE_SEND = FreeCommandId(17612),
    ID_HELP_USING = FreeCommandId(17668),
    ID_HELP_CONTEXT = FreeCommandId(17669),
};
