#include "RecentFiles.h"

#include "FileNames.h"

#include <wx/filename.h>
#include <wx/menu.h>

wxString RecentFileMenuText(size_t index, const std::string& bytes)
{
    wxString name = DisplayFileName(bytes);
    name.Replace("&", "&&");
    return wxString::Format("&%d %s", int(index + 1), name);
}

void CRecentFiles::AddFileToHistory(const wxString& file)
{
    wxFileHistory::AddFileToHistory(file);
    Relabel();
}

void CRecentFiles::RemoveFileFromHistory(size_t i)
{
    wxFileHistory::RemoveFileFromHistory(i);
    Relabel();
}

void CRecentFiles::Load(const wxConfigBase& config)
{
    wxFileHistory::Load(config);
    Relabel();
}

void CRecentFiles::AddFilesToMenu()
{
    wxFileHistory::AddFilesToMenu();
    Relabel();
}

void CRecentFiles::AddFilesToMenu(wxMenu* menu)
{
    wxFileHistory::AddFilesToMenu(menu);
    Relabel();
}

void CRecentFiles::Relabel()
{
    const size_t count = GetCount();
    if (count == 0)
        return;
    const wxString firstFolder = wxFileName(GetHistoryFile(0)).GetPath();
    for (size_t i = 0; i < count; ++i) {
        const wxFileName file(GetHistoryFile(i));
        const wxString shown = file.HasName() && file.GetPath() == firstFolder ? file.GetFullName()
                                                                               : GetHistoryFile(i);
        const wxString label = RecentFileMenuText(i, FileSystemName(shown));
        for (wxList::compatibility_iterator node = GetMenus().GetFirst(); node; node = node->GetNext())
            if (wxMenuItem* item = static_cast<wxMenu*>(node->GetData())->FindItem(GetBaseId() + int(i)))
                item->SetItemLabel(label);
    }
}
