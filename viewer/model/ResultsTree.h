// Quarnoview's results tree: analyses, their steps, each step's results and
// each result's components with one value per point or Gauss point, and the
// on-screen selection menus of every level as data (entries and actions)
// that the window side turns into its button menus.
//
// Ownership runs down the tree: the model owns the analyses, an analysis its
// steps and step menus, a step its results and result menus, a result its
// components and component menu, a component its values.
#pragma once

#include "MenuCodes.h"

#include <memory>
#include <string>
#include <vector>

// What choosing a menu entry does.
enum MenuActionKind {
    MENU_STAY = 0,              // the menu returns the entry's position
    MENU_LEAVE = ACTION_LEAVE,  // "Atrás": leaves the menu
    MENU_RESULT = 1000          // returns the result index held in the entry
};

struct MenuItem {
    std::string label;
    MenuActionKind action = MENU_STAY;
    int index = 0;  // the result index (0-based) of a MENU_RESULT entry
};

// One menu of the menu column: its area is x 0.8 to 0.999 and y from y1 to
// y2 (fractions of the graphics window), it has room for capacity entries,
// and its entries are laid out from y 0.76 downward, 0.04 apart.
struct MenuModel {
    float y1 = 0.11f;
    float y2 = 0.751f;
    int capacity = 0;
    std::vector<MenuItem> items;

    void Add(const std::string& label, MenuActionKind action, int index = 0);
    // What choosing entry position (0-based) returns: the position for
    // MENU_STAY, the result index for MENU_RESULT, ACTION_LEAVE for
    // MENU_LEAVE or a position out of range.
    int Choose(int position) const;
};

// Result kinds and locations as stored (0-based).
enum { KIND_SCALAR = 0, KIND_VECTOR = 1, KIND_MATRIX = 2, KIND_MATRIX_ZZ = 3 };
enum { LOCATION_NODES = 0, LOCATION_GAUSS = 1 };

// Limits of the data model; a results file beyond them is refused.
constexpr int MAX_RESULTS_PER_STEP = 16;
constexpr int MAX_ANALYSES = 256;
constexpr int MAX_STEPS = 256;        // over all analyses of a file
constexpr int MAX_BLOCKS = 819;       // blocks of one results file
constexpr int MAX_STEP_PAGES = 9;
constexpr int STEPS_PER_PAGE = 14;

constexpr float FLOAT_BIG = 3.4028235e38f;

struct Componente {
    int n_values = 0;
    std::vector<float> values;  // index point (or Gauss point) number - 1
    float max = -FLOAT_BIG;
    float min = FLOAT_BIG;
    std::string name;

    // Copies the name, makes room for count values (all 0) and resets the
    // extremes.
    void Set(const std::string& name, int count);
    // The extremes over all n_values values.
    void MinMax();
};

struct Resultado {
    // Components by kind (1, 3, 6 or 7) with their default names, each with
    // room for count values.
    Resultado(const std::string& name, int kind, int location, int count);

    int kind;
    int location;
    std::string name;  // 15 characters as read, blanks kept
    std::vector<Componente> components;
    int n_components;
    MenuModel menu;  // one entry per component, then "Atrás"

    void BuildMenu();
};

struct Paso {
    float value = -1.0f;
    int n_results = 0;
    std::vector<std::unique_ptr<Resultado>> results;  // at most 16
    // 0 all, 1 vectors and matrices, 2 nodal vectors, 3 nodal results,
    // 4 Gauss-point results.
    MenuModel result_menus[5];

    // Drops the results and menus, then sets value and count.
    void Set(float value, int n_results);
    void BuildMenus();
};

// Filters of the five result menus.
enum { RESULTS_ALL = 0, RESULTS_VECTORS_MATRICES = 1, RESULTS_NODAL_VECTORS = 2,
       RESULTS_NODAL = 3, RESULTS_GAUSS = 4 };
bool result_in_menu(const Resultado& r, int menu);

struct Analisis {
    std::string name;
    int type = 255;  // 0 temporal, 1 load, 2 frequency, 3 user
    int n_steps = 0;
    std::vector<Paso> steps;  // ascending step value
    std::vector<MenuModel> step_menus;  // pages, 1 to 9
    int n_pages = 0;

    // Copies the name, replaces the steps by n_steps empty ones and drops
    // the step menus.
    void Set(const std::string& name, int type, int n_steps);
    void BuildMenus();
};

// The entry "Atrás" that closes every menu.
void add_back_entry(MenuModel& menu);
