#include "ProgramFixture.h"

#include "CommandLine.h"
#include "KeyboardState.h"
#include "ProgramFaults.h"
#include "ToolkitRect.h"
#include "ToolkitState.h"

#include "ButtonBar.h"
#include "MainFrame.h"
#include "Modelo.h"
#include "QuarnoviewApp.h"
#include "QuarnoviewView.h"
#include "drawlib_wx.h"

#include <wx/button.h>
#include <wx/dcmemory.h>
#include <wx/dialog.h>
#include <wx/eventfilter.h>
#include <wx/image.h>
#include <wx/textctrl.h>
#include <wx/log.h>
#include <wx/stattext.h>
#include <wx/timer.h>
#include <wx/time.h>
#include <wx/utils.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <set>
#include <memory>
#include <new>
#include <sstream>

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

namespace viewer_test {

namespace {

std::vector<Step> g_steps;
size_t g_next = 0;
// The program's signs of going on (steps done, input handed on to its
// widgets), counted in memory shared with the test, which waits for the
// program as long as they come.
std::atomic<size_t>* g_signs = nullptr;
bool g_busy = false;
std::string g_logPath;
wxTimer* g_timer = nullptr;   // the script's ticks
constexpr int kTickMs = 50;
std::function<void(Script&)> g_atFirstIdle;
std::function<void(Script&, wxDialog&)> g_boxShown;

void AppendLog(const std::string& line)
{
    if (std::FILE* f = std::fopen(g_logPath.c_str(), "a")) {
        std::fprintf(f, "%s\n", line.c_str());
        std::fclose(f);
    }
}

// The start of the log's line that tells where the script stopped: a step
// that did not come in time, or the one under way when the alarm ended the
// program.
const char* const kStopped = "script stopped: ";
// The exit status of a program whose script stopped.
constexpr int kStoppedStatus = 86;

std::chrono::steady_clock::time_point g_stepAsked;  // when the step under way was first asked
std::string g_lastKeyWent;                         // where the last real key went as it was sent
// The line the alarm writes, made ready at each step: a signal handler
// cannot build it.
char g_alarmLine[1024];
size_t g_alarmLength = 0;

std::string StepName(size_t index)
{
    std::string name = "step " + std::to_string(index + 1) + " of " + std::to_string(g_steps.size());
    if (!g_steps[index].what.empty())
        name += " (" + g_steps[index].what + ")";
    return name;
}

// Where the script is: the step under way and the one before it.
std::string ScriptAt()
{
    if (g_next >= g_steps.size())
        return "all " + std::to_string(g_steps.size()) + " steps done and the program still running";
    std::string at = StepName(g_next);
    if (g_next > 0)
        at += ", after " + StepName(g_next - 1);
    return at;
}

void PrepareAlarmLine()
{
    const std::string line = std::string(kStopped) + "the alarm came at " + ScriptAt() + "\n";
    g_alarmLength = std::min(line.size(), sizeof g_alarmLine);
    std::memcpy(g_alarmLine, line.data(), g_alarmLength);
}

// The alarm's end of a program that never ended: says where the script was,
// then ends the program as the alarm does.
void OnAlarm(int)
{
    const int fd = ::open(g_logPath.c_str(), O_WRONLY | O_APPEND | O_CREAT, 0644);
    if (fd >= 0) {
        [[maybe_unused]] const ssize_t written = ::write(fd, g_alarmLine, g_alarmLength);
        ::close(fd);
    }
    ::signal(SIGALRM, SIG_DFL);
    ::raise(SIGALRM);
}

class CScriptedViewApp : public CQuarnoviewApp {
public:
    bool OnInit() override
    {
        // A toolkit message must not wait for a click.
        delete wxLog::SetActiveTarget(new wxLogStderr);
        StartToolkitKeyTrace();
        if (g_boxShown)
            wxEvtHandler::AddFilter(&boxes);
        if (!CQuarnoviewApp::OnInit())
            return false;
        if (g_atFirstIdle)
            Bind(wxEVT_IDLE, &CScriptedViewApp::OnFirstIdle, this);
        timer.SetOwner(this);
        g_timer = &timer;
        Bind(wxEVT_TIMER, [this](wxTimerEvent&) {
            // A tick inside a loop that a step runs waits for the step's end.
            if (g_busy)
                return;
            g_busy = true;
            Tick();
            g_busy = false;
            // The next tick comes 50 ms after this one has ended (or after a
            // quiet spell the step asked for), never sooner: a step that
            // takes longer than that (a picture taken of the view on a busy
            // machine) would otherwise find the next tick due as it ends, and
            // the program, whose waits handle every event due before they
            // return, would run nothing but ticks.
            if (!timer.IsRunning())
                timer.StartOnce(kTickMs);
        });
        timer.StartOnce(kTickMs);
        return true;
    }

private:
    // Asks the step under way; ends the program when it has waited too long.
    void Tick()
    {
        if (g_next >= g_steps.size())
            return;
        Script script;
        const auto now = std::chrono::steady_clock::now();
        // Input that the program still hands to its widgets is going on
        // too: the step's wait counts from it.
        static std::size_t inputSeen = 0;
        const bool handedOn = InputHandedOnSince(inputSeen);
        if (handedOn && g_stepAsked != std::chrono::steady_clock::time_point{})
            g_stepAsked = now;
        const bool stepDone = g_steps[g_next](script);
        if (handedOn || stepDone) {
            // The alarm is for a program that goes on no further, not for
            // a long script on a busy machine: it counts from the last
            // sign of going on.
            alarm(deadlines::kHangSeconds);
            g_signs->fetch_add(1);
        }
        if (stepDone) {
            ++g_next;
            g_stepAsked = {};
            PrepareAlarmLine();
        } else if (g_stepAsked == std::chrono::steady_clock::time_point{}) {
            g_stepAsked = now;
        } else if (now - g_stepAsked > std::chrono::seconds(deadlines::kStateSeconds)) {
            // Where the keys went, for a step that waited for a key to act.
            std::string keys = ProgramKeyboardState();
            if (!g_lastKeyWent.empty())
                keys += "; as the last key was sent: " + g_lastKeyWent;
            AppendLog(std::string(kStopped) + ScriptAt() + " did not come within " +
                      std::to_string(deadlines::kStateSeconds) + " s" + (keys.empty() ? "" : " (" + keys + ")"));
            std::_Exit(kStoppedStatus);
        }
    }

    void OnFirstIdle(wxIdleEvent& event)
    {
        event.Skip();
        Unbind(wxEVT_IDLE, &CScriptedViewApp::OnFirstIdle, this);
        Script script;
        g_atFirstIdle(script);
    }

    // Hands each box or dialog shown to the test's hook.
    class CBoxShown : public wxEventFilter {
    public:
        int FilterEvent(wxEvent& event) override
        {
            if (event.GetEventType() == wxEVT_SHOW && static_cast<wxShowEvent&>(event).IsShown())
                if (auto* box = dynamic_cast<wxDialog*>(event.GetEventObject())) {
                    Script script;
                    g_boxShown(script, *box);
                }
            return Event_Skip;
        }
    };

    wxTimer timer;
    CBoxShown boxes;
};

void CollectTexts(wxWindow* w, std::string& out)
{
    for (wxWindow* child : w->GetChildren()) {
        if (auto* text = dynamic_cast<wxStaticText*>(child)) {
            if (!out.empty())
                out += " ";
            out += std::string(text->GetLabel().utf8_str());
        }
        CollectTexts(child, out);
    }
}

}  // namespace

CMainFrame& Script::Frame() const
{
    return *GetViewApp()->GetMainFrame();
}

std::string Script::Bar(int index) const
{
    wxButton* b = Frame().GetButtonBar()->GetButton(index);
    return b && b->IsShown() ? std::string(b->GetLabel().utf8_str()) : std::string();
}

void Script::CloseBox()
{
    using CloseFn = void (*)(void*);
    auto close = reinterpret_cast<CloseFn>(dlsym(RTLD_DEFAULT, "gtk_window_close"));
    if (close)
        close(Frame().GetHandle());
}

wxDialog* Script::Modal() const
{
    for (wxWindow* w : wxTopLevelWindows)
        if (auto* d = dynamic_cast<wxDialog*>(w))
            if (d->IsModal())
                return d;
    return nullptr;
}

std::string Script::Texts(wxDialog& dialog)
{
    std::string out = std::string(dialog.GetTitle().utf8_str());
    CollectTexts(&dialog, out);
    return out;
}

void Script::Press(wxDialog& dialog, int id)
{
    wxWindow* w = dialog.FindWindow(id);
    if (auto* button = dynamic_cast<wxButton*>(w)) {
        wxCommandEvent click(wxEVT_BUTTON, id);
        click.SetEventObject(button);
        button->ProcessWindowEvent(click);
    } else {
        dialog.EndModal(id);
    }
}

void Script::QuietFor(int ms)
{
    g_timer->StartOnce(ms);
}

void Script::Log(const std::string& line)
{
    AppendLog(line);
}

Step WaitBar(int index, const std::string& label)
{
    return Step("bar button " + std::to_string(index) + " shows \"" + label + "\"",
                [index, label](Script& s) { return s.Bar(index) == label; });
}

Step WaitBarNot(int index, const std::string& label)
{
    return Step("bar button " + std::to_string(index) + " shows a label other than \"" + label + "\"",
                [index, label](Script& s) { return !s.Bar(index).empty() && s.Bar(index) != label; });
}

Step WaitModal()
{
    return Step("a box or dialog", [](Script& s) { return s.Modal() != nullptr; });
}

Step ModelRead()
{
    return Step("a model read", [](Script& s) {
        if (!modelo || modelo->file_name.empty())
            return false;
        s.Log("model " + modelo->file_name);
        return true;
    });
}

Step WaitMs(int ms)
{
    auto start = std::make_shared<wxLongLong>(0);
    return [ms, start](Script&) {
        const wxLongLong now = wxGetLocalTimeMillis();
        if (*start == 0)
            *start = now;
        return now - *start >= ms;
    };
}

namespace {

// Whether bar button index takes a click: shown and not greyed ("Postproceso"
// is greyed until a model is read, and a click on it then does nothing), and
// placed by the toolkit where the bar put it: as the bar changes its menu,
// a button's new place waits for the toolkit's next layout, and a click
// aimed there before it went to what the button's place held before.
bool Clickable(Script& s, int index)
{
    wxButton* b = s.Frame().GetButtonBar()->GetButton(index);
    return b && b->IsShown() && b->IsEnabled() && PlacedByToolkit(*b);
}

}  // namespace

Step Click(int index)
{
    return Step("click on bar button " + std::to_string(index), [index](Script& s) {
        if (!Clickable(s, index))
            return false;
        s.ClickBar(index);
        return true;
    });
}

Step ClickLabelled(const std::string& text)
{
    return Step("click on the bar button labelled \"" + text + "\"", [text](Script& s) {
        for (int i = 0; i < 16; ++i)
            if (s.Bar(i).find(text) != std::string::npos && Clickable(s, i)) {
                s.ClickBar(i);
                return true;
            }
        return false;
    });
}

void NoteWhereTheKeyGoes()
{
    g_lastKeyWent = ProgramKeyboardState(false) + ", " + ToolkitWindowsState();
}

Step Key(int key)
{
    return Step("the key of code " + std::to_string(key), [key](Script& s) {
        s.PressKey(key);
        return true;
    });
}

Step Close()
{
    return Step("the close box", [](Script& s) {
        s.CloseBox();
        return true;
    });
}

Step Answer(const std::string& text, int code)
{
    return Step("a box saying \"" + text + "\"", [text, code](Script& s) {
        wxDialog* d = s.Modal();
        if (!d)
            return false;
        const std::string texts = Script::Texts(*d);
        if (texts.find(text) == std::string::npos)
            return false;
        s.Log("box: " + texts);
        d->EndModal(code);
        return true;
    });
}

Step Quiet(int ms)
{
    return [ms](Script& s) {
        s.QuietFor(ms);
        return true;
    };
}

Step Note(const std::string& line)
{
    return Step("note \"" + line + "\"", [line](Script& s) {
        s.Log(line);
        return true;
    });
}

Step Do(std::function<void(Script&)> action)
{
    return [action](Script& s) {
        action(s);
        return true;
    };
}

void OnBoxShown(std::function<void(Script&, wxDialog&)> hook)
{
    g_boxShown = std::move(hook);
}

void AtFirstIdle(std::function<void(Script&)> action)
{
    g_atFirstIdle = std::move(action);
}

bool Outcome::Logged(const std::string& line) const
{
    for (const std::string& l : log)
        if (l == line)
            return true;
    return false;
}

void ProgramTest::SetUp()
{
    ASSERT_FALSE(folder.path.empty());
    display = std::make_unique<COwnDisplay>();
    ASSERT_TRUE(display->Ok()) << display->error;
}

std::string ProgramTest::Example(const std::string& name)
{
    auto problem = results_test::OpenProblem(results_test::ExamplePath(name + ".gen"));
    EXPECT_TRUE(problem && !problem->bError);
    if (!problem)
        return std::string();
    ComputeProblem(*problem);
    const std::string mesh = name + ".dat";
    EXPECT_NE(0, problem->WriteResults(folder.File(mesh), 2));
    return mesh;
}

std::string ProgramTest::Settings() const
{
    std::ifstream in(folder.path + "/.config/Quarnodel/Quarnodel PostProceso.ini");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

Outcome ProgramTest::Run(const std::vector<std::string>& args, std::vector<Step> steps)
{
    Outcome outcome;
    void* shared = ::mmap(nullptr, sizeof(std::atomic<size_t>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared == MAP_FAILED) {
        ADD_FAILURE() << "no memory to share with the program";
        return outcome;
    }
    std::atomic<size_t>* signs = new (shared) std::atomic<size_t>(0);
    const std::string logPath = folder.File("script.log");
    std::remove(logPath.c_str());
    const std::string errorsPath = folder.File("script.stderr");
    const int errorsFd = ::open(errorsPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        if (errorsFd >= 0)
            ::dup2(errorsFd, 2);
        setenv("HOME", folder.path.c_str(), 1);
        setenv("XDG_CONFIG_HOME", (folder.path + "/.config").c_str(), 1);
        setenv("XDG_DATA_HOME", (folder.path + "/.local/share").c_str(), 1);
        setenv("GDK_BACKEND", "x11", 1);
        setenv("DISPLAY", display->Name().c_str(), 1);
        if (::chdir(folder.path.c_str()) != 0)
            std::_Exit(6);
        g_steps = std::move(steps);
        g_signs = signs;
        g_logPath = logPath;
        PrepareAlarmLine();
        std::signal(SIGALRM, OnAlarm);
        alarm(deadlines::kHangSeconds);
        std::vector<std::string> all = {"quarnoview"};
        all.insert(all.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (std::string& a : all)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        int argc = static_cast<int>(all.size());
        // As the program's main does: the application object is made by the
        // toolkit inside wxEntry, not before it. An object made beforehand
        // would send the toolkit's start-up warnings (a word of argv that is
        // no UTF-8) to a box that waits for a click before the script runs.
        BeginProgram(argc, argv.data(), "Quarnoview");
        wxApp::SetInitializerFunction([]() -> wxAppConsole* { return new CScriptedViewApp; });
        wxEntry(argc, argv.data());
        // The program ends in its exit routine, never by returning here.
        std::_Exit(5);
    }
    if (errorsFd >= 0)
        ::close(errorsFd);
    // The child's own alarm ends it first; longer for the check, counted
    // alike from its last sign of going on.
    size_t seen = 0;
    const int status = own_display::WaitForProgram(
        pid, int(deadlines::kHangSeconds) + deadlines::kStateSeconds, "quarnoview", [signs, &seen] {
            const size_t done = signs->load();
            if (done == seen)
                return false;
            seen = done;
            return true;
        });
    ::munmap(shared, sizeof(std::atomic<size_t>));
    std::ifstream errors(errorsPath);
    std::stringstream text;
    text << errors.rdbuf();
    outcome.errors = text.str();
    // Where it was before: the test's own output, read with the failures.
    std::fputs(outcome.errors.c_str(), stderr);
    std::fflush(stderr);
    const std::string faults = FaultsWritten(outcome.errors);
    if (!faults.empty())
        ADD_FAILURE() << "quarnoview wrote of a fault on standard error:\n" << faults;
    if (WIFEXITED(status)) {
        outcome.exited = true;
        outcome.status = WEXITSTATUS(status);
    } else if (WIFSIGNALED(status)) {
        outcome.status = WTERMSIG(status);
    }
    std::ifstream in(logPath);
    for (std::string line; std::getline(in, line);) {
        if (line.rfind(kStopped, 0) == 0)
            ADD_FAILURE() << "quarnoview's " << line;
        outcome.log.push_back(line);
    }
    return outcome;
}

}  // namespace viewer_test

namespace viewer_test {

namespace {

wxTextCtrl* FirstText(wxWindow* w)
{
    for (wxWindow* child : w->GetChildren()) {
        if (auto* text = dynamic_cast<wxTextCtrl*>(child))
            return text;
        if (wxTextCtrl* inner = FirstText(child))
            return inner;
    }
    return nullptr;
}

}  // namespace

Step Type(const std::string& text)
{
    return Step("a dialog to type \"" + text + "\" into", [text](Script& s) {
        wxDialog* d = s.Modal();
        wxTextCtrl* field = d ? FirstText(d) : nullptr;
        if (!field)
            return false;
        field->SetValue(wxString::FromUTF8(text));
        Script::Press(*d, wxID_OK);
        return true;
    });
}

wxImage ViewPicture()
{
    const wxSize size = GetViewApp()->GetMainFrame()->GetView()->GetClientSize();
    wxBitmap bitmap(size.x, size.y, 24);
    {
        wxMemoryDC dc(bitmap);
        mswin_blit(dc);
    }
    return bitmap.ConvertToImage();
}

int CountColours(const wxImage& image)
{
    std::set<int> colours;
    const unsigned char* p = image.GetData();
    const int n = image.GetWidth() * image.GetHeight();
    for (int i = 0; i < n; ++i, p += 3)
        colours.insert(((p[0] >> 3) << 10) | ((p[1] >> 3) << 5) | (p[2] >> 3));
    return static_cast<int>(colours.size());
}

}  // namespace viewer_test
