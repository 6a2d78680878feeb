// The program's settings store and path tests.
//
// Settings live in one text file per program, named from its title:
// $XDG_CONFIG_HOME/Quarnodel/<title>.ini, or ~/.config/Quarnodel/<title>.ini
// when XDG_CONFIG_HOME is not set. A key is a path of names separated by
// backslashes below the current user's root ("Software\Ostrelka\Quarnodel");
// a backslash inside a value name selects a subkey of the key
// ("MessagesArray\3" is value "3" of subkey "MessagesArray").
//
// Values are kept whole whatever their length (the file's size is bounded,
// below). Each write reaches the file
// before the function returns (inside a CSettingsWriteScope, when the scope
// ends). A settings file is shared by every run of its program, two at once
// included: a write reads the file again as it stands, under a lock of its
// folder, puts over it only the values this run changed since it last read
// or wrote the file, and replaces it whole, so that each run's changes
// survive the others' and nothing else is left in the folder. A file that
// cannot be read to its end, or that is far beyond any settings file (over
// 1 MB, names over 64 levels deep), is neither read nor written over, and no
// write makes one over 1 MB: such a write fails. The first write of a run that fails is told to the user in a
// box (once); later writes try again.
#pragma once

#include <wx/string.h>

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

class wxFileConfig;

// Chooses the settings file from the program's title; the program calls it
// once at start-up, tests call it again after pointing HOME or
// XDG_CONFIG_HOME elsewhere. Until it is called the title is "Quarnodel".
void SetSettingsTitle(const std::string& title);
std::string SettingsFilePath();

// The open settings file, for the toolkit's own users (recent files, window
// placement). Owned here; valid until the next write of the file,
// SetSettingsTitle or CloseSettings. It never writes the file itself: what
// is put into it directly reaches the file with WriteSettingsFile.
wxFileConfig& SettingsConfig();

// Writes what this run changed in the settings since it last read or wrote
// the file, over the file as it stands now; the settings then hold the file
// as written (other runs' values included). True when the file holds this
// run's changes.
bool WriteSettingsFile();

// A group of the settings whose values together make one value (a list kept
// in numbered entries): its entries never merge one by one. At each write,
// merge is given the file as it stands then, at the group's path, and puts
// the value there as this run means it. group is a full path
// ("/Software/Ostrelka/<title>/<group>"); a later call for the same group
// takes its place. Kept until the settings are closed (CloseSettings,
// SetSettingsTitle).
using SettingsGroupMerge = std::function<void(wxFileConfig& file)>;
void MergeSettingsGroupAsOne(const std::string& group, SettingsGroupMerge merge);

// Writes the settings and frees them. Every way out of a program calls it
// while the toolkit still runs (the settings text goes through the
// toolkit's conversions). A later access opens the file again.
void CloseSettings();

// The box's text when the settings could not be written to path.
std::string SettingsNotWrittenText(const std::string& path, const std::string& reason);

// Tells the user, once per settings title, that the settings file at path
// could not be written for reason. A program with a text of its own installs
// one; null brings back the box with SettingsNotWrittenText.
using SettingsFailureTeller = void (*)(const std::string& path, const std::string& reason);
void SetSettingsFailureTeller(SettingsFailureTeller tell);

// While one lives, the writes of the Reg* functions stay in memory; the last
// one to go writes the file once (a program saving all its settings at
// exit writes them in one go).
class CSettingsWriteScope {
public:
    CSettingsWriteScope();
    ~CSettingsWriteScope();
    CSettingsWriteScope(const CSettingsWriteScope&) = delete;
    CSettingsWriteScope& operator=(const CSettingsWriteScope&) = delete;
};

// For a settings object that writes all its values at each save: the values
// as it loaded them are its baseline. A save writes over the file only the
// values that differ from the baseline (set and set back is no change); the
// others it kept as it found them, and they only fill in what the file
// lacks, so that what another run stored meanwhile stays. Before the first
// Take every value counts as changed.
class CSettingsBaseline {
public:
    // writeAll writes every value of the object through the Reg* functions;
    // it is run to see the values, and then writes nothing itself.
    explicit CSettingsBaseline(std::function<void()> writeAll);
    // writeAll belongs to one object: a copy would write another's values.
    CSettingsBaseline(const CSettingsBaseline&) = delete;
    CSettingsBaseline& operator=(const CSettingsBaseline&) = delete;

    // The values as the settings hold them now (as the object holds them,
    // for those the settings lack) become the baseline (after a load).
    void Take();
    // Writes the values as above (in one write of the file, or with the
    // enclosing CSettingsWriteScope); they become the baseline.
    void Save();

private:
    std::vector<std::pair<wxString, wxString>> Capture() const;

    std::function<void()> writeAll;
    std::map<wxString, wxString> values;
    bool taken = false;
};

// The text of the value, or an empty text when the key or value is missing.
std::string RegReadString(const std::string& key, const std::string& valueName);

// The number stored in the value; 0 when it is missing or holds no number,
// and *found is then left as it was. On success *found (when given) is 1.
int RegReadDword(const std::string& key, const std::string& valueName, int* found = nullptr);

// Create the key as needed and store the value; 1 when stored, 0 when the
// file could not be written.
int RegWriteString(const std::string& key, const std::string& valueName, const std::string& text);
int RegWriteDword(const std::string& key, const std::string& valueName, int value);

// True when path names a folder that could be made the working folder; the
// working folder itself is never changed.
bool DirectoryExists(const std::string& path);

// True when path names an existing file (a folder is not a file).
bool FileExists(const std::string& path);

// True when a and b name one file: the same text, or two names (links, a
// folder reached two ways) of one existing file.
bool IsSameFile(const std::string& a, const std::string& b);

// path made absolute from the working folder of the moment, with "." and
// ".." parts removed; an absolute path is only tidied, an empty one stays
// empty. A name kept this way still names the same file after the working
// folder changes.
std::string AbsolutePath(const std::string& path);
