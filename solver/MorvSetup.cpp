#include "MorvSetup.h"

#include "AppSettings.h"
#include "CenterDialog.h"
#include "FileNames.h"
#include "LineCountFile.h"
#include "MessageDlg.h"
#include "Registry.h"
#include "SessionText.h"
#include "UserPrompt.h"

#include <wx/app.h>
#include <wx/artprov.h>
#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::string g_iniFolder = "/etc";

// Answers of the overwrite question that last for the rest of an installation.
constexpr int ANSWER_NONE = 0;

std::string Upper(std::string s)
{
    for (char& c : s)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// The token that starts at or after pos, delimited by any of delims; pos
// moves one past the delimiter that ended it (as a tokenizer that cuts the
// line in place would continue).
std::string NextToken(const std::string& line, std::string::size_type& pos, const char* delims)
{
    std::string::size_type start = line.find_first_not_of(delims, pos);
    if (start == std::string::npos) {
        pos = line.size();
        return std::string();
    }
    std::string::size_type end = line.find_first_of(delims, start);
    if (end == std::string::npos) {
        pos = line.size();
        return line.substr(start);
    }
    pos = end + 1;
    return line.substr(start, end - start);
}

wxWindow* MainWindow()
{
    return wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
}

} // namespace

std::string MorvIniFolder() { return g_iniFolder; }
void SetMorvIniFolder(const std::string& folder) { g_iniFolder = folder; }

std::string ReadMorvFolder(const std::string& iniPath)
{
    // Only a regular file is read, and no further than its size.
    CLineCountFile in;
    if (!in.Open(iniPath, CLineCountFile::modeRead))
        return std::string();
    std::string line;
    while (in.ReadString(line)) {
        std::string::size_type pos = 0;
        // The key word ends at a colon too; the folder does not, so that a
        // drive letter survives. Carriage returns end both (CRLF files).
        std::string key = NextToken(line, pos, " \n\r\t,:=");
        if (Upper(key) != "MORVDEFAULT")
            continue;
        return NextToken(line, pos, " \n\r\t,\"=");
    }
    return std::string();
}

namespace {

// Morv's executable as "morv.ini" names it, empty when the file, its line,
// the folder or the executable is missing.
std::string LocateMorv()
{
    std::string folder = ReadMorvFolder(MorvIniFolder() + "/" + SessionText(STR_MORV_INI));
    if (folder.empty() || !DirectoryExists(folder))
        return std::string();
    std::string exe = folder + "/" + SessionText(STR_MORV_PROGRAM);
    if (!FileExists(exe))
        return std::string();
    return exe;
}

} // namespace

std::string FindMorvExecutable()
{
    return LocateMorv();
}

std::string MorvInterfaceFolder(const std::string& morvPath)
{
    std::string::size_type slash = morvPath.rfind('/');
    std::string folder = slash == std::string::npos ? std::string() : morvPath.substr(0, slash + 1);
    return folder + SessionText(STR_MORV_PROJECT_FILE);
}

std::string MorvInterfaceSource()
{
    return RegReadString(SessionText(STR_MORV_REGISTRY_KEY), "PathMORVInterface");
}

int CAppSettings::DetectMorv(bool forget)
{
    if (forget) {
        bIgnoraInterfaceMORV = 0;
        bMORVInstalled = 0;
    } else {
        bIgnoraInterfaceMORV = ReadDword("IgnoraInterfaceMORV");
        bMORVInstalled = ReadDword("MORVInstalled");
    }
    if (bMORVInstalled)
        return 1;
    if (bIgnoraInterfaceMORV)
        return 0;

    strMorvPath.clear();
    strMorvCmdLine = SessionText(STR_MORV_COMMAND_LINE);
    strMorvCmdLinePost = SessionText(STR_MORV_COMMAND_LINE_POST);

    std::string exe = LocateMorv();
    if (exe.empty())
        return 0;
    strMorvPath = exe;
    WriteString("MorvPath", strMorvPath);
    WriteString("MorvCmdLine", strMorvCmdLine);
    WriteString("MorvCmdLinePost", strMorvCmdLinePost);

    if (!MainWindow())
        return 0;

    int result = 0;
    if (AppMessageBox(SessionText(STR_MORV_ASK_USE), MB_YESNO | MB_ICONQUESTION) == IDYES)
        result = InstallMorvInterface();
    bIgnoraInterfaceMORV = 1;

    WriteDword("UsesMORV", bUsesMORV);
    WriteDword("IgnoraInterfaceMORV", bIgnoraInterfaceMORV);
    WriteDword("UsesMORVPost", bUsesMORVPost);
    return result;
}

int CAppSettings::InstallMorvInterface()
{
    const std::string destination = MorvInterfaceFolder(strMorvPath);
    const bool destinationExisted = DirectoryExists(destination);

    const std::string source = MorvInterfaceSource();
    if (source.empty() || !DirectoryExists(source)) {
        AppMessageBox(SessionText(STR_MORV_INTERNAL_ERROR), MB_OK | MB_ICONEXCLAMATION);
        return 0;
    }
    if (!destinationExisted) {
        std::error_code ec;
        if (!fs::create_directory(destination, ec) || ec) {
            AppMessageBox(SessionText(STR_MORV_CANNOT_MAKE_FOLDER) + destination, MB_OK | MB_ICONEXCLAMATION);
            return 0;
        }
    }

    std::vector<std::string> names;
    {
        std::error_code ec;
        fs::directory_iterator it(source, ec);
        if (ec) {
            AppMessageBox(SessionText(STR_MORV_INTERNAL_ERROR), MB_OK | MB_ICONEXCLAMATION);
            return 0;
        }
        for (; it != fs::directory_iterator(); it.increment(ec)) {
            if (ec)
                break;
            std::error_code typeError;
            if (it->is_regular_file(typeError))
                names.push_back(it->path().filename().string());
        }
    }
    std::sort(names.begin(), names.end());

    int answer = ANSWER_NONE;
    for (const std::string& name : names) {
        const std::string from = source + "/" + name;
        const std::string to = destination + "/" + name;
        if (FileExists(to)) {
            if (answer == COverwriteDlg::IDC_NO_ALL)
                continue;
            if (answer != COverwriteDlg::IDC_YES_ALL) {
                COverwriteDlg dlg(MainWindow());
                dlg.strFileName = to;
                answer = RunModal(dlg);
                // Only a "Si" copies over the existing file: Escape and the
                // close box keep it, as "No" does.
                if (answer != IDYES && answer != COverwriteDlg::IDC_YES_ALL)
                    continue;
            }
        }
        std::error_code ec;
        fs::copy_file(from, to, fs::copy_options::overwrite_existing, ec);
        if (ec) {
            AppMessageBox(SessionText(STR_MORV_CANNOT_COPY) + to, MB_OK | MB_ICONEXCLAMATION);
            return 0;
        }
    }

    AppMessageBox(SessionText(STR_MORV_INSTALLED), MB_OK | MB_ICONINFORMATION);
    bUsesMORV = 1;
    bUsesMORVPost = 1;
    return 1;
}

COverwriteDlg::COverwriteDlg(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, wxString::FromUTF8("Sobreescribir archivo"))
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    auto* body = new wxBoxSizer(wxHORIZONTAL);
    body->Add(new wxStaticBitmap(this, IDC_ICON,
                                 wxArtProvider::GetBitmap(wxART_QUESTION, wxART_MESSAGE_BOX)),
              0, wxALL, 10);
    auto* lines = new wxBoxSizer(wxVERTICAL);
    lines->Add(new wxStaticText(this, wxID_ANY, wxString::FromUTF8("El archivo:")));
    lines->Add(new wxStaticText(this, IDC_FILE, wxString()), 0, wxTOP | wxBOTTOM, 4);
    lines->Add(new wxStaticText(this, wxID_ANY,
                                wxString::FromUTF8("Ya existe. Desea sobreescribirlo ?")));
    body->Add(lines, 1, wxALL, 10);
    top->Add(body, 1, wxEXPAND);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    const struct { int id; const char* label; } kButtons[] = {
        {IDYES, "Si"}, {IDNO, "No"}, {IDC_YES_ALL, "Si a todo"}, {IDC_NO_ALL, "No a todo"},
    };
    for (const auto& b : kButtons) {
        auto* button = new wxButton(this, b.id, wxString::FromUTF8(b.label));
        buttons->Add(button, 0, wxALL, 4);
        if (b.id == IDYES)
            button->SetDefault();
    }
    top->Add(buttons, 0, wxALIGN_CENTER | wxBOTTOM, 6);
    SetSizerAndFit(top);

    SetEscapeId(wxID_NONE);
    Bind(wxEVT_INIT_DIALOG, &COverwriteDlg::OnInitDialog, this);
    Bind(wxEVT_BUTTON, &COverwriteDlg::OnButton, this);
    Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& e) {
        if (e.GetKeyCode() == WXK_ESCAPE)
            PressButton(IDCANCEL);
        else
            e.Skip();
    });
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { PressButton(IDCANCEL); });
}

void COverwriteDlg::OnInitDialog(wxInitDialogEvent& event)
{
    if (auto* file = FindWindow(IDC_FILE))
        file->SetLabel(DisplayFileName(strFileName));
    GetSizer()->Fit(this);
    CenterDialog(this);
    if (auto* yes = FindWindow(IDYES))
        yes->SetFocus();
    event.Skip();
}

void COverwriteDlg::OnButton(wxCommandEvent& event)
{
    int id = event.GetId();
    if (id == IDYES || id == IDNO || id == IDC_YES_ALL || id == IDC_NO_ALL)
        PressButton(id);
    else
        event.Skip();
}

void COverwriteDlg::PressButton(int code)
{
    if (IsModal())
        EndModal(code);
    else {
        SetReturnCode(code);
        Hide();
    }
}
