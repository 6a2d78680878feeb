/*
 * Builds the button menus from one constant table and holds the actions behind their entries.
 * app_main opens the drawing side, installs the hooks, builds the menus and then runs the main
 * menu until input ends; an action may run a submenu and returns an ACTION_ code to the menu that
 * called it. Entries that change with the state of the picture are replaced in place by
 * set_menu_entry, at positions that the static_asserts tie to the table. Windows outside the
 * drawing are reached through frame_link, where an empty function is skipped.
 */
#include "MenuTables.h"
#include "ViewerStringIds.h"

#include "Contours.h"
#include "FrameLink.h"
#include "Graf.h"
#include "MeshReader.h"
#include "ModelDrawing.h"
#include "Modelo.h"
#include "Vectors.h"
#include "ViewerUtil.h"
#include "drawlib.h"

#include <memory>

Menu* menus[MENU_COUNT] = {};

namespace {

// Highest counts that AskCount accepts, the limit itself included; the prompt shows them to the
// user.
constexpr int COLOURS_LIMIT = 228;
constexpr int LINES_LIMIT = 226;

int send_open()
{
    if (frame_link().send_open_command)
        frame_link().send_open_command();
    return ACTION_STAY;
}

// One cell of the menu table. Rows have BAR_BUTTONS + 1 cells, so that even a full menu has room
// for the closing -1.
struct Entry {
    int label;  // get_msg number; -1 ends a row
    int (*action)();
};

// Label numbers and actions of every menu, row by row in the order of
// MenuNumber; menus 4, 5, 6 and 11 have none.
constexpr Entry kMenus[MENU_COUNT][BAR_BUTTONS + 1] = {
    {{MSG_MENU_OPEN, send_open}, {MSG_MENU_POSTPROCESS, do_postproceso}, {MSG_MENU_ABOUT, do_acerca},
     {MSG_MENU_EXIT, do_salir}, {-1, nullptr}},
    {{MSG_MENU_GEOMETRY, do_geometria}, {MSG_MENU_ZOOM, zoom}, {MSG_MENU_ZOOM_HOME, zoom_home},
     {MSG_MENU_ZOOM_PREVIOUS, zoom_previous}, {MSG_MENU_LABELS, do_etiquetas},
     {MSG_MENU_VECTORS, vectors_menu}, {MSG_MENU_ISOLINES, isolines_menu}, {MSG_MENU_ISOAREAS, isoareas_menu},
     {MSG_MENU_LOAD_CASE, do_estado_carga}, {MSG_MENU_POSTSCRIPT, do_postscript},
     {MSG_MENU_OPTIONS, do_opciones}, {MSG_BACK, do_atras}, {-1, nullptr}},
    {{MSG_MENU_MESH, show_mesh}, {MSG_MENU_MATERIAL, ask_material}, {MSG_MENU_BOUNDARY, show_boundary},
     {MSG_MENU_GAUSS_POINTS, show_gauss_points}, {MSG_DEFORMED, show_deformed}, {MSG_SHOW, do_mostrar},
     {MSG_BACK, do_atras}, {-1, nullptr}},
    {{MSG_MENU_LABEL_NODES, label_nodes}, {MSG_MENU_LABEL_ELEMENTS, label_elements},
     {MSG_MENU_LABEL_BOTH, label_nodes_and_elements}, {MSG_MENU_GAUSS_POINTS, label_gauss},
     {MSG_MENU_NO_LABELS, no_labels}, {MSG_BACK, do_atras}, {-1, nullptr}},
    {{-1, nullptr}},
    {{-1, nullptr}},
    {{-1, nullptr}},
    {{MSG_MENU_POSTSCRIPT, export_postscript}, {MSG_BACK, do_atras}, {-1, nullptr}},
    {{MSG_MENU_LASER_WRITER, do_nada}, {MSG_MENU_PHASER, do_nada}, {MSG_BACK, do_atras}, {-1, nullptr}},
    {{MSG_ORIGINAL, show_outline}, {MSG_BACK, do_atras}, {-1, nullptr}},
    {{MSG_MENU_COLOUR_MODULUS, do_nada}, {MSG_MENU_ONE_COLOUR, do_nada}, {MSG_BACK, do_atras}, {-1, nullptr}},
    {{-1, nullptr}},
    {{MSG_MENU_COLOUR_COUNT, do_num_colores}, {MSG_MENU_LINE_COUNT, do_num_lineas},
     {MSG_MENU_FIXED_INTERVALS, do_intervalos}, {MSG_SHOW_INFO, toggle_info}, {MSG_BACK, do_atras},
     {-1, nullptr}},
};

// The entries switched at run time are where the rows put them.
static_assert(kMenus[GEOMETRY_MENU][GEOMETRY_DEFORMED_ENTRY].label == MSG_DEFORMED);
static_assert(kMenus[GEOMETRY_MENU][GEOMETRY_SHOW_ENTRY].label == MSG_SHOW);
static_assert(kMenus[OPTIONS_MENU][OPTIONS_INFO_ENTRY].label == MSG_SHOW_INFO);

float EntryY(int a)
{
    return 0.76f - 0.04f * static_cast<float>(a);
}

// The caller owns the menu: build_menus keeps it in menus and deletes it on a rebuild,
// RunModelMenu holds it for one run.
Menu* NewMenu(float y1 = 0.069f, float y2 = 0.751f)
{
    return new Menu(BAR_BUTTONS, 0.8f, 0.999f, y1, y2, 16, 16, 16);
}

void AddEntry(Menu& menu, const std::string& label, MenuAction action)
{
    // The count before Add is the new entry's index, and entries go downwards: the third (count 2)
    // spans 0.68 to 0.717, which leaves a gap of 0.003 below the one before.
    const float y1 = EntryY(menu.count);
    menu.Add(0.803f, 0.995f, y1, y1 + 0.037f, label, std::move(action), 15, 7, 8, 0);
}

// The menu of a results-tree level as a button menu; the value of the entry
// chosen, ACTION_LEAVE when it was left.
int RunModelMenu(const MenuModel& model)
{
    std::unique_ptr<Menu> menu(NewMenu(model.y1, model.y2));
    for (const MenuItem& item : model.items) {
        const bool leave = item.action == MENU_LEAVE;
        // These actions do no work beyond telling a leaving entry from the others. The choice
        // itself is the index that Run returns, which model.Choose turns into the entry's value.
        AddEntry(*menu, item.label, [leave] { return leave ? ACTION_LEAVE : ACTION_STAY; });
    }
    menu->Show();
    const int r = menu->Run();
    return r == ACTION_LEAVE ? ACTION_LEAVE : model.Choose(r);
}

// The value prompt of the "Opciones" menu in the prompt area. Empty answer
// (or Cancel): false.
bool AskNumber(const std::string& prompt, std::string& answer)
{
    TextPanel panel(0.803f, 0.995f, 0.005f, 0.046f, prompt, 1, 11, 9, 7);
    panel.SetFont("futura.l");
    panel.SetTextSize(0.015f, 0.02f);
    // Emptied first, so that text left in the caller's string cannot pass for an answer.
    answer.clear();
    panel.Draw();
    panel.Ask(answer);
    draw_prompt_area();
    return !answer.empty();
}

int AskCount(int message, int limit, int& setting)
{
    const std::string prompt = fill_number(get_msg(message), limit);
    // Lives outside the loop, so an answer without a number keeps the last value. Letters at the
    // first prompt count as 0; after a refused 300 with limit 228 they leave 300, and the question
    // comes again.
    long value = 0;
    for (;;) {
        std::string answer;
        if (!AskNumber(prompt, answer))
            return ACTION_SHOW;
        LineScanner scan(answer);
        scan.Long(value);  // no number: the value read before stays
        if (value >= 0 && value <= limit)
            break;
    }
    setting = static_cast<int>(value);
    // A count and a fixed interval exclude each other: a count switches the interval off, and
    // do_intervalos sets both counts to 0.
    fixed_interval = 0.0f;
    return ACTION_LEAVE;
}

// Label and action change together, so that the entry names what its next press does.
void SwitchEntry(MenuSwitch entry)
{
    switch (entry) {
    case SWITCH_SHOW_DEFORMED:
        set_menu_entry(GEOMETRY_MENU, GEOMETRY_DEFORMED_ENTRY, get_msg(MSG_DEFORMED), show_deformed);
        break;
    case SWITCH_SHOW_UNDEFORMED:
        set_menu_entry(GEOMETRY_MENU, GEOMETRY_DEFORMED_ENTRY, get_msg(MSG_ORIGINAL), show_undeformed);
        break;
    case SWITCH_OUTLINE_MENU:
        set_menu_entry(GEOMETRY_MENU, GEOMETRY_SHOW_ENTRY, get_msg(MSG_SHOW), do_mostrar);
        break;
    case SWITCH_HIDE_OUTLINE:
        set_menu_entry(GEOMETRY_MENU, GEOMETRY_SHOW_ENTRY, get_msg(MSG_HIDE_ORIGINAL), hide_outline);
        break;
    }
}

}  // namespace

Menu* build_menus()
{
    // Also serves to build the menus again: the old ones are deleted, so pointers taken from them
    // end here, and switched entries return to the table's labels and actions.
    for (int n = MENU_COUNT - 1; n >= 0; --n) {
        delete menus[n];
        menus[n] = NewMenu();
        // A row that starts with -1 still gives a menu, only without entries, so no slot of menus
        // stays null.
        for (int a = 0; a < BAR_BUTTONS && kMenus[n][a].label != -1; ++a)
            AddEntry(*menus[n], get_msg(kMenus[n][a].label), kMenus[n][a].action);
    }
    return menus[MAIN_MENU];
}

void set_menu_entry(int n, int a, const std::string& label, MenuAction action)
{
    // A menu not built yet or an entry that does not exist is ignored, so callers need not check
    // first.
    if (n < 0 || n >= MENU_COUNT || !menus[n] || a < 0 || a >= menus[n]->count)
        return;
    MenuButton& entry = *menus[n]->entries[static_cast<std::size_t>(a)];
    entry.action = std::move(action);
    entry.SetText(label);
}

int do_nada() { return ACTION_STAY; }
int do_atras() { return ACTION_LEAVE; }

int do_salir()
{
    if (frame_link().app_close)
        frame_link().app_close();
    // Drops the input still queued, then asks for events of the left button and Esc (27), as the
    // menu goes on running until the application really closes.
    qreset();
    qdevice(LEFTMOUSE);
    qdevice(27);
    return ACTION_STAY;
}

int do_acerca()
{
    if (frame_link().app_about)
        frame_link().app_about();
    return ACTION_STAY;
}

namespace {

// Returns once the submenu has been left. Table menus share one rectangle, so the submenu has
// covered its caller, hence ACTION_SHOW and not ACTION_STAY.
int OpenMenu(MenuNumber n)
{
    menus[n]->Show();
    menus[n]->Choose();
    return ACTION_SHOW;
}

}  // namespace

int do_postproceso()
{
    // The menu works on a loaded model; without one, or with a model that has no points, only the
    // warning appears.
    if (!modelo || modelo->puntos.empty()) {
        warning(get_msg(MSG_NO_MODEL), std::string(), 0, 0L);
        return ACTION_STAY;
    }
    return OpenMenu(POSTPROCESS_MENU);
}

int do_geometria() { return OpenMenu(GEOMETRY_MENU); }
int do_etiquetas() { return OpenMenu(LABELS_MENU); }
int do_postscript() { return OpenMenu(POSTSCRIPT_MENU); }
int do_opciones() { return OpenMenu(OPTIONS_MENU); }

int do_mostrar()
{
    OpenMenu(SHOW_MENU);
    // The geometry menu is left as well.
    return ACTION_LEAVE;
}

// The printer entries carry do_nada, as the position chosen is the answer: 0 for the first
// printer, 1 for the second. The back entry gives ACTION_LEAVE.
int choose_printer()
{
    menus[PRINTER_MENU]->Show();
    return menus[PRINTER_MENU]->Run();
}

int do_num_colores() { return AskCount(MSG_ASK_COLOUR_COUNT, COLOURS_LIMIT, colour_count); }
int do_num_lineas() { return AskCount(MSG_ASK_LINE_COUNT, LINES_LIMIT, line_count); }

int do_intervalos()
{
    // Kept between rounds as in AskCount; a negative interval is asked for again, and 0 is
    // accepted.
    float value = 0.0f;
    for (;;) {
        std::string answer;
        if (!AskNumber(get_msg(MSG_ASK_INTERVAL), answer))
            return ACTION_SHOW;
        LineScanner scan(answer);
        scan.Real(value);
        if (value >= 0.0f)
            break;
    }
    fixed_interval = value;
    line_count = 0;
    colour_count = 0;
    return ACTION_LEAVE;
}

int do_estado_carga()
{
    draw_prompt_area();
    if (!modelo || modelo->analysis_menu.items.empty())
        return ACTION_SHOW;
    const int a = run_menu(modelo->analysis_menu);
    if (a == ACTION_LEAVE)
        return ACTION_SHOW;
    // The load case is selected first, because the step menus below are read from the current
    // analysis.
    select_analysis(a);
    const Analisis* analysis = current_analysis();
    if (!analysis)
        return ACTION_SHOW;
    // One page at a time: "Más ..." (the entry after the page's 14 steps)
    // goes on to the next page in this same loop.
    for (int page = 0; page < static_cast<int>(analysis->step_menus.size()); ++page) {
        const int r = run_menu(analysis->step_menus[static_cast<std::size_t>(page)]);
        if (r == ACTION_LEAVE)
            break;
        if (r < STEPS_PER_PAGE) {
            // The entry counts from the top of its page: entry 3 on the second page (page 1) is
            // step 3 + 14 = 17.
            select_step(r + STEPS_PER_PAGE * page);
            // An information window that is already open has to follow to the new step.
            if (modelo->show_info) {
                show_model_info();
                set_menu_entry(OPTIONS_MENU, OPTIONS_INFO_ENTRY, get_msg(MSG_HIDE_INFO), toggle_info);
            }
            // Each chosen step puts both geometry entries back to their first state, whatever the
            // previous step left there.
            set_menu_entry(GEOMETRY_MENU, GEOMETRY_DEFORMED_ENTRY, get_msg(MSG_DEFORMED), show_deformed);
            set_menu_entry(GEOMETRY_MENU, GEOMETRY_SHOW_ENTRY, get_msg(MSG_SHOW), do_mostrar);
        }
        // Only the entry after the steps turns the page; a chosen step ends the loop, as does
        // running out of pages.
        if (r != STEPS_PER_PAGE)
            break;
    }
    return ACTION_SHOW;
}

int toggle_info()
{
    if (!modelo)
        return ACTION_LEAVE;
    if (modelo->show_info) {
        modelo->show_info = 0;
        set_menu_entry(OPTIONS_MENU, OPTIONS_INFO_ENTRY, get_msg(MSG_SHOW_INFO), toggle_info);
        if (frame_link().show_info)
            frame_link().show_info(nullptr);
    } else {
        modelo->show_info = 1;
        show_model_info();
        set_menu_entry(OPTIONS_MENU, OPTIONS_INFO_ENTRY, get_msg(MSG_HIDE_INFO), toggle_info);
        // The hook gets a pointer to this local list, which is gone after the return, so it must
        // copy the lines it wants to keep.
        const std::vector<std::string> lines = model_info_lines();
        if (frame_link().show_info)
            frame_link().show_info(&lines);
    }
    return ACTION_LEAVE;
}

void show_model_info()
{
    if (frame_link().refill_info)
        frame_link().refill_info(model_info_lines());
}

void refresh_model_info()
{
    if (modelo && modelo->show_info)
        show_model_info();
}

// Only records the wish; app_main opens the menu when control is back in its loop. Before
// build_menus the slot is null and the request is dropped.
void request_postproceso()
{
    if (menus[POSTPROCESS_MENU])
        request_menu(menus[POSTPROCESS_MENU]);
}

// Connects the model code with the menus and prompts drawn here. Needed before a model action asks
// for a menu, a value or the pointer.
void install_menu_hooks()
{
    ViewerHooks& hooks = viewer_hooks();
    hooks.run_menu = RunModelMenu;
    hooks.ask = [](const std::string& question, std::string& answer) {
        TextPanel panel(0.803f, 0.995f, 0.005f, 0.046f, question, 1, 11, 9, 7);
        panel.SetFont("futura.l");
        panel.SetTextSize(0.015f, 0.02f);
        panel.Draw();
        return panel.AskValue(answer);
    };
    hooks.clear_prompt = draw_prompt_area;
    hooks.draw_background = [] {
        if (background_box())
            background_box()->Draw();
    };
    hooks.menu_switch = SwitchEntry;
    hooks.locator = [](float& x, float& y) {
        // Without a window or model, x and y keep the caller's values.
        if (!graficos || !modelo)
            return;
        const Ventana& w = modelo->world_window;
        // Borrows graficos to read the pointer in the model's world window, then gives it back its
        // own window and viewport. There is one saved slot for each, so this must not run between
        // another save and its restore.
        graficos->SaveWindow();
        graficos->SaveViewport();
        graficos->SetViewportFromWindow(0, 1, 0, 1);
        graficos->SetWindow(w.x0, w.x1, w.y0, w.y1, -100, 100);
        graficos->GetLocator(x, y);
        graficos->RestoreViewport();
        graficos->RestoreWindow();
    };
}

void app_main()
{
    init_graficos();
    install_menu_hooks();
    if (frame_link().begin_wait)
        frame_link().begin_wait();
    Menu* main = build_menus();
    main->Show();
    if (frame_link().end_wait)
        frame_link().end_wait();
    // Comes after build_menus, since a request for the postprocess menu made while opening needs
    // that menu to exist; the loop finds it before the main menu is shown.
    if (frame_link().open_start_document)
        frame_link().open_start_document();
    for (;;) {
        if (const Menu* wanted = request_pending()) {
            // Cleared before the menu runs, so that a request made inside it survives; continue
            // then looks for it before going to the main menu.
            request_clear();
            if (wanted == menus[POSTPROCESS_MENU]) {
                do_postproceso();
                continue;
            }
        }
        main->Show();
        main->Choose();
        // Tested after Choose, which also comes back when input has ended; without this the loop
        // would never stop.
        if (menu_input_ended())
            return;
    }
}
