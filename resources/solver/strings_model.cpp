#include "StringTable.h"

const CStringEntry g_stringsModel[] = {
    {129, "Error en la lectura de datos\nValor fuera de rango."},
    {130, "Error indeterminado\nContacte con el servicio de soporte técnico"},
    {154, "Atención: El número de problemas es superior a 1. Solo se analizará el primero.\nDesea continuar con la lectura de datos?"},
    {155, "Atención: Error en la formato de entrada de datos:\nEl número de problemas a analizar es 0.\nDesea continuar con la lectura del archivo de datos?"},
    {156, "Error en la formato de entrada de datos:\nEl número de puntos nodales es menor que 1"},
    {157, "Error en la formato de entrada de datos:\nEl número de elementos es menor que 1"},
    {158, "Error en la formato de entrada de datos:\nNo hay ningún nodo con movimiento prescrito. La estructura no se puede analizar. Edite el problema e imponga las condiciones de contorno."},
    {160, "Atención: Error en la formato de entrada de datos:\nEl número de grados de libertad por nodo debe ser 2 en problemas bidimensionales.\nDesea continuar con la lectura del archivo de datos?"},
    {161, "Atención: Error en la formato de entrada de datos:\nEl número de propiedades mínimo debe ser 4 en problemas bidimensionales.\nDesea continuar con la lectura del archivo de datos?"},
    {162, "Error en la formato de entrada de datos:\nNo hay definido ningún material. Imposible continuar."},
    {163, "Atención: Error en la formato de entrada de datos:\nNúmero de dimensiones incorrecto. Continuar ?"},
    {164, "Atención: Error en la formato de entrada de datos:\nNúmero de tensiones incorrecto. Continuar ?"},
    {165, "Atención: El número de casos de carga es superior a 1. Solo se analizará el primero.\nDesea continuar con la lectura de datos?"},
    {181, "Se va a analizar una estructura con diversos tipos de elementos. Los resultados no podrán ser visualizados en el postproceso. Desea continuar."},
    {182, "Proceso de lectura de datos abortado"},

    {9401, "Error en la lectura de datos:\nEl elemento %d no está definido o está repetido."},
    {9402, "Error en los datos del material %d:\nEl módulo de Young debe ser mayor que 0."},
    {9403, "Error en los datos del material %d:\nEl coeficiente de Poisson (%g) debe estar entre -1 y 1 en tensión plana."},
    {9404, "Error en los datos del material %d:\nEl coeficiente de Poisson (%g) debe estar entre -1 y 0.5 en deformación plana."},
    {9405, "Error en la lectura de datos:\nEl lado cargado %d no es un lado del elemento %d."},
    {9406, "Error en la lectura de datos:\nEl elemento %d tiene %d nodos; solo se admiten 3, 4, 6, 8 o 9."},
    {9410, "Matriz Singular: el sistema no tiene solución única.\nLa estructura es un mecanismo (faltan apoyos) o tiene un elemento degenerado.\nEcuación: %d\nDimension: %d\nBanda: %d"},
    {9411, "La solución iterativa no ha convergido tras %d iteraciones (error estimado %g).\nNo hay desplazamientos que mostrar."},
    {0, nullptr},
};
