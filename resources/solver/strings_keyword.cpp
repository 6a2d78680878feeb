#include "StringTable.h"

// Keyword problem-file reader: its warnings file, its reports and the
// boundary lines it hands to the boundary record.
const CStringEntry g_stringsKeyword[] = {
    {188, "Warnings.txt"},
    {5000, "Proceso abortado.\n"},
    {5001, "Final de fichero en la lectura de las variables de control.\n"},
    {5003, "Error en la lectura del número de puntos nodales.\n"},
    {5004, "Error en la lectura del número de elementos.\n"},
    {5005, "Error en la lectura del número de sets.\n"},
    {5006, "Keyword: %s desconocido, ignorado\n"},
    {5007, "Targeta: %s desconocida, ignorada\n"},
    {5008, "Variables de control no fijadas, imposible la lectura de los datos generales.\n"},
    {5009, "Final de fichero en la lectura de los datos generales.\n"},
    {5010, "Error en la targeta GEOMETRY, asumiendo NO_INTERPOLATE.\n"},
    {5011, "Error en la lectura del número de nodos en el elemento %d.\n"},
    {5013, "Error en la lectura de las conectividades nodales en el elemento %d.\n"},
    {5015, "Error: nodo %d no conforme\n"},
    {5016, "Error en la targeta GEOMETRY, END_GEOMETRY no hallado.\n"},
    {5019, "Final de fichero en la lectura de los datos del set.\n"},
    {5020, "Error en la lectura de las propiedades del set %d.\n"},
    {5026, "Final de fichero inesperado. No se ha encontrado la tarjeta START o la tarjeta STOP\n"},
    {5031, "Final de fichero en la lectura de las cargas repartidas en un lado.\n"},
    {5034, "Línea %d:\t"},
    {5035, "Error en las condiciones de contorno. Valor cero.  "},
    {5036, "Error en las condiciones de contorno. Numeración del elemento cero.  "},
    {5037, "Final de fichero en la lectura de las condiciones de contorno.\n"},
    {5038, "Error en las condiciones de contorno. Valores booleanos de prescripción, máximo 3.  "},
    {5039, "Error en las condiciones de contorno. Valores booleanos de prescripción, valores permitidos: 0 y 1.  "},
    {5041, "Error en la introducción de datos: No se han impuesto correctamente las condiciones de contorno\n"},
    {5042, "Tipo de problema desconocido\n"},
    {5044, "Esta versión del programa no permite el análisis con diferentes tipos de elementos\n"},
    {5045, "Error en el material %d: El módulo de Young debe ser mayor que cero\n"},
    {5046, "Error en el material %d: El Coeficiente de Poisson debe ser positivo y menor que 0.50\n"},
    {5047, "Error en el material %d: El grosor debe ser mayor que cero\n"},
    {5048, "Error en el material %d: La densidad debe ser mayor que cero\n"},
    {5049, "Verifique las constantes de las fuerzas gravitatorias. El módulo del vector debe ser unitario y el valor de la constante de la gravedad positivo.\n"},
    {5050, "Error en la lectura de los datos generales del problema"},
    // Refusals of input that would otherwise index outside the model.
    {5051, "Targeta GENERAL_DATA no hallada. Faltan la geometría y los materiales del problema.\n"},
    {5052, "Error: el elemento %d no ha sido definido.\n"},
    {5053, "Error en el elemento %d: número de set fuera de rango.\n"},
    {5054, "Error en las cargas repartidas: elemento %d no conforme\n"},
    // The problem file or the warnings file cannot be opened.
    {5055, "No se puede abrir el archivo de datos:\n%s"},
    {5056, "No se ha podido crear el archivo Warnings.txt en la carpeta de trabajo.\nAvisos de la lectura de datos:\n\n"},
    // A line longer than the reader takes; its tail is not read.
    {5057, "Línea de más de %d caracteres: el resto de la línea no se lee.\n"},
    {5058, "Error en la lectura de las cargas del problema"},
    {5059, "Error: una coordenada del nodo %d no es un número entre -1e+15 y 1e+15.\n"},
    // A line with a zero byte or longer than any problem line: the file is
    // no problem file, and what follows is not read.
    {5060, "Error: la línea no es texto (tiene un carácter nulo o más de un millón de caracteres). El archivo no es un fichero de datos.\n"},
    // Poisson's ratio 0.5 is taken in plane stress only.
    {5061, "Error en el material %d: En deformación plana el Coeficiente de Poisson debe ser menor que 0.50 (con 0.50 el material es incompresible y la matriz D no existe)\n"},
    {5062, "Error en el material %d: El Coeficiente de Poisson debe ser positivo y no mayor que 0.50\n"},
    {0, nullptr},
};
