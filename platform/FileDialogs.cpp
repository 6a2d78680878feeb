#include "FileDialogs.h"

#include "FileNames.h"
#include "ModalRun.h"
#include "Registry.h"
#include "UserPrompt.h"

#include <wx/clntdata.h>
#include <wx/defs.h>
#include <wx/dirdlg.h>
#include <wx/filedlg.h>

#ifdef __WXGTK__
#include <dlfcn.h>
#endif

#include <dirent.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace {

bool IsUtf8(const std::string& bytes)
{
    return DisplayFileNameUtf8(bytes) == bytes;
}

#ifdef __WXGTK__
// The few chooser calls needed, looked up in the GTK library that the
// toolkit has loaded into the process (its headers are no build
// dependency). A file dialog's handle is its GtkFileChooserDialog; the
// chooser's file names are the file system's bytes.
struct CChooser {
    using GetName = char* (*)(void*);
    using SetName = int (*)(void*, const char*);
    using Free = void (*)(void*);
    GetName getFilename = reinterpret_cast<GetName>(::dlsym(RTLD_DEFAULT, "gtk_file_chooser_get_filename"));
    SetName setCurrentFolder =
        reinterpret_cast<SetName>(::dlsym(RTLD_DEFAULT, "gtk_file_chooser_set_current_folder"));
    SetName setFilename = reinterpret_cast<SetName>(::dlsym(RTLD_DEFAULT, "gtk_file_chooser_set_filename"));
    Free free = reinterpret_cast<Free>(::dlsym(RTLD_DEFAULT, "g_free"));
};

const CChooser& Chooser()
{
    static const CChooser chooser;
    return chooser;
}

using CSkipTest = std::function<bool(const std::string& path)>;

// The chooser's "confirm-overwrite": 0 lets it ask its question, 1 takes the
// name as it is (GTK_FILE_CHOOSER_CONFIRMATION_CONFIRM, _ACCEPT_FILENAME).
extern "C" int SkipOrAsk(void* widget, void* data)
{
    const CChooser& gtk = Chooser();
    char* bytes = gtk.getFilename(widget);
    if (!bytes)
        return 0;
    const std::string path = bytes;
    gtk.free(bytes);
    return (*static_cast<const CSkipTest*>(data))(path) ? 1 : 0;
}

extern "C" void DropSkipTest(void* data, void*)
{
    delete static_cast<CSkipTest*>(data);
}
#endif

// The bytes of a name offered in a save dialog that is not UTF-8: the
// chooser's name box holds text, so the name is offered as the user reads
// it, and taken back as these bytes when it comes back unchanged.
class COfferedName : public wxClientData {
public:
    explicit COfferedName(const std::string& bytes) : name(bytes) {}
    std::string name;
};

// path with its last component put back to the offered bytes when it is
// the offered name as shown.
std::string WithOfferedName(const wxFileDialog& dialog, const std::string& path)
{
    const auto* offered = dynamic_cast<const COfferedName*>(dialog.GetClientObject());
    if (!offered)
        return path;
    const std::string::size_type slash = path.find_last_of('/');
    const std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    return name == DisplayFileNameUtf8(offered->name) ? folder + offered->name : path;
}

// The path the chooser of a file or folder dialog holds, as bytes; empty
// when it holds none or the toolkit is not GTK. A folder dialog's chooser
// holds the chosen folder from the dialog's OK on, and until then the
// folder it shows.
std::string ChooserBytes(wxDialog& dialog)
{
#ifdef __WXGTK__
    const CChooser& gtk = Chooser();
    if (void* widget = dialog.GetHandle(); widget && gtk.getFilename && gtk.free) {
        if (char* bytes = gtk.getFilename(widget)) {
            const std::string path(bytes);
            gtk.free(bytes);
            return path;
        }
    }
#else
    (void)dialog;
#endif
    return std::string();
}

} // namespace

void SetFileDialogStart(wxFileDialog& dialog, const std::string& folder, const std::string& name)
{
    const bool save = dialog.HasFlag(wxFD_SAVE);
    if (save && !IsUtf8(name))
        dialog.SetClientObject(new COfferedName(name));
#ifdef __WXGTK__
    void* widget = dialog.GetHandle();
    const CChooser& gtk = Chooser();
    if (widget && !IsUtf8(folder) && gtk.setCurrentFolder) {
        gtk.setCurrentFolder(widget, folder.c_str());
        if (save)
            dialog.SetFilename(DisplayFileName(name));
        else if (!name.empty() && gtk.setFilename)
            gtk.setFilename(widget, (folder + "/" + name).c_str());
        return;
    }
    if (widget && !save && !name.empty() && !IsUtf8(name) && gtk.setFilename) {
        if (!folder.empty())
            dialog.SetDirectory(ToolkitFileName(folder));
        gtk.setFilename(widget, (folder.empty() ? name : folder + "/" + name).c_str());
        return;
    }
#endif
    if (!folder.empty())
        dialog.SetDirectory(ToolkitFileName(folder));
    if (!name.empty())
        dialog.SetFilename(save ? DisplayFileName(name) : ToolkitFileName(name));
}

std::string ChosenFileBytes(wxFileDialog& dialog)
{
    const std::string path = ChooserBytes(dialog);
    if (!path.empty())
        return WithOfferedName(dialog, path);
    const wxString text = dialog.GetPath();
    return text.empty() ? std::string() : WithOfferedName(dialog, FileSystemName(text));
}

const char* FileDialogRefusal()
{
    return "No se puede usar el archivo elegido: su nombre no llega entero desde el diálogo.\n"
           "Elija otra carpeta u otro nombre.";
}

void SkipReplaceQuestion(wxFileDialog& dialog, std::function<bool(const std::string& path)> skip)
{
#ifdef __WXGTK__
    using Callback = void (*)();
    using Connect = unsigned long (*)(void*, const char*, Callback, void*, void (*)(void*, void*), int);
    static const auto connect = reinterpret_cast<Connect>(::dlsym(RTLD_DEFAULT, "g_signal_connect_data"));
    const CChooser& gtk = Chooser();
    void* widget = dialog.GetHandle();
    if (!widget || !connect || !gtk.getFilename || !gtk.free || !skip)
        return;
    // Handlers run before the chooser's own, which asks; the first that
    // answers other than 0 ends the asking.
    connect(widget, "confirm-overwrite", reinterpret_cast<Callback>(&SkipOrAsk), new CSkipTest(std::move(skip)),
            &DropSkipTest, 0);
#else
    (void)dialog;
    (void)skip;
#endif
}

bool RunFileDialog(wxFileDialog& dialog, std::string& path)
{
    if (RunModal(dialog) != wxID_OK)
        return false;
    const std::string chosen = ChosenFileBytes(dialog);
    if (chosen.empty()) {
        AppMessageBox(FileDialogRefusal(), MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    path = chosen;
    return true;
}

const char* FolderNameRefusal()
{
    return "El nombre de la carpeta elegida no puede guardarse en la configuración: tiene caracteres "
           "de otra codificación.\nElija otra carpeta o cambie su nombre.";
}

bool RunFolderDialog(wxDirDialog& dialog, std::string& folder)
{
    if (DirectoryExists(folder)) {
#ifdef __WXGTK__
        void* widget = dialog.GetHandle();
        if (const CChooser& gtk = Chooser(); widget && gtk.setCurrentFolder)
            gtk.setCurrentFolder(widget, folder.c_str());
#else
        dialog.SetPath(ToolkitFileName(folder));
#endif
    }
    if (RunModal(dialog) != wxID_OK)
        return false;
    std::string chosen = ChooserBytes(dialog);
    if (chosen.empty() && !dialog.GetPath().empty())
        chosen = FileSystemName(dialog.GetPath());
    if (chosen.empty()) {
        AppMessageBox(FileDialogRefusal(), MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    if (!IsUtf8(chosen) || StandsForForeignFolderName(chosen)) {
        AppMessageBox(FolderNameRefusal(), MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    folder = chosen;
    return true;
}

std::string FolderInBox(const std::string& typed, const std::string& given)
{
    return typed == DisplayFileNameUtf8(given) ? given : typed;
}

bool TakeCurrentFolder(std::string& folder, unsigned errorStyle)
{
    char* current = ::getcwd(nullptr, 0);
    if (!current) {
        AppMessageBox(SystemErrorText(errno), errorStyle);
        return false;
    }
    const std::string name = current;
    std::free(current);
    if (!IsUtf8(name)) {
        AppMessageBox(FolderNameRefusal(), MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    folder = name;
    return true;
}

namespace {

// The replacement character U+FFFD in UTF-8: the toolkit shows it for each
// byte of a name that is not UTF-8.
const char* const kReplacement = "\xef\xbf\xbd";

// Whether folder holds an entry whose name is not UTF-8 and reads as shown
// (each byte that is not UTF-8 read as Latin-1).
bool HoldsForeignNameShownAs(const std::string& folder, const std::string& shown)
{
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return false;
    bool found = false;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (!IsUtf8(name) && DisplayFileNameUtf8(name) == shown) {
            found = true;
            break;
        }
    }
    ::closedir(dir);
    return found;
}

}  // namespace

bool StandsForForeignFolderName(const std::string& typed)
{
    if (typed.empty() || DirectoryExists(typed))
        return false;
    // The first part of the path that is missing decides: the parts before
    // it are folders that exist.
    std::string::size_type start = typed[0] == '/' ? 1 : 0;
    std::string prefix = typed.substr(0, start);
    while (start <= typed.size()) {
        std::string::size_type end = typed.find('/', start);
        if (end == std::string::npos)
            end = typed.size();
        const std::string part = typed.substr(start, end - start);
        const std::string path = prefix + part;
        if (!part.empty() && !DirectoryExists(path))
            return part.find(kReplacement) != std::string::npos ||
                   HoldsForeignNameShownAs(prefix.empty() ? "." : prefix, part);
        prefix = path + "/";
        start = end + 1;
    }
    return false;
}

bool CheckTypedFolder(const std::string& typed, const std::string& notFound, unsigned style)
{
    if (!typed.empty() && DirectoryExists(typed))
        return true;
    if (StandsForForeignFolderName(typed))
        AppMessageBox(FolderNameRefusal(), MB_OK | MB_ICONEXCLAMATION);
    else
        AppMessageBox(notFound, style);
    return false;
}
