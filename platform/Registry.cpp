#include "Registry.h"

#include "FileNames.h"
#include "ReplacingFile.h"
#include "UserPrompt.h"

#include <wx/fileconf.h>
#include <wx/mstream.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string g_title = "Quarnodel";
// Made on first use, destroyed by CloseSettings. Deliberately not a static
// object with a destructor: that would run from the C library's exit
// handlers, after the toolkit's clean-up.
wxFileConfig* g_config = nullptr;
// The settings text as last read from or written to the file: a write is
// due while the settings' text differs from it.
std::string g_written;
bool g_failureTold = false;
SettingsFailureTeller g_teller = nullptr;
int g_deferDepth = 0;

// A settings file is a few kilobytes; anything beyond this is not ours to
// read whole.
constexpr off_t kMaxSettingsBytes = 1 << 20;

// The bytes of the settings file, or nothing when it is missing, not a
// regular file or unreadable.
std::string ReadSettingsText(const std::string& path)
{
    std::string text;
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return text;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        text.resize(static_cast<size_t>(std::min<off_t>(st.st_size, kMaxSettingsBytes)));
        size_t done = 0;
        while (done < text.size()) {
            const ssize_t n = ::read(fd, &text[done], text.size() - done);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            done += static_cast<size_t>(n);
        }
        text.resize(done);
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
// writers at once could leave one's cut over the other's longer text. A
// folder that cannot be opened or locked in a few seconds (a stopped
// instance holding it) is written without the lock.
class CFolderLock {
public:
    explicit CFolderLock(const std::string& folder)
        : fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
    {
        for (int tries = 0; fd >= 0 && tries < 300; ++tries) {
            if (::flock(fd, LOCK_EX | LOCK_NB) == 0 || (errno != EWOULDBLOCK && errno != EINTR))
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

// Empty on success, else the system's reason.
std::string WriteSettingsText(const std::string& path, const std::string& text)
{
    const std::string folder = std::filesystem::path(path).parent_path().string();
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    CFolderLock lock(folder);
    // Settings hold the user's paths and name: a new file is the user's
    // only (an existing one keeps its bits).
    const mode_t earlier = ::umask(0077);
    const std::string reason = ReplaceFileText(path, text);
    ::umask(earlier);
    return reason;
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

bool Store(const wxString& path, const wxString& value)
{
    wxFileConfig& cfg = SettingsConfig();
    if (!cfg.Write(path, value))
        return false;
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
        // Read from a stream, the toolkit's object has no file of its own:
        // it never writes one (nor raises its own box when it cannot);
        // WriteSettingsFile does.
        const std::string text = ReadSettingsText(SettingsFilePath());
        wxMemoryInputStream in(text.data(), text.size());
        g_config = new wxFileConfig(in, wxConvUTF8);
        // Values are data: a "$NAME" in a path stays as written.
        g_config->SetExpandEnvVars(false);
        g_written = SettingsText(*g_config);
    }
    return *g_config;
}

bool WriteSettingsFile()
{
    if (!g_config)
        return true;
    const std::string text = SettingsText(*g_config);
    if (text == g_written)
        return true;
    const std::string path = SettingsFilePath();
    const std::string reason = WriteSettingsText(path, text);
    if (reason.empty()) {
        g_written = text;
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

void CloseSettings()
{
    if (!g_config)
        return;
    WriteSettingsFile();
    delete g_config;
    g_config = nullptr;
    g_written.clear();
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
