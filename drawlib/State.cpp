// Library state, device selection and the device stack, attributes, colours,
// buffers, the output stream of the file devices and the error routine.
#include "vdevice.h"

#include "ReplacingFile.h"
#include "UnfinishedFiles.h"
#include "UserPrompt.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>

DrawState vdevice;

namespace {

// The output stream of the file devices: null means the standard output.
// An output file is written aside and takes its name only once it is whole,
// so a failed export leaves the earlier picture where it was.
FILE* g_out = nullptr;
std::unique_ptr<CReplacingFile> g_outfile;   // the file of g_out, not yet taken
bool g_out_unusable = false;   // voutput failed: the file devices write nowhere
bool g_out_error = false;
std::map<FILE*, std::unique_ptr<CReplacingFile>> g_taken;   // files held by devices

// Saved devices of pushdev, with the attributes, viewport and matrix that
// were current when each was pushed, so that popdev gives them back whatever
// the device above did to the shared stacks.
struct SavedDevice {
    DrawState record;
    AttributeNode attributes;
    ViewportNode viewport;
    Matrix matrix;
};
const int kDeviceStackSize = 8;
SavedDevice g_devstack[kDeviceStackSize];
int g_devdepth = 0;

AttributeNode* g_attr_free = nullptr;
bool g_started = false;       // the stacks exist (first winopen)
long g_prefx = -1, g_prefy = -1;

struct Registered {
    const char* name;
    void (*devcpy)(deventry&);
};
// Compared in this order, each over the length of its own name, so that a
// longer name beginning with one of them selects it.
Registered g_devices[] = {
    {"postscript", ps_devcpy},
    {"ppostscript", pps_devcpy},
    {"cps", cps_devcpy},
    {"pcps", pcps_devcpy},
    {"mswin", nullptr},    // installed by the window device
    {"record", record_devcpy},
};

const char* const kErrorCaption = "Error en la librería gráfica!";

void showerror(const char* text)
{
    std::fputs(text, stderr);
    if (!*text || text[std::strlen(text) - 1] != '\n')
        std::fputc('\n', stderr);
    std::fflush(stderr);
    AppMessageBox(text, MB_OK | MB_ICONWARNING, kErrorCaption);
}

[[noreturn]] void endprocess()
{
    std::fflush(nullptr);
    // _Exit runs no destructor: a picture half written to a file goes now.
    RemoveUnfinishedFiles();
    std::_Exit(1);
}

void vselectdev(const char* name)
{
    for (const Registered& d : g_devices) {
        if (d.devcpy && std::strncmp(name, d.name, std::strlen(d.name)) == 0) {
            vdevice.dev = deventry{};
            d.devcpy(vdevice.dev);
            return;
        }
    }
    char buf[160];
    if (*name)
        std::snprintf(buf, sizeof buf, "drawlib: %s is an invalid device type\n", name);
    else
        std::snprintf(buf, sizeof buf, "%s",
                      "drawlib: expected the enviroment variable VDEVICE to be set to the desired device.\n");
    showerror(buf);
    std::fputs("postscript\nppostscript\ncps\npcps\n", stderr);
    endprocess();
}

// Applies the top attribute node to the device (font, style, width, colour).
void applyattributes()
{
    AttributeNode* a = vdevice.attr_top;
    vdevice.dev.setls(a->ls);
    vdevice.dev.setlw(a->lw);
    if (a->color >= 0)
        color(a->color);
}

}  // namespace

void vregisterdevice(const char* name, void (*devcpy)(deventry&))
{
    for (Registered& d : g_devices)
        if (std::strcmp(d.name, name) == 0)
            d.devcpy = devcpy;
}

void verror(const char* text)
{
    showerror(text);
    if (vdevice.initialised) {
        vdevice.initialised = false;
        vdevice.dev.exit();
    }
    endprocess();
}

void vwarning(const char* text, bool box)
{
    std::fprintf(stderr, "%s\n", text);
    if (box)
        AppMessageBox(text, MB_OK | MB_ICONWARNING, kErrorCaption);
}

// ---- Output stream --------------------------------------------------------

namespace {

// Tells that the picture could not be written to target, and why.
void cannotwrite(const std::string& target, const std::string& reason)
{
    const std::string text = "Imposible escribir el archivo:\n" + target + "\n" + reason;
    vwarning(text.c_str(), true);
}

}  // namespace

int voutput(const char* path)
{
    // A file given before and never taken goes without a trace.
    g_outfile.reset();
    g_out = nullptr;
    auto file = std::make_unique<CReplacingFile>(path);
    g_out_unusable = !file->Open();
    g_out_error = g_out_unusable;
    if (g_out_unusable) {
        const int error = errno;
        std::string reason = file->GetErrorText();
        file.reset();
        cannotwrite(path, reason.empty() ? SystemErrorText(error ? error : EIO) : reason);
        return 0;
    }
    g_out = file->Get();
    g_outfile = std::move(file);
    return 1;
}

int vouterror()
{
    return g_out_error ? 1 : 0;
}

void* vtakeoutput()
{
    FILE* f = g_out_unusable ? nullptr : (g_out ? g_out : stdout);
    if (f && f != stdout)
        g_taken[f] = std::move(g_outfile);
    g_outfile.reset();
    g_out = nullptr;
    g_out_unusable = false;
    return f;
}

void vgiveoutput(void* file, bool failed)
{
    FILE* f = static_cast<FILE*>(file);
    if (!f) {
        // voutput failed and has said so: the device wrote nowhere.
        g_out_error = true;
        return;
    }
    failed = failed || std::ferror(f);
    if (f == stdout) {
        if (std::fflush(f) != 0 || failed) {
            g_out_error = true;
            vwarning("Imposible escribir en la salida estándar", true);
        }
        return;
    }
    auto taken = g_taken.find(f);
    if (taken == g_taken.end())
        return;
    std::unique_ptr<CReplacingFile> written = std::move(taken->second);
    g_taken.erase(taken);
    // The picture takes the file's name only when every byte was written.
    const bool finished = written->Finish();
    if (failed || !finished || !written->Replace()) {
        g_out_error = true;
        std::string reason = written->GetErrorText();
        if (reason.empty())
            reason = SystemErrorText(EIO);
        const std::string target = written->GetTarget();
        // The part-written picture goes before the box waits for its answer.
        written.reset();
        cannotwrite(target, reason);
    }
}

// ---- Start, selection, exit -----------------------------------------------

int winopen(const char* title)
{
    const char* name = vdevice.device_name;
    if (!*name) {
        const char* env = std::getenv("VDEVICE");
        name = env ? env : "";
    }
    std::string chosen = name;
    // A second winopen closes the open device through its own exit first.
    if (vdevice.initialised) {
        vdevice.initialised = false;
        vdevice.dev.exit();
    }
    vselectdev(chosen.c_str());

    if (!g_started) {
        g_started = true;
        deflinestyle_solid();
        vdevice.matrix_top = static_cast<MatrixNode*>(vallocate(sizeof(MatrixNode)));
        identmatrix(vdevice.matrix_top->m);
        vdevice.matrix_top->next = nullptr;
        vdevice.attr_top = static_cast<AttributeNode*>(vallocate(sizeof(AttributeNode)));
        *vdevice.attr_top = AttributeNode{-1, 0, 0xFFFF, 1, nullptr};
        vdevice.viewport_top = static_cast<ViewportNode*>(vallocate(sizeof(ViewportNode)));
        *vdevice.viewport_top = ViewportNode{0, 1, 0, 1, nullptr};
    }
    vqueuereset();
    polyreset();
    vdevice.noclip = false;
    vdevice.sync = true;
    vdevice.vertex_mode = 0;
    vdevice.vertex_first = false;
    vdevice.world_pos[3] = 1.0f;
    vdevice.font_count = 2;
    vdevice.attr_top->lw = 1;
    vdevice.attr_top->fontnum = 0;

    if (vdevice.dev.init() == 0) {
        std::fputs("drawlib: error while setting up device\n", stderr);
        endprocess();
    }
    vdevice.initialised = true;
    vdevice.inobject = false;
    vdevice.inpolygon = false;

    viewport(0, vdevice.size_sx, 0, vdevice.size_sy);
    ortho2(0, vdevice.size_sx, 0, vdevice.size_sy);
    move(0, 0, 0);
    font(0);
    setlinestyle(0);
    return 1;
}

void vinit(const char* device)
{
    std::snprintf(vdevice.device_name, sizeof vdevice.device_name, "%s", device ? device : "");
}

void gexit()
{
    vcheckinit("gexit: drawlib not initialised");
    vdevice.dev.exit();
    vdevice.device_name[0] = 0;
    vdevice.initialised = false;
    g_outfile.reset();
    g_out = nullptr;
    g_out_unusable = false;
}

void prefsize(long x, long y)
{
    if (x < 0)
        verror("prefsize: bad x value");
    if (y < 0)
        verror("prefsize: bad y value");
    g_prefx = x;
    g_prefy = y;
}

// ---- Device stack ----------------------------------------------------------

void pushdev(const char* device)
{
    pushattributes();
    pushviewport();
    if (g_devdepth == kDeviceStackSize)
        verror("drawlib: pushdev: Device stack overflow");
    SavedDevice& s = g_devstack[g_devdepth++];
    s.record = vdevice;
    s.attributes = *vdevice.attr_top;
    s.viewport = *vdevice.viewport_top;
    copymatrix(s.matrix, vdevice.matrix_top->m);

    vdevice.initialised = false;
    vselectdev(device);
    // The new device starts clean: it clips for itself only if it says so.
    vdevice.noclip = false;
    vdevice.dev.init();
    vdevice.initialised = true;

    popviewport();
    popattributes();
}

void popdev()
{
    if (g_devdepth == 0)
        verror("drawlib: popdev: Device stack underflow");
    vdevice.dev.exit();

    // The stacks are shared by every device: keep the live nodes and put the
    // values saved at pushdev back into their tops.
    MatrixNode* matrix_top = vdevice.matrix_top;
    AttributeNode* attr_top = vdevice.attr_top;
    ViewportNode* viewport_top = vdevice.viewport_top;
    SavedDevice& s = g_devstack[--g_devdepth];
    vdevice = s.record;
    vdevice.matrix_top = matrix_top;
    vdevice.attr_top = attr_top;
    vdevice.viewport_top = viewport_top;

    AttributeNode* next = attr_top->next;
    *attr_top = s.attributes;
    attr_top->next = next;
    ViewportNode* vnext = viewport_top->next;
    *viewport_top = s.viewport;
    viewport_top->next = vnext;
    copymatrix(matrix_top->m, s.matrix);

    vpixelsfromfractions();
    font(attr_top->fontnum);
    applyattributes();
}

void vsetsurface(const char* devname, int width, int height)
{
    if (vdevice.initialised && vdevice.dev.devname && std::strcmp(vdevice.dev.devname, devname) == 0) {
        vdevice.size_sx = width;
        vdevice.size_sy = height;
        if (vdevice.viewport_top)
            vpixelsfromfractions();
        return;
    }
    for (int i = g_devdepth - 1; i >= 0; --i) {
        DrawState& r = g_devstack[i].record;
        if (r.dev.devname && std::strcmp(r.dev.devname, devname) == 0) {
            r.size_sx = width;
            r.size_sy = height;
            return;
        }
    }
}

// ---- Attributes and colours -----------------------------------------------

void pushattributes()
{
    vcheckinit("pushattributes:  drawlib not initialised");
    if (vdevice.inobject) {
        newtokens(1)[0].i = 25;
        return;
    }
    AttributeNode* n = g_attr_free;
    if (n)
        g_attr_free = n->next;
    else
        n = static_cast<AttributeNode*>(vallocate(sizeof(AttributeNode)));
    *n = *vdevice.attr_top;
    n->next = vdevice.attr_top;
    vdevice.attr_top = n;
}

void popattributes()
{
    vcheckinit("popattributes: drawlib not initialised");
    if (vdevice.inobject) {
        newtokens(1)[0].i = 22;
        return;
    }
    AttributeNode* top = vdevice.attr_top;
    if (!top->next)
        verror("popattributes: attribute stack is empty");
    font(top->next->fontnum);
    vdevice.attr_top = top->next;
    top->next = g_attr_free;
    g_attr_free = top;
    applyattributes();
}

void clear()
{
    vcheckinit("clear: drawlib not initialised");
    if (vdevice.inobject) {
        newtokens(1)[0].i = 6;
        return;
    }
    vdevice.dev.clear();
}

void color(int index)
{
    vcheckinit("color: drawlib not initialised");
    if (vdevice.inobject) {
        TokenWord* t = newtokens(2);
        t[0].i = 7;
        t[1].i = index;
        return;
    }
    vdevice.attr_top->color = index;
    vdevice.dev.color(index);
}

void mapcolor(int index, short red, short green, short blue)
{
    vcheckinit("mapcolor: drawlib not initialised");
    if (vdevice.inobject) {
        TokenWord* t = newtokens(5);
        t[0].i = 16;
        t[1].i = index;
        t[2].i = red;
        t[3].i = green;
        t[4].i = blue;
        return;
    }
    vdevice.dev.mapcolor(index, red, green, blue);
}

void vflush()
{
    vcheckinit("vflush: drawlib not initialised");
    if (vdevice.inobject) {
        newtokens(1)[0].i = 70;
        return;
    }
    vdevice.dev.sync();
}

// ---- Buffers ----------------------------------------------------------------

int backbuffer(int on)
{
    vcheckinit("backbuffer: drawlib not initialised.");
    if (vdevice.inobject) {
        TokenWord* t = newtokens(2);
        t[0].i = 34;
        t[1].i = on;
        return 0;
    }
    if (on) {
        if (vdevice.dev.backb() < 0)
            verror("device doesn't support double buffering\n");
        vdevice.inbackbuffer = true;
        vdevice.sync = false;
    } else {
        vdevice.inbackbuffer = false;
    }
    return 0;
}

void frontbuffer(int on)
{
    vcheckinit("frontbuffer: drawlib not initialised.");
    if (vdevice.inobject) {
        TokenWord* t = newtokens(2);
        t[0].i = 35;
        t[1].i = on;
        return;
    }
    if (on) {
        vdevice.dev.frontb();
        vdevice.inbackbuffer = false;
        vdevice.sync = true;
    } else {
        backbuffer(1);
    }
}

void swapbuffers()
{
    if (vdevice.inobject) {
        newtokens(1)[0].i = 36;
        return;
    }
    vcheckinit("swapbuffers: drawlib not initialised.");
    if (vdevice.dev.swapb() < 0)
        verror("swapbuffers device doesn't support double buffering\n");
}
