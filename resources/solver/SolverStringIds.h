// Named ids of Quarno's string table (the strings_*.cpp files beside this
// one), for the program's own texts: application, document, views, frame,
// session windows and step dialogs. The kernel's ids are the kernel's own
// (ModelStrings.h). A test reads this header and checks every id against
// the table, so a name can not point at a missing text.
#pragma once

enum : unsigned {
    // Application, document, mesh view and main frame.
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
    STR_ASK_REPLACE_FILE = 61700,    // %s: the file that a save replaces
    STR_ASK_REPLACE_FILES = 61701,   // %s, %s: the two files that a save replaces
    // Configuration sheet.
    STR_NO_EXAMPLES_FOLDER = 48,
    STR_CHOOSE_EXAMPLES = 195,
    STR_CONFIG_CAPTION = 348,
    // Session windows, settings and the other pre-processor's set-up.
    STR_VERSION = 193,               // "Versión "
    STR_VERSION_BETA = 191,
    STR_VERSION_DEBUG = 192,
    STR_WELCOME_TITLE = 220,
    STR_PASSWORD_FAILED = 97,
    STR_SETTINGS_KEY = 183,
    STR_SETTINGS_CANNOT_READ = 3901,   // followed by the path
    STR_SETTINGS_CANNOT_WRITE = 3902,  // followed by the path
    STR_SETTINGS_DEFAULTS = 3903,
    STR_MORV_COMMAND_LINE = 222,
    STR_MORV_COMMAND_LINE_POST = 242,
    STR_MORV_INI = 213,
    STR_MORV_PROGRAM = 214,
    STR_MORV_ASK_USE = 215,
    STR_MORV_PROJECT_FILE = 216,
    STR_MORV_INTERNAL_ERROR = 217,
    STR_MORV_CANNOT_MAKE_FOLDER = 218,  // followed by the folder
    STR_MORV_CANNOT_COPY = 219,         // followed by the file
    STR_MORV_INSTALLED = 221,
    STR_MORV_REGISTRY_KEY = 241,
    // Step actions of the document.
    STR_NOT_PRESCRIBED = 31,
    STR_NODE_DISPLACEMENTS = 36,
    STR_NO_LOADS = 58,
    STR_ALL_ELEMENTS_DONE = 59,
    STR_REPEAT_ELEMENT = 64,
    STR_ALL_BOUNDARY_DONE = 69,
    STR_REPEAT_BOUNDARY = 70,
    STR_ALL_STRAINS_DONE = 81,
    STR_ALL_STRESSES_DONE = 83,
    STR_REPEAT_REACTION = 102,
    STR_ALL_REACTIONS_DONE = 113,
    // Element step dialogs and their walks.
    STR_STIFFNESS_CAPTION = 6,       // "Matriz de rigidez - Elemento %1"
    STR_THICKNESS = 8,
    STR_SHAPE_FUNCTION = 9,          // "Func. Forma %1"
    STR_FIRST_COORDINATE = 10,       // "Primera coordenada: %1"
    STR_SECOND_COORDINATE = 11,
    STR_WEIGHT_VALUE = 13,           // "Valor del peso: %1"
    STR_SIDE_LOAD_CAPTION = 14,      // followed by the element
    STR_POINT_LOAD_CAPTION = 15,     // "Fuerzas puntuales nodales - Elemento %1"
    STR_NODE_NUMBER = 16,            // "Nodo: %1"
    STR_NO_NODE = 17,
    STR_SELF_WEIGHT_CAPTION = 18,    // "Fuerzas de peso propio - Elemento %1"
    STR_ASSEMBLY_FINISHED = 20,
    STR_CONSTANT_C = 21,
    STR_GAUSS_WEIGHT = 22,           // "... W = %g"
    STR_ASSEMBLY_UNFINISHED = 24,
    STR_NODE_NUMBERING_CAPTION = 27, // "Numeración nodal - Elemento %1"
    STR_GLOBAL_NUMBER = 30,
    STR_BOUNDARY_CAPTION = 32,       // "Condiciones de contorno - Nodo %d"
    STR_ALL_ELIMINATED = 33,
    STR_UNFINISHED = 34,
    STR_STRESS_CAPTION = 37,         // "Cálculo de tensiones - Elemento %1"
    STR_ACCUMULATED = 38,
    STR_VECTOR_DISPLACEMENTS = 40,   // "Desplazamientos - Nodo %d"
    STR_VECTOR_STRESSES = 41,
    STR_STRAIN_CAPTION = 42,         // "Cálculo de deformaciones - Elemento %1"
    STR_VECTOR_STRAINS = 43,
    STR_REACTIONS_CAPTION = 44,      // "Cálculo de reacciones - Nodo %d"
    STR_DOFS = 45,
    STR_SUBMATRIX = 46,
    STR_GLOBAL_NUMBERING_NODE = 47,  // followed by the node
    STR_SUBVECTOR = 49,
    STR_VECTOR_C = 50,
    STR_LOADED_SIDE = 51,
    STR_SHAPE_VALUE = 52,
    STR_ASSEMBLY_CANCEL = 54,
    STR_STIFFNESS_CANCEL = 55,
    STR_CANCEL_QUESTION = 63,
    STR_STRAIN_CANCEL = 80,
    STR_STRESS_CANCEL = 82,
    STR_CANCEL_REACTIONS = 84,
    STR_GAUSS_2 = 131, STR_GAUSS_3 = 132,
    STR_NODE_4 = 133, STR_NODE_5 = 134, STR_NODE_6 = 135,
    STR_GAUSS_11 = 142, STR_GAUSS_12 = 143, STR_GAUSS_21 = 144, STR_GAUSS_22 = 145,
    STR_GAUSS_13 = 146, STR_GAUSS_23 = 147, STR_GAUSS_31 = 148, STR_GAUSS_32 = 149, STR_GAUSS_33 = 150,
    STR_NODE_7 = 151, STR_NODE_8 = 152, STR_NODE_9 = 153,
    STR_ACCEPT = 171,                // "Aceptar"
    STR_ASSEMBLE = 172,
    STR_SIDE_COMPUTED = 194,
    STR_ITERATIVE = 240,
    STR_ITERATIONS = 3910,
};
