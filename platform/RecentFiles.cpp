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

bool CRecentFiles::SameName(const wxString& a, const wxString& b)
{
    // The toolkit keeps its comparison of names to itself (dots and "~"
    // resolved, made absolute): a list of its base kind, which leaves the
    // desktop's own recent files alone, takes both names.
    wxFileHistoryBase names(2);
    names.AddFileToHistory(a);
    names.AddFileToHistory(b);
    return names.GetCount() == 1;
}

void CRecentFiles::TakeOut(std::vector<wxString>& names, const wxString& file)
{
    const auto same = [&file](const wxString& name) { return SameName(name, file); };
    names.erase(std::remove_if(names.begin(), names.end(), same), names.end());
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
    // The list reaches the file with the next write of the settings, which
    // writes only settings that are open.
    SettingsConfig();
    MergeSettingsGroupAsOne(strSettingsGroup, [opened = opened, dropped = dropped](wxFileConfig& file) {
        if (opened.empty() && dropped.empty())
            return;
        std::vector<wxString> list = opened;
        const auto listed = [&list, &dropped = dropped](const wxString& name) {
            const auto same = [&name](const wxString& other) { return SameName(name, other); };
            return std::any_of(list.begin(), list.end(), same) || std::any_of(dropped.begin(), dropped.end(), same);
        };
        // The file's list ends at its first empty entry, as the toolkit
        // reads it.
        wxString name;
        for (int i = 1; list.size() < kEntries && file.Read(wxString::Format("file%d", i), &name) && !name.empty(); ++i)
            if (!listed(name))
                list.push_back(name);
        for (size_t i = 0; i < kEntries; ++i)
            file.Write(wxString::Format("file%d", int(i + 1)), i < list.size() ? list[i] : wxString());
    });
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
    bAdding = true;
    wxFileHistory::AddFileToHistory(file);
    bAdding = false;
    TakeOut(opened, file);
    opened.insert(opened.begin(), file);
    if (opened.size() > kEntries)
        opened.resize(kEntries);
    TakeOut(dropped, file);
    RefreshAll();
}

void CRecentFiles::RemoveFileFromHistory(size_t i)
{
    if (!bAdding && i < GetCount()) {
        const wxString file = GetHistoryFile(i);
        TakeOut(opened, file);
        TakeOut(dropped, file);
        dropped.push_back(file);
    }
    wxFileHistory::RemoveFileFromHistory(i);
    RefreshAll();
}

void CRecentFiles::Load(const wxConfigBase& config)
{
    wxFileHistory::Load(config);
    // A list written while two runs' lists still merged entry by entry may
    // name a file twice: it is shown once, where it first stands.
    for (size_t i = 1; i < m_fileHistory.size();) {
        const auto earlier = m_fileHistory.begin() + long(i);
        if (std::any_of(m_fileHistory.begin(), earlier, [&](const wxString& name) { return SameName(name, *earlier); }))
            m_fileHistory.erase(earlier);
        else
            ++i;
    }
    opened.clear();
    dropped.clear();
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
