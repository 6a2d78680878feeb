// String-table numbers of the kernel's texts: the fixed-column reader's
// questions and errors, the model's own refusals, the boundary records and
// the mesh and results files. A test checks each against Quarno's table.
#pragma once

enum : unsigned {
    IDS_ERROR_OUT_OF_RANGE = 129,     // "Error en la lectura de datos\nValor fuera de rango."
    IDS_ERROR_UNKNOWN = 130,
    IDS_ASK_PROBLEMS_ABOVE_ONE = 154,
    IDS_ASK_PROBLEMS_ZERO = 155,
    IDS_ERROR_NO_POINTS = 156,
    IDS_ERROR_NO_ELEMENTS = 157,
    IDS_ERROR_NO_PRESCRIBED = 158,
    IDS_ASK_DOF_PER_NODE = 160,
    IDS_ASK_PROPERTIES = 161,
    IDS_ERROR_NO_MATERIALS = 162,
    IDS_ASK_DIMENSIONS = 163,
    IDS_ASK_STRESS_COMPONENTS = 164,
    IDS_ASK_LOAD_CASES = 165,
    IDS_ASK_MIXED_ELEMENTS = 181,
    IDS_ERROR_READING_ABORTED = 182,

    // Refusals and failures of the model beyond the readers' own checks.
    IDS_ERROR_ELEMENT_MISSING = 9401,      // %d element number
    IDS_ERROR_YOUNG_MODULUS = 9402,        // %d material
    IDS_ERROR_POISSON_STRESS = 9403,       // %d material, %g nu
    IDS_ERROR_POISSON_STRAIN = 9404,       // %d material, %g nu
    IDS_ERROR_SIDE_NOT_ON_ELEMENT = 9405,  // %d side, %d element
    IDS_ERROR_ELEMENT_NODES = 9406,        // %d element, %d node count
    IDS_ERROR_ELEMENT_SHAPE = 9407,        // %d element
    IDS_ERROR_NO_COORDINATES = 9408,       // %d node
    IDS_ERROR_THICKNESS = 9409,            // %d material, %g thickness
    IDS_ERROR_DENSITY = 9412,              // %d material, %g density
    IDS_ERROR_SIDE_ORDER = 9413,           // %d side, %d nodes, %d element, %d nodes
    IDS_ERROR_SUPPORT_CODE = 9414,         // %d code, %d node
    IDS_ERROR_LOAD_NODE = 9415,            // %d node, %d node count
    IDS_ERROR_NOT_FINITE = 9416,           // %s what, %d its number
    IDS_ERROR_TOO_LARGE = 9418,            // %d equations, %d band width, %.*f GB, %.*f GB
    IDS_ERROR_NO_MEMORY = 9419,
    IDS_SOLVE_OVERFLOW = 9420,
    IDS_WHAT_NODE = 9421,                  // texts that fill IDS_ERROR_NOT_FINITE
    IDS_WHAT_MATERIAL = 9422,
    IDS_WHAT_SUPPORT = 9423,
    IDS_WHAT_POINT_LOAD = 9424,
    IDS_WHAT_SIDE_LOAD = 9425,
    IDS_WHAT_GRAVITY = 9426,
    IDS_ERROR_SIDE_NO_LENGTH = 9427,       // %d side, %d element
    IDS_ERROR_COORDINATE = 9428,           // %d line, %d node
    IDS_ERROR_NOT_FINITE_LINE = 9429,      // %d line, %s what (IDS_WHAT_...), %d its number
    IDS_SOLVE_SINGULAR = 9410,             // %d equation, %d order, %d diagonals
    IDS_SOLVE_NOT_CONVERGED = 9411,        // %d iterations, %g estimated error
    // The boundary records of the problem file.
    IDS_ABORTED = 5000,
    IDS_EOF_GENERAL_DATA = 5009,
    IDS_LINE_PREFIX = 5034,
    IDS_BOUNDARY_ZERO_INDEX = 5035,
    IDS_BOUNDARY_ZERO_NODE = 5036,
    IDS_BOUNDARY_EXTRA_TOKENS = 5037,
    IDS_BOUNDARY_TOO_MANY_FLAGS = 5038,
    IDS_BOUNDARY_BAD_FLAG = 5039,
    // The mesh and results files and their failures.
    IDS_BLOCK_GAUSS_POINTS = 231,
    IDS_BLOCK_NODAL_STRAINS = 232,
    IDS_BLOCK_NODAL_STRESSES = 233,
    IDS_BLOCK_GAUSS_STRESSES = 234,
    IDS_BLOCK_GAUSS_STRAINS = 235,
    IDS_BLOCK_DISPLACEMENTS = 236,
    IDS_MESH_COUNTS_CAPTION = 237,
    IDS_MESH_TITLE = 238,
    IDS_MESH_DATA_FILE = 239,
    IDS_WRITE_FAILED = 250,
    IDS_NOT_SOLVED = 251,
    IDS_SAME_AS_RESULTS = 252,
    IDS_LINE_FEED_IN_NAME = 253,
};
