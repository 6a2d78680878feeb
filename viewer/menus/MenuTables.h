// The drawing application's thirteen button menus, built once from two
// constant tables (label numbers and actions), the actions that only open
// submenus or leave, the value prompts of "Opciones", the choice of load
// case and step, the information window's switch, and the start and the
// main loop of the drawing application.
#pragma once

#include "Widgets.h"

#include <string>

class Menu;

constexpr int MENU_COUNT = 13;
// The menus, filled by build_menus (menus 4, 5, 6 and 11 stay empty).
extern Menu* menus[MENU_COUNT];

// Positions in menus.
enum MenuNumber {
    MAIN_MENU = 0,
    POSTPROCESS_MENU = 1,        // "Postproceso"
    GEOMETRY_MENU = 2,           // "Geometría"
    LABELS_MENU = 3,             // "Etiquetas"
    POSTSCRIPT_MENU = 7,         // "Postscript"
    PRINTER_MENU = 8,            // the two PostScript printers
    SHOW_MENU = 9,               // "Mostrar": the undeformed shape
    VECTOR_COLOURING_MENU = 10,  // "Color-Módulo", "Un color"
    OPTIONS_MENU = 12,           // "Opciones"
};

// The entries whose label and action change at run time (0-based).
enum MenuEntry {
    GEOMETRY_DEFORMED_ENTRY = 4,  // "Deformada" / "Original"
    GEOMETRY_SHOW_ENTRY = 5,      // "Mostrar" / "Ocultar original"
    OPTIONS_INFO_ENTRY = 3,       // "Mostrar Info." / "Ocultar Info."
};

Menu* build_menus();
// Entry a (0-based) of menu n takes the label and the action.
void set_menu_entry(int n, int a, const std::string& label, MenuAction action);

int do_nada();
int do_atras();
int do_salir();
int do_acerca();
int do_postproceso();
int do_geometria();
int do_etiquetas();
int do_postscript();
int do_opciones();
int do_mostrar();
int choose_printer();
int do_num_colores();
int do_num_lineas();
int do_intervalos();
int do_estado_carga();

// "Mostrar Info." / "Ocultar Info.": shows or hides the information window.
int toggle_info();
// Writes the model's information lines into the information window.
void show_model_info();
// show_model_info while the information window is shown: after the model,
// its results or its load case changed under it.
void refresh_model_info();

// Brings the "Postproceso" menu back: the loops running inside it leave and
// it is shown again; when it is not running, every loop leaves and the main
// loop opens it. Used by the information window's commands, so that they
// re-enter the one loop instead of starting another each time.
void request_postproceso();

// Makes the model's plain functions reach the menus, the prompt area and the
// background box (its run_menu, ask, clear_prompt, draw_background and
// menu_switch hooks).
void install_menu_hooks();

// The drawing application: graphics window, menus, the document named at
// start-up, then the main menu for ever. It leaves only when the device
// reports no more input (tests).
void app_main();
