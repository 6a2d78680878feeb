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
};

// The text of a string-table entry (empty when there is none).
std::string ShellText(unsigned id);
