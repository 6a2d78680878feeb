#include "MeshProgramStrings.h"

#include <unordered_map>

namespace {

struct CMeshStringEntry {
    unsigned id;
    const char* text;
};

const CMeshStringEntry g_meshStrings[] = {
    {3, "Versión "},
    {9, "Nodos: %d"},
    {10, "Puntos Gauss: %d"},
    {11, "Nodos por lado: %d"},
    {21, " - Nodo "},
    {22, "Tensión Plana - Elasticidad bidimensional"},
    {23, "Deformación Plana - Elasticidad bidimensional"},
    {24, " - Elemento "},
    {26, "Lista vacía.\nImposible eliminar material"},
    {27, "No se puede eliminar el último elemento\nde la lista de materiales.\nComo mínimo debe existir uno"},
    {28, "Valores incorrectos en la\ndefinición de máximos i/o mínimos"},
    {29, "Valores incorrectos en la definición de la rejilla"},
    {31, "Barra de botones"},
    {32, "Barra de edición"},
    {33, "Herramientas"},
    {42, "No se puede eliminar este material de la lista de materiales\nEsta siendo utilizado por el problema."},
    {49, "No està seleccionada la opción correspondiente de dibujo\ndesea activarla ahora?"},
    {53, "Cuadrilátero 4 nodos"},
    {54, "Cuadrilátero 8 nodos"},
    {55, "Cuadrilátero 9 nodos"},
    {70, " Beta"},
    {71, " Debug (Uso interno, no distribuir)"},
    {72, "La ruta de acceso que ha introducido no existe o el nombre es incorrecto."},
    {76, "Está intentando crear un nodo en el interior de un elemento ya existente\n\nEl nodo no será creado"},
    {77, "Está intentando crear un elemento con un nodo o más en el interior de un elemento ya existente\n\nEstá seguro ?"},
    {78, "Desea hacer coincidir los nodos % d y %d ?"},
    {79, "Seleccione el directorio (o carpeta) de ejemplos del programa"},
    {9601, "Los nodos %s no pertenecen a ningún elemento ni tienen apoyos o cargas.\n"
           "Quarno no podrá calcular la estructura con ellos.\n\nDesea eliminarlos antes de guardar?"},
    {9602, "%s Coef. Poisson: %s: en deformación plana debe ser < 0.5 (con 0.5 el material es incompresible)\n"},
    {9603, "%s Coef. Poisson: %s: debe ser positivo y <= 0.5\n"},
    {9610, "Otra aplicación ha modificado este archivo en el disco, y los cambios hechos aquí no se han guardado.\n\n"
           "Desea guardarlos con otro nombre?\n"
           "(El archivo del disco queda como lo dejó la otra aplicación. Si contesta No, se pierden los cambios.)"},
    {9611, "Leyendo..."},
    {9612, "Para ayuda, Pulse F1"},
    {9613, "Otra aplicación ha modificado este archivo en el disco, y los cambios hechos aquí no se han guardado.\n\n"
           "Desea guardarlos con otro nombre?\n"
           "(El archivo del disco queda como lo dejó la otra aplicación.)"},
    {57344, "Quarnodel PreProceso"},
};

} // namespace

const char* MeshString(unsigned id)
{
    static const std::unordered_map<unsigned, const char*> index = [] {
        std::unordered_map<unsigned, const char*> m;
        for (const CMeshStringEntry& e : g_meshStrings)
            m.emplace(e.id, e.text);
        return m;
    }();
    auto it = index.find(id);
    return it == index.end() ? nullptr : it->second;
}
