// The graphics window of the drawing application (one object, graficos): the
// world window shown and the viewport it is shown in, pointer positions in
// world units, the fit of windows to viewports, and the fixed colours 0 to
// 17. Also the start of the drawing side (init_graficos), the redraw
// helpers and the PostScript export, which redraws the picture on a
// PostScript device.
#pragma once

#include <memory>
#include <string>

class Box;
class Area;

struct WorldBox {
    float x0 = 0, y0 = 0, z0 = 0, x1 = 1, y1 = 1, z1 = 1;
};
struct ViewBox {
    short left = 0, right = 0, bottom = 0, top = 0;
    short width = 0, height = 0;
    float inv_width = 0, inv_height = 0;  // kept when a size is 0
};

class Graf {
public:
    // Opens the library's window on graf_device (900 x 720 pixels asked) and
    // shows the box given.
    Graf(float x0, float x1, float y0, float y1, float z0, float z1);

    // The pointer in world units.
    void GetLocator(float& x, float& y);
    // Device distances into world distances.
    void ScaleToWorld(float& dx, float& dy) const;
    void SaveWindow() { saved_window = window; }
    void RestoreWindow() { window = saved_window; }
    void SaveViewport() { saved_view = view; }
    void RestoreViewport() { view = saved_view; }
    // Widens the box about its centre to the viewport's aspect ratio, keeps
    // it and projects it.
    void SetWindow(float x0, float x1, float y0, float y1, float z0, float z1);
    // The kept viewport from fractions of the initial window; the library's
    // viewport stays as it is.
    void SetViewportFromWindow(float a, float b, float c, float d);
    // The library's viewport, shrunk to the world window's aspect ratio.
    void SetViewport(int left, int right, int bottom, int top);
    // Re-reads the library's viewport and projects the world window again.
    void Reset();
    void SetColor(int index);
    void Clear();

    const WorldBox& Window() const { return window; }
    int window_id = 0;
    int current_colour = 0;

private:
    void ReadViewport();
    void MapColours(bool screen_greys);

    WorldBox window, saved_window, initial_window;
    ViewBox view, saved_view;
};

extern Graf* graficos;
// World size of one character of the large font.
extern float world_char_width;
extern float world_char_height;
// The device that Graf opens: "mswin"; the tests name "record".
extern std::string graf_device;

// The standing panels of the graphics window (null until init_graficos).
Box* background_box();
// Draws the prompt area, which clears the prompt placed there.
void draw_prompt_area();

// True while the drawing library is open.
bool vdevice_open();

void init_graficos();
void reset_view();
void set_view(int left, int right, int bottom, int top);
// The full redraw of the model with its edges object; nothing before a
// model is drawn.
int redraw_mesh();
// PostScript export: printer 0 "Laser Writer II" (grey, name + ".ps"), 1
// "Phaser II PXi" (colour, name + ".cps"). ACTION_LEAVE.
int export_postscript_file(int printer, const std::string& name);
// The same from the on-screen menu: printer and file name asked there.
int export_postscript();
// The output file that printer gives for name.
std::string postscript_file_name(int printer, const std::string& name);
