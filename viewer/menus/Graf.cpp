/*
 * Keeps the world window and viewport of the graphics window in step with the drawing library, and
 * builds the PostScript export on that. init_graficos opens the window, draws the background and
 * creates the model; until then the view helpers and redraw_mesh return without drawing. An export
 * moves the library to the PostScript device, sets a view and palette for it and redraws the mesh,
 * then brings back the screen's viewport, palette and picture.
 */
#include "Graf.h"
#include "ViewerStringIds.h"

#include "Contours.h"
#include "FrameLink.h"
#include "MenuTables.h"
#include "ModelDrawing.h"
#include "Modelo.h"
#include "UserPrompt.h"
#include "ViewerUtil.h"
#include "Widgets.h"
#include "drawlib.h"
#include "vdevice.h"

#include <cmath>

Graf* graficos = nullptr;
float world_char_width = 0.0f;
float world_char_height = 0.0f;
std::string graf_device = "mswin";

namespace {

std::unique_ptr<Box> g_background;
std::unique_ptr<Area> g_prompt, g_legend, g_material;

// Fixed colours 0 to 17; 15 and 16 change with the screen's greys.
const short kColours[18][3] = {
    {0, 0, 0},     {255, 0, 0},   {0, 255, 0},     {255, 255, 0},   {0, 0, 255},
    {255, 0, 255}, {0, 255, 255}, {255, 255, 255}, {63, 63, 63},    {85, 0, 0},
    {0, 63, 0},    {255, 127, 127}, {0, 0, 85},    {127, 0, 127},   {127, 127, 255},
    {192, 192, 192}, {192, 192, 192}, {0, 144, 0}};

void Status(const std::string& text)
{
    if (viewer_hooks().status)
        viewer_hooks().status(text);
}

void BeginWait()
{
    if (frame_link().begin_wait)
        frame_link().begin_wait();
}

void EndWait()
{
    if (frame_link().end_wait)
        frame_link().end_wait();
}

}  // namespace

bool vdevice_open()
{
    return vdevice.initialised;
}

// ---- Graf -----------------------------------------------------------------------

Graf::Graf(float x0, float x1, float y0, float y1, float z0, float z1)
{
    // initial_window keeps this box for good, as the scale for SetViewportFromWindow; the other
    // two change later.
    window = WorldBox{x0, y0, z0, x1, y1, z1};
    initial_window = window;
    saved_window = window;
    vinit(graf_device.c_str());
    prefsize(900, 720);
    window_id = winopen("");
    ReadViewport();
    ortho(x0, x1, y0, y1, z0, z1);
    MapColours(false);
    current_colour = 0;
    // The large font must be selected while its size is measured, then font 0 returns. Pixels
    // become world units through the viewport: a character 18 pixels high in a viewport 720 high,
    // over a world 1 high, gives 0.025.
    font(1);
    world_char_height = static_cast<float>(getheight()) * view.inv_height * (y1 - y0);
    world_char_width = static_cast<float>(strwidth("H")) * view.inv_width * (x1 - x0);
    font(0);
}

void Graf::ReadViewport()
{
    getviewport(&view.left, &view.right, &view.bottom, &view.top);
    view.width = static_cast<short>(view.right - view.left);
    view.height = static_cast<short>(view.top - view.bottom);
    // A zero size keeps the earlier inverse, which avoids a division by zero.
    if (view.width != 0)
        view.inv_width = 1.0f / view.width;
    if (view.height != 0)
        view.inv_height = 1.0f / view.height;
}

void Graf::MapColours(bool screen_greys)
{
    for (int i = 0; i < 18; ++i)
        mapcolor(i, kColours[i][0], kColours[i][1], kColours[i][2]);
    // Replaces two entries that the loop has just mapped, so it has to come after it.
    if (screen_greys) {
        mapcolor(15, 170, 170, 170);
        mapcolor(16, 206, 206, 206);
    }
}

void Graf::GetLocator(float& x, float& y)
{
    const float vx = static_cast<float>(getvaluator(1));
    const float vy = static_cast<float>(getvaluator(2));
    // Linear map from viewport to window: a pointer at view.left gives x0, and one at view.left +
    // view.width gives x1.
    x = window.x0 + (window.x1 - window.x0) * ((vx - view.left) * view.inv_width);
    y = window.y0 + (window.y1 - window.y0) * ((vy - view.bottom) * view.inv_height);
}

void Graf::ScaleToWorld(float& dx, float& dy) const
{
    // Distances need only the scale, without the offsets that GetLocator uses: 90 pixels in a
    // viewport 900 wide over a world 1 wide are 0.1.
    dx = (window.x1 - window.x0) * (dx * view.inv_width);
    dy = (window.y1 - window.y0) * (dy * view.inv_height);
}

void Graf::SetWindow(float x0, float x1, float y0, float y1, float z0, float z1)
{
    ReadViewport();
    const float w = view.width, h = view.height;
    // The longer side of the viewport gets the extra world, half at each end. For a 900 x 720
    // viewport and a box from 0 to 1, grow is (1.25 - 1) / 2 = 0.125, so x runs from -0.125 to
    // 1.125 and y stays. The growth comes from the viewport's ratio alone, so a square box gets
    // equal scales on both axes.
    if (h < w && h > 0) {
        const float grow = std::fabs(x1 - x0) * (w / h - 1.0f) * 0.5f;
        x0 -= grow;
        x1 += grow;
    } else if (w > 0) {
        const float grow = std::fabs(y1 - y0) * (h / w - 1.0f) * 0.5f;
        y0 -= grow;
        y1 += grow;
    }
    window = WorldBox{x0, y0, z0, x1, y1, z1};
    ortho(x0, x1, y0, y1, z0, z1);
}

void Graf::SetViewportFromWindow(float a, float b, float c, float d)
{
    // Scales and origin are taken from the old viewport before its fields are overwritten. With an
    // initial window from 0 to 1 and a viewport 900 wide, a = 0.5 gives a left edge 450 pixels
    // further right.
    const float px = view.width / (initial_window.x1 - initial_window.x0);
    const float py = view.height / (initial_window.y1 - initial_window.y0);
    const short left = view.left, bottom = view.bottom;
    view.left = static_cast<short>(a * px + left);
    view.right = static_cast<short>(b * px + left);
    view.bottom = static_cast<short>(c * py + bottom);
    view.top = static_cast<short>(d * py + bottom);
    view.width = static_cast<short>(view.right - view.left);
    view.height = static_cast<short>(view.top - view.bottom);
    if (view.width != 0)
        view.inv_width = 1.0f / view.width;
    if (view.height != 0)
        view.inv_height = 1.0f / view.height;
}

void Graf::SetViewport(int left, int right, int bottom, int top)
{
    viewport(left, right, bottom, top);
    ReadViewport();
    // r is the world window's height over its width; the viewport loses height or width until it
    // has the same ratio. For a square world in 2350 x 1880, the ratio 0.8 is below 1, so the
    // width is cut to 1880 and the height stays.
    const float r = window.x1 == window.x0 ? 0.0f : (window.y1 - window.y0) / (window.x1 - window.x0);
    int l = view.left, rt = view.right, b = view.bottom, t = view.top;
    if (view.width > 0 && static_cast<float>(view.height) / view.width >= r)
        t = b + static_cast<int>(view.width * r);
    else if (r != 0)
        rt = l + static_cast<int>(view.height / r);
    viewport(l, rt, b, t);
    ReadViewport();
    ortho(window.x0, window.x1, window.y0, window.y1, window.z0, window.z1);
    MapColours(true);
}

void Graf::Reset()
{
    ReadViewport();
    ortho(window.x0, window.x1, window.y0, window.y1, window.z0, window.z1);
    MapColours(true);
}

void Graf::SetColor(int index)
{
    current_colour = index;
    color(index);
}

void Graf::Clear()
{
    // clear() fills with the library's current colour, which other drawing may have changed since
    // SetColor.
    color(current_colour);
    clear();
}

// ---- The drawing side -------------------------------------------------------------

Box* background_box() { return g_background.get(); }

void draw_prompt_area()
{
    if (g_prompt)
        g_prompt->Draw();
}

void init_graficos()
{
    // Takes object numbers until one is not 0, so that 0 is used up before the drawing asks for
    // its own.
    while (genobj() == 0) {
    }
    // Opens the library's window, so the colours and panels that follow have a device to go to.
    graficos = new Graf(0, 1, 0, 1, -100, 100);
    define_colores(MAX_SCALE_COLOURS);
    graficos->SetColor(16);
    graficos->Clear();
    g_background = std::make_unique<Box>(0.0f, 1.1f, 0.0f, 1.1f, 16, 7, 8);
    g_background->Draw();
    g_prompt = std::make_unique<Area>(0.803f, 0.995f, 0.005f, 0.046f, 4, 14, 12);
    g_legend = std::make_unique<Area>(0.65f, 0.795f, 0.055f, 0.3f, 16, 7, 8);
    g_material = std::make_unique<Area>(0.65f, 0.795f, 0.055f, 0.1775f, 16, 7, 8);
    create_modelo();
}

void reset_view()
{
    if (!graficos)
        return;
    graficos->Reset();
    graficos->SetColor(16);
    graficos->Clear();
}

void set_view(int left, int right, int bottom, int top)
{
    if (!graficos)
        return;
    graficos->SetViewport(left, right, bottom, top);
    graficos->SetColor(16);
    graficos->Clear();
}

int redraw_mesh()
{
    if (!modelo)
        return 0;
    // Mode 0 draws with the boundary edges and mode 1 with the full mesh; another mode draws
    // nothing and gives 0.
    if (modelo->mesh_mode == 0)
        return redraw(0, modelo->obj_boundary, -1);
    if (modelo->mesh_mode == 1)
        return redraw(0, modelo->obj_mesh, -1);
    return 0;
}

std::string postscript_file_name(int printer, const std::string& name)
{
    return name + (printer == 0 ? ".ps" : ".cps");
}

namespace {

// Draws the picture into file on the PostScript device and comes back to
// the screen; false when the file could not be written.
bool WritePostScript(int printer, const std::string& file)
{
    // Comes before any change of state, so a file that cannot be opened leaves the screen,
    // viewport and palette as they were.
    if (!voutput(file.c_str()))
        return false;
    // The screen's viewport is pushed before the device changes and popped once the screen device
    // is back.
    pushviewport();
    pushdev("cps");
    double_buffered = 0;
    set_view(0, 2350, 0, 1880);
    // The palette is set after set_view, because that maps colours 0 to 17 afresh and would undo
    // the page's own background in 16.
    if (printer == 0) {
        define_grises(static_cast<unsigned>(scale_count));
        mapcolor(16, 255, 255, 255);
    } else {
        define_colores(static_cast<unsigned>(scale_count));
        mapcolor(16, 223, 223, 223);
    }
    redraw_mesh();
    popdev();
    popviewport();
    double_buffered = 1;
    // The same order on the way back: reset_view maps 16 to its screen grey, and the 192 grey is
    // put in afterwards.
    reset_view();
    define_colores(static_cast<unsigned>(scale_count));
    mapcolor(16, 192, 192, 192);
    redraw_mesh();
    // Asked at the end, so that errors met while the picture was being written count too.
    return vouterror() == 0;
}

}  // namespace

int export_postscript_file(int printer, const std::string& name)
{
    const std::string file = postscript_file_name(printer, name);
    Status(get_msg(MSG_WRITING_WAIT));
    BeginWait();
    const bool written = WritePostScript(printer, file);
    Status(std::string());
    EndWait();
    if (written) {
        AppMessageBox(fill_text(get_msg(MSG_FILE_CREATED), file), MB_OK | MB_ICONINFORMATION);
    }
    return ACTION_LEAVE;
}

namespace {

// Whether the confirmation of an export may still be on the screen: its
// ground can be wider than the wait label of the next export (a long name),
// which would leave part of it showing beside the new texts.
bool g_confirmation_shown = false;

}  // namespace

int export_postscript()
{
    Label2 label(0.803f, 0.995f, 0.005f, 0.046f, std::string(), std::string(), 17, 2, 10, 7);
    const int printer = choose_printer();
    // The entry's position in the printer menu serves as the printer number, so only 0 and 1 go
    // on.
    if (printer == ACTION_LEAVE || printer < 0 || printer > 1)
        return ACTION_LEAVE;
    TextPanel panel(0.803f, 0.995f, 0.005f, 0.046f, get_msg(MSG_OUTPUT_FILE), 1, 11, 9, 7);
    panel.SetFont("futura.l");
    panel.SetTextSize(0.015f, 0.02f);
    std::string name;
    if (!panel.AskValue(name))
        return ACTION_LEAVE;
    label.SetFont("futura.l");
    label.SetTextSize(0.015f, 0.02f);
    label.SetTexts(get_msg(MSG_ONE_MOMENT), get_msg(MSG_WRITING));
    if (g_confirmation_shown) {
        // The whole picture again, without the earlier confirmation.
        redraw_mesh();
        g_confirmation_shown = false;
    }
    label.Draw();
    // Sends the wait label to the screen before the long write begins.
    vflush();
    BeginWait();
    const std::string file = postscript_file_name(printer, name);
    const bool written = WritePostScript(printer, file);
    if (written) {
        // WritePostScript has just redrawn the whole picture, so the confirmation has to be drawn
        // after it.
        label.SetTexts(fill_text(get_msg(MSG_FILE_NAMED), file), get_msg(MSG_CREATED));
        label.Draw();
        g_confirmation_shown = true;
    } else {
        // The failure has been told in its box; the wait label goes (a file
        // that could not be opened left before the picture was drawn again).
        redraw_mesh();
        vflush();
    }
    EndWait();
    return ACTION_LEAVE;
}
