// The recent-file entries of a program's "Archivo" menu as a test sees them:
// the menu's last items from the separator before the entries to "Salir".
#pragma once

#include "FileNames.h"

#include <wx/filehistory.h>
#include <wx/menu.h>

#include <string>
#include <vector>

// The labels of the menu's items after its last separator but one, with
// separators as "|": "|&1 viga.gen|&2 losa.gen|&Salir" when two entries
// stand above "Salir", "|&Salir" when there are none.
inline std::string RecentMenuTail(wxMenu& menu)
{
    size_t from = menu.GetMenuItemCount();
    for (int separators = 0; from > 0 && separators < 2;)
        if (menu.FindItemByPosition(--from)->IsSeparator())
            ++separators;
    std::string tail;
    for (size_t i = from; i < menu.GetMenuItemCount(); ++i) {
        const wxMenuItem* item = menu.FindItemByPosition(i);
        tail += item->IsSeparator() ? std::string("|") : item->GetItemLabel().utf8_string();
        if (i + 1 < menu.GetMenuItemCount() && !item->IsSeparator() && !menu.FindItemByPosition(i + 1)->IsSeparator())
            tail += ",";
    }
    return tail;
}

// One case of a recent entry chosen from the menu whose file does not open.
struct RecentOpenCase {
    const char* name;     // the entry's file name
    bool gone;            // the file removed before it is chosen; else it is no problem
    const char* message;  // the start (or a part) of the message shown
    const char* tail;     // the menu's entries and "Salir" afterwards
};

// The list's entries as the file system names them, newest first.
inline std::vector<std::string> RecentEntries(const wxFileHistory& recent)
{
    std::vector<std::string> entries;
    for (size_t i = 0; i < recent.GetCount(); ++i)
        entries.push_back(FileSystemName(recent.GetHistoryFile(i)));
    return entries;
}
