// Menu and tool-bar command ids of Quarnomesh. The old command numbers
// (32769 and up) lie beyond the toolkit's largest id (0x7FFF), so each keeps
// its number less 30000; the class library's standard commands (new, open,
// save, print, preview, about, exit) use the toolkit's own ids.
#pragma once

#include "CommandIds.h"

constexpr int MeshCommandId(int number)
{
    return FreeCommandId(number > 32767 ? number - 30000 : number);
}

enum : int {
    ID_ZOOM = MeshCommandId(32769),
    ID_RESTORE_ZOOM = MeshCommandId(32770),
    ID_GRID = MeshCommandId(32772),
    ID_RULERS = MeshCommandId(32774),
    ID_AXES = MeshCommandId(32775),
    ID_VIEW_EDITBAR = MeshCommandId(32776),
    ID_ELEMENT_TYPE = MeshCommandId(32778),
    ID_MODE_ERASE = MeshCommandId(32784),
    ID_MODE_NODE = MeshCommandId(32785),
    ID_MODE_ELEMENT = MeshCommandId(32787),
    ID_MODE_POINT_LOAD = MeshCommandId(32790),
    ID_MODE_SIDE_LOAD = MeshCommandId(32791),
    ID_MODE_FIX_XY = MeshCommandId(32794),
    ID_MODE_FIX_Y = MeshCommandId(32797),
    ID_MODE_FIX_X = MeshCommandId(32798),
    ID_PROBLEM = MeshCommandId(32799),
    ID_REDRAW = MeshCommandId(32804),
    ID_MATERIAL = MeshCommandId(32805),
    ID_DRAW_OPTIONS = MeshCommandId(32806),
    ID_COLORS = MeshCommandId(32807),
    ID_FONT = MeshCommandId(32808),
    ID_RENUMBER = MeshCommandId(32812),
    ID_AUX_HORZ = MeshCommandId(32813),
    ID_AUX_VERT = MeshCommandId(32814),
    ID_AUX_LINE = MeshCommandId(32815),
    ID_AUX_CIRCLE = MeshCommandId(32816),
    ID_VIEW_TOOLS = MeshCommandId(32817),
    ID_FOLDERS = MeshCommandId(32824),
    ID_UNITS = MeshCommandId(32825),
    IDC_TYPE_BOX = FreeCommandId(172),
    IDC_MATERIAL_BOX = FreeCommandId(173),
    ID_EDIT_BAR = FreeCommandId(501),
    ID_BUTTON_BAR = MeshCommandId(59392),
    ID_TOOLS_BAR = FreeCommandId(126),
};

// Editing modes of the view (nMode).
enum : int {
    MODE_NONE = 0,
    MODE_ZOOM = 104,
    MODE_ERASE = 105,
    MODE_NODE = 106,
    MODE_ELEMENT = 107,
    MODE_SIDE_LOAD = 108,
    MODE_POINT_LOAD = 109,
    MODE_FIX_X = 110,
    MODE_FIX_XY = 111,
    MODE_FIX_Y = 112,
    MODE_AUX_CIRCLE = 122,
    MODE_AUX_LINE = 123,
    MODE_AUX_HORZ = 124,
    MODE_AUX_VERT = 125,
};
