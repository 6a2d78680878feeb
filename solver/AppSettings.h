// Every user setting of Quarno, kept for the whole run by the application
// object and persisted under the settings key "Software\Ostrelka\Quarnodel"
// (one settings file for this program on Linux, see the registry helpers).
//
// Settings change in memory; they are written when the program ends (Save,
// and again by the destructor). Only the session start and the Morv
// detection write at once. Another Quarno may run at the same time: a save
// writes over the file only the values this run changed since it loaded
// them (see CSettingsBaseline).
#pragma once

#include <wx/font.h>
#include <wx/colour.h>

#include "ColorRef.h"
#include "HintSwitches.h"
#include "InstallPaths.h"
#include "LogFont.h"
#include "Registry.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

// Resolution modes ("Resolucio").
enum { MODE_EXAMPLE = 0, MODE_EXERCISE = 1 };

// Message modes ("Messages"): which optional hints are shown.
enum { MSG_NEVER = 0, MSG_SELECTED = 1, MSG_ALWAYS = 2 };

// Number of per-message switches; switch n governs the hint 2000 + n.
constexpr int NUM_OPTIONAL_MESSAGES = 20;

// The window that shows the first-run set-up's steps, given by the
// program's shell; destroying it closes the window.
class CSetupProgress {
public:
    virtual ~CSetupProgress() = default;
    virtual void MarkRegistryRead() = 0;
    virtual void MarkDefaultsSet() = 0;
    virtual void MarkRegistryWritten() = 0;
};
using SetupProgressFactory = std::function<std::unique_ptr<CSetupProgress>()>;

class CAppSettings : public CHintSwitches {
public:
    CAppSettings();
    ~CAppSettings() override;
    CAppSettings(const CAppSettings&) = delete;
    CAppSettings& operator=(const CAppSettings&) = delete;

    // The defaults of every drawing, message and colour setting, fonts
    // included. Leaves the user name, the paths, bIgnoraInterfaceMORV,
    // strMorvPath and both Morv command lines as they are.
    void SetDefaults();

    // load: reads every stored value (nothing when "Background" is missing);
    // save: writes the values changed since the load, and the others where
    // the file has none.
    void LoadOrSave(bool load);
    int Save();

    // Loads the stored settings or, on a first run (no "Version"), stores the
    // program version and sets the settings up; marks the session started.
    // progress, when given, is opened for the first-run set-up and told its
    // steps; when it gives no window the set-up is left for another run.
    // The set-up keeps every value a run stored without a session (one that
    // opened a problem named on its command line) and fills in the rest.
    void StartSession(const SetupProgressFactory& progress = nullptr);
    int FirstRunSetup(const SetupProgressFactory& progress = nullptr);

    // The optional hints: n shows in guided mode when the messages mode
    // shows all, or selected ones and switch n is on.
    bool HintShows(int n) const override;
    void SilenceHint(int n) override;

    // Morv (outside pre- and post-processor) detection and installation of
    // its interface files; see MorvSetup.h.
    int DetectMorv(bool forget);
    int InstallMorvInterface();

    // One value by its name; a backslash in the name selects a subkey of the
    // settings key ("MessagesArray\7" is value 7 of subkey MessagesArray).
    std::string ReadString(const std::string& name);
    int ReadDword(const std::string& name, int* found = nullptr);
    void WriteString(const std::string& name, const std::string& text);
    void WriteDword(const std::string& name, int value);

    void SaveFont(const std::string& prefix, const CLogFont& lf);
    // Leaves lf and font unchanged when the stored "FaceName" is empty.
    void LoadFont(const std::string& prefix, CLogFont& lf, wxFont& font);

    // The ten view colours, "Background" to "WeightLoad", to their defaults
    // (the background is the system's window colour).
    void SetDefaultViewColours();

    // Score hooks of the step dialogs and step actions; they have no effect.
    void AddScore(int points) {}
    void AddStepScore(int points, int step) {}

    // Replaces a font and its description (the font commands).
    void SetElementFont(const CLogFont& lf);
    void SetNodeFont(const CLogFont& lf);

    // Whether an unreadable or unwritable settings file has already been
    // reported in this run (the user is told once; defaults apply).
    bool bStorageProblemReported = false;

    // Not stored.
    std::string strUserName;   // login name of the current user, at most 254 characters
    std::string strKeyPath;    // empty until the first access
    int bSessionStarted = 0;

    // Stored, in the order of loading.
    int nMode = MODE_EXAMPLE;      // "Resolucio"
    int bFlagOpenSession = 0;      // "FlagOpenSession": 1 = no welcome dialog at start
    int nMessages = MSG_SELECTED;  // "Messages"

    int bDrawNosNodes = 1;
    int bDrawNosElem = 1;
    int bDrawShowNodes = 1;
    int bDrawForcesPunt = 1;
    int bDrawForcesCostat = 1;
    int bDrawForcesPes = 1;
    int bDrawRecolcaments = 1;
    int bDrawCostatsCorbs = 0;

    COLORREF crBackground = 0;
    COLORREF crElemBrush = 0;
    COLORREF crElemPen = 0;
    COLORREF crNodeBrush = 0;
    COLORREF crNodePen = 0;
    COLORREF crSupports = 0;
    COLORREF crPunctualLoad = 0;
    COLORREF crDistrLoad = 0;
    COLORREF crDistrLoadTan = 0;
    COLORREF crWeightLoad = 0;
    COLORREF crTextElem = 0;
    COLORREF crTextNodes = 0;

    // Twelve values that are only loaded and saved ("TextDBNodesLocal" ..
    // "DBReaction").
    static constexpr int NUM_STORED_ONLY = 12;
    COLORREF crStoredOnly[NUM_STORED_ONLY] = {};

    int nMessagesArray[NUM_OPTIONAL_MESSAGES] = {};  // 1 = hint shown in MSG_SELECTED

    CLogFont lfElements;   // "Fonts\Elements\"
    CLogFont lfNodes;      // "Fonts\Nodes\"
    wxFont fontElements;
    wxFont fontNodes;

    std::string strPathExamples;  // "PathExamples"
    std::string strPreProceso;    // "PreProceso"
    std::string strPostProceso;   // "PostProceso"

    int bMORVInstalled = 0;         // "MORVInstalled"
    int bUsesMORV = 0;              // "UsesMORV"
    int bUsesMORVPost = 0;          // "UsesMORVPost"
    int bIgnoraInterfaceMORV = 0;   // "IgnoraInterfaceMORV"
    std::string strMorvPath;        // "MorvPath"
    std::string strMorvCmdLine;     // "MorvCmdLine"
    std::string strMorvCmdLinePost; // "MorvCmdLinePost"

    // The default font of both number fonts: height 14, width 6, "Arial".
    static CLogFont DefaultFont();

private:
    const std::string& KeyPath();
    void SplitName(const std::string& name, std::string& key, std::string& value);
    // keepMissing: a value the file lacks leaves its field as it is (else it
    // reads as 0), and "Background" need not be there.
    void LoadValues(bool keepMissing);
    int StoredDword(const std::string& name, int current, bool keepMissing);
    std::string StoredString(const std::string& name, const std::string& current, bool keepMissing);
    void SaveValues();

    CSettingsBaseline baseline{[this] { SaveValues(); }};
    void CheckStorage(bool writing);
};

// The settings of the running program. The application object registers its
// own (it keeps ownership); null until then. Dialogs read them here; the
// registered settings also answer the hint box (SetHintSwitches).
CAppSettings* GetAppSettings();
void SetAppSettings(CAppSettings* settings);

// "PathExamples" of the problem-file type ("Quarno.Project.File"), else the
// installed examples folder (ExamplesFolder), else the examples of the tree
// the program was built in (BundledExamplesPath of the running program), or
// an empty text when none is a folder.
std::string GetRegisteredExamplesPath();
// The examples folder a first run and "Configuración por defecto" choose
// (ProgramExamplesFolder): the registered folder when it can be written,
// else the user's own copy; for a program run from its build tree, the
// user's copy of the source tree's examples.
std::string DefaultExamplesFolder();

// The folder of the running program followed by the pre- or post-processor's
// file name, or the bare file name when the program's path holds no folder.
std::string DefaultPreprocessorPath();
std::string DefaultPostprocessorPath();
// The same rule for a given path of the running program.
std::string ProgramBesideExecutable(const std::string& exePath, const std::string& program);
