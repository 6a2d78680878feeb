// Small pieces shared by Quarnoview's plain functions: string-table texts,
// warning boxes, status texts, line reading and scanning, the angle of a
// direction, a rectangle test, the index sort of the edge table and the
// squaring of a world window.
#pragma once

#include "Modelo.h"

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

struct Legend;
struct MenuModel;

// The geometry menu's entries whose label and action the model drawing
// switches.
enum MenuSwitch {
    SWITCH_SHOW_DEFORMED,    // "Deformada", show_deformed
    SWITCH_SHOW_UNDEFORMED,  // "Original", show_undeformed
    SWITCH_OUTLINE_MENU,     // "Mostrar", opens the menu of the undeformed shape
    SWITCH_HIDE_OUTLINE,     // "Ocultar original", hide_outline
};

// What the window side does for the plain functions; each hook may be left
// empty (nothing happens, a question is answered "no"/empty). The program
// installs them at start-up, the tests install recorders.
struct ViewerHooks {
    // The frame's status text (empty: its idle text).
    std::function<void(const std::string&)> status;
    // Redraws the prompt area, which clears the prompt shown there.
    std::function<void()> clear_prompt;
    // The open-file dialog of "Añadir resultados" for the extension
    // (".RES" shows the results filter); true with the chosen path.
    std::function<bool(const std::string& extension, std::string& path)> choose_file;
    // Asks the question in the prompt area (the menu column's text panel);
    // false when the user left it (Esc), else the answer typed (may be empty).
    std::function<bool(const std::string& question, std::string& answer)> ask;
    // Shows and runs a button menu; the value of the entry chosen
    // (MenuModel::Choose), ACTION_LEAVE when it was left.
    std::function<int(const MenuModel& menu)> run_menu;
    // The values panel's texts: result index (it selects the units), result
    // and component names, extremes; flag 1 sends only the result's name to
    // the frame's result label.
    std::function<void(int result, const std::string& result_name,
                       const std::string& component_name, float min, float max, int flag)>
        values_texts;
    // The values panel's colour bar and labels.
    std::function<void(const Legend& legend)> values_legend;
    // The graphics window's background box, drawn first by every redraw.
    std::function<void()> draw_background;
    // Shows or hides the panels after a redraw: values panel (result_shown
    // 1, 2 or 3 keeps its title, 2 or 3 shows it), materials panel
    // (result_shown 0), information window (show_info).
    std::function<void(int result_shown)> panels;
    // The materials panel: the materials in order of first appearance.
    std::function<void(const std::vector<int>& materials)> materials_panel;
    // Switches a menu-2 entry's label and action.
    std::function<void(MenuSwitch entry)> menu_switch;
    // The frame's message (the pointer's position while picking).
    std::function<void(const std::string&)> message;
    // The pointer's position in the world window (called inside push_world).
    std::function<void(float& x, float& y)> locator;
};
ViewerHooks& viewer_hooks();

// Redraws the prompt area (the hook), which clears any prompt shown there.
void clear_prompt();
// Runs the menu through the hook: the value of the entry chosen,
// ACTION_LEAVE when the menu was left (or there is no window side).
int run_menu(const MenuModel& menu);
// True when an analysis and a step are selected; otherwise shows the
// warning made of messages first and second and returns false.
bool step_chosen(int first, int second);
// Bytes left to read in the file, or LLONG_MAX when it cannot be told.
long long bytes_left(std::FILE* file);

// String-table entry id; empty when the table has none.
std::string get_string(unsigned id);
// Entry 20000 + i; i = -1 gives the empty text.
std::string get_msg(int i);

// Shows text, a blank and the second part in a warning box (OK). With flag 1
// the second part is format filled with the argument, else format itself.
void warning(const std::string& text, const std::string& format, int flag, long argument);
void warning(const std::string& text, const std::string& format, int flag, double argument);
void warning(const std::string& text, const std::string& format, int flag,
             const std::string& argument);
// The two messages get_msg(first) and get_msg(second) as a warning; the
// second filled with the number when it has a conversion.
void warning_msg(int first, int second, long number = 0);

// The format's "%s" replaced by the text, whatever its length.
std::string fill_text(const std::string& format, const std::string& argument);
// The format's one number conversion ("%d", "%ld", ...) filled.
std::string fill_number(const std::string& format, long integer);

void status_text3(const std::string& a, const std::string& b, const std::string& c);
void status_text2(const std::string& a, const std::string& b);
void status_clear();

// While one lives, the warnings shown name the file path after their text
// (the reader's messages count lines, and say nothing of which file).
class ReadingFile {
public:
    explicit ReadingFile(const std::string& path);
    ~ReadingFile();
    ReadingFile(const ReadingFile&) = delete;
    ReadingFile& operator=(const ReadingFile&) = delete;

private:
    std::string earlier;
};

// Reads one line into line, without its line end ("\n" or "\r\n"); a last
// line without a line end is read too. Returns the length, -1 at the end of
// the file (nothing read), -2 on a read error and -3 for a line longer than
// MAX_LINE_BYTES (what was read of it is in line; the rest is not read).
const std::size_t MAX_LINE_BYTES = 65536;
int read_line(std::FILE* file, std::string& line);

// A name read from a file, as UTF-8 text: the bytes themselves when they are
// UTF-8, else each byte taken as a Latin-1 letter (the suite's files may come
// from a system that writes Latin-1).
std::string text_from_file(const std::string& bytes);

// The angle in radians of the direction (b, a): atan(a / b), moved by pi for
// b < 0; +-pi/2 or 0 for b = 0.
double angle_of(double a, double b);

// 0 when x0 <= x <= x1 and y0 <= y <= y1, else 1.
int point_outside(float x0, float y0, float x1, float y1, float x, float y);

// Reads queued events while they come from device d; the first other device,
// or 0 when the queue empties first.
int drain_device(int d);

// Sorts entries 0..n-1 through compare(i, j) (negative, 0, positive) and
// swap(i, j), which exchanges entries i and j of every array sorted together.
void sort_edges(int n, const std::function<int(int, int)>& compare,
                const std::function<void(int, int)>& swap);

// The window around the box (x0, y0)-(x1, y1), corners in any order: a square
// of side 1.1 x the box's larger extent, centred on the box.
Ventana square_window(float x0, float y0, float x1, float y1);

// Reads fields off a line as sscanf does ("%ld", "%f", "%s", "%Nc"): each
// read skips leading white space and fails without moving on text that is
// not its field. Numbers that are not finite or do not fit are refused.
class LineScanner {
public:
    explicit LineScanner(const std::string& line) : text(line), pos(0) {}
    bool Long(long& value);
    bool Real(float& value);
    bool Word(std::string& value);
    // The first count characters (fewer when the line is shorter).
    bool Chars(std::size_t count, std::string& value);
    void SkipBlanks();
    // Nothing but blanks is left.
    bool AtEnd();

private:
    // Where the number at the position begins (after one '+'), or null.
    const char* NumberStart();

    const std::string& text;
    std::size_t pos;
};

// Opens a file named after a model file with another extension (the name
// cut at its first '.' that is not its first character): asks the user to
// look for it when it cannot be found. Null when none was opened.
std::FILE* open_with_retry(const std::string& name, const std::string& extension);
