#include "Widgets.h"

#include "FrameLink.h"
#include "Graf.h"
#include "ViewerUtil.h"
#include "drawlib.h"

#include <algorithm>

namespace {

constexpr int NO_RESULT = -1;
constexpr int ESCAPE = 27;

bool g_pending = false;
int g_pending_index = 0;

std::vector<const Menu*> g_running;
const Menu* g_request = nullptr;
bool g_input_ended = false;

int NewObject()
{
    int object = 0;
    do
        object = genobj();
    while (object == 0);
    return object;
}

// Empties object (deleting its content, keeping its number) or takes a new
// number; then starts recording into it.
void Record(int& object)
{
    if (object)
        delobj(object);
    else
        object = NewObject();
    makeobj(object);
}

float CentredX(float x1, float x2, const std::string& text)
{
    return x1 + (x2 - x1 - static_cast<float>(text.size()) * world_char_width) * 0.5f;
}

float LineY(float y1, float y2, float fraction)
{
    return y1 + (y2 - y1 + world_char_height * 0.8f) * fraction;
}

void TextAt(float x, float y, const std::string& text)
{
    if (text.empty())
        return;
    charmove2(x, y);
    charstr(text.c_str());
}

// Pops the loop off the running list however it ends.
struct RunningGuard {
    explicit RunningGuard(const Menu* m) { g_running.push_back(m); }
    ~RunningGuard() { g_running.pop_back(); }
};

// A request for another loop: this one must leave.
bool MustLeave(const Menu* m)
{
    return g_request && g_request != m;
}

}  // namespace

// ---- Area, Box ---------------------------------------------------------------

Area::Area(float x1_, float x2_, float y1_, float y2_, short c1, short c2, short c3)
{
    Set(x1_, x2_, y1_, y2_, c1, c2, c3);
}

void Area::Set(float x1_, float x2_, float y1_, float y2_, short c1, short c2, short c3)
{
    x1 = x1_;
    x2 = x2_;
    y1 = y1_;
    y2 = y2_;
    colour1 = c1;
    colour2 = c2;
    colour3 = c3;
}

Box::Box(float x1_, float x2_, float y1_, float y2_, short c1, short c2, short c3)
    : Area(x1_, x2_, y1_, y2_, c1, c2, c3)
{
    object = NewObject();
    makeobj(object);
    color(colour1);
    polymode(1);
    rectf(x1, y1, x2, y2);
    closeobj();
}

Box::~Box()
{
    if (object && vdevice_open())
        delobj(object);
}

void Box::Draw(int)
{
    callobj(object);
}

// ---- Button, MenuButton ------------------------------------------------------------

Button::Button(float x1_, float x2_, float y1_, float y2_, const std::string& text_, short c1,
               short c2, short c3, int text_colour_)
{
    Set(x1_, x2_, y1_, y2_, text_, c1, c2, c3, text_colour_);
}

Button::~Button()
{
    if (object && vdevice_open())
        delobj(object);
}

void Button::Set(float x1_, float x2_, float y1_, float y2_, const std::string& text_, short c1,
                 short c2, short c3, int text_colour_)
{
    Area::Set(x1_, x2_, y1_, y2_, c1, c2, c3);
    text = text_;
    text_colour = text_colour_;
    Rebuild();
}

void Button::SetText(const std::string& text_)
{
    text = text_;
    Rebuild();
}

void Button::Rebuild()
{
    text_x = CentredX(x1, x2, text);
    text_y = LineY(y1, y2, 0.5f);
    Record(object);
    color(text_colour);
    TextAt(text_x, text_y, text);
    closeobj();
}

void Button::Draw(int)
{
    callobj(object);
}

int MenuButton::RunAction()
{
    return action ? action() : -1;
}

// ---- Menu ------------------------------------------------------------------------

Menu::Menu(int capacity_, float x1_, float x2_, float y1_, float y2_, short c1, short c2, short c3)
    : capacity(std::max(capacity_, 0))
{
    if (x2_ - x1_ != 0 || y2_ - y1_ != 0)
        Set(x1_, x2_, y1_, y2_, c1, c2, c3);
    for (int i = 0; i < capacity; ++i)
        entries.push_back(std::make_unique<MenuButton>());
}

void Menu::Add(float ex1, float ex2, float ey1, float ey2, const std::string& label,
               MenuAction action, short c1, short c2, short c3, int text_colour)
{
    if (capacity == 0 || count >= capacity)
        return;
    MenuButton& entry = *entries[static_cast<std::size_t>(count)];
    entry.Set(ex1, ex2, ey1, ey2, label, c1, c2, c3, text_colour);
    entry.action = std::move(action);
    ++count;
}

void Menu::Show()
{
    for (int j = 0; j < count; ++j)
        show_bar_button(j, entries[static_cast<std::size_t>(j)]->text);
    for (int j = count; j < BAR_BUTTONS; ++j)
        hide_bar_button(j);
}

int Menu::Choose()
{
    return Loop(false);
}

int Menu::Run()
{
    return Loop(true);
}

int Menu::Loop(bool once)
{
    RunningGuard running(this);
    int result = NO_RESULT;
    bool stop = once;
    unqdevice(INPUTCHANGE);
    // What the loop answers is queued before it first looks at the input: a
    // bar press or an Esc that comes as the menu shows (its labels are up, and
    // the looks below pump the window's events) is the user's answer to this
    // menu, read once the loop runs. A redraw that the window asked for
    // meanwhile (a size change while a model was read) is read there too.
    short value = 0;
    unqdevice(KEYBOARD);
    qdevice(REDRAW);
    qdevice(LEFTMOUSE);
    qdevice(ESCAPE);
    int last = 0;
    while (result == NO_RESULT && last != ESCAPE) {
        if (MustLeave(this) || g_input_ended)
            break;
        if (g_request == this) {
            request_clear();
            Show();
        }
        if (!qtest())
            continue;
        last = qread(&value);
        if (last < 0) {
            g_input_ended = true;
            break;
        }
        if (last == REDRAW) {
            fullviewport();
            reset_view();
            redraw_mesh();
            Show();
            while (qtest())
                if (qread(&value) == REDRAW)
                    break;
            continue;
        }
        if (last != LEFTMOUSE)
            continue;
        int index = 0;
        bool from_bar = false;
        if (take_pending_button(index) && index >= 0 && index < count) {
            result = index;
            from_bar = true;
        } else {
            // Entries are chosen through the bar only: the graphics window
            // holds none of them.
            result = NO_RESULT;
        }
        if (result != NO_RESULT)
            entries[static_cast<std::size_t>(result)]->Highlight(1);
        if (from_bar) {
            if (frame_link().release_left)
                frame_link().release_left();
            if (qtest())
                qread(&value);  // the press's second report
        } else {
            drain_device(LEFTMOUSE);
        }
        if (result != NO_RESULT) {
            MenuButton& entry = *entries[static_cast<std::size_t>(result)];
            unqdevice(LEFTMOUSE);
            unqdevice(ESCAPE);
            const int r = entry.RunAction();
            qdevice(LEFTMOUSE);
            qdevice(ESCAPE);
            if (!once) {
                if (r == ACTION_SHOW) {
                    Show();
                } else if (r == ACTION_LEAVE) {
                    entry.Highlight(0);
                    result = ACTION_SHOW;
                    stop = true;
                } else {
                    entry.Highlight(0);
                }
            } else if (r == -1) {
                result = NO_RESULT;  // no action: nothing was chosen
            } else if (r == ACTION_STAY) {
                entry.Highlight(0);
            } else if (r == ACTION_SHOW) {
                Show();
            } else {
                entry.Highlight(0);
                result = r;
            }
        }
        if (result != NO_RESULT && !stop)
            result = NO_RESULT;
    }
    if (last == ESCAPE) {
        // A held Esc repeats: its reports are read until it is released.
        while (qtest() && drain_device(ESCAPE) == ESCAPE) {
        }
        return once ? ACTION_LEAVE : ACTION_SHOW;
    }
    if (result == NO_RESULT)  // left for another loop
        return once ? ACTION_LEAVE : ACTION_SHOW;
    return result;
}

// ---- TextPanel --------------------------------------------------------------------

TextPanel::TextPanel(float x1_, float x2_, float y1_, float y2_, const std::string& text_,
                     short c1, short c2, short c3, int text_colour_)
    : Area(x1_, x2_, y1_, y2_, c1, c2, c3), text(text_), text_colour(static_cast<short>(text_colour_))
{
    prompt_x = CentredX(x1, x2, text);
    prompt_y = LineY(y1, y2, 0.875f);
    input_x = x1 + (x2 - x1) * 0.05f;
    input_y = LineY(y1, y2, 0.125f);
    object = NewObject();
}

TextPanel::~TextPanel()
{
    if (object && vdevice_open())
        delobj(object);
}

void TextPanel::SetFont(const std::string& name)
{
    font_name = name;
    prompt_x = (x1 + x2) * 0.5f;
    prompt_y = y1 + (y2 - y1) * 0.75f;
    input_x = x1 + (x2 - x1) * 0.05f;
    input_y = y1 + (y2 - y1) * 0.25f;
}

void TextPanel::SetTextSize(float w, float h)
{
    text_w = w;
    text_h = h;
    input_y -= h * 0.5f;
}

void TextPanel::Draw(int)
{
    callobj(object);
}

bool TextPanel::AskValue(std::string& answer)
{
    answer.clear();
    const FrameLink& link = frame_link();
    const bool ok = link.ask_value && link.ask_value(text, answer);
    if (!ok)
        answer.clear();
    return ok;
}

int TextPanel::Ask(std::string& answer)
{
    AskValue(answer);
    return static_cast<int>(answer.size());
}

// ---- Label2 -----------------------------------------------------------------------

Label2::Label2(float x1_, float x2_, float y1_, float y2_, const std::string& first_,
               const std::string& second_, short c1, short c2, short c3, int text_colour_)
    : Area(x1_, x2_, y1_, y2_, c1, c2, c3), first(first_), second(second_),
      text_colour(static_cast<short>(text_colour_))
{
    Place();
    Rebuild();
}

Label2::~Label2()
{
    if (object && vdevice_open())
        delobj(object);
}

// Both lines whole inside the label: each text hangs from its position, one
// character height (the current font's, in world units) apart with a
// quarter of it as margin; a label lower than that grows upwards, and one
// narrower than its longer text is widened to the left, so that both stay
// on the view.
void Label2::Place()
{
    float w1 = static_cast<float>(first.size()) * world_char_width;
    float w2 = static_cast<float>(second.size()) * world_char_width;
    float line = world_char_height;
    if (graficos && vdevice_open()) {
        float dx = static_cast<float>(strwidth(first.c_str()));
        float dy = static_cast<float>(getheight());
        graficos->ScaleToWorld(dx, dy);
        w1 = dx;
        line = dy;
        float dx2 = static_cast<float>(strwidth(second.c_str())), unused = 0;
        graficos->ScaleToWorld(dx2, unused);
        w2 = dx2;
    }
    const float margin = line * 0.25f;
    ground_y2 = std::max(y2, y1 + 2.0f * line + 3.0f * margin);
    const float wide = std::max(w1, w2) + 2.0f * margin;
    ground_x1 = std::min(x1, x2 - wide);
    first_x = ground_x1 + (x2 - ground_x1 - w1) * 0.5f;
    second_x = ground_x1 + (x2 - ground_x1 - w2) * 0.5f;
    first_y = ground_y2 - margin;
    second_y = first_y - line - margin;
}

void Label2::SetFont(const std::string& name)
{
    font_name = name;
    Place();
    Rebuild();
}

void Label2::SetTexts(const std::string& first_, const std::string& second_)
{
    first = first_;
    second = second_;
    Place();
    Rebuild();
}

void Label2::SetTextSize(float w, float h)
{
    text_w = w;
    text_h = h;
    Place();
    Rebuild();
}

void Label2::Rebuild()
{
    Record(object);
    // The label's own ground under its texts: its text colour (white) on the
    // window's colour would not show.
    color(colour1);
    polymode(1);
    rectf(ground_x1, y1, x2, ground_y2);
    color(text_colour);
    TextAt(first_x, first_y, first);
    TextAt(second_x, second_y, second);
    closeobj();
}

void Label2::Draw(int)
{
    callobj(object);
}

// ---- The bar -------------------------------------------------------------------------

void set_pending_button(int index)
{
    g_pending = true;
    g_pending_index = index;
}

int take_pending_button(int& index)
{
    if (!g_pending)
        return 0;
    g_pending = false;
    index = g_pending_index;
    return 1;
}

void show_bar_button(int index, const std::string& text)
{
    if (index < 0 || index >= BAR_BUTTONS)
        return;
    if (frame_link().show_bar_button)
        frame_link().show_bar_button(index, text);
}

void hide_bar_button(int index)
{
    if (index < 0 || index >= BAR_BUTTONS)
        return;
    if (frame_link().hide_bar_button)
        frame_link().hide_bar_button(index);
}

bool menu_input_ended()
{
    return g_input_ended;
}

const std::vector<const Menu*>& running_menus()
{
    return g_running;
}

void request_menu(const Menu* target)
{
    g_request = target;
}

const Menu* request_pending()
{
    return g_request;
}

void request_clear()
{
    g_request = nullptr;
}
