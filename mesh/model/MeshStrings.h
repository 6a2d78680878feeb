// String-table numbers of the texts that the pre-processor's model and
// document show or store. The texts themselves are in MeshModelStrings.cpp;
// the program's string table serves them through the prompt interface.
#pragma once

enum : unsigned {
    IDS_MESH_CANNOT_DELETE_ALL = 15,
    IDS_MESH_TRI3_NAME = 19,           // "Triángulo 3 nodos"
    IDS_MESH_TRI6_NAME = 20,
    IDS_MESH_MATERIAL_N = 25,          // "Material%d"
    IDS_MESH_DEFAULT_MATERIAL = 43,    // "Material1"
    IDS_MESH_ASK_PURGE = 51,
    IDS_MESH_RENUMBERED = 52,
    IDS_MESH_ASK_PROBLEM_TYPE = 58,
    IDS_MESH_PROBLEM_TYPE_SET = 59,
    IDS_MESH_ERR_CONNECTIVITY = 63,    // %d line
    IDS_MESH_ERR_COORDINATES = 64,
    IDS_MESH_ERR_PRESCRIBED = 65,
    IDS_MESH_ERR_MATERIALS = 66,
    IDS_MESH_ERR_POINT_LOADS = 67,
    IDS_MESH_ERR_SIDE_LOADS = 68,
    IDS_MESH_ASK_RENUMBER = 69,
    IDS_MESH_DEFAULT_TITLE = 73,       // "Nombre del problema"
    IDS_MESH_ASK_RELOAD = 166,
    IDS_MESH_SAVE_FAILED = 61698,      // "Imposible guardar documento."
    IDS_MESH_UNEXPECTED_FORMAT = 61728,

    // The fixed-column reader's notices and questions on its first lines.
    IDS_MESH_WARN_PROBLEMS = 9501,
    IDS_MESH_WARN_LOAD_CASES = 9502,
    IDS_MESH_ASK_DOF = 9503,
    IDS_MESH_ASK_DIMENSIONS = 9504,
    IDS_MESH_ASK_STRESSES = 9505,
    // Refusals that keep the model whole.
    IDS_MESH_ERR_SET_BEFORE = 9510,    // %d line
    IDS_MESH_ERR_SET_MISSING = 9511,   // %d set number
    IDS_MESH_ERR_SET_NUMBER = 9512,    // %d line
    IDS_MESH_ERR_GRAVITY = 9513,
    IDS_MESH_ERR_UNRESOLVED_READ = 9514,  // %d line, %d element
    IDS_MESH_ERR_UNRESOLVED_SAVE = 9515,  // %d element
    IDS_MESH_SAVE_FAILED_REASON = 9516,   // %s file, %s reason
    IDS_MESH_ERR_COUNT = 9517,            // %d line, %s what is counted
    IDS_MESH_WARN_INCOMPLETE_SETS = 9518, // %s the sets, number and name
    IDS_MESH_INCOMPLETE_READ = 9519,      // %s file, %d line
    IDS_MESH_ASK_SAVE_INCOMPLETE = 9520,  // %s file
    IDS_MESH_CANNOT_OPEN = 9521,          // %s file, %s reason
    IDS_MESH_ERR_VALUE = 9522,            // %d line, %s keyword, %s its value
    IDS_MESH_ERR_ELEMENT_SET = 9523,      // %d line, %d element, %d set, %d sets
    IDS_MESH_WARN_POISSON_STRAIN = 9524,  // %s the sets, number and name
    IDS_MESH_INCOMPLETE_WHOLE = 9525,     // %s file
    IDS_MESH_ASK_SAVE_WHOLE = 9526,       // %s file
};

// The text of entry id of the model's texts, or nullptr when it has none.
const char* MeshModelString(unsigned id);
