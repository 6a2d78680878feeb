#include "StringTable.h"

const CStringEntry g_stringsResults[] = {
    {141, ".res"},
    {231, "Puntos de Gauss"},
    {232, "Deformaciones"},
    {233, "Tensiones"},
    {234, "P. Gauss Tens."},
    {235, "P. Gauss Deform"},
    {236, "Desplazamientos"},
    {237, " elementos    puntos     nodos"},
    {238, "# Quarnodel v.2.00. Fichero de resultados."},
    {239, "#   Archivo de datos: "},
    // Followed by a line feed, the path and the system's reason.
    {250, "Imposible escribir el archivo:"},
    // Followed, when known, by a line feed and the solver's own reason.
    {251, "La estructura no se ha podido resolver.\nNo se guardan resultados."},
    // Followed by a line feed and the path.
    {252, "El archivo de malla no puede tener el nombre del archivo de resultados:"},
    // Followed by a line feed and the name.
    {253, "Los nombres de archivo con saltos de línea no se pueden guardar como resultados:"},
    {0, nullptr},
};
