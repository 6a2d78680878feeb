#include "RecentFiles.h"

#include "FileNames.h"
#include "Registry.h"

#include <wx/fileconf.h>
#include <wx/filename.h>
#include <wx/menu.h>

#include <algorithm>

namespace {

constexpr size_t kEntries = 4;

} // namespace

wxString RecentFileMenuText(size_t index, const std::string& bytes)
{
    wxString name = DisplayFileName(bytes);
    name.Replace("&", "&&");
    return wxString::Format("&%d %s", int(index + 1), name);
}

CRecentFiles::CRecentFiles(const std::string& title)
    : wxFileHistory(kEntries, wxID_FILE1), strSettingsGroup("/Software/Ostrelka/" + title + "/Recent File List")
{
}

void CRecentFiles::Load()
{
    wxFileConfig& config = SettingsConfig();
    config.SetPath(wxString::FromUTF8(strSettingsGroup));
    Load(config);
    config.SetPath("/");
}

void CRecentFiles::Save()
{
    wxFileConfig& config = SettingsConfig();
    config.SetPath(wxString::FromUTF8(strSettingsGroup));
    wxFileHistory::Save(config);
    config.SetPath("/");
}

bool CRecentFiles::Open(size_t n, const std::function<bool(const std::string&)>& open)
{
    if (n >= GetCount())
        return false;
    const wxString entry = GetHistoryFile(n);
    const std::string path = FileSystemName(entry);
    if (open(path))
        return true;
    if (FileExists(path))
        return false;
    // The open may have changed the list meanwhile: the entry is found
    // again by its name.
    for (size_t i = 0; i < GetCount(); ++i)
        if (GetHistoryFile(i) == entry) {
            RemoveFileFromHistory(i);
            break;
        }
    return false;
}

void CRecentFiles::AddFileToHistory(const wxString& file)
{
    wxFileHistory::AddFileToHistory(file);
    RefreshAll();
}

void CRecentFiles::RemoveFileFromHistory(size_t i)
{
    wxFileHistory::RemoveFileFromHistory(i);
    RefreshAll();
}

void CRecentFiles::Load(const wxConfigBase& config)
{
    wxFileHistory::Load(config);
    RefreshAll();
}

void CRecentFiles::UseMenu(wxMenu* menu)
{
    if (menu && std::find(menus.begin(), menus.end(), menu) == menus.end())
        menus.push_back(menu);
}

void CRecentFiles::RemoveMenu(wxMenu* menu)
{
    menus.erase(std::remove(menus.begin(), menus.end(), menu), menus.end());
}

void CRecentFiles::AddFilesToMenu()
{
    RefreshAll();
}

void CRecentFiles::AddFilesToMenu(wxMenu* menu)
{
    Refresh(menu);
}

void CRecentFiles::RefreshAll() const
{
    for (wxMenu* menu : menus)
        Refresh(menu);
}

void CRecentFiles::Refresh(wxMenu* menu) const
{
    size_t exitAt = 0;
    if (!menu || !menu->FindChildItem(wxID_EXIT, &exitAt))
        return;
    // The entries and their separator are rebuilt whole.
    for (size_t i = 0; i < kEntries; ++i)
        if (menu->FindChildItem(GetBaseId() + int(i)))
            menu->Destroy(GetBaseId() + int(i));
    menu->FindChildItem(wxID_EXIT, &exitAt);
    // Two separators in a row above "Salir": the second one was the
    // entries' own.
    if (exitAt >= 2 && menu->FindItemByPosition(exitAt - 1)->IsSeparator() &&
        menu->FindItemByPosition(exitAt - 2)->IsSeparator())
        menu->Destroy(menu->FindItemByPosition(--exitAt));
    const size_t count = std::min(GetCount(), kEntries);
    if (count == 0)
        return;
    const wxString firstFolder = wxFileName(GetHistoryFile(0)).GetPath();
    size_t at = exitAt;
    for (size_t i = 0; i < count; ++i) {
        const wxFileName file(GetHistoryFile(i));
        const wxString shown = file.HasName() && file.GetPath() == firstFolder ? file.GetFullName()
                                                                               : GetHistoryFile(i);
        menu->Insert(at++, GetBaseId() + int(i), RecentFileMenuText(i, FileSystemName(shown)));
    }
    menu->InsertSeparator(at);
}
