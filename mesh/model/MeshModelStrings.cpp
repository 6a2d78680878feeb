/*
 * Holds the Spanish texts that the mesh model shows or stores, and finds one by its number.
 * MeshModelString is the way in: its first call turns the table into a hash index, and later calls
 * just look up in it. Texts with %d or %s come back unformatted, so the caller fills them in. A
 * number that has no row gives null, which the caller must be ready for.
 */
#include "MeshStrings.h"

#include <unordered_map>

namespace {

// One row of the table. The text is a string literal, so nobody frees it and a pointer to it stays
// good until the program ends.
struct Entry {
    unsigned id;
    const char* text;
};

// The numbers are written out here and must agree with the constants in MeshStrings.h, because the
// compiler does not compare the two. A changed text must keep its placeholders in number, type and
// order, since the arguments are passed to match: 9523 takes four integers (line, element,
// material, number of materials), 9522 an integer and then two strings.
const Entry kTexts[] = {
    {15, "Error: No se pueden borrar todos\nlos elementos de la biblioteca.\nDebe existir al menos uno para poder\nproseguir con el programa."},
    {19, "Triángulo 3 nodos"},
    {20, "Triángulo 6 nodos"},
    {25, "Material%d"},
    {43, "Material1"},
    {51, "Existen materiales que no son utilizados en la estructura.\nDesea eliminarlos?"},
    {52, "Estructura renumerada..."},
    {58, "Error en línea 3: Tipo de problema no soportado:\nLos tipos de problema que se pueden analizar son:\n\t1 - Tensión Plana\n\t2 - Deformación Plana\nDesea Continuar ?"},
    {59, "Se ha asignado a este problema el tipo de problema 1 (Tensión Plana)\nSi esea cambiar el tipo de problema puede hacerlo desde la opción de menú Edición, Problema."},
    {63, "Error en la lectura de las conectividades nodales en línea nº %d"},
    {64, "Error en la lectura de las coordenadas nodales en línea nº %d"},
    {65, "Error en la lectura de los movimientos prescritos en línea nº %d"},
    {66, "Error en la lectura de las propiedades de los materiales en línea nº %d"},
    {67, "Error en la lectura de las fuerzas puntuales en línea nº %d"},
    {68, "Error en la lectura de las fuerzas sobre un lado en línea nº %d"},
    {69, "La estructura debe ser renumerada.\nUna incorrecta numeración puede causar la pérdida de datos.\n Desea renumerar ahora?"},
    {73, "Nombre del problema"},
    {166, "Alguna otra aplicación ha modificado este archivo. Desea volver a leer los datos ?"},
    {61698, "Imposible guardar documento."},
    {61728, "Formato de archivo no esperado."},
    {9501, "Atención: El número de problemas a analizar es mayor que 1.\nSolo se analizará el primero"},
    {9502, "Atención: El número de casos de carga es superior a 1. Solo se analizará el primero"},
    {9503, "Error en línea 3: Número de grados de libertad diferente de 2\nContinuar ?"},
    {9504, "Error en línea 3: Número de dimensiones diferente de 2\nContinuar ?"},
    {9505, "Error en línea 3: Número de componentes de tensión diferente de 3\nContinuar ?"},
    {9510, "Error en línea %d: hay datos de material antes de ningún SET."},
    {9511, "Error en los materiales: falta el SET=%d; los números de SET deben ir de 1 a NSETS sin huecos."},
    {9512, "Error en línea %d: número de SET fuera de 1 a NSETS."},
    {9513, "Error en la carga de peso propio: la dirección de la gravedad no puede ser nula y el valor de la gravedad no puede ser negativo."},
    {9514, "Error en línea %d: el elemento %d nombra nodos que no existen."},
    {9515, "No se puede guardar: el elemento %d nombra nodos que no existen."},
    {9516, "Imposible guardar documento.\n%s\n%s"},
    {9517, "Error en línea %d: %s fuera de rango."},
    {9518, "Atención: material incompleto: %s.\nEl espesor, la densidad y el módulo de Young deben ser mayores que cero\ny el coeficiente de Poisson debe estar entre 0 y 0.5.\nQuarno no calculará el problema mientras algún elemento use un material incompleto."},
    {9519, "El problema está incompleto: la lectura de %s se detuvo en la línea %d.\nLo que sigue en el archivo no se ha leído; si guarda este problema, se perderá."},
    {9520, "Este problema se leyó incompleto de %s.\nSi lo guarda, se perderá lo que no se pudo leer. ¿Desea guardarlo?"},
    {9521, "No se puede abrir el archivo:\n%s\n%s"},
    {9522, "Error en línea %d: el valor de %s (%s) no es un número."},
    {9523, "Error en línea %d: el elemento %d usa el material %d, que no existe (el problema tiene %d materiales)."},
    {9524, "Atención: material con coeficiente de Poisson 0.5: %s.\nEn deformación plana el coeficiente de Poisson debe ser menor que 0.5: con 0.5 el material es incompresible y la matriz de elasticidad no existe.\nQuarno no calculará el problema mientras algún elemento use ese material en deformación plana."},
    {9525, "El problema se leyó entero de %s, pero tiene datos que no se pueden usar.\nQuarno no calculará el problema hasta que se corrijan."},
    {9526, "Este problema se leyó de %s con datos que no se pueden usar.\nQuarno no lo calculará hasta que se corrijan. ¿Desea guardarlo?"},
};

} // namespace

// Hands out the table's own pointer, not a copy. For example, 52 gives "Estructura renumerada..."
// and 53, which has no row, gives null.
const char* MeshModelString(unsigned id)
{
    // Built once, on the first call; the language makes other threads wait until it is ready. The
    // numbers run from 15 to 61728 with wide gaps, which is why they are hashed and not used as
    // array positions.
    static const std::unordered_map<unsigned, const char*> index = [] {
        std::unordered_map<unsigned, const char*> m;
        // emplace does not overwrite: if a number stood in the table twice, its first row would
        // win.
        for (const Entry& e : kTexts)
            m.emplace(e.id, e.text);
        return m;
    }();
    // find leaves the map as it is for an unknown number; operator[] would insert an entry and
    // cannot be used on a const map.
    auto it = index.find(id);
    return it == index.end() ? nullptr : it->second;
}
