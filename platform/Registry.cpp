#include "Registry.h"

#include "FileNames.h"
#include "ReplacingFile.h"
#include "UserPrompt.h"

#include <wx/fileconf.h>
#include <wx/mstream.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

std::string g_title = "Quarnodel";
// Made on first use, destroyed by CloseSettings. Deliberately not a static
// object with a destructor: that would run from the C library's exit
// handlers, after the toolkit's clean-up. It holds the file as this run last
// read or wrote it, with this run's writes since then over it.
wxFileConfig* g_config = nullptr;
// Every value of the file as this run last read or wrote it (full path ->
// text): what g_config holds beyond it is what this run changed since.
std::map<wxString, wxString> g_synced;
// Values written only to fill in what the file lacks: this run kept them as
// it found them, another run's value for them wins.
std::set<wxString> g_fillOnly;
// While a settings object captures its values (CSettingsBaseline), the
// writes land here, in order, and not in the settings.
std::vector<std::pair<wxString, wxString>>* g_capture = nullptr;
// Groups whose values merge as one value (full path of the group -> merge).
std::map<wxString, SettingsGroupMerge> g_groupMerges;
bool g_failureTold = false;
SettingsFailureTeller g_teller = nullptr;
int g_deferDepth = 0;

// A settings file is a few kilobytes, and the toolkit takes some fifty times
// a file's size to hold it. One beyond this size is not ours (a damaged
// file, a sparse one of any size): it is neither read nor written over, and
// no write makes one.
constexpr size_t kMaxSettingsBytes = size_t(1) << 20;

// Names in a settings file are a few levels deep
// ("Software/Ostrelka/<title>/<group>"), and the toolkit's work on a name
// grows with the square of its depth: a file with a deeper one is not ours.
constexpr size_t kMaxNameDepth = 64;

// True when a group or key name of the settings text has more than
// kMaxNameDepth levels. A group's name stands between "[" and "]", a key's
// before its "="; a backslash takes the character after it as it is.
bool HasDeepName(const std::string& text)
{
    size_t at = 0;
    while (at < text.size()) {
        at = text.find_first_not_of(" \t", at);
        if (at == std::string::npos)
            break;
        const bool group = text[at] == '[';
        const bool comment = text[at] == ';' || text[at] == '#';
        size_t slashes = 0;
        for (; at < text.size() && text[at] != '\n'; ++at) {
            if (comment)
                continue;
            if (text[at] == '\\')
                ++at;
            else if (text[at] == (group ? ']' : '='))
                break;
            else if (text[at] == '/' && ++slashes > kMaxNameDepth)
                return true;
        }
        at = text.find('\n', at);
        if (at != std::string::npos)
            ++at;
    }
    return false;
}

// The bytes of the settings file, or nothing when it is missing, not a
// regular file, cannot be read to its end, is beyond kMaxSettingsBytes or
// has a name deeper than kMaxNameDepth. *reason (when given) gets the
// system's text when the file is there but cannot be read, and says why a
// file beyond those bounds is left alone.
std::string ReadSettingsText(const std::string& path, std::string* reason = nullptr)
{
    std::string text;
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        if (reason && errno != ENOENT && errno != ENOTDIR)
            *reason = SystemErrorText(errno);
        return text;
    }
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        // Read to its end, which may lie beyond the size of a moment ago,
        // and never more than a byte beyond kMaxSettingsBytes.
        text.resize(static_cast<size_t>(std::min<uintmax_t>(st.st_size, kMaxSettingsBytes)) + 1);
        size_t done = 0;
        int error = 0;
        for (;;) {
            if (done == text.size()) {
                if (done > kMaxSettingsBytes)
                    break;
                text.resize(std::min(2 * done, kMaxSettingsBytes + 1));
            }
            const ssize_t n = ::read(fd, &text[done], text.size() - done);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                error = errno;
            if (n <= 0)
                break;
            done += static_cast<size_t>(n);
        }
        const bool tooLarge = done > kMaxSettingsBytes;
        text.resize(tooLarge || error ? 0 : done);
        const bool tooDeep = HasDeepName(text);
        if (tooDeep)
            text.clear();
        if (reason && tooLarge)
            *reason = "El archivo ocupa más de " + std::to_string(kMaxSettingsBytes >> 20) +
                      " MB: no es una configuración del programa y se deja como está.";
        else if (reason && tooDeep)
            *reason = "El archivo tiene nombres de más de " + std::to_string(kMaxNameDepth) +
                      " niveles: no es una configuración del programa y se deja como está.";
        else if (reason && error)
            *reason = SystemErrorText(error);
    }
    ::close(fd);
    return text;
}

std::string SettingsText(wxFileConfig& config)
{
    wxMemoryOutputStream out;
    config.Save(out, wxConvUTF8);
    std::string text(out.GetSize(), '\0');
    if (!text.empty())
        out.CopyTo(&text[0], text.size());
    return text;
}

// Holds an exclusive lock on the settings folder while it lives, so that
// two programs (or two instances of one) writing their settings at the same
// moment take turns. A replaced file is whole without it (the new text is
// renamed into place), but where the folder takes no new file the file is
// rewritten in place, from its start and then cut to its length: two such
// writers at once could leave one's cut over the other's longer text. Each
// writer reads the file again under the lock, so a write made beside it
// would go under the other's. A run holds the lock for one read and one
// synced write, which on a busy disk can take seconds: its turn is waited
// for, up to kLockWait. Only a folder whose lock is held longer (an instance
// stopped in the middle of its write) or that cannot be opened is written
// without it.
class CFolderLock {
public:
    static constexpr std::chrono::seconds kLockWait{30};

    explicit CFolderLock(const std::string& folder)
        : fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
    {
        const auto until = std::chrono::steady_clock::now() + kLockWait;
        while (fd >= 0) {
            if (::flock(fd, LOCK_EX | LOCK_NB) == 0 || (errno != EWOULDBLOCK && errno != EINTR))
                return;
            if (std::chrono::steady_clock::now() >= until)
                return;
            ::usleep(10000);
        }
    }
    ~CFolderLock()
    {
        if (fd >= 0)
            ::close(fd);
    }
    CFolderLock(const CFolderLock&) = delete;
    CFolderLock& operator=(const CFolderLock&) = delete;

private:
    int fd;
};

// Empty on success, else the system's reason. The caller holds the folder's
// lock.
std::string WriteSettingsText(const std::string& path, const std::string& text)
{
    // Settings hold the user's paths and name: a new file is the user's
    // only (an existing one keeps its bits).
    const mode_t earlier = ::umask(0077);
    const std::string reason = ReplaceFileText(path, text);
    ::umask(earlier);
    return reason;
}

std::unique_ptr<wxFileConfig> ConfigFromText(const std::string& text)
{
    // Read from a stream, the toolkit's object has no file of its own: it
    // never writes one (nor raises its own box when it cannot);
    // WriteSettingsFile does.
    wxMemoryInputStream in(text.data(), text.size());
    auto config = std::make_unique<wxFileConfig>(in, wxConvUTF8);
    // Values are data: a "$NAME" in a path stays as written.
    config->SetExpandEnvVars(false);
    return config;
}

using Entries = std::vector<std::pair<wxString, wxString>>;

void CollectGroup(wxFileConfig& config, const wxString& group, Entries& out)
{
    config.SetPath(group.empty() ? wxString("/") : group);
    wxString name;
    long index = 0;
    std::vector<wxString> names;
    for (bool more = config.GetFirstEntry(name, index); more; more = config.GetNextEntry(name, index))
        names.push_back(name);
    for (const wxString& entry : names) {
        wxString value;
        config.Read(entry, &value);
        out.emplace_back(group + "/" + entry, value);
    }
    std::vector<wxString> groups;
    for (bool more = config.GetFirstGroup(name, index); more; more = config.GetNextGroup(name, index))
        groups.push_back(name);
    for (const wxString& sub : groups)
        CollectGroup(config, group + "/" + sub, out);
}

// Every value of config with its full path, in the file's order.
Entries Collect(wxFileConfig& config)
{
    const wxString was = config.GetPath();
    Entries out;
    CollectGroup(config, wxString(), out);
    config.SetPath(was.empty() ? wxString("/") : was);
    return out;
}

std::map<wxString, wxString> Synced(wxFileConfig& config)
{
    std::map<wxString, wxString> values;
    for (auto& entry : Collect(config))
        values.insert(std::move(entry));
    return values;
}

// Names may hold characters that the file format gives a meaning to; they
// are stored percent-encoded. An empty value name (a key's default value)
// is stored as "@".
std::string EncodeName(const std::string& name)
{
    if (name.empty())
        return "@";
    std::string out;
    for (char c : name) {
        if (c == '%' || c == '/' || c == '@') {
            static const char hex[] = "0123456789ABCDEF";
            out += '%';
            out += hex[(static_cast<unsigned char>(c) >> 4) & 0xF];
            out += hex[static_cast<unsigned char>(c) & 0xF];
        } else {
            out += c;
        }
    }
    return out;
}

// "Software\Ostrelka\Quarnodel" + "MessagesArray\3" ->
// "/Software/Ostrelka/Quarnodel/MessagesArray/3". Empty names between
// backslashes are dropped: a doubled separator names no folder.
wxString ConfigPath(const std::string& key, const std::string& valueName)
{
    std::string path;
    auto addParts = [&path](const std::string& s) {
        size_t start = 0;
        while (start <= s.size()) {
            size_t end = s.find('\\', start);
            if (end == std::string::npos)
                end = s.size();
            if (end > start)
                path += "/" + EncodeName(s.substr(start, end - start));
            start = end + 1;
        }
    };
    addParts(key);
    std::string name = valueName;
    size_t cut = valueName.rfind('\\');
    if (cut != std::string::npos) {
        addParts(valueName.substr(0, cut));
        name = valueName.substr(cut + 1);
    }
    path += "/" + EncodeName(name);
    return wxString::FromUTF8(path);
}

// fillOnly: the value is stored only where the settings (and, when the file
// is written, the file as it stands then) have none.
bool Store(const wxString& path, const wxString& value, bool fillOnly = false)
{
    if (g_capture) {
        g_capture->emplace_back(path, value);
        return true;
    }
    wxFileConfig& cfg = SettingsConfig();
    if (fillOnly) {
        // A value this run holds already (read, or changed and not yet
        // written) stays as it is.
        if (cfg.HasEntry(path))
            return true;
        if (!cfg.Write(path, value))
            return false;
        g_fillOnly.insert(path);
    } else {
        if (!cfg.Write(path, value))
            return false;
        g_fillOnly.erase(path);
    }
    return g_deferDepth > 0 || WriteSettingsFile();
}

} // namespace

void SetSettingsTitle(const std::string& title)
{
    CloseSettings();
    g_title = title.empty() ? std::string("Quarnodel") : title;
    g_failureTold = false;
}

std::string SettingsFilePath()
{
    std::filesystem::path dir;
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    if (xdg && *xdg) {
        dir = xdg;
    } else {
        const char* home = std::getenv("HOME");
        dir = std::filesystem::path(home && *home ? home : ".") / ".config";
    }
    return (dir / "Quarnodel" / (g_title + ".ini")).string();
}

wxFileConfig& SettingsConfig()
{
    if (!g_config) {
        g_config = ConfigFromText(ReadSettingsText(SettingsFilePath())).release();
        g_synced = Synced(*g_config);
        g_fillOnly.clear();
    }
    return *g_config;
}

// Another run may have written the file since this one read it: the file is
// read again under the folder's lock, this run's changes go over it, and the
// result is what this run holds from then on. Values this run only kept as
// it found them never go over another run's.
bool WriteSettingsFile()
{
    if (!g_config)
        return true;
    struct Change {
        wxString path, value;
        bool fillOnly;
    };
    std::vector<Change> changes;
    std::set<wxString> present;
    for (auto& [path, value] : Collect(*g_config)) {
        present.insert(path);
        const auto synced = g_synced.find(path);
        if (synced == g_synced.end() || synced->second != value)
            changes.push_back({path, value, g_fillOnly.count(path) != 0});
    }
    std::vector<wxString> removed;
    for (const auto& entry : g_synced)
        if (!present.count(entry.first))
            removed.push_back(entry.first);
    // A group that merges as one is left to its merge.
    const auto mergedAsOne = [](const wxString& path) {
        return std::any_of(g_groupMerges.begin(), g_groupMerges.end(),
                           [&path](const auto& group) { return path.StartsWith(group.first + "/"); });
    };
    changes.erase(std::remove_if(changes.begin(), changes.end(),
                                 [&](const Change& change) { return mergedAsOne(change.path); }),
                  changes.end());
    removed.erase(std::remove_if(removed.begin(), removed.end(), mergedAsOne), removed.end());
    if (changes.empty() && removed.empty() && g_groupMerges.empty())
        return true;

    const std::string path = SettingsFilePath();
    const std::string folder = std::filesystem::path(path).parent_path().string();
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    std::string reason;
    std::unique_ptr<wxFileConfig> merged;
    {
        const CFolderLock lock(folder);
        const std::string current = ReadSettingsText(path, &reason);
        // A file that is there but cannot be read is not written over with
        // this run's values alone.
        if (reason.empty()) {
            merged = ConfigFromText(current);
            for (const Change& change : changes)
                if (!change.fillOnly || !merged->HasEntry(change.path))
                    merged->Write(change.path, change.value);
            for (const wxString& gone : removed)
                merged->DeleteEntry(gone);
            for (const auto& [group, merge] : g_groupMerges) {
                merged->SetPath(group);
                merge(*merged);
                merged->SetPath("/");
            }
            const std::string text = SettingsText(*merged);
            if (text.size() > kMaxSettingsBytes)
                reason = "La configuración ocuparía más de " + std::to_string(kMaxSettingsBytes >> 20) +
                         " MB: el archivo se deja como está.";
            else if (text != current)
                reason = WriteSettingsText(path, text);
        }
    }
    if (reason.empty()) {
        delete g_config;
        g_config = merged.release();
        g_synced = Synced(*g_config);
        g_fillOnly.clear();
        return true;
    }
    if (!g_failureTold) {
        g_failureTold = true;
        if (g_teller)
            g_teller(path, reason);
        else
            AppMessageBox(SettingsNotWrittenText(path, reason), MB_OK | MB_ICONEXCLAMATION);
    }
    return false;
}

void MergeSettingsGroupAsOne(const std::string& group, SettingsGroupMerge merge)
{
    if (merge)
        g_groupMerges[wxString::FromUTF8(group)] = std::move(merge);
    else
        g_groupMerges.erase(wxString::FromUTF8(group));
}

void CloseSettings()
{
    if (g_config) {
        WriteSettingsFile();
        delete g_config;
        g_config = nullptr;
        g_synced.clear();
        g_fillOnly.clear();
    }
    g_groupMerges.clear();
}

std::string SettingsNotWrittenText(const std::string& path, const std::string& reason)
{
    return "No se ha podido guardar la configuración del programa en\n" + DisplayFileNameUtf8(path) + "\n\n" +
           reason;
}

void SetSettingsFailureTeller(SettingsFailureTeller tell)
{
    g_teller = tell;
}

CSettingsWriteScope::CSettingsWriteScope()
{
    ++g_deferDepth;
}

CSettingsWriteScope::~CSettingsWriteScope()
{
    if (--g_deferDepth == 0)
        WriteSettingsFile();
}

std::string RegReadString(const std::string& key, const std::string& valueName)
{
    wxString value;
    if (!SettingsConfig().Read(ConfigPath(key, valueName), &value))
        return std::string();
    return value.utf8_string();
}

int RegReadDword(const std::string& key, const std::string& valueName, int* found)
{
    wxString value;
    if (!SettingsConfig().Read(ConfigPath(key, valueName), &value))
        return 0;
    std::string text = value.utf8_string();
    if (text.empty())
        return 0;
    errno = 0;
    char* end = nullptr;
    long long n = std::strtoll(text.c_str(), &end, 10);
    // A number value is four bytes: signed or unsigned 32-bit text is taken.
    if (*end != '\0' || errno == ERANGE || n < INT_MIN || n > static_cast<long long>(UINT_MAX))
        return 0;
    if (found)
        *found = 1;
    return static_cast<int>(static_cast<unsigned>(n));
}

int RegWriteString(const std::string& key, const std::string& valueName, const std::string& text)
{
    return Store(ConfigPath(key, valueName), wxString::FromUTF8(text)) ? 1 : 0;
}

int RegWriteDword(const std::string& key, const std::string& valueName, int value)
{
    return Store(ConfigPath(key, valueName), wxString::FromUTF8(std::to_string(value))) ? 1 : 0;
}

bool DirectoryExists(const std::string& path)
{
    struct stat st;
    if (path.empty() || ::stat(path.c_str(), &st) != 0)
        return false;
    return S_ISDIR(st.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

bool FileExists(const std::string& path)
{
    struct stat st;
    if (path.empty() || ::stat(path.c_str(), &st) != 0)
        return false;
    return !S_ISDIR(st.st_mode);
}

bool IsSameFile(const std::string& a, const std::string& b)
{
    if (a.empty() || b.empty())
        return false;
    if (a == b)
        return true;
    struct stat sa, sb;
    return ::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
           sa.st_ino == sb.st_ino;
}

std::string AbsolutePath(const std::string& path)
{
    if (path.empty())
        return path;
    std::error_code ec;
    std::filesystem::path absolute = std::filesystem::absolute(path, ec);
    if (ec)
        return path;
    return absolute.lexically_normal().string();
}

CSettingsBaseline::CSettingsBaseline(std::function<void()> writeAll) : writeAll(std::move(writeAll)) {}

std::vector<std::pair<wxString, wxString>> CSettingsBaseline::Capture() const
{
    std::vector<std::pair<wxString, wxString>> values;
    auto* const earlier = g_capture;
    g_capture = &values;
    writeAll();
    g_capture = earlier;
    return values;
}

void CSettingsBaseline::Take()
{
    // A value the settings hold is taken as they hold it: one the object
    // reads in its own way (an unknown mode, the window colour's "-1,-1,-1")
    // is written at the next save as the object holds it.
    wxFileConfig& config = SettingsConfig();
    values.clear();
    for (auto& [path, value] : Capture()) {
        wxString stored;
        values.emplace(path, config.Read(path, &stored) ? stored : value);
    }
    taken = true;
}

void CSettingsBaseline::Save()
{
    const auto now = Capture();
    {
        const CSettingsWriteScope once;
        for (const auto& [path, value] : now) {
            const auto before = values.find(path);
            const bool changed = !taken || before == values.end() || before->second != value;
            Store(path, value, !changed);
        }
    }
    values.clear();
    for (const auto& entry : now)
        values.insert(entry);
    taken = true;
}
