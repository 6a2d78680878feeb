// Quarnomesh as a program: the main window with its document, driven as a
// user drives it. Activating the main window (every dialog or message box
// that closes does) asks the document whether its file changed; "Nuevo"; the
// window's title.
#include "AnotherRun.h"
#include "EditBar.h"
#include "FileDialogs.h"
#include "FileNames.h"
#include "ElemTri3.h"
#include "HelpShown.h"
#include "LineCountFile.h"
#include "MeshCommands.h"
#include "MeshDialogs.h"
#include "MeshProgramStrings.h"
#include "MeshMainFrame.h"
#include "MeshPrintout.h"
#include "MeshSplash.h"
#include "MeshStrings.h"
#include "MeshText.h"
#include "ModalRun.h"
#include "OtherUser.h"
#include "OutsideWrite.h"
#include "OwnDisplay.h"
#include "PaintRecorder.h"
#include "PreviewUp.h"
#include "PrintDialog.h"
#include "Node.h"
#include "QuarnomeshApp.h"
#include "QuarnomeshDoc.h"
#include "QuarnomeshView.h"
#include "RecentFiles.h"
#include "RecentMenu.h"
#include "Registry.h"
#include "ScratchFolder.h"
#include "ScriptedPrompt.h"
#include "SettledFrame.h"
#include "Side.h"
#include "StderrCapture.h"
#include "TextFile.h"
#include "TimedScript.h"
#include "WaitUntil.h"
#include "WindowManagerSize.h"

#include <gtest/gtest.h>
// The X11 headers come after GoogleTest, whose names their macros clash with.
#include "DesktopPanel.h"
#include <wx/app.h>
#include <wx/choice.h>
#include <wx/dcclient.h>
#include <wx/filedlg.h>
#include <wx/filehistory.h>
#include <wx/gauge.h>
#include <wx/dcmemory.h>
#include <wx/print.h>
#include <wx/menu.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utime.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

namespace {

// A scripted prompt that can act while its box is up, as a user or another
// program can (a new activation, a file written meanwhile).
class CActingPrompt : public CScriptedPrompt {
public:
    int MessageBox(const std::string& text, const std::string& caption, unsigned style) override
    {
        if (whileShown) {
            const std::function<void()> act = std::move(whileShown);
            whileShown = nullptr;
            act();
        }
        return CScriptedPrompt::MessageBox(text, caption, style);
    }
    std::function<void()> whileShown;
};

class Program : public ::testing::Test {
protected:
    void SetUp() override
    {
        char cwd[PATH_MAX];
        if (getcwd(cwd, sizeof cwd))
            oldCwd = cwd;
        folder = "/tmp/quarnomesh_program_XXXXXX";
        ASSERT_NE(mkdtemp(folder.data()), nullptr);
        path = folder + "/plate.gen";
        std::filesystem::copy_file(std::string(QD_SOURCE_DIR) + "/examples/plate_tri3.gen", path);
        prompt.SetTable(QuarnomeshString);
        app = GetMeshApp();
        ASSERT_NE(app, nullptr);
        ASSERT_TRUE(app->InitInstance(ParseMeshCommandLine({"quarnomesh", "--nosplash", path})));
        frame = app->GetMainFrame();
        ASSERT_NE(frame, nullptr);
        view = frame->GetView();
        doc = app->GetDocument();
        ASSERT_NE(doc, nullptr);
        Settle();
    }

    void TearDown() override
    {
        SetModalResponder({});
        prompt.SetFallback(IDNO);
        if (app)
            app->ShutDown();
        if (!oldCwd.empty() && chdir(oldCwd.c_str()) != 0)
            ADD_FAILURE() << "cannot return to " << oldCwd;
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }

    void Settle()
    {
        for (int i = 0; i < 20; ++i) {
            wxYield();
            wxMilliSleep(5);
        }
    }

    // What the toolkit sends whenever the main window becomes active again.
    void Activate()
    {
        wxActivateEvent event(wxEVT_ACTIVATE, true, frame->GetId());
        event.SetEventObject(frame);
        frame->ProcessWindowEvent(event);
        Settle();
    }

    // Moves the file's modification time, as another program's write does.
    void TouchLater(int seconds)
    {
        struct stat st {};
        ::stat(path.c_str(), &st);
        struct utimbuf times {st.st_atime, st.st_mtime + seconds};
        ::utime(path.c_str(), &times);
    }
    // Another program's save of the same problem: a comment added, the
    // modification time moved.
    void CommentedLater(int seconds)
    {
        WriteText(path, ReadText(path) + "$ otro programa\n");
        TouchLater(seconds);
    }

    // "Guardar" as the menu, the tool bar and Ctrl+G give it.
    void Guardar()
    {
        wxCommandEvent save(wxEVT_MENU, wxID_SAVE);
        frame->ProcessWindowEvent(save);
        Settle();
    }
    bool GuardarEnabled()
    {
        wxUpdateUIEvent update(wxID_SAVE);
        frame->ProcessWindowEvent(update);
        return update.GetEnabled();
    }
    // A model that is no longer its file's: "Guardar" is offered and writes
    // the plate's 15 nodes, after which the file is the model's and the next
    // activation asks nothing.
    void ExpectGuardarWritesTheModel()
    {
        const size_t asked = prompt.shown.size();
        EXPECT_TRUE(doc->IsModified());
        EXPECT_TRUE(GuardarEnabled());
        Guardar();
        EXPECT_NE(ReadText(path).find("NPOIN=   15"), std::string::npos);
        EXPECT_FALSE(doc->IsModified());
        Activate();
        EXPECT_EQ(prompt.shown.size(), asked);
    }

    // Ends the run and starts the program again with args after its name
    // (the splash off), from the working folder of the moment.
    bool StartAgain(const std::vector<std::string>& args)
    {
        app->ShutDown();
        std::vector<std::string> words = {"quarnomesh", "--nosplash"};
        words.insert(words.end(), args.begin(), args.end());
        if (!app->InitInstance(ParseMeshCommandLine(words)))
            return false;
        frame = app->GetMainFrame();
        view = frame->GetView();
        doc = app->GetDocument();
        Settle();
        return doc != nullptr;
    }

    wxPoint At(double x, double y) { return view->drawContext.WorldToDevice(CPoint3D(x, y, 0)); }

    // The drawing window widened with "Opciones → Dibujo".
    void DrawingWindow(double xmin, double ymin, double xmax, double ymax, double grid)
    {
        SetModalResponder([=](wxDialog& d) {
            auto* dlg = dynamic_cast<CDrawOptionsDlg*>(&d);
            if (!dlg)
                return int(wxID_CANCEL);
            dlg->dXMin = xmin;
            dlg->dYMin = ymin;
            dlg->dXMax = xmax;
            dlg->dYMax = ymax;
            dlg->dGridX = dlg->dGridY = grid;
            return int(wxID_OK);
        });
        view->OnDrawingOptions();
        SetModalResponder({});
        Activate();
    }

    // A point typed in the coordinate dialog (right button).
    void Type(double x, double y)
    {
        SetModalResponder([=](wxDialog& d) {
            auto* dlg = dynamic_cast<CCoordinateEditDlg*>(&d);
            if (!dlg)
                return int(wxID_CANCEL);
            dlg->fX = static_cast<float>(x);
            dlg->fY = static_cast<float>(y);
            return int(wxID_OK);
        });
        view->OnRButtonDown(At(1.0, 0.5));
        SetModalResponder({});
        Activate();
    }

    CNode* NodeNear(double x, double y)
    {
        for (auto& n : doc->m_nodes)
            if (std::abs(n->dX - x) < 1e-6 && std::abs(n->dY - y) < 1e-6)
                return n.get();
        return nullptr;
    }

    CActingPrompt prompt;
    std::string oldCwd, folder, path;
    CQuarnomeshApp* app = nullptr;
    CMeshMainFrame* frame = nullptr;
    CQuarnomeshView* view = nullptr;
    CQuarnomeshDoc* doc = nullptr;
};

// The plate lies in (0, 0)-(2, 1); the drawing window is widened to the
// right of it and an element is built there, click by click and point by
// typed point, with the main window activated after each step.
TEST_F(Program, ActivationWithTheFileUnchangedKeepsTheViewAndTheElementUnderConstruction)
{
    DrawingWindow(-1, -1, 5, 3, 0.5);
    EXPECT_EQ(view->ptMax.x, 5);
    EXPECT_EQ(view->ptMin.y, -1);
    EXPECT_EQ(view->dGridX, 0.5);
    const wxPoint origin = At(0, 0), far = At(4, 2);
    EXPECT_TRUE(view->IsInDrawingArea(far));

    view->SetModeCommand(MODE_ELEMENT);
    view->OnLButtonDown(At(3, 0));
    Activate();
    view->OnLButtonDown(At(4, 0));
    Activate();
    EXPECT_EQ(view->pNewElement->GetPickedCount(), 2);
    view->OnLButtonDown(At(3.5, 1));
    Activate();
    ASSERT_EQ(doc->m_elements.size(), 17u);
    EXPECT_EQ(At(0, 0), origin);
    EXPECT_EQ(At(4, 2), far);

    // Typed points: a triangle beside it.
    for (auto [x, y] : {std::pair{4.0, 1.0}, {4.5, 1.0}})
        Type(x, y);
    EXPECT_EQ(view->pNewElement->GetPickedCount(), 2);
    Type(4.5, 2.0);
    ASSERT_EQ(doc->m_elements.size(), 18u);
    const CElemTri3& typed = *doc->m_elements.back();
    EXPECT_EQ(typed.GetNode(1), NodeNear(4, 1));
    EXPECT_EQ(typed.GetNode(3), NodeNear(4.5, 2));

    // A zoom survives as well.
    view->SetModeCommand(MODE_ELEMENT);
    const wxPoint a = At(0, 0), b = At(2, 1);
    ASSERT_TRUE(view->drawContext.ZoomToRect(a.x, b.y, b.x, a.y));
    const wxPoint zoomed = At(1, 1);
    Activate();
    EXPECT_EQ(At(1, 1), zoomed);
    EXPECT_TRUE(prompt.shown.empty());
}

// MSTR_NODE_IN_ELEMENT and "No" to MSTR_ELEMENT_OVERLAP leave the element under construction
// with its other nodes, also once the box has gone and the window is active.
TEST_F(Program, MessagesOfTheElementModeKeepTheElementUnderConstruction)
{
    DrawingWindow(-1, -1, 5, 3, 0.5);
    view->SetModeCommand(MODE_ELEMENT);
    view->OnLButtonDown(At(3, 0));
    view->OnLButtonDown(At(4, 0));
    view->OnLButtonDown(At(0.6, 0.3));   // inside the plate: MSTR_NODE_IN_ELEMENT
    Activate();
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(prompt.shown[0].text, MeshText(MSTR_NODE_IN_ELEMENT));
    EXPECT_EQ(view->pNewElement->GetPickedCount(), 2);

    prompt.Answer(IDNO);
    view->OnLButtonDown(At(1.0, 1.0));   // the plate's corner: overlaps, MSTR_ELEMENT_OVERLAP
    Activate();
    ASSERT_EQ(prompt.shown.size(), 2u);
    EXPECT_EQ(prompt.shown[1].text, MeshText(MSTR_ELEMENT_OVERLAP));
    EXPECT_EQ(view->pNewElement->GetPickedCount(), 2);
    view->OnLButtonDown(At(3.5, 1));
    EXPECT_EQ(doc->m_elements.size(), 17u);
}

// A change made by another program is still noticed: read again, fitted
// afresh, and what was under construction in the old model is let go.
TEST_F(Program, ActivationAfterAnOutsideChangeReadsAgainAndFits)
{
    DrawingWindow(-1, -1, 5, 3, 0.5);
    view->SetModeCommand(MODE_ELEMENT);
    view->OnLButtonDown(At(3, 0));
    CommentedLater(10);
    prompt.Answer(IDYES);
    Activate();
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(prompt.shown[0].text, path + ":\n\n" + MeshModelString(IDS_MESH_ASK_RELOAD));
    EXPECT_EQ(view->ptMax.x, 2);
    EXPECT_EQ(view->ptMin.y, 0);
    EXPECT_EQ(view->pNewElement->GetPickedCount(), 0);
    EXPECT_EQ(doc->m_nodes.size(), 15u);
}

// A name made on a Latin-1 system (bytes that are no UTF-8), and one that
// begins with "-": each is opened by its bytes, its title shown as Latin-1,
// and the file is read, not refused for its format.
TEST_F(Program, NamesThatAreNoUtf8OrBeginWithAMinusAreOpened)
{
    const size_t nodes = doc->m_nodes.size();
    for (const std::string name : {"vi\xf1" "a.gen", "-viga.gen"}) {
        SCOPED_TRACE(name);
        const std::string other = folder + "/" + name;
        std::filesystem::copy_file(path, other);
        ASSERT_EQ(ParseMeshCommandLine({"quarnomesh", "--", name}).strFile, name);
        ASSERT_TRUE(app->OpenDocument(other));
        Settle();
        EXPECT_EQ(doc->m_nodes.size(), nodes);
        EXPECT_EQ(FileSystemName(doc->GetFilename()), other);
        EXPECT_EQ(doc->GetTitle(), DisplayFileName(name));
    }
    EXPECT_EQ(doc->GetTitle(), wxString::FromUTF8("-viga.gen"));
    EXPECT_EQ(DisplayFileName("vi\xf1" "a.gen"), wxString::FromUTF8("viña.gen"));
}

// The file changes twice: while the first question is up, it is emptied and
// the main window activated again. No second question opens over the first,
// and the failed reading that follows "Yes" keeps the edited model when the
// save question of the close step is cancelled.
TEST_F(Program, ActivationWhileAskingAsksNothingMoreAndCancelKeepsTheEdits)
{
    CNode* added = view->AddNodeAt(CPoint3D(1.5, 2.0, 0));
    ASSERT_NE(added, nullptr);
    added->bFixX = added->bFixY = 1;   // a support: no question about free nodes
    ASSERT_TRUE(doc->IsModified());
    CommentedLater(10);
    prompt.whileShown = [this] {
        std::ofstream(path, std::ios::trunc) << "";
        TouchLater(20);
        Activate();
    };
    prompt.Answer(IDYES);      // read again
    prompt.Answer(IDOK);       // "Formato de archivo no esperado."
    prompt.Answer(IDCANCEL);   // save the changes?
    Activate();
    // The emptied file, which the reading refused, is not asked about again.
    Activate();
    ASSERT_EQ(prompt.shown.size(), 3u);
    EXPECT_EQ(prompt.shown[0].text, path + ":\n\n" + MeshModelString(IDS_MESH_ASK_RELOAD));
    EXPECT_EQ(prompt.shown[2].style & MB_TYPEMASK, unsigned(MB_YESNOCANCEL));
    ASSERT_EQ(app->GetMainFrame(), frame);
    ASSERT_EQ(app->GetDocument(), doc);
    EXPECT_EQ(doc->m_nodes.size(), 16u);
    EXPECT_EQ(NodeNear(1.5, 2.0), added);
    EXPECT_TRUE(doc->IsModified());

    // Saved under another name, the model is whole there.
    ASSERT_TRUE(doc->SaveAsFile(folder + "/rescatado"));
    Activate();
    EXPECT_EQ(prompt.shown.size(), 3u);
    std::ifstream in(folder + "/rescatado.gen");
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find("NPOIN=   16"), std::string::npos);
}

// Another program writes the open file again, cut after its 36th line with a
// comment, and the main window is activated; every box, and the save dialog,
// is answered as Return answers it, whether the problem was opened by its
// name or through a link to it. The other program's file stays byte for byte
// as it wrote it. A model left as read is never marked changed, so nothing
// asks to save it: the failed reading ends the program. Edits not saved are
// asked for, in words that tell the file on disk is another program's, and
// Return saves them under a new name beside it; "No" to reading again keeps
// the model, with the same question when the program is closed.
TEST_F(Program, AFailedReloadAnsweredWithReturnLeavesTheOtherProgramsFile)
{
    struct Case {
        const char* name;
        bool link;     // opened through a symbolic link to the file
        bool edited;   // a node added before the outside change
        int reload;    // the answer to reading again; 0: Return
    };
    const Case cases[] = {
        {"as read", false, false, 0},
        {"as read, through a link", true, false, 0},
        {"edited, read again", false, true, IDYES},
        {"edited, through a link, read again", true, true, IDYES},
        {"edited, not read again", false, true, 0},
    };
    const std::string lines36 = [this] {
        std::istringstream in(ReadText(path));
        std::string text, line;
        for (int i = 0; i < 36 && std::getline(in, line); ++i)
            text += line + "\n";
        return text + "$ cortado por otro programa\n";
    }();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The copy is named after the name the student opened.
        const std::string copyName = std::string(c.link ? "enlace" : "real") + " - copia.gen";
        const std::string copy = folder + "/" + copyName;
        const std::string real = folder + "/real.gen";
        const std::string link = folder + "/enlace.gen";
        std::filesystem::remove(copy);
        std::filesystem::remove(link);
        std::filesystem::copy_file(path, real, std::filesystem::copy_options::overwrite_existing);
        if (c.link)
            std::filesystem::create_symlink("real.gen", link);
        const std::string opened = c.link ? link : real;
        ASSERT_TRUE(StartAgain({opened}));
        const wxString program = " - Quarnodel PreProceso";
        const wxString title = wxString::FromUTF8(c.link ? "enlace.gen" : "real.gen") + program;
        ASSERT_EQ(frame->GetTitle(), title);
        if (c.edited) {
            CNode* added = view->AddNodeAt(CPoint3D(1.5, 2.0, 0));
            ASSERT_NE(added, nullptr);
            added->bFixX = added->bFixY = 1;
        }
        // The other program writes through the name the student opened.
        WriteText(opened, lines36);
        prompt.shown.clear();
        if (c.reload)
            prompt.Answer(c.reload);
        prompt.AnswerWithReturn();
        // The window's title while each box is up.
        std::vector<wxString> titles;
        std::function<void()> look = [&] {
            if (CMeshMainFrame* shown = app->GetMainFrame())
                titles.push_back(shown->GetTitle());
            prompt.whileShown = look;
        };
        prompt.whileShown = look;
        // Return in the save dialog takes the name it offers, in the folder
        // it starts in.
        wxString offered;
        SetModalResponder([&](wxDialog& d) {
            auto* files = dynamic_cast<wxFileDialog*>(&d);
            if (!files)
                return int(wxID_CANCEL);
            Settle();
            offered = files->GetFilename();
            return int(wxID_OK);
        });
        Activate();
        if (!c.edited || !c.reload) {
            ASSERT_FALSE(prompt.shown.empty());
            EXPECT_EQ(prompt.shown[0].text, opened + ":\n\n" + MeshModelString(IDS_MESH_ASK_RELOAD));
        }
        // Closed as a student closes it, if it still stands.
        if (CMeshMainFrame* standing = app->GetMainFrame()) {
            EXPECT_TRUE(c.edited) << "a failed reading of a model as read ends the program";
            standing->Close();
            Settle();
        }
        prompt.whileShown = nullptr;
        SetModalResponder({});
        EXPECT_EQ(app->GetMainFrame(), nullptr) << "the program ends";
        EXPECT_TRUE(ReadText(real) == lines36) << "the other program's file was replaced";
        std::vector<std::string> texts;
        for (const auto& shown : prompt.shown)
            texts.push_back(shown.text);
        const std::string question = opened + ":\n\n" + MeshText(MSTR_ASK_SAVE_ELSEWHERE);
        if (c.edited) {
            EXPECT_EQ(texts.back(), question) << ::testing::PrintToString(texts);
            EXPECT_EQ(offered, wxString::FromUTF8(copyName));
            EXPECT_NE(ReadText(copy).find("NPOIN=   16"), std::string::npos) << "the edits are kept";
        } else {
            EXPECT_EQ(std::count(texts.begin(), texts.end(), question), 0) << ::testing::PrintToString(texts);
            EXPECT_FALSE(std::filesystem::exists(copy));
            ASSERT_FALSE(titles.empty());
            for (const wxString& t : titles)
                EXPECT_EQ(t, title) << "the model as read is not marked changed";
        }
        for (const auto& shown : prompt.shown)
            EXPECT_EQ(shown.text.find("Do you want"), std::string::npos) << shown.text;
        prompt.shown.clear();
    }
}

// Another program writes the open file, which holds edits not saved, a
// moment before the student closes the window or leaves the problem (no
// activation has told of it yet), or while the question to save, or another
// question of the save, is up: in place, renamed over it, or deleted and
// written again, its modification time kept. Every box is answered as
// Return answers it. The other program's file stays byte for byte as it
// wrote it: instead of the write comes the warning that another program
// changed it, and Return saves the edits under a new name beside it.
TEST_F(Program, AFileWrittenOutsideJustBeforeOrDuringTheSaveIsNeverWrittenOver)
{
    enum class EWay { Close, New, Open, Guardar };
    const struct {
        const char* what;
        EWay way;
        bool whileAsking;   // written while the first box is up, else before
        EOutsideWrite how;
    } cases[] = {
        {"closed a moment after", EWay::Close, false, EOutsideWrite::InPlace},
        {"closed, written while asking", EWay::Close, true, EOutsideWrite::InPlace},
        {"closed, deleted and written again while asking", EWay::Close, true, EOutsideWrite::DeletedAndWritten},
        {"Nuevo, renamed over while asking", EWay::New, true, EOutsideWrite::Renamed},
        {"Abrir a moment after", EWay::Open, false, EOutsideWrite::Renamed},
        {"Guardar, written while the free nodes are asked about", EWay::Guardar, true, EOutsideWrite::InPlace},
    };
    const std::string original = ReadText(path);
    std::string other = original;
    ASSERT_NE(other.find("Placa"), std::string::npos);
    other.replace(other.find("Placa"), 5, "PLACA");
    const std::string copy = folder + "/plate - copia.gen";
    const std::string another = folder + "/otro.gen";
    std::filesystem::copy_file(path, another);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(copy);
        WriteText(path, original);
        ASSERT_TRUE(StartAgain({path}));
        CNode* added = view->AddNodeAt(CPoint3D(1.5, 2.0, 0));
        ASSERT_NE(added, nullptr);
        added->bFixX = added->bFixY = 1;
        // A node no element uses: the save asks about it first.
        if (c.way == EWay::Guardar) {
            ASSERT_NE(view->AddNodeAt(CPoint3D(1.5, 3.0, 0)), nullptr);
        }
        prompt.shown.clear();
        prompt.AnswerWithReturn();
        const auto write = [&] { EXPECT_TRUE(WriteAsOtherProgram(path, other, c.how)); };
        if (c.whileAsking)
            prompt.whileShown = write;
        else
            write();
        wxString offered;
        SetModalResponder([&](wxDialog& d) {
            auto* files = dynamic_cast<wxFileDialog*>(&d);
            if (!files)
                return int(wxID_CANCEL);
            Settle();
            offered = files->GetFilename();
            return int(wxID_OK);
        });
        switch (c.way) {
        case EWay::Close:
            frame->Close();
            Settle();
            break;
        case EWay::New: {
            wxCommandEvent command(wxEVT_MENU, wxID_NEW);
            frame->ProcessWindowEvent(command);
            Settle();
            break;
        }
        case EWay::Open:
            EXPECT_TRUE(app->OpenDocument(another));
            break;
        case EWay::Guardar:
            Guardar();
            break;
        }
        SetModalResponder({});
        prompt.whileShown = nullptr;
        EXPECT_TRUE(ReadText(path) == other) << "the other program's file was replaced";
        std::vector<std::string> texts;
        for (const auto& shown : prompt.shown)
            texts.push_back(shown.text);
        const std::string warning =
            path + ":\n\n" + MeshText(c.way == EWay::Guardar ? MSTR_OFFER_SAVE_ELSEWHERE : MSTR_ASK_SAVE_ELSEWHERE);
        EXPECT_EQ(texts.size(), c.whileAsking ? 2u : 1u) << ::testing::PrintToString(texts);
        EXPECT_EQ(texts.empty() ? std::string() : texts.back(), warning);
        EXPECT_EQ(offered, "plate - copia.gen");
        EXPECT_NE(ReadText(copy).find("NPOIN=   16"), std::string::npos) << "the edits are kept";
        EXPECT_EQ(app->GetMainFrame() == nullptr, c.way == EWay::Close);
    }
}

// A problem file the user may not read, by each way in: the box names the
// file and the system's reason, not the file's format; the problem on show
// stays, and a start with the file ends once it is told.
TEST_F(Program, AFileTheUserMayNotReadIsToldWithTheSystemsReason)
{
    const std::string locked = folder + "/cerrado.gen";
    std::filesystem::copy_file(path, locked);
    ASSERT_EQ(::chmod(locked.c_str(), 0), 0);
    CNumString told;
    told.Format(MeshModelString(IDS_MESH_CANNOT_OPEN), locked.c_str(), "Permiso denegado");
    struct Way {
        const char* name;
        std::function<void()> open;
        bool started;   // a start with the file, which ends
    };
    const Way ways[] = {
        {"command line", [&] { EXPECT_FALSE(StartAgain({locked})); }, true},
        {"Abrir", [&] {
             SetModalResponder([&](wxDialog& d) {
                 auto* files = dynamic_cast<wxFileDialog*>(&d);
                 if (!files)
                     return int(wxID_CANCEL);
                 Settle();
                 // The chooser takes the name once it has read the folder:
                 // the program reads it from there.
                 files->SetPath(ToolkitFileName(locked));
                 WaitUntil([&] { return files->GetPath() == ToolkitFileName(locked); });
                 return int(wxID_OK);
             });
             wxCommandEvent open(wxEVT_MENU, wxID_OPEN);
             frame->ProcessWindowEvent(open);
             SetModalResponder({});
         }, false},
        {"recent list", [&] {
             app->GetDocManager()->AddFileToHistory(ToolkitFileName(locked));
             wxCommandEvent choose(wxEVT_MENU, wxID_FILE1);
             frame->ProcessWindowEvent(choose);
         }, false},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        ASSERT_TRUE(StartAgain({path}));
        const wxString title = frame->GetTitle();
        prompt.shown.clear();
        {
            CWithFileRights rights;
            way.open();
        }
        Settle();
        std::vector<std::string> texts;
        for (const auto& shown : prompt.shown)
            texts.push_back(shown.text);
        EXPECT_EQ(texts, std::vector<std::string>{told.GetText()});
        if (way.started) {
            EXPECT_EQ(app->GetMainFrame(), nullptr) << "the program did not end";
        } else {
            EXPECT_EQ(frame->GetTitle(), title);
            EXPECT_EQ(doc->m_nodes.size(), 15u);
        }
    }
}

// A long file named on the command line (here lines of comments alone, which
// no layout takes) is read in a window already on show, its progress in the
// status bar: "Leyendo..." and a gauge grown to the end when the box that
// refuses the file comes.
TEST_F(Program, ALongCommandLineFileIsReadInTheWindowOnShowWithItsProgress)
{
    const std::string big = folder + "/grande.gen";
    std::string text;
    for (int i = 0; i < 100 * CLineCountFile::kProgressLines; ++i)
        text += "$ comentario\n";
    WriteText(big, text);
    // The top-level windows painted, by the program's own event handling
    // (the test's script of boxes runs none).
    struct CPaints : wxEventFilter {
        int FilterEvent(wxEvent& event) override
        {
            if (event.GetEventType() == wxEVT_PAINT)
                if (auto* w = dynamic_cast<wxWindow*>(event.GetEventObject()))
                    painted.push_back(wxGetTopLevelParent(w));
            return Event_Skip;
        }
        std::vector<wxWindow*> painted;
    } paints;
    app->ShutDown();
    wxEvtHandler::AddFilter(&paints);
    const auto statusText = [this] { return app->GetMainFrame()->GetStatusBar()->GetStatusText(0).utf8_string(); };
    std::string atBox;
    prompt.whileShown = [&] {
        CMeshMainFrame* shown = app->GetMainFrame();
        const bool framePainted =
            std::find(paints.painted.begin(), paints.painted.end(), shown) != paints.painted.end();
        wxGauge* gauge = shown->GetReadGauge();
        atBox = std::string(framePainted ? "painted" : "not painted") + " | " + statusText() + " | " +
                (gauge ? std::to_string(gauge->GetValue()) : std::string("no gauge"));
    };
    EXPECT_FALSE(StartAgain({big}));
    wxEvtHandler::RemoveFilter(&paints);
    prompt.whileShown = nullptr;
    ASSERT_FALSE(prompt.shown.empty());
    EXPECT_EQ(prompt.shown[0].text, MeshModelString(IDS_MESH_UNEXPECTED_FORMAT));
    EXPECT_EQ(atBox, "painted | Leyendo... | 99");
}

// The picture is drawn once per new size, in one paint, and not at all when
// the main window is only shown again or laid out (the splash going, a box
// closing).
class ProgramAlone : public Program {};

TEST_F(ProgramAlone, OneDrawingPerResizeAndNoneForAPlainRepaint)
{
    frame->SetSize(wxSize(900, 650));
    Settle();
    const wxSize before = view->GetClientSize();
    const int renders = view->GetSceneRenderCount();
    {
        CPaintRecorder paints(view);
        frame->SetSize(wxSize(1000, 720));
        Settle();
        EXPECT_EQ(paints.Count(), 1);
    }
    ASSERT_NE(view->GetClientSize(), before);
    EXPECT_EQ(view->GetSceneRenderCount(), renders + 1);

    frame->wxWindow::Refresh();
    Activate();
    EXPECT_EQ(view->GetSceneRenderCount(), renders + 1);

    // A change of the view's own is drawn.
    view->OnToggleGrid();
    Settle();
    EXPECT_EQ(view->GetSceneRenderCount(), renders + 2);
}

TEST_F(Program, RecentFilesKeepFour)
{
    ASSERT_NE(app->GetDocManager()->GetFileHistory(), nullptr);
    EXPECT_EQ(app->GetDocManager()->GetFileHistory()->GetMaxFiles(), 4u);
}

// A recent entry chosen from the menu whose file does not open: the open's
// message is shown, and when the file is gone the entry leaves the list, the
// menu (where the entries stand above "Salir") and the saved settings; a
// file that is still there keeps its entry.
TEST_F(Program, ARecentEntryWhoseFileIsGoneGoesAfterItsFailedOpen)
{
    const RecentOpenCase cases[] = {
        {"borrado.gen", true, "No se puede abrir el archivo:\n", "|&1 plate.gen|&Salir"},
        {"roto.gen", false, "Formato de archivo no esperado.", "|&1 roto.gen,&2 plate.gen|&Salir"},
    };
    // A run that opened nothing shows the whole list its settings hold: the
    // entries taken out below are all there are (the plate opened at the
    // start pushed the oldest of earlier tests' entries out of view, and a
    // write keeps what the file holds beyond this run's list).
    ASSERT_TRUE(StartAgain({}));
    wxFileHistory* recent = app->GetDocManager()->GetFileHistory();
    wxMenu* file = frame->GetMenuBar()->GetMenu(0);
    for (const RecentOpenCase& c : cases) {
        SCOPED_TRACE(c.name);
        while (recent->GetCount() > 0)
            app->GetDocManager()->RemoveFileFromHistory(0);
        app->GetDocManager()->AddFileToHistory(ToolkitFileName(path));
        const std::string entry = folder + "/" + c.name;
        WriteText(entry, "no es un problema\n");
        app->GetDocManager()->AddFileToHistory(ToolkitFileName(entry));
        if (c.gone)
            std::filesystem::remove(entry);
        EXPECT_EQ(RecentMenuTail(*file), std::string("|&1 ") + c.name + ",&2 plate.gen|&Salir");

        const size_t before = prompt.shown.size();
        wxCommandEvent choose(wxEVT_MENU, wxID_FILE1);
        frame->ProcessWindowEvent(choose);
        Settle();
        ASSERT_EQ(prompt.shown.size(), before + 1);
        EXPECT_EQ(prompt.shown.back().text.substr(0, std::strlen(c.message)), c.message) << prompt.shown.back().text;

        const std::vector<std::string> expected =
            c.gone ? std::vector<std::string>{path} : std::vector<std::string>{entry, path};
        EXPECT_EQ(RecentEntries(*recent), expected);
        EXPECT_EQ(RecentMenuTail(*file), c.tail);
        // The next run finds the same list.
        ASSERT_TRUE(StartAgain({}));
        recent = app->GetDocManager()->GetFileHistory();
        file = frame->GetMenuBar()->GetMenu(0);
        EXPECT_EQ(RecentEntries(*recent), expected);
        EXPECT_EQ(RecentMenuTail(*file), c.tail);
    }
}

// Two Quarnomesh runs started with the list x, y, z, w: another run opens
// a.gen and ends; then this one, which opened y.gen, ends. The next run's
// "Archivo" menu lists what this run opened first, then the list as the
// other left it, each file once.
TEST_F(Program, TheRecentFilesOfTwoRunsAtOnceShowEachFileOnce)
{
    const auto name = [this](const char* file) { return folder + "/" + file + ".gen"; };
    for (const char* file : {"w", "x", "y", "z", "a"})
        std::filesystem::copy_file(path, name(file));
    while (app->GetDocManager()->GetFileHistory()->GetCount() > 0)
        app->GetDocManager()->RemoveFileFromHistory(0);
    for (const char* file : {"w", "z", "y", "x"})
        app->GetDocManager()->AddFileToHistory(ToolkitFileName(name(file)));
    ASSERT_TRUE(StartAgain({}));
    EXPECT_EQ(RecentMenuTail(*frame->GetMenuBar()->GetMenu(0)), "|&1 x.gen,&2 y.gen,&3 z.gen,&4 w.gen|&Salir");

    ASSERT_TRUE(InAnotherRun([&] {
        CRecentFiles other("Quarnodel PreProceso");
        other.Load();
        other.AddFileToHistory(ToolkitFileName(name("a")));
        other.Save();
        CloseSettings();
        return true;
    }));
    ASSERT_TRUE(app->OpenDocument(name("y")));
    ASSERT_TRUE(StartAgain({}));
    EXPECT_EQ(RecentMenuTail(*frame->GetMenuBar()->GetMenu(0)), "|&1 y.gen,&2 a.gen,&3 x.gen,&4 z.gen|&Salir");
}

// A problem named on a Latin-1 system, in a folder named so too: "Guardar
// como" starts in its folder and writes the name typed there; a dialog that
// gives no file is refused in words; the recent-file entry shows the
// names as the title does.
TEST_F(Program, ALatin1FolderTakesTheNameChosenAndShowsItsEntry)
{
    const std::string latin = folder + "/dise\xf1o";
    ASSERT_EQ(::mkdir(latin.c_str(), 0755), 0);
    std::filesystem::copy_file(path, latin + "/vi\xf1" "a.gen");
    ASSERT_TRUE(app->OpenDocument(latin + "/vi\xf1" "a.gen"));
    for (const char* typed : {"copia.gen", static_cast<const char*>(nullptr)}) {
        SCOPED_TRACE(typed ? typed : "no file");
        SetModalResponder([&](wxDialog& d) {
            auto* files = dynamic_cast<wxFileDialog*>(&d);
            if (!files)
                return int(wxID_CANCEL);
            // The chooser takes its folder while the dialog's events run.
            Settle();
            files->SetFilename(typed ? typed : "");
            Settle();
            return int(wxID_OK);
        });
        const size_t before = prompt.shown.size();
        const bool saved = doc->SaveAs();
        SetModalResponder({});
        EXPECT_EQ(saved, typed != nullptr);
        if (typed) {
            EXPECT_TRUE(std::filesystem::exists(latin + "/copia.gen"));
            EXPECT_EQ(FileSystemName(doc->GetFilename()), latin + "/copia.gen");
        } else {
            ASSERT_EQ(prompt.shown.size(), before + 1);
            EXPECT_EQ(prompt.shown.back().text, FileDialogRefusal());
        }
    }
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(latin))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"copia.gen", "vi\xf1" "a.gen"}));

    wxMenu* file = frame->GetMenuBar()->GetMenu(0);
    ASSERT_NE(file->FindItem(wxID_FILE2), nullptr);
    EXPECT_EQ(file->GetLabel(wxID_FILE1).utf8_string(), "&1 copia.gen");
    EXPECT_EQ(file->GetLabel(wxID_FILE2).utf8_string(), "&2 vi\xc3\xb1" "a.gen");
}

// The element-type box shows its longest name ("Cuadrilátero 9 nodos") whole.
// The working-folder dialog's typed path: one missing is told in the
// dialog's words; a folder named on a Latin-1 system, typed as the chooser
// shows it, is refused as the chooser refuses it. Either way the dialog
// stays with the text as typed.
TEST_F(Program, ATypedWorkFolderNamedInLatin1IsRefusedAsTheChooserRefusesIt)
{
    std::filesystem::create_directories(folder + "/dise\xf1o");
    const struct {
        std::string typed;
        std::string told;
    } cases[] = {
        {folder + "/otra", MeshText(MSTR_NO_SUCH_FOLDER)},
        {folder + "/dise\xef\xbf\xbdo (codificaci\xc3\xb3n no v\xc3\xa1lida)", FolderNameRefusal()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        CWorkFolderDlg dlg(frame, folder);
        dlg.editPath->ChangeValue(wxString::FromUTF8(c.typed));
        dlg.SetReturnCode(0);
        const size_t before = prompt.shown.size();
        wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
        dlg.ProcessWindowEvent(ok);
        ASSERT_EQ(prompt.shown.size(), before + 1);
        EXPECT_EQ(prompt.shown.back().text, c.told);
        EXPECT_EQ(dlg.GetReturnCode(), 0);
        EXPECT_EQ(std::string(dlg.editPath->GetValue().utf8_str()), c.typed);
    }

    // That folder as the working folder: the dialog shows it as Latin-1
    // text, "Usar la carpeta actual" is refused in the chooser's words, and
    // "Aceptar" with the box unchanged keeps the folder.
    const std::string latin1 = folder + "/dise\xf1o";
    ASSERT_EQ(::chdir(latin1.c_str()), 0);
    CWorkFolderDlg dlg(frame, latin1);
    EXPECT_EQ(dlg.editPath->GetValue(), wxString::FromUTF8(folder + "/dise\xc3\xb1o"));
    const size_t before = prompt.shown.size();
    wxCommandEvent current(wxEVT_BUTTON, CWorkFolderDlg::IDC_CURRENT);
    dlg.ProcessWindowEvent(current);
    ASSERT_EQ(prompt.shown.size(), before + 1);
    EXPECT_EQ(prompt.shown.back().text, FolderNameRefusal());
    EXPECT_EQ(dlg.editPath->GetValue(), wxString::FromUTF8(folder + "/dise\xc3\xb1o"));
    dlg.SetReturnCode(0);
    wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
    dlg.ProcessWindowEvent(ok);
    EXPECT_EQ(prompt.shown.size(), before + 1);
    EXPECT_EQ(dlg.GetReturnCode(), wxID_OK);
    EXPECT_EQ(dlg.strPath, latin1);
}

TEST_F(Program, EditBarTypeBoxFitsItsNames)
{
    wxChoice* box = frame->GetEditBar()->boxType;
    ASSERT_EQ(box->GetCount(), 5u);
    box->InvalidateBestSize();
    EXPECT_GE(box->GetSize().x, box->GetBestSize().x);
    EXPECT_GE(box->GetSize().x, 150);
}

// The lock panes of the status bar in the window's default size: each holds
// its indicator's text with the field's text margins (2 px a side), the last
// one also beside the size grip (a square as high as the bar) drawn over its
// right end.
TEST_F(Program, StatusBarLockPanesHoldTheirTexts)
{
    wxStatusBar* bar = frame->GetStatusBar();
    ASSERT_EQ(bar->GetFieldsCount(), 6);
    wxClientDC dc(bar);
    dc.SetFont(bar->GetFont());
    const struct {
        int pane;
        const char* text;
    } locks[] = {{3, "MAY"}, {4, "NUM"}, {5, "SCRL"}};
    for (const auto& lock : locks) {
        wxRect field;
        ASSERT_TRUE(bar->GetFieldRect(lock.pane, field));
        int room = field.GetWidth() - 4;
        if (lock.pane == 5)
            room -= bar->GetClientSize().GetHeight();
        EXPECT_LE(dc.GetTextExtent(lock.text).GetWidth(), room) << lock.text;
    }
}

// A narrow window keeps room in every pane of the status bar: the message
// a quarter of the bar at least, the coordinates and the locks their own, down to
// the window's smallest width. (A message pane of no width asks for the
// repaint of a field of negative size whenever a menu writes its help.)
TEST_F(Program, NarrowWindowKeepsRoomInEveryStatusPane)
{
    frame->Show();
    wxStatusBar* bar = frame->GetStatusBar();
    for (const int width : {1000, 600, 300}) {
        SCOPED_TRACE(width);
        frame->SetSize(width, 500);
        Settle();
        for (int pane = 0; pane < bar->GetFieldsCount(); ++pane) {
            wxRect field;
            ASSERT_TRUE(bar->GetFieldRect(pane, field));
            EXPECT_TRUE(field.width > 0 && field.height > 0) << "pane " << pane;
        }
        wxRect message;
        bar->GetFieldRect(0, message);
        EXPECT_GE(message.width, bar->GetSize().x / 4);
    }
}

// The lock panes show the keyboard's locks, read when the program is idle.
TEST_F(Program, LockPanesShowTheKeyboardsLocks)
{
    wxStatusBar* bar = frame->GetStatusBar();
    for (int mask = 0; mask < 8; ++mask) {
        CKeyLocks locks;
        locks.caps = mask & 1;
        locks.num = mask & 2;
        locks.scroll = mask & 4;
        frame->readKeyLocks = [locks] { return locks; };
        wxIdleEvent idle;
        frame->ProcessWindowEvent(idle);
        EXPECT_EQ(bar->GetStatusText(3), locks.caps ? "MAY" : "") << mask;
        EXPECT_EQ(bar->GetStatusText(4), locks.num ? "NUM" : "") << mask;
        EXPECT_EQ(bar->GetStatusText(5), locks.scroll ? "SCRL" : "") << mask;
    }
}

// Nodes that no element uses make Quarno's system singular unless a
// support holds them: saving names them and removes them on "Yes".
TEST_F(Program, SavingOffersToRemoveNodesThatNoElementUses)
{
    DrawingWindow(-1, -1, 5, 3, 0.5);
    view->SetModeCommand(MODE_ELEMENT);
    view->OnLButtonDown(At(3, 0));
    view->OnLButtonDown(At(4, 0));
    CNode* held = view->AddNodeAt(CPoint3D(4, 2, 0));
    ASSERT_NE(held, nullptr);
    held->bFixX = held->bFixY = 1;
    ASSERT_EQ(doc->m_nodes.size(), 18u);

    prompt.Answer(IDCANCEL);
    EXPECT_FALSE(doc->OnSaveDocument(path));
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_NE(prompt.shown[0].text.find("Los nodos 16, 17 no pertenecen"), std::string::npos)
        << prompt.shown[0].text;
    EXPECT_EQ(doc->m_nodes.size(), 18u);

    prompt.Answer(IDYES);
    ASSERT_TRUE(doc->OnSaveDocument(path));
    EXPECT_EQ(doc->m_nodes.size(), 16u);
    EXPECT_EQ(NodeNear(4, 2), held);
    EXPECT_EQ(view->pNewElement->GetPickedCount(), 0);   // its nodes are gone
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find("NPOIN=   16"), std::string::npos);
}

TEST_F(Program, NewEmptiesTheProblem)
{
    ASSERT_EQ(doc->m_elements.size(), 16u);
    doc->m_problem.m_title = "Placa";
    ASSERT_TRUE(app->NewDocument());
    EXPECT_TRUE(doc->m_nodes.empty());
    EXPECT_TRUE(doc->m_elements.empty());
    EXPECT_TRUE(doc->m_sides.empty());
    ASSERT_EQ(doc->m_materials.size(), 1u);
    EXPECT_EQ(std::string(doc->m_materials[0]->m_name.GetText()), "Material1");
    EXPECT_NE(std::string(doc->m_problem.m_title.GetText()), "Placa");
    EXPECT_FALSE(doc->IsModified());
    EXPECT_TRUE(prompt.shown.empty());

    // What "Guardar" then writes is the empty problem.
    const std::string saved = folder + "/nuevo.gen";
    ASSERT_TRUE(doc->OnSaveDocument(saved));
    std::ifstream in(saved);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find("NPOIN=    0"), std::string::npos) << text.str();
}

// The title names the document, marks unsaved changes with "*", and the
// question before the problem is replaced names the document too.
TEST_F(Program, TitleNamesTheFileAndMarksChanges)
{
    const wxString program = " - Quarnodel PreProceso";
    EXPECT_EQ(frame->GetTitle(), "plate.gen" + program);
    view->SetModeCommand(MODE_ELEMENT);
    DrawingWindow(-1, -1, 5, 3, 0.5);
    for (auto [x, y] : {std::pair{3.0, 0.0}, {4.0, 0.0}, {3.5, 1.0}})
        view->OnLButtonDown(At(x, y));
    EXPECT_EQ(frame->GetTitle(), "plate.gen*" + program);

    // "Guardar como" starts in the file's folder, or in the working folder
    // for a problem never saved; the document takes the new name.
    const std::string other = folder + "/edit2";
    wxString shownFolder, shownName, shownTitle;
    SetModalResponder([&](wxDialog& d) {
        if (auto* files = dynamic_cast<wxFileDialog*>(&d)) {
            shownFolder = files->GetDirectory();
            shownName = files->GetFilename();
            shownTitle = files->GetMessage();
        }
        return int(wxID_CANCEL);
    });
    EXPECT_FALSE(doc->SaveAs());
    EXPECT_EQ(shownFolder, folder);
    EXPECT_EQ(shownName, "plate.gen");
    ASSERT_TRUE(doc->SaveAsFile(other));
    EXPECT_EQ(doc->GetFilename(), folder + "/edit2.gen");
    EXPECT_EQ(frame->GetTitle(), "edit2.gen" + program);
    ASSERT_TRUE(app->NewDocument());
    EXPECT_EQ(frame->GetTitle().Find("edit2"), wxNOT_FOUND);
    EXPECT_FALSE(doc->SaveAs());
    EXPECT_EQ(shownFolder, wxGetCwd());
    EXPECT_EQ(shownName, doc->GetUserReadableName() + ".gen");
    EXPECT_FALSE(doc->GetUserReadableName().empty());
    // "Abrir" says what it is for.
    wxCommandEvent open(wxEVT_MENU, wxID_OPEN);
    frame->ProcessWindowEvent(open);
    EXPECT_EQ(shownTitle, "Abrir");
    SetModalResponder({});

    ASSERT_TRUE(app->OpenDocument(other + ".gen"));
    EXPECT_EQ(frame->GetTitle(), "edit2.gen" + program);
    doc->SetModifiedFlag();
    EXPECT_EQ(frame->GetTitle(), "edit2.gen*" + program);

    prompt.Answer(IDCANCEL);
    EXPECT_FALSE(app->NewDocument());
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_NE(prompt.shown[0].text.find("edit2.gen"), std::string::npos) << prompt.shown[0].text;
    EXPECT_EQ(doc->m_elements.size(), 17u);

    prompt.Answer(IDNO);
    ASSERT_TRUE(app->NewDocument());
    EXPECT_EQ(frame->GetTitle().Find("edit2"), wxNOT_FOUND);
    EXPECT_EQ(frame->GetTitle().Find("*"), wxNOT_FOUND);
}

// A save that fails on a full volume, in a folder that takes no new file
// (the file is rewritten in place), leaves the file as it was, its time
// included: the activation that follows the message asks nothing, and the
// edits stay, unsaved. The volume is a small one mounted for the test.
TEST_F(Program, AFailedSaveOnAFullVolumeMovesNoTimeAndAsksNothing)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "mounting a small volume needs root";
    const std::string volume = folder + "/volume";
    ASSERT_EQ(::mkdir(volume.c_str(), 0755), 0);
    if (::mount("tmpfs", volume.c_str(), "tmpfs", 0, "size=128k,mode=0755") != 0)
        GTEST_SKIP() << "cannot mount a small volume: " << std::strerror(errno);
    struct Unmount {
        std::string at;
        ~Unmount() { ::umount2(at.c_str(), MNT_DETACH); }
    } unmount{volume};
    ::chmod(folder.c_str(), 0755);
    // The user's file in a folder of root's: the folder takes no new file.
    const std::string file = volume + "/plate.gen";
    std::filesystem::copy_file(path, file);
    CAsOtherUser::Own(file);
    ASSERT_TRUE(app->OpenDocument(file));
    // Supports at new nodes: the text grows by some pages.
    for (int i = 0; i < 100; ++i) {
        CNode* node = view->AddNodeAt(CPoint3D(0.02 * i, 2.0, 0));
        ASSERT_NE(node, nullptr);
        node->bFixX = node->bFixY = 1;
    }
    const int filler = ::open((volume + "/filler").c_str(), O_WRONLY | O_CREAT, 0600);
    ASSERT_GE(filler, 0);
    const std::string block(4096, 'x');
    while (::write(filler, block.data(), block.size()) > 0) {
    }
    ::close(filler);
    const struct timespec earlier[2] = {{1000000000, 0}, {1000000000, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, file.c_str(), earlier, 0), 0);
    ASSERT_TRUE(doc->RecordFileStatus(file));
    const std::string before = ReadText(file);

    {
        CAsOtherUser user;
        Guardar();
    }
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_NE(prompt.shown[0].text.find("Imposible guardar documento."), std::string::npos) << prompt.shown[0].text;
    EXPECT_NE(prompt.shown[0].text.find("No queda espacio en el dispositivo"), std::string::npos);
    EXPECT_EQ(ReadText(file), before);
    struct stat st {};
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_mtim.tv_sec, earlier[1].tv_sec);
    EXPECT_EQ(st.st_mtim.tv_nsec, earlier[1].tv_nsec);

    Activate();
    Activate();
    EXPECT_EQ(prompt.shown.size(), 1u) << prompt.shown.back().text;
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(doc->m_nodes.size(), 115u);
    EXPECT_NE(frame->GetTitle().Find("*"), wxNOT_FOUND);
}

// "No" to reading the changed file again keeps a model that no longer is
// the file's, and the other program's file stays as it wrote it: "Guardar"
// (menu, tool bar, Ctrl+G) and "Guardar como" onto the file's own name, by
// that name or by another name of the same file, warn as the close does and
// write nothing. While the model holds edits not saved, "No" is the
// question's default, so that Return alone never throws them away.
TEST_F(Program, NoToReadingAgainLeavesTheOtherProgramsFileToEverySave)
{
    const std::string other = "QUARNODEL: otro\n";
    const std::string otherName = folder + "/entrega.gen";
    WriteText(path, other);
    ASSERT_EQ(::link(path.c_str(), otherName.c_str()), 0);
    TouchLater(10);
    prompt.Answer(IDNO);
    Activate();
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(prompt.shown[0].style & MB_DEFMASK, unsigned(MB_DEFBUTTON1));   // nothing to lose yet
    EXPECT_TRUE(doc->IsModified());
    EXPECT_TRUE(GuardarEnabled());
    const std::string warning = path + ":\n\n" + MeshText(MSTR_OFFER_SAVE_ELSEWHERE);
    prompt.Answer(IDNO);   // not under another name
    Guardar();
    ASSERT_EQ(prompt.shown.size(), 2u);
    EXPECT_EQ(prompt.shown[1].text, warning);
    EXPECT_EQ(ReadText(path), other);
    EXPECT_TRUE(doc->IsModified());
    Activate();
    EXPECT_EQ(prompt.shown.size(), 2u);   // told of once
    for (const std::string& chosen : {path, otherName}) {
        SCOPED_TRACE(chosen);
        const size_t asked = prompt.shown.size();
        prompt.Answer(IDNO);
        EXPECT_FALSE(doc->SaveAsFile(wxString::FromUTF8(chosen)));
        ASSERT_EQ(prompt.shown.size(), asked + 1);
        EXPECT_EQ(prompt.shown[asked].text, warning);
        EXPECT_EQ(prompt.shown[asked].style & MB_DEFMASK, unsigned(MB_DEFBUTTON1));
        EXPECT_EQ(ReadText(path), other);
        EXPECT_TRUE(doc->IsModified());
        EXPECT_EQ(FileSystemName(doc->GetFilename()), path);
    }
    Activate();
    EXPECT_EQ(prompt.shown.size(), 4u);

    CNode* added = view->AddNodeAt(CPoint3D(1.5, 2.0, 0));
    ASSERT_NE(added, nullptr);
    added->bFixX = added->bFixY = 1;
    WriteText(path, other + "$ otra vez\n");
    TouchLater(20);
    prompt.Answer(IDNO);
    Activate();
    ASSERT_EQ(prompt.shown.size(), 5u);
    EXPECT_EQ(prompt.shown[4].style & MB_DEFMASK, unsigned(MB_DEFBUTTON2));
    EXPECT_EQ(NodeNear(1.5, 2.0), added);
    EXPECT_TRUE(GuardarEnabled());
    prompt.Answer(IDNO);
    Guardar();
    ASSERT_EQ(prompt.shown.size(), 6u);
    EXPECT_EQ(prompt.shown[5].text, warning);
    EXPECT_EQ(ReadText(path), other + "$ otra vez\n");
    EXPECT_EQ(NodeNear(1.5, 2.0), added);
}

// The open file deleted by another program: the model on screen is all
// that is left of it. Nothing is asked; "Guardar" writes the file again.
TEST_F(Program, AFileDeletedOutsideIsWrittenAgainByGuardar)
{
    ASSERT_EQ(std::remove(path.c_str()), 0);
    Activate();
    EXPECT_TRUE(prompt.shown.empty());
    ExpectGuardarWritesTheModel();
    EXPECT_TRUE(prompt.shown.empty());
}

// Names on the command line are found from the folder the program was
// started in, though the settings send it to the examples folder at once:
// a plain name, one after "--" that begins with "-", one with a letter
// beyond ASCII.
TEST_F(Program, RelativeNamesFromTheCommandLineOpen)
{
    const std::string examples = std::string(QD_SOURCE_DIR) + "/examples";
    struct Case {
        std::vector<std::string> args;
        std::string name;
    };
    const Case cases[] = {
        {{"plate.gen"}, "plate.gen"},
        {{"--", "-viga.gen"}, "-viga.gen"},
        {{"vi\xc3\xb1" "a.gen"}, "vi\xc3\xb1" "a.gen"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.name != "plate.gen")
            std::filesystem::copy_file(path, folder + "/" + c.name);
        app->ShutDown();
        RegWriteString(CMeshSettings::SectionKey("Settings"), "PathExamples", examples);
        ASSERT_EQ(::chdir(folder.c_str()), 0);
        ASSERT_TRUE(StartAgain(c.args));
        for (const auto& shown : prompt.shown)
            ADD_FAILURE() << shown.text;
        prompt.shown.clear();
        EXPECT_EQ(FileSystemName(doc->GetFilename()), folder + "/" + c.name);
        EXPECT_EQ(doc->m_nodes.size(), 15u);
        EXPECT_EQ(wxGetCwd(), examples);
    }
}

// A file on the command line that is refused (missing, a folder, a text
// that stops being one half-way, a value that is no number, an element of a
// set the file does not define or of a node it lacks) is told with the boxes
// that "Abrir" shows for it, and then the start-up fails: the program ends.
// The window behind the boxes shows the run's first untitled name and its
// material in the edit bar.
TEST_F(Program, ARefusedCommandLineFileIsToldAsAbrirTellsItAndEndsTheProgram)
{
    ASSERT_TRUE(StartAgain({}));
    const wxString title = frame->GetTitle();
    const std::string plate = ReadText(path);
    // The plate with its first what replaced by with, as file name.
    const auto changed = [&](const std::string& name, const std::string& what, const std::string& with) {
        std::string text = plate;
        const size_t at = text.find(what);
        EXPECT_NE(at, std::string::npos) << what;
        if (at != std::string::npos)
            text.replace(at, what.size(), with);
        WriteText(folder + "/" + name, text);
        return folder + "/" + name;
    };
    const std::string broken = folder + "/roto.gen";
    WriteText(broken, std::string("QUARNODEL: Viga\nSTART\n") + '\0');
    const std::string files[] = {
        folder + "/nada.gen",
        folder,
        broken,
        changed("poisson.gen", "POISS=0.3", "POISS=abc"),
        changed("young.gen", "YOUNG=2.100000e+11", "YOUNG=abc"),
        changed("young_nan.gen", "YOUNG=2.100000e+11", "YOUNG=nan"),
        // Element 8 in a set 2 that the file does not define.
        changed("sinmaterial.gen", "        8       1       5", "        8       2       5"),
        // Element 16 on a node 99 that the file does not have.
        changed("sinnodo.gen", "       16       1      11     15     12", "       16       1      11     99     12"),
    };
    const auto materialBox = [this] {
        auto* box = dynamic_cast<wxChoice*>(wxWindow::FindWindowById(IDC_MATERIAL_BOX, app->GetMainFrame()));
        return box ? box->GetStringSelection() : wxString("(sin caja)");
    };
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        prompt.SetFallback(IDOK);
        // What "Abrir" tells of the file in a running program.
        ASSERT_TRUE(StartAgain({}));
        EXPECT_FALSE(app->OpenDocument(file));
        const std::vector<CScriptedPrompt::Shown> told = prompt.shown;
        prompt.shown.clear();
        // What the main window shows while each box is up.
        std::vector<std::string> behind;
        std::function<void()> look = [&] {
            behind.push_back((app->GetMainFrame()->GetTitle() + " | " + materialBox()).utf8_string());
            prompt.whileShown = look;
        };
        prompt.whileShown = look;
        EXPECT_FALSE(StartAgain({file}));
        prompt.whileShown = nullptr;
        EXPECT_EQ(app->GetMainFrame(), nullptr) << "the program did not end";
        ASSERT_FALSE(prompt.shown.empty());
        ASSERT_EQ(prompt.shown.size(), told.size());
        ASSERT_EQ(behind.size(), prompt.shown.size());
        for (size_t i = 0; i < behind.size(); ++i) {
            EXPECT_EQ(prompt.shown[i].text, told[i].text);
            EXPECT_EQ(behind[i], (title + " | Material1").utf8_string()) << prompt.shown[i].text;
        }
        prompt.shown.clear();
    }
}

// What "Imprimir" handed to the printer, drawn on an A4 page of 827 × 1169
// pixels (100 to the inch) instead of going to one: no print dialog shows.
struct CPrintedPages {
    int nPrinted = 0;
    bool bProgramsOwn = false;  // the program's printout, not the toolkit's
    int nPages = 0;
    double dScaleX = 0, dScaleY = 0;  // page pixels per view pixel
    wxPoint ptOrigin;                 // page pixel of the view's top left
};
CPrintedPages printed;

class CPageRecorder : public wxPrinterBase {
public:
    explicit CPageRecorder(wxPrintDialogData* data) : wxPrinterBase(data) {}
    bool Setup(wxWindow*) override { return false; }
    wxDC* PrintDialog(wxWindow*) override { return nullptr; }
    bool Print(wxWindow*, wxPrintout* printout, bool) override
    {
        ++printed.nPrinted;
        printed.bProgramsOwn = dynamic_cast<CMeshPrintout*>(printout) != nullptr;
        wxBitmap page(827, 1169, 24);
        wxMemoryDC dc(page);
        printout->SetDC(&dc);
        printout->SetPPIScreen(100, 100);
        printout->SetPPIPrinter(100, 100);
        printout->SetPageSizePixels(827, 1169);
        printout->SetPaperRectPixels(wxRect(0, 0, 827, 1169));
        printout->SetPageSizeMM(210, 297);
        printout->OnPreparePrinting();
        int first = 0, last = 0, from = 0, to = 0;
        printout->GetPageInfo(&first, &last, &from, &to);
        printout->OnBeginPrinting();
        for (int n = from; n <= to && printout->HasPage(n); ++n) {
            printout->OnPrintPage(n);
            ++printed.nPages;
        }
        dc.GetUserScale(&printed.dScaleX, &printed.dScaleY);
        printed.ptOrigin = dc.LogicalToDevice(0, 0);
        printout->OnEndPrinting();
        printout->SetDC(nullptr);
        return true;
    }
};

class CRecordingPrintFactory : public wxNativePrintFactory {
public:
    wxPrinterBase* CreatePrinter(wxPrintDialogData* data) override { return new CPageRecorder(data); }
};

// "Presentación preliminar" and "Imprimir" run through the program's own
// printing: the edit bar is hidden while the preview is shown and back
// afterwards when it was shown before; the page holds the view's picture
// scaled, with its aspect, to the width or height of the printable area.
TEST_F(Program, PreviewAndPrintAreTheProgramsOwn)
{
    wxWindow* bar = frame->GetEditBar();
    for (const bool barShown : {true, false}) {
        SCOPED_TRACE(barShown ? "edit bar shown" : "edit bar hidden");
        if (frame->IsBarShown(bar) != barShown)
            frame->ToggleBar(bar);
        Settle();
        ASSERT_EQ(bar->IsShown(), barShown);
        wxCommandEvent preview(wxEVT_MENU, wxID_PREVIEW);
        frame->ProcessWindowEvent(preview);
        wxPreviewFrame* shown = nullptr;
        for (wxWindow* w : wxTopLevelWindows)
            if (auto* p = dynamic_cast<wxPreviewFrame*>(w))
                shown = p;
        ASSERT_NE(shown, nullptr);
        Settle();
        EXPECT_EQ(shown->GetTitle().utf8_string(), "Presentación preliminar");
        EXPECT_FALSE(bar->IsShown());
        shown->Close();
        Settle();
        EXPECT_EQ(bar->IsShown(), barShown);
        EXPECT_EQ(view->bEditBarWasVisible, 0);
    }

    frame->ToggleBar(bar);
    Settle();
    wxPrintFactory::SetPrintFactory(new CRecordingPrintFactory);
    printed = CPrintedPages();
    wxCommandEvent print(wxEVT_MENU, wxID_PRINT);
    frame->ProcessWindowEvent(print);
    ASSERT_EQ(printed.nPrinted, 1);
    EXPECT_TRUE(printed.bProgramsOwn);
    EXPECT_EQ(printed.nPages, 1);
    const wxSize client = view->GetClientSize();
    const double fit = std::min(827.0 / client.x, 1169.0 / client.y);
    EXPECT_NEAR(printed.dScaleX, fit, 1e-6 * fit);
    EXPECT_NEAR(printed.dScaleY, fit, 1e-6 * fit);
    EXPECT_EQ(printed.ptOrigin, wxPoint(0, 0));
    EXPECT_TRUE(bar->IsShown());
}

const char* const kInnerRun = "QD_MESH_WINDOW_MANAGER_RUN";
// The stored placement ("left top width height") carried from one start of
// the inner run to the next: each start is a process of its own, as each
// start of the program is.
const char* const kPlacementFile = "QD_MESH_PLACEMENT_FILE";

// One start of the program under the window manager, from the placement
// stored by the start before, to the window closed by the user: runs only
// inside ProgramOnItsOwnDisplay's runs, on the display with openbox that it
// starts. The first window of a process meets the window manager's frame
// before the toolkit knows its size.
TEST(UnderWindowManager, OneStartFromTheStoredPlacement)
{
    const char* carried = std::getenv(kPlacementFile);
    if (!std::getenv(kInnerRun) || !carried)
        GTEST_SKIP() << "runs on the display that ProgramOnItsOwnDisplay starts";
    CScriptedPrompt prompt;
    prompt.SetTable(QuarnomeshString);
    const std::string key = CMeshSettings::SectionKey("Window");
    const char* const names[] = {"Left", "Top", "Width", "Height"};
    int placement[4] = {};
    if (std::ifstream in(carried); in >> placement[0] >> placement[1] >> placement[2] >> placement[3])
        for (int i = 0; i < 4; ++i)
            RegWriteDword(key, names[i], placement[i]);
    CQuarnomeshApp* app = GetMeshApp();
    ASSERT_TRUE(app->InitInstance(ParseMeshCommandLine({"quarnomesh", "--nosplash"})));
    CMeshMainFrame* frame = app->GetMainFrame();
    // Shown, framed by the window manager, and still for a while.
    wxRect last;
    int still = 0;
    EXPECT_TRUE(WaitUntil([&] {
        const wxRect r = frame->GetRect();
        still = frame->IsShownOnScreen() && r == last ? still + 1 : 0;
        last = r;
        return still >= 15;
    }));
    frame->Close(true);
    for (int i = 0; i < 20; ++i)
        wxYield();
    std::ofstream out(carried, std::ios::trunc);
    for (const char* name : names)
        out << RegReadDword(key, name) << ' ';
    app->ShutDown();
}

// The main window's stored size comes back as it was, start after start: the
// window manager's title bar is not added to it each time.
TEST(ProgramOnItsOwnDisplay, StartsUnderAWindowManagerKeepTheWindowSize)
{
    std::unique_ptr<COwnDisplay> display;
    if (const std::string skip = own_display::StartForOuterRun(kInnerRun, display); !skip.empty())
        GTEST_SKIP() << skip;
    char carried[] = "/tmp/quarnomesh_placement_XXXXXX";
    const int fd = ::mkstemp(carried);
    ASSERT_GE(fd, 0);
    ::close(fd);
    std::vector<std::pair<int, int>> sizes;   // width, height
    for (int start = 0; start < 4; ++start) {
        const std::string what = "start " + std::to_string(start + 1);
        own_display::ExpectInnerRunPasses(*display, kInnerRun, "UnderWindowManager.*", what,
                                          {std::string(kPlacementFile) + "=" + carried});
        if (::testing::Test::HasFailure())
            break;
        int left = 0, top = 0, width = 0, height = 0;
        std::ifstream in(carried);
        ASSERT_TRUE(in >> left >> top >> width >> height);
        sizes.emplace_back(width, height);
    }
    std::remove(carried);
    for (size_t i = 1; i < sizes.size(); ++i)
        EXPECT_EQ(sizes[i], sizes[0]) << "start " << i + 1;
}

// The splash clicked away with the pointer as soon as it shows; then
// Return and Escape in the main window and a click in the view: the program
// goes on answering, and ends as the user closes it.
TEST(UnderWindowManagerSplash, AClickOnTheSplashThenKeysAndAClick)
{
    if (!std::getenv(kInnerRun))
        GTEST_SKIP() << "runs on the display that ProgramOnItsOwnDisplay starts";
    CScriptedPrompt prompt;
    prompt.SetTable(QuarnomeshString);
    CQuarnomeshApp* app = GetMeshApp();
    ASSERT_TRUE(app->InitInstance(ParseMeshCommandLine({"quarnomesh"})));
    CMeshMainFrame* frame = app->GetMainFrame();
    ASSERT_NE(CMeshSplash::GetSplash(), nullptr);
    // Only the click puts the splash away: on a busy machine its own five
    // seconds may pass before it has stood still.
    CMeshSplash::GetSplash()->Timer().Stop();
    // Shown and still on the screen for a few ticks.
    wxRect last;
    int still = 0;
    ASSERT_TRUE(WaitUntil([&] {
        CMeshSplash* splash = CMeshSplash::GetSplash();
        const wxRect r = splash && splash->IsShownOnScreen() ? splash->GetScreenRect() : wxRect();
        still = !r.IsEmpty() && r == last ? still + 1 : 0;
        last = r;
        return still >= 4;
    }));
    wxUIActionSimulator sim;
    sim.MouseMove(last.GetPosition() + wxPoint(last.width / 2, last.height / 2));
    sim.MouseClick();
    EXPECT_TRUE(WaitUntil([] { return CMeshSplash::GetSplash() == nullptr; }));
    ASSERT_TRUE(WaitUntil([&] { return frame->IsActive(); })) << "the main window did not get the keys";
    CInputSeen input;
    for (int key : {int(WXK_RETURN), int(WXK_ESCAPE)}) {
        sim.Char(key);
        EXPECT_TRUE(WaitUntil([&] { return input.Count(key) > 0; })) << key << " never reached the program";
    }
    const wxRect view = frame->GetView()->GetScreenRect();
    sim.MouseMove(view.GetPosition() + wxPoint(view.width / 2, view.height / 2));
    sim.MouseClick();
    EXPECT_TRUE(WaitUntil([&] { return input.Clicks(frame->GetView()) > 0; })) << "the click never reached the view";
    Settle(300);
    EXPECT_TRUE(frame->IsShownOnScreen());
    frame->Close(true);
    for (int i = 0; i < 20; ++i)
        wxYield();
    app->ShutDown();
}

// Archivo > Presentación preliminar by the keyboard: the preview comes up
// in front with the keyboard, and Esc closes it at once; the main window's
// keys answer again (F1 opens its help).
TEST(UnderWindowManagerPreview, EscClosesThePreviewAsItOpens)
{
    if (!std::getenv(kInnerRun))
        GTEST_SKIP() << "runs on the display that ProgramOnItsOwnDisplay starts";
    CScriptedPrompt prompt;
    prompt.SetTable(QuarnomeshString);
    CQuarnomeshApp* app = GetMeshApp();
    ASSERT_TRUE(app->InitInstance(ParseMeshCommandLine({"quarnomesh", "--nosplash"})));
    CMeshMainFrame* frame = app->GetMainFrame();
    ASSERT_TRUE(WaitUntil([&] { return frame->IsActive(); })) << "the main window did not get the keys";
    bool menuOpen = false;
    frame->Bind(wxEVT_MENU_OPEN, [&](wxMenuEvent& e) {
        menuOpen = true;
        e.Skip();
    });
    wxUIActionSimulator sim;
    sim.Char('a', wxMOD_ALT);
    ASSERT_TRUE(WaitUntil([&] { return menuOpen; })) << "Alt+A opened no menu";
    sim.Char('l');
    EXPECT_TRUE(WaitUntil([] { return PreviewUp() && PreviewUp()->IsActive(); }))
        << "the preview did not come in front with the keys";
    sim.Char(WXK_ESCAPE);
    EXPECT_TRUE(WaitUntil([] { return PreviewUp() == nullptr; })) << "Esc left the preview open";
    if (wxPreviewFrame* left = PreviewUp())
        left->Close(true);
    ASSERT_TRUE(WaitUntil([&] { return frame->IsActive(); }));
    SendKey(XK_F1);
    EXPECT_TRUE(WaitUntil([] { return !HelpShown().empty(); })) << "F1 opened no help after the preview";
    CloseHelpViewer();
    frame->Close(true);
    for (int i = 0; i < 20; ++i)
        wxYield();
    app->ShutDown();
}

// Quarnomesh started without a file, its main window holding the keys;
// null when it did not start or never got them.
CMeshMainFrame* StartWithTheKeys()
{
    CQuarnomeshApp* app = GetMeshApp();
    if (!app->InitInstance(ParseMeshCommandLine({"quarnomesh", "--nosplash"})))
        return nullptr;
    CMeshMainFrame* frame = app->GetMainFrame();
    return WaitUntil([&] { return frame->IsActive(); }) ? frame : nullptr;
}

// Archivo > Presentación preliminar by the keyboard (Alt+A, L), once the
// main window is active again (the display sends keys to the active window,
// which a window manager may make it only a while after a window in front
// went): the preview once it is up with the keys, else null.
wxPreviewFrame* PreviewByKeys(CMeshMainFrame* frame)
{
    if (!WaitUntil([&] { return frame->IsActive(); }))
        return nullptr;
    auto menuOpen = std::make_shared<bool>(false);
    frame->Bind(wxEVT_MENU_OPEN, [menuOpen](wxMenuEvent& e) {
        *menuOpen = true;
        e.Skip();
    });
    wxUIActionSimulator sim;
    sim.Char('a', wxMOD_ALT);
    if (!WaitUntil([&] { return *menuOpen; }))
        return nullptr;
    sim.Char('l');
    return WaitUntil([] { return PreviewUp() && PreviewUp()->IsActive(); }) ? PreviewUp() : nullptr;
}

void EndProgram(CMeshMainFrame* frame)
{
    if (wxPreviewFrame* left = PreviewUp())
        left->Close(true);
    frame->Close(true);
    for (int i = 0; i < 20; ++i)
        wxYield();
    GetMeshApp()->ShutDown();
}

// The preview's own print button (it has the keys as the preview opens),
// then GTK's print dialog cancelled, printed to a file, or printed where no
// file can be made and the box that says so answered: the preview has the
// keys again, not the main window that it keeps disabled; Esc closes it,
// and so does its "Cerrar" by Alt+C.
TEST(UnderWindowManagerPreview, AfterItsPrintButtonThePreviewHasTheKeys)
{
    if (!std::getenv(kInnerRun))
        GTEST_SKIP() << "runs on the display that ProgramOnItsOwnDisplay starts";
    CScriptedPrompt prompt;
    prompt.SetTable(QuarnomeshString);
    CMeshMainFrame* frame = StartWithTheKeys();
    ASSERT_NE(frame, nullptr) << "the main window did not get the keys";
    for (const CPrintDialogAnswer& answer : PrintDialogAnswers()) {
        SCOPED_TRACE(answer.what);
        wxPreviewFrame* preview = PreviewByKeys(frame);
        ASSERT_NE(preview, nullptr) << "the preview did not come up with the keys";
        ExpectThePrintButtonGivesTheKeysBack(preview, answer);
        if (PreviewUp())
            PreviewUp()->Close(true);
        ASSERT_TRUE(WaitUntil([&] { return frame->IsActive(); }));
    }
    EndProgram(frame);
}

// GTK's print dialog by Ctrl+P, then by the preview's print button: no way
// of the user's to unchoose its printer leaves it without one, and Down and
// Up on "Páginas por hoja" then leave the program running
// (ExpectNoWayUnchoosesThePrinter). The program used to end there, with
// its unsaved edits.
TEST(UnderWindowManagerPreview, NoWayOfTheUserUnchoosesThePrinterOfThePrintDialog)
{
    if (!std::getenv(kInnerRun))
        GTEST_SKIP() << "runs on the display that ProgramOnItsOwnDisplay starts";
    CScriptedPrompt prompt;
    prompt.SetTable(QuarnomeshString);
    CMeshMainFrame* frame = StartWithTheKeys();
    ASSERT_NE(frame, nullptr) << "the main window did not get the keys";
    ExpectNoWayUnchoosesThePrinter([&] {
        ASSERT_TRUE(LoopUntil([&] { return frame->IsActive(); })) << "the main window did not get the keys back";
        SendKey(XK_p, {XK_Control_L});
    });
    wxPreviewFrame* preview = PreviewByKeys(frame);
    ASSERT_NE(preview, nullptr) << "the preview did not come up with the keys";
    ExpectNoWayUnchoosesThePrinter([&] {
        ASSERT_TRUE(LoopUntil([&] {
            wxWindow* focus = wxWindow::FindFocus();
            return PreviewUp() == preview && preview->IsActive() && focus && focus->GetId() == wxID_PREVIEW_PRINT;
        })) << "the preview's print button did not get the keys back";
        SendKey(XK_Return);
    });
    EndProgram(frame);
}

// "Páginas:" of GTK's print dialog by Ctrl+P: left empty, the page is
// printed; a range that holds no page prints nothing, and the box says so
// (ExpectEachPageRangePrintsOrIsTold).
TEST(UnderWindowManagerPreview, AnEmptyPageRangePrintsAndOneWithNoPageIsTold)
{
    if (!std::getenv(kInnerRun))
        GTEST_SKIP() << "runs on the display that ProgramOnItsOwnDisplay starts";
    CScriptedPrompt prompt;
    prompt.SetTable(QuarnomeshString);
    CMeshMainFrame* frame = StartWithTheKeys();
    ASSERT_NE(frame, nullptr) << "the main window did not get the keys";
    ExpectEachPageRangePrintsOrIsTold(prompt, [&] {
        ASSERT_TRUE(LoopUntil([&] { return frame->IsActive(); })) << "the main window did not get the keys back";
        SendKey(XK_p, {XK_Control_L});
    });
    EndProgram(frame);
}

// Twelve previews opened by the keys and closed by Esc, then a preview and
// the main window dragged to a few pixels: nothing on standard error, no
// warning of GTK's on a widget laid out below its size and no invalid
// rectangle. (GTK laid out every preview but the first at 2 x 1 pixels as
// it showed it.)
TEST(UnderWindowManagerPreview, PreviewsAndSmallWindowsWriteNothing)
{
    if (!std::getenv(kInnerRun))
        GTEST_SKIP() << "runs on the display that ProgramOnItsOwnDisplay starts";
    CScriptedPrompt prompt;
    prompt.SetTable(QuarnomeshString);
    StderrCapture errors;
    CMeshMainFrame* frame = StartWithTheKeys();
    ASSERT_NE(frame, nullptr) << "the main window did not get the keys";
    for (int i = 0; i < 12; ++i) {
        ASSERT_NE(PreviewByKeys(frame), nullptr) << "preview " << i + 1 << " did not come up with the keys";
        SendKey(XK_Escape);
        ASSERT_TRUE(WaitUntil([] { return PreviewUp() == nullptr; })) << "preview " << i + 1 << " stayed";
        ASSERT_TRUE(WaitUntil([&] { return frame->IsActive(); }));
    }
    wxPreviewFrame* preview = PreviewByKeys(frame);
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(DragToAFewPixels(*preview)) << "the preview kept its size";
    SendKey(XK_Escape);
    ASSERT_TRUE(WaitUntil([] { return PreviewUp() == nullptr; }));
    EXPECT_TRUE(DragToAFewPixels(*frame)) << "the main window kept its size";
    EndProgram(frame);
    EXPECT_EQ(errors.Text(), "");
}

TEST(ProgramOnItsOwnDisplay, PreviewsUnderAWindowManager)
{
    std::unique_ptr<COwnDisplay> display;
    if (const std::string skip = own_display::StartForOuterRun(kInnerRun, display); !skip.empty())
        GTEST_SKIP() << skip;
    own_display::ExpectInnerRunPasses(*display, kInnerRun, "UnderWindowManagerPreview.*", "the preview's run");
}

// The splash's run above, in a process of its own on a display with a window
// manager.
TEST(ProgramOnItsOwnDisplay, AClickOnTheSplashLeavesTheProgramAnswering)
{
    std::unique_ptr<COwnDisplay> display;
    if (const std::string skip = own_display::StartForOuterRun(kInnerRun, display); !skip.empty())
        GTEST_SKIP() << skip;
    own_display::ExpectInnerRunPasses(*display, kInnerRun, "UnderWindowManagerSplash.*", "the start with the splash");
}

// A placement kept from a larger screen, or from before a panel came, brings
// the main window back wholly on the work area, its frame included: one
// under a panel along the bottom is clipped above the panel, one off the
// screen takes the whole work area.
TEST(UnderWindowManagerPlacement, APlacementOffTheScreenOrUnderAPanelComesUpOnTheWorkArea)
{
    if (!std::getenv(kInnerRun))
        GTEST_SKIP() << "runs on the display that ProgramOnItsOwnDisplay starts";
    const CDesktopPanel panel(CDesktopPanel::BOTTOM, 40);
    ASSERT_TRUE(panel.Reserved()) << "the window manager kept no strip for the panel";
    const wxRect area = panel.WorkArea();
    CScriptedPrompt prompt;
    prompt.SetTable(QuarnomeshString);
    const std::string key = CMeshSettings::SectionKey("Window");
    const struct {
        const char* what;
        wxRect saved, expected;
    } cases[] = {
        {"under the panel", wxRect(100, area.GetBottom() - 500, 900, 600),
         wxRect(100, area.GetBottom() - 500, 900, 501)},
        {"off the screen", wxRect(area.GetRight() + 400, 100, 900, 600), area},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RegWriteDword(key, "Left", c.saved.x);
        RegWriteDword(key, "Top", c.saved.y);
        RegWriteDword(key, "Width", c.saved.width);
        RegWriteDword(key, "Height", c.saved.height);
        CQuarnomeshApp* app = GetMeshApp();
        ASSERT_TRUE(app->InitInstance(ParseMeshCommandLine({"quarnomesh", "--nosplash"})));
        CMeshMainFrame* frame = app->GetMainFrame();
        const wxRect shown = OuterRectSettledAt(*frame, c.expected);
        EXPECT_EQ(shown, c.expected) << "shown at (" << shown.x << ", " << shown.y << ") " << shown.width << "x"
                                     << shown.height;
        frame->Close(true);
        for (int i = 0; i < 20; ++i)
            wxYield();
        app->ShutDown();
    }
}

TEST(ProgramOnItsOwnDisplay, APlacementOffTheScreenOrUnderAPanelComesUpOnTheWorkArea)
{
    std::unique_ptr<COwnDisplay> display;
    if (const std::string skip = own_display::StartForOuterRun(kInnerRun, display); !skip.empty())
        GTEST_SKIP() << skip;
    own_display::ExpectInnerRunPasses(*display, kInnerRun, "UnderWindowManagerPlacement.*", "the placements");
}

} // namespace
