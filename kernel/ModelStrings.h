// String-table numbers of the problem model's texts: the fixed-column
// reader's questions and errors and the model's own refusals.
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
    IDS_SOLVE_SINGULAR = 9410,             // %d equation, %d order, %d diagonals
    IDS_SOLVE_NOT_CONVERGED = 9411,        // %d iterations, %g estimated error
};
