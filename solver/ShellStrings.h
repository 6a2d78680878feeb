// Ids of the texts of Quarno's application, document, mesh view and main
// frame in the string table (resources/solver/strings_shell.cpp).
#pragma once

#include <string>

enum : unsigned {
    STR_EXAMPLE_NOT_FINISHED = 114,  // "El ejemplo no se ha finalizado\nDesea cerrar el problema "
    STR_TYPE_UNSUPPORTED = 119,
    STR_READ_ERROR = 120,
    STR_FILE_CHANGED = 166,
    STR_READING = 186,               // "Leyendo..."
    STR_TOOLBAR_TITLE = 189,
    STR_UNKNOWN_FORMAT = 228,
    STR_HELP_PROMPT = 57345,         // "Para ayuda, Pulse F1"
    STR_UNTITLED = 61443,            // "Sin título"
    STR_CANNOT_OPEN = 61697,         // followed by the path
    STR_SOLVE_FAILED = 61698,        // when the model gave no text of its own
    // Computation flow, mesh view picking, band profile and step texts.
    STR_PICK_ELEMENT = 28,
    STR_PICK_ZOOM = 29,
    STR_PICK_NODE = 35,
    STR_FIRST_STEP_IS = 53,
    STR_ASK_SKIP_STEP = 56,
    STR_ASK_STEP_BACK = 57,
    STR_NEXT_STEP_IS = 60,
    STR_PROMPT_STIFFNESS_MENU = 61,
    STR_PROMPT_LOADS_MENU = 62,
    STR_PROMPT_BOUNDARY_MENU = 65,
    STR_TEXT_STIFFNESS = 66,
    STR_TEXT_LOADS = 67,
    STR_TEXT_BOUNDARY = 68,
    STR_PROMPT_SOLVE_MENU = 71,
    STR_TEXT_SOLVE = 72,
    STR_TEXT_STRAINS = 73,
    STR_PROMPT_STRAINS_MENU = 74,
    STR_PROMPT_STRESSES_MENU = 75,
    STR_PROMPT_REACTIONS_MENU = 76,
    STR_TEXT_STRESSES = 77,
    STR_TEXT_REACTIONS = 78,
    STR_FLOW_FINISHED = 79,
    STR_PROFILE_CAPTION = 88,
    STR_FORCE_CAPTION = 89,
    STR_POPUP_NODE = 100,
    STR_POPUP_ELEMENT = 101,
    STR_ASK_ELEMENT_STEPS = 116,
    STR_ASK_BOUNDARY = 117,
    STR_ASK_SOLVE = 118,
    STR_FLOW_TITLE = 190,
    STR_STEP_LIST_FIRST = 196,       // 196..202: the seven entries of the flow bar's list
    // Launching the other programs and saving results.
    STR_SAVE_FILTER = 86,
    STR_CANNOT_RUN_NAMED = 121,
    STR_ASK_BROWSE_PROGRAM = 122,
    STR_PREPROCESSOR_FILE = 137,
    STR_PROGRAM_FILTER = 138,
    STR_ASK_POSTPROCESS = 139,
    STR_RESULTS_EXTENSION = 140,
    STR_ASK_BROWSE_POST = 167,
    STR_CANNOT_RUN_POST = 168,
    STR_MORV_PRE_FAILED = 223,
    STR_CANNOT_RUN_SYSTEM = 224,
    STR_PREPROCESSOR_NAME = 225,
    STR_POSTPROCESSOR_NAME = 226,
    STR_POSTPROCESSOR_FILE = 227,
    STR_MORV_POST_FAILED = 243,
    STR_FILENAME_TOKEN = 244,
    STR_RESULTS_IS_PROBLEM = 61699,  // followed by the problem's path
    // Configuration sheet.
    STR_NO_EXAMPLES_FOLDER = 48,
    STR_CHOOSE_EXAMPLES = 195,
    STR_CONFIG_CAPTION = 348,
};

// The text of a string-table entry (empty when there is none).
std::string ShellText(unsigned id);
