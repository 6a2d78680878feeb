// The drawing application's widgets, laid out in the world coordinates of
// the graphics window's initial window (0..1 x 0..1): areas, filled boxes,
// text buttons, menu entries with an action, button menus, the value prompt
// and the two-line label. A menu is operated through the main frame's
// button bar: Show writes its labels on the bar's 16 buttons, Choose and Run
// wait on the drawing library's event queue for a bar press, run the chosen
// entry's action and interpret its result.
//
// Action results are the codes of MenuCodes.h. Entry positions count from 0.
#pragma once

#include "MenuCodes.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

constexpr int BAR_BUTTONS = 16;  // bar buttons 10102 .. 10117

class Area {
public:
    Area() = default;
    Area(float x1, float x2, float y1, float y2, short c1, short c2, short c3);
    virtual ~Area() = default;
    void Set(float x1, float x2, float y1, float y2, short c1, short c2, short c3);
    virtual void Draw(int = 0) {}
    virtual void Highlight(int) {}

    float x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    short colour1 = 0, colour2 = 0, colour3 = 0;
};

// A filled rectangle in colour 1, recorded once into a display object.
class Box : public Area {
public:
    Box(float x1, float x2, float y1, float y2, short c1, short c2, short c3);
    ~Box() override;
    void Draw(int = 0) override;

    int object = 0;
};

// A line of text centred in its rectangle, recorded into a display object.
class Button : public Area {
public:
    Button() = default;
    Button(float x1, float x2, float y1, float y2, const std::string& text, short c1, short c2,
           short c3, int text_colour);
    ~Button() override;
    Button(const Button&) = delete;
    Button& operator=(const Button&) = delete;
    void Set(float x1, float x2, float y1, float y2, const std::string& text, short c1, short c2,
             short c3, int text_colour);
    void SetText(const std::string& text);
    void Rebuild();
    void Draw(int = 0) override;

    std::string text;
    int text_colour = 0;
    float text_x = 0, text_y = 0;
    int object = 0;
};

using MenuAction = std::function<int()>;

class MenuButton : public Button {
public:
    // The action's result; -1 when there is none.
    int RunAction();

    MenuAction action;
};

class Menu : public Area {
public:
    Menu(int capacity, float x1, float x2, float y1, float y2, short c1, short c2, short c3);
    // Appends an entry; ignored beyond the capacity.
    void Add(float x1, float x2, float y1, float y2, const std::string& label, MenuAction action,
             short c1, short c2, short c3, int text_colour);
    // The labels on the button bar; bar buttons beyond the count hidden.
    void Show();
    // The submenu loop: runs actions until one leaves or Esc; returns
    // ACTION_SHOW.
    int Choose();
    // One choice: the entry's position (action ACTION_STAY or ACTION_SHOW),
    // the action's own result, or ACTION_LEAVE for "Atrás" and Esc.
    int Run();

    int capacity = 0;
    int count = 0;
    std::vector<std::unique_ptr<MenuButton>> entries;

private:
    int Loop(bool once);
};

// A prompt whose answer is typed in the frame's value-entry dialog.
class TextPanel : public Area {
public:
    TextPanel(float x1, float x2, float y1, float y2, const std::string& text, short c1, short c2,
              short c3, int text_colour);
    ~TextPanel() override;
    void SetFont(const std::string& name);
    void SetTextSize(float w, float h);
    // The answer typed after OK, empty after Cancel; returns its length.
    int Ask(std::string& answer);
    // As Ask, and false when the dialog was cancelled.
    bool AskValue(std::string& answer);
    void Draw(int = 0) override;

    std::string text;
    std::string font_name;
    short text_colour = 0;
    float prompt_x = 0, prompt_y = 0, input_x = 0, input_y = 0;
    float text_w = 0, text_h = 0;
    int object = 0;
};

// A two-line message drawn in the graphics window.
class Label2 : public Area {
public:
    Label2(float x1, float x2, float y1, float y2, const std::string& first,
           const std::string& second, short c1, short c2, short c3, int text_colour);
    ~Label2() override;
    Label2(const Label2&) = delete;
    Label2& operator=(const Label2&) = delete;
    void SetFont(const std::string& name);
    void SetTexts(const std::string& first, const std::string& second);
    void SetTextSize(float w, float h);
    void Rebuild();
    void Draw(int = 0) override;

    std::string first, second;
    std::string font_name;
    short text_colour = 0;
    short alignment = 2;  // 0 left, 1 right, 2 centre
    float first_x = 0, first_y = 0, second_x = 0, second_y = 0;
    // The ground's left and top edges, beyond x1 and y2 when the texts need.
    float ground_x1 = 0, ground_y2 = 0;
    float text_w = 0, text_h = 0;
    int object = 0;

private:
    void Place();
};

// The pending bar press: at most one; a second press replaces the first.
void set_pending_button(int index);
int take_pending_button(int& index);
void show_bar_button(int index, const std::string& text);
void hide_bar_button(int index);

// The device reported that no more input will come (a test's script ran
// out): every loop has left.
bool menu_input_ended();

// How many menu loops (Choose or Run) are running, the innermost last.
const std::vector<const Menu*>& running_menus();
// Leaves every running menu loop nested inside target's loop and shows
// target again; when target's loop is not running, every loop leaves and
// request_pending() reports target to the outermost loop's owner.
void request_menu(const Menu* target);
const Menu* request_pending();
void request_clear();
