#include "AppSettings.h"

#include "InstallPaths.h"

#include "Registry.h"
#include "SessionText.h"
#include "UserPrompt.h"

#include <wx/app.h>
#include <wx/log.h>
#include <wx/settings.h>
#include <wx/stdpaths.h>
#include <wx/utils.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace {

CAppSettings* g_settings = nullptr;

const char* const kStoredOnly[CAppSettings::NUM_STORED_ONLY] = {
    "TextDBNodesLocal", "TextDBNodesGlobal", "DBElemPen", "DBBackGround",
    "DBShapeFuncBrush", "DBShapeFuncPen", "MTNonZero", "DBAssOldNonZero",
    "DBAssOldZero", "DBAssNonZero", "DBAssZero", "DBReaction",
};

// The system window colour once the toolkit is running; before that (the
// settings are built with the application object, ahead of the toolkit) the
// usual white.
COLORREF SystemWindowColour()
{
    if (wxTheApp && wxTheApp->GetTopWindow())
        return RefFromColour(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW));
    return 0xFFFFFF;
}

std::string LoginName()
{
    std::string name = wxGetUserId().ToStdString();
    if (name.size() > 254)
        name.resize(254);
    return name;
}

} // namespace

CAppSettings* GetAppSettings() { return g_settings; }
void SetAppSettings(CAppSettings* settings)
{
    g_settings = settings;
    SetHintSwitches(settings);
}

bool CAppSettings::HintShows(int n) const
{
    if (n < 0 || n >= NUM_OPTIONAL_MESSAGES || nMode != MODE_EXAMPLE || nMessages == MSG_NEVER)
        return false;
    return nMessages != MSG_SELECTED || nMessagesArray[n] != 0;
}

void CAppSettings::SilenceHint(int n)
{
    if (n >= 0 && n < NUM_OPTIONAL_MESSAGES)
        nMessagesArray[n] = 0;
}

CLogFont CAppSettings::DefaultFont()
{
    CLogFont lf;
    lf.lfHeight = 14;
    lf.lfWidth = 6;
    lf.lfFaceName = "Arial";
    return lf;
}

namespace {

void TellStorageProblem(bool writing, const std::string& path)
{
    // The program's boxes close a start-up picture that would hide them.
    AppMessageBox(SessionText(writing ? STR_SETTINGS_CANNOT_WRITE : STR_SETTINGS_CANNOT_READ) + path +
                      SessionText(STR_SETTINGS_DEFAULTS),
                  MB_OK | MB_ICONEXCLAMATION);
}

// A write of the settings file that failed, whoever made it (the recent
// files, the window placement, the settings at exit): told in the
// program's own words, once per run with the settings' other problems.
// The settings object whose save is under way: its failures are its own,
// whether or not it is the program's registered one.
CAppSettings* g_saving = nullptr;

class CSavingNow {
public:
    explicit CSavingNow(CAppSettings* settings) : earlier(g_saving) { g_saving = settings; }
    ~CSavingNow() { g_saving = earlier; }
    CSavingNow(const CSavingNow&) = delete;
    CSavingNow& operator=(const CSavingNow&) = delete;

private:
    CAppSettings* earlier;
};

void TellSettingsNotWritten(const std::string& path, const std::string&)
{
    CAppSettings* settings = g_saving ? g_saving : GetAppSettings();
    if (settings && settings->bStorageProblemReported)
        return;
    if (settings)
        settings->bStorageProblemReported = true;
    TellStorageProblem(true, path);
}

}  // namespace

CAppSettings::CAppSettings()
{
    SetSettingsFailureTeller(&TellSettingsNotWritten);
    strUserName = LoginName();
    crBackground = SystemWindowColour();
    SetDefaults();
}

CAppSettings::~CAppSettings()
{
    LoadOrSave(false);
    if (g_settings == this)
        g_settings = nullptr;
}

void CAppSettings::SetDefaultViewColours()
{
    crBackground = SystemWindowColour();
    crElemBrush = 0xFF0000;
    crElemPen = 0xFFFFFF;
    crNodeBrush = 0xFFFFFF;
    crNodePen = 0xFFFFFF;
    crSupports = 0x0000FF;
    crPunctualLoad = 0x0000FF;
    crDistrLoad = 0x00FF00;
    crDistrLoadTan = 0x800080;
    crWeightLoad = 0x0000FF;
}

void CAppSettings::SetDefaults()
{
    nMode = MODE_EXAMPLE;
    bFlagOpenSession = 0;
    nMessages = MSG_SELECTED;
    bDrawNosNodes = bDrawNosElem = bDrawShowNodes = 1;
    bDrawForcesPunt = bDrawForcesCostat = bDrawForcesPes = bDrawRecolcaments = 1;
    bDrawCostatsCorbs = 0;
    SetDefaultViewColours();
    crTextElem = 0;
    crTextNodes = 0;
    for (COLORREF& c : crStoredOnly)
        c = 0;
    for (int& s : nMessagesArray)
        s = 1;
    SetElementFont(DefaultFont());
    SetNodeFont(DefaultFont());
    bMORVInstalled = 0;
    bUsesMORV = 0;
    bUsesMORVPost = 0;
}

void CAppSettings::SetElementFont(const CLogFont& lf)
{
    lfElements = lf;
    fontElements = FontFromLogFont(lf);
}

void CAppSettings::SetNodeFont(const CLogFont& lf)
{
    lfNodes = lf;
    fontNodes = FontFromLogFont(lf);
}

const std::string& CAppSettings::KeyPath()
{
    if (strKeyPath.empty())
        strKeyPath = SessionText(STR_SETTINGS_KEY);
    return strKeyPath;
}

void CAppSettings::SplitName(const std::string& name, std::string& key, std::string& value)
{
    key = KeyPath();
    std::string::size_type slash = name.rfind('\\');
    if (slash == std::string::npos) {
        value = name;
        return;
    }
    key += '\\';
    key += name.substr(0, slash);
    value = name.substr(slash + 1);
}

std::string CAppSettings::ReadString(const std::string& name)
{
    wxLogNull quiet;
    std::string key, value;
    SplitName(name, key, value);
    return RegReadString(key, value);
}

int CAppSettings::ReadDword(const std::string& name, int* found)
{
    wxLogNull quiet;
    std::string key, value;
    SplitName(name, key, value);
    return RegReadDword(key, value, found);
}

void CAppSettings::WriteString(const std::string& name, const std::string& text)
{
    const CSavingNow saving(this);
    // Failures are reported once, by CheckStorage, not by the toolkit's log.
    wxLogNull quiet;
    std::string key, value;
    SplitName(name, key, value);
    if (!RegWriteString(key, value, text))
        CheckStorage(true);
}

void CAppSettings::WriteDword(const std::string& name, int value)
{
    const CSavingNow saving(this);
    wxLogNull quiet;
    std::string key, valueName;
    SplitName(name, key, valueName);
    if (!RegWriteDword(key, valueName, value))
        CheckStorage(true);
}


// The settings file exists but cannot be read, or a write failed: the
// program goes on with what it has in memory (the defaults on a first run)
// and says so once per run.
void CAppSettings::CheckStorage(bool writing)
{
    if (bStorageProblemReported)
        return;
    std::string path = SettingsFilePath();
    if (!writing) {
        if (access(path.c_str(), F_OK) != 0)
            return;  // a first run: nothing stored yet
        if (access(path.c_str(), R_OK) == 0 && !DirectoryExists(path))
            return;
    }
    bStorageProblemReported = true;
    TellStorageProblem(writing, path);
}

void CAppSettings::SaveFont(const std::string& prefix, const CLogFont& lf)
{
    WriteString(prefix + "FaceName", lf.lfFaceName);
    WriteDword(prefix + "Height", lf.lfHeight);
    WriteDword(prefix + "Width", lf.lfWidth);
    WriteDword(prefix + "Escapement", lf.lfEscapement);
    WriteDword(prefix + "Orientation", lf.lfOrientation);
    WriteDword(prefix + "Weight", lf.lfWeight);
    WriteDword(prefix + "Italic", lf.lfItalic);
    WriteDword(prefix + "Underline", lf.lfUnderline);
    WriteDword(prefix + "StrikeOut", lf.lfStrikeOut);
    WriteDword(prefix + "CharSet", lf.lfCharSet);
    WriteDword(prefix + "OutPrecision", lf.lfOutPrecision);
    WriteDword(prefix + "ClipPrecision", lf.lfClipPrecision);
    WriteDword(prefix + "Quality", lf.lfQuality);
    WriteDword(prefix + "PitchAndFamily", lf.lfPitchAndFamily);
}

void CAppSettings::LoadFont(const std::string& prefix, CLogFont& lf, wxFont& font)
{
    std::string face = ReadString(prefix + "FaceName");
    if (face.empty())
        return;
    CLogFont n;
    n.lfFaceName = face.substr(0, 31);
    auto byte = [&](const char* name) {
        return static_cast<unsigned char>(ReadDword(prefix + name) & 0xFF);
    };
    n.lfHeight = ReadDword(prefix + "Height");
    n.lfWidth = ReadDword(prefix + "Width");
    n.lfEscapement = ReadDword(prefix + "Escapement");
    n.lfOrientation = ReadDword(prefix + "Orientation");
    n.lfWeight = ReadDword(prefix + "Weight");
    n.lfItalic = byte("Italic");
    n.lfUnderline = byte("Underline");
    n.lfStrikeOut = byte("StrikeOut");
    n.lfCharSet = byte("CharSet");
    n.lfOutPrecision = byte("OutPrecision");
    n.lfClipPrecision = byte("ClipPrecision");
    n.lfQuality = byte("Quality");
    n.lfPitchAndFamily = byte("PitchAndFamily");
    lf = n;
    font = FontFromLogFont(n);
}

namespace {

struct DwordField {
    const char* name;
    int CAppSettings::*field;
};

const DwordField kDrawSwitches[] = {
    {"DrawNosNodes", &CAppSettings::bDrawNosNodes},
    {"DrawNosElem", &CAppSettings::bDrawNosElem},
    {"DrawShowNodes", &CAppSettings::bDrawShowNodes},
    {"DrawForcesPunt", &CAppSettings::bDrawForcesPunt},
    {"DrawForcesCostat", &CAppSettings::bDrawForcesCostat},
    {"DrawForcesPes", &CAppSettings::bDrawForcesPes},
    {"DrawRecolcaments", &CAppSettings::bDrawRecolcaments},
    {"DrawCostatsCorbs", &CAppSettings::bDrawCostatsCorbs},
};

struct ColourField {
    const char* name;
    COLORREF CAppSettings::*field;
};

// "Background" comes first in this table; the loader reads it separately.
const ColourField kColours[] = {
    {"Background", &CAppSettings::crBackground},
    {"ElemBrush", &CAppSettings::crElemBrush},
    {"ElemPen", &CAppSettings::crElemPen},
    {"NodeBrush", &CAppSettings::crNodeBrush},
    {"NodePen", &CAppSettings::crNodePen},
    {"Supports", &CAppSettings::crSupports},
    {"PunctualLoad", &CAppSettings::crPunctualLoad},
    {"DistrLoad", &CAppSettings::crDistrLoad},
    {"DistrLoadTan", &CAppSettings::crDistrLoadTan},
    {"WeightLoad", &CAppSettings::crWeightLoad},
    {"TextElem", &CAppSettings::crTextElem},
    {"TextNodes", &CAppSettings::crTextNodes},
};

std::string MessageSwitchName(int n)
{
    return "MessagesArray\\" + std::to_string(n);
}

} // namespace

void CAppSettings::LoadOrSave(bool load)
{
    if (load) {
        LoadValues(false);
    } else {
        // Still this object's when the file is written.
        const CSavingNow saving(this);
        baseline.Save();
    }
}

int CAppSettings::StoredDword(const std::string& name, int current, bool keepMissing)
{
    int found = 0;
    const int value = ReadDword(name, &found);
    return found || !keepMissing ? value : current;
}

std::string CAppSettings::StoredString(const std::string& name, const std::string& current, bool keepMissing)
{
    // An empty text cannot be told from a missing one.
    std::string value = ReadString(name);
    return value.empty() && keepMissing ? current : value;
}

void CAppSettings::LoadValues(bool keepMissing)
{
    CheckStorage(false);
    int found = 0;
    COLORREF background = static_cast<COLORREF>(ReadDword("Background", &found));
    if (!found && !keepMissing) {
        // What this run holds is what it found: nothing.
        baseline.Take();
        return;
    }
    if (found)
        crBackground = background;

    auto dword = [&](const std::string& name, int current) { return StoredDword(name, current, keepMissing); };
    auto colour = [&](const std::string& name, COLORREF current) {
        return static_cast<COLORREF>(dword(name, static_cast<int>(current)));
    };
    nMode = dword("Resolucio", nMode == MODE_EXERCISE ? 1 : 0) == 1 ? MODE_EXERCISE : MODE_EXAMPLE;
    bFlagOpenSession = dword("FlagOpenSession", bFlagOpenSession);
    switch (dword("Messages", nMessages)) {
    case 0: nMessages = MSG_NEVER; break;
    case 2: nMessages = MSG_ALWAYS; break;
    default: nMessages = MSG_SELECTED; break;
    }
    for (const DwordField& f : kDrawSwitches)
        this->*f.field = dword(f.name, this->*f.field);
    for (const ColourField& c : kColours)
        if (c.field != &CAppSettings::crBackground)
            this->*c.field = colour(c.name, this->*c.field);
    for (int i = 0; i < NUM_STORED_ONLY; ++i)
        crStoredOnly[i] = colour(kStoredOnly[i], crStoredOnly[i]);
    for (int n = 0; n < NUM_OPTIONAL_MESSAGES; ++n)
        nMessagesArray[n] = dword(MessageSwitchName(n), nMessagesArray[n]);

    LoadFont("Fonts\\Elements\\", lfElements, fontElements);
    LoadFont("Fonts\\Nodes\\", lfNodes, fontNodes);

    auto text = [&](const std::string& name, const std::string& current) {
        return StoredString(name, current, keepMissing);
    };
    strPathExamples = text("PathExamples", strPathExamples);
    strPreProceso = text("PreProceso", strPreProceso);
    strPostProceso = text("PostProceso", strPostProceso);

    // The first-run set-up looks for Morv itself, once the values are set.
    if (!keepMissing)
        bMORVInstalled = DetectMorv(false);
    else
        bMORVInstalled = dword("MORVInstalled", bMORVInstalled);

    bUsesMORV = dword("UsesMORV", bUsesMORV);
    bUsesMORVPost = dword("UsesMORVPost", bUsesMORVPost);
    if (keepMissing)
        bIgnoraInterfaceMORV = dword("IgnoraInterfaceMORV", bIgnoraInterfaceMORV);
    strMorvPath = text("MorvPath", strMorvPath);
    strMorvCmdLine = text("MorvCmdLine", strMorvCmdLine);
    strMorvCmdLinePost = text("MorvCmdLinePost", strMorvCmdLinePost);
    // The command lines put in below for empty ones are a change of this
    // run, written at its next save.
    baseline.Take();
    if (strMorvCmdLine.empty())
        strMorvCmdLine = SessionText(STR_MORV_COMMAND_LINE);
    if (strMorvCmdLinePost.empty())
        strMorvCmdLinePost = SessionText(STR_MORV_COMMAND_LINE_POST);
}

void CAppSettings::SaveValues()
{
    WriteDword("Resolucio", nMode == MODE_EXERCISE ? 1 : 0);
    WriteDword("FlagOpenSession", bFlagOpenSession);
    WriteDword("Messages", nMessages == MSG_NEVER ? 0 : nMessages == MSG_ALWAYS ? 2 : 1);
    for (const DwordField& f : kDrawSwitches)
        WriteDword(f.name, this->*f.field);
    for (const ColourField& c : kColours)
        WriteDword(c.name, static_cast<int>(this->*c.field));
    for (int i = 0; i < NUM_STORED_ONLY; ++i)
        WriteDword(kStoredOnly[i], static_cast<int>(crStoredOnly[i]));
    for (int n = 0; n < NUM_OPTIONAL_MESSAGES; ++n)
        WriteDword(MessageSwitchName(n), nMessagesArray[n]);
    SaveFont("Fonts\\Elements\\", lfElements);
    SaveFont("Fonts\\Nodes\\", lfNodes);
    WriteString("PathExamples", strPathExamples);
    WriteString("PreProceso", strPreProceso);
    WriteString("PostProceso", strPostProceso);
    WriteDword("MORVInstalled", bMORVInstalled);
    WriteDword("UsesMORV", bUsesMORV);
    WriteDword("UsesMORVPost", bUsesMORVPost);
    WriteDword("IgnoraInterfaceMORV", bIgnoraInterfaceMORV);
    WriteString("MorvPath", strMorvPath);
    WriteString("MorvCmdLine", strMorvCmdLine);
    WriteString("MorvCmdLinePost", strMorvCmdLinePost);
}

int CAppSettings::Save()
{
    LoadOrSave(false);
    return 1;
}

void CAppSettings::StartSession(const SetupProgressFactory& progress)
{
    if (!ReadString("Version").empty()) {
        LoadOrSave(true);
        // A first run whose settings could not all be written (a full disk)
        // stored no folder: the one a first run chooses. The folder is never
        // empty by choice (the configuration refuses it).
        if (strPathExamples.empty())
            strPathExamples = DefaultExamplesFolder();
        else
            CompleteUsersExamples(strPathExamples);
        bSessionStarted = 1;
        return;
    }
    WriteString("Version", StoredVersionText());
    FirstRunSetup(progress);
    bSessionStarted = 1;
}

int CAppSettings::FirstRunSetup(const SetupProgressFactory& progress)
{
    std::unique_ptr<CSetupProgress> window = progress ? progress() : nullptr;
    if (progress && !window)
        return 1;
    // A run without a session (one that opened a problem named on its
    // command line, as a file manager starts it) stores its settings without
    // "Version": what it stored is the student's, and stays. The defaults
    // fill in only what the file lacks.
    SetDefaults();
    LoadValues(true);
    if (strPathExamples.empty())
        strPathExamples = DefaultExamplesFolder();
    else
        CompleteUsersExamples(strPathExamples);
    if (window)
        window->MarkRegistryRead();
    if (window)
        window->MarkDefaultsSet();
    if (strPreProceso.empty())
        strPreProceso = DefaultPreprocessorPath();
    if (strPostProceso.empty())
        strPostProceso = DefaultPostprocessorPath();
    LoadOrSave(false);
    if (window)
        window->MarkRegistryWritten();
    window.reset();
    bMORVInstalled = DetectMorv(false);
    return 1;
}

std::string GetRegisteredExamplesPath()
{
    const std::string folder = ExamplesFolder();
    if (!folder.empty())
        return folder;
    return BundledExamplesPath(wxStandardPaths::Get().GetExecutablePath().utf8_string());
}

std::string DefaultExamplesFolder()
{
    return ProgramExamplesFolder();
}

std::string ProgramBesideExecutable(const std::string& exePath, const std::string& program)
{
    std::string::size_type slash = exePath.rfind('/');
    if (slash == std::string::npos)
        return program;
    return exePath.substr(0, slash + 1) + program;
}

namespace {

std::string ExecutablePath()
{
    return wxStandardPaths::Get().GetExecutablePath().ToStdString();
}

} // namespace

std::string DefaultPreprocessorPath()
{
    return ProgramBesideExecutable(ExecutablePath(), "quarnomesh");
}

std::string DefaultPostprocessorPath()
{
    return ProgramBesideExecutable(ExecutablePath(), "quarnoview");
}
