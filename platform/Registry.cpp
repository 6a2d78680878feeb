#include "Registry.h"

#include <wx/fileconf.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string g_title = "Quarnodel";
std::unique_ptr<wxFileConfig> g_config;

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
    return cfg.Flush();
}

} // namespace

void SetSettingsTitle(const std::string& title)
{
    g_title = title.empty() ? std::string("Quarnodel") : title;
    g_config.reset();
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
        std::string file = SettingsFilePath();
        std::error_code ec;
        std::filesystem::create_directories(std::filesystem::path(file).parent_path(), ec);
        g_config = std::make_unique<wxFileConfig>(wxString(), wxString(), wxString::FromUTF8(file),
                                                  wxString(), wxCONFIG_USE_LOCAL_FILE,
                                                  wxConvUTF8);
        // Settings hold the user's paths and name: readable by the user only.
        g_config->SetUmask(0077);
        // Values are data: a "$NAME" in a path stays as written.
        g_config->SetExpandEnvVars(false);
    }
    return *g_config;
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
