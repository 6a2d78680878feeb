// The recent-file list of the programs' "Archivo" menus: four entries, kept
// among the program's settings, shown just above "Salir", and an entry
// whose file is gone dropped once it fails to open.
//
// The toolkit's history keeps each entry in its own text form of the name,
// where a byte that is not UTF-8 becomes a private character that the menu
// draws as a box; the entries shown here are the names as the user reads
// them (UTF-8, else Latin-1), and they still open by the bytes.
#pragma once

#include <wx/filehistory.h>

#include <functional>
#include <string>
#include <vector>

// The menu text of entry index (from 0) naming the file bytes: "&N name",
// the name as the user reads it, its '&' doubled.
wxString RecentFileMenuText(size_t index, const std::string& bytes);

// A history of four entries with the menu commands wxID_FILE1 to
// wxID_FILE4. An entry shows the file's name alone when it lies in the
// folder of the first entry, else its whole path. The menus given to
// UseMenu are not owned; each must hold "Salir" (wxID_EXIT), above which
// the entries and a separator after them are kept.
class CRecentFiles : public wxFileHistory {
public:
    // title: the program's settings title; the list lives in the settings
    // group "/Software/Ostrelka/<title>/Recent File List".
    explicit CRecentFiles(const std::string& title);

    // From and into the program's settings (SettingsConfig); the file is
    // written with the rest of the settings. Two runs of a program may
    // change the list at once: in the file it is one value, which a run's
    // write makes of the files this run opened (most recent first), then
    // the names the file holds at that moment but for those this run took
    // out of the list, no name twice, four at most. A run that opened and
    // took out nothing leaves the file's list as it is. Save hands the list
    // to the settings, which write it with their next write. Load starts a
    // run: what was opened or taken out before it is forgotten.
    void Load();
    void Save();
    using wxFileHistory::Save;

    // Opens entry n (from 0) through open, which is given the file's bytes
    // and tells the user why it failed. When the open fails and the file is
    // no longer there, the entry leaves the list and the menus. False when
    // the open failed or there is no such entry.
    bool Open(size_t n, const std::function<bool(const std::string&)>& open);

    void AddFileToHistory(const wxString& file) override;
    void RemoveFileFromHistory(size_t i) override;
    void Load(const wxConfigBase& config) override;
    void UseMenu(wxMenu* menu) override;
    void RemoveMenu(wxMenu* menu) override;
    void AddFilesToMenu() override;
    void AddFilesToMenu(wxMenu* menu) override;

private:
    void Refresh(wxMenu* menu) const;
    void RefreshAll() const;
    // True when a and b name one file as the list compares names.
    static bool SameName(const wxString& a, const wxString& b);
    // names without those that name file as the list compares names.
    static void TakeOut(std::vector<wxString>& names, const wxString& file);

    std::string strSettingsGroup;
    // Files this run opened, most recent first (four at most), and names it
    // took out of the list, as they were given.
    std::vector<wxString> opened, dropped;
    // While the toolkit's history adds a file, the entries it removes (the
    // same name further down, the oldest of a full list) are not taken out
    // by this run.
    bool bAdding = false;
    // The menus the entries are shown in; the toolkit's own list stays
    // empty, so that its appending below the last item never runs.
    std::vector<wxMenu*> menus;
};
