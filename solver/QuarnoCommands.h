#pragma once

#include "CommandIds.h"

// Menu and tool-bar commands of Quarno. The old command numbers (32770 and
// up) lie beyond what the toolkit accepts as an id (below 0x7FFF), so each
// command keeps its number less 30000. The class library's standard commands
// (open, save as, print, preview, printer set-up, about, exit) use the
// toolkit's own ids.
constexpr int CommandId(int number)
{
    return FreeCommandId(number - 30000);
}

enum : int {
    ID_FILE_NEW_PROBLEM = CommandId(32806),  // "&Nuevo": the pre-processor or Morv
    ID_USER = CommandId(32781),              // "&Usuario"
    ID_NEW_SESSION = CommandId(32784),       // "&Nueva sesión"
    ID_CONFIGURATION = CommandId(32782),     // "&Configuración"
    ID_FONT_ELEMENTS = CommandId(32795),     // "&Fuentes" / "&Elementos"
    ID_FONT_NODES = CommandId(32796),        // "&Fuentes" / "&Nodos"
    ID_VIEW_FLOWBAR = CommandId(32801),      // "Barra de &flujo"
    // The computation flow's commands (the document's).
    ID_STEP_STIFFNESS = CommandId(32770),    // "Matriz &rigidez elemental"
    ID_STEP_LOADS = CommandId(32771),        // "&Vector cargas elemental"
    ID_STEP_BOUNDARY = CommandId(32780),     // "&Condiciones de contorno"
    ID_STEP_SOLVE = CommandId(32772),        // "Resolución &sistema"
    ID_STEP_STRAINS = CommandId(32774),      // "&Deformaciones"
    ID_STEP_STRESSES = CommandId(32778),     // "&Tensiones"
    ID_STEP_REACTIONS = CommandId(32775),    // "Re&acciones"
    ID_DISPLACEMENTS = CommandId(32777),     // "D&esplazamientos"
    ID_STEP_BACK = FreeCommandId(298),                      // "&Anterior"
    ID_THEORY = FreeCommandId(299),                         // "&Teoría"
    ID_STEP_FORWARD = FreeCommandId(300),                   // "&Siguiente"
    ID_FLOW_COMBO = FreeCommandId(407),                     // the flow bar's step list
    ID_FLOW_DIAGRAM = CommandId(32802),      // "&Diagrama"
    ID_FLOW_BAR = FreeCommandId(362),                       // the flow bar itself
    // The mesh view's commands.
    ID_ZOOM = CommandId(32776),              // "Zoom"
    ID_RESTORE_ZOOM = CommandId(32779),      // "Restaurar zoom"
    // Results for the post-processor.
    ID_POSTPROCESS = CommandId(32789),       // "&PostProceso"
    // The problem file as a mail attachment.
    ID_FILE_SEND = CommandId(57612),         // "En&viar"
};

// The step (1..7) of a step command, 0 for any other id.
int StepOfCommand(int id);
