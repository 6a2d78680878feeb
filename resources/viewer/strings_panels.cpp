#include "ViewerStrings.h"

// The panels and the dialogs.
const CViewerStringEntry g_viewerStringsPanels[] = {
    {134, "No se ha elegido un estado de carga o un paso. Se selecciona el primero por defecto."},
    {139, "La ruta de acceso que ha introducido no existe o el nombre es incorrecto."},
    {147, "Seleccione el directorio (o carpeta) de ejemplos del programa"},
    {61447, "Entrada errónea para el material seleccionado"},
    {61448, "El material: %d no existe"},
    {0, nullptr},
};
