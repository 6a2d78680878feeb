// The recent-file entries of the programs' "Archivo" menus. The toolkit's
// history keeps each entry in its own text form of the name, where a byte
// that is not UTF-8 becomes a private character that the menu draws as a
// box; the entries shown here are the names as the user reads them
// (UTF-8, else Latin-1), and they still open by the bytes.
#pragma once

#include <wx/filehistory.h>

#include <string>

// The menu text of entry index (from 0) naming the file bytes: "&N name",
// the name as the user reads it, its '&' doubled.
wxString RecentFileMenuText(size_t index, const std::string& bytes);

// A history whose menu entries are shown by RecentFileMenuText: the entry's
// name alone when it lies in the folder of the first entry, else its whole
// path (the toolkit's own rule).
class CRecentFiles : public wxFileHistory {
public:
    explicit CRecentFiles(size_t maxFiles) : wxFileHistory(maxFiles) {}

    void AddFileToHistory(const wxString& file) override;
    void RemoveFileFromHistory(size_t i) override;
    void Load(const wxConfigBase& config) override;
    void AddFilesToMenu() override;
    void AddFilesToMenu(wxMenu* menu) override;

private:
    void Relabel();
};
