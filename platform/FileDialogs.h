// The toolkit's file dialogs with names as the file system's bytes. On GTK
// the toolkit hands a chosen path back as text, and a path that is not
// UTF-8 (a folder named on an older system, in Latin-1) comes back empty;
// the chooser itself holds the bytes, and these functions take them from it.
#pragma once

#include <functional>
#include <string>

class wxDirDialog;
class wxFileDialog;

// Where the dialog starts: folder and name as bytes, either may be empty.
// A folder that is not UTF-8 is handed to the chooser as bytes (the
// toolkit's text form of it is no name the chooser knows, and makes it
// raise error boxes). A save dialog offers the name as the user reads it;
// kept unchanged, it is taken back as the name's own bytes.
void SetFileDialogStart(wxFileDialog& dialog, const std::string& folder, const std::string& name);

// The path chosen in the dialog as bytes; empty when the dialog gives none
// that names a file on this machine.
std::string ChosenFileBytes(wxFileDialog& dialog);

// A save dialog asks no question of its own before it gives back a name
// that exists and for which skip answers true (given the chosen path as
// bytes): the program answers such a name with its own words. Other names
// get the chooser's question as the dialog's style says.
void SkipReplaceQuestion(wxFileDialog& dialog, std::function<bool(const std::string& path)> skip);

// Runs the dialog (through RunModal). After OK, path is the chosen file's
// bytes and the answer true; a choice the dialog cannot give as a path is
// refused with a box (FileDialogRefusal) and answers false, path unchanged.
bool RunFileDialog(wxFileDialog& dialog, std::string& path);

// The box of that refusal.
const char* FileDialogRefusal();

// Runs a folder dialog (through RunModal), started in folder (bytes) when
// that is a folder on this machine; the dialog is made with no start of its
// own, so the toolkit is never handed a name it cannot show. The folders go
// into edit boxes and the settings, which hold text: after OK, a folder
// whose name is UTF-8 is put in folder and the answer is true; one whose
// name is not is refused with a box (FolderNameRefusal), as is a choice
// that gives no folder (FileDialogRefusal), and folder stays as it was.
bool RunFolderDialog(wxDirDialog& dialog, std::string& folder);

// The box of a folder refused for its name.
const char* FolderNameRefusal();

// The folder dialogs' edit box shows the folder they were given as the user
// reads it (a name that is not UTF-8 as Latin-1 text: a default folder under
// a home named on an older system), and while the box still shows that text
// unchanged, it stands for the folder's own bytes; any other text is taken
// as typed.
std::string FolderInBox(const std::string& typed, const std::string& given);

// "Usar la carpeta actual" of the folder dialogs: after true, folder is the
// current folder. A current folder that the system cannot give is told in
// the system's words, in a box of errorStyle (MB_* bits); one whose name is
// not UTF-8 is refused as the chooser refuses it (FolderNameRefusal); folder
// stays as it was then, and the answer is false.
bool TakeCurrentFolder(std::string& folder, unsigned errorStyle);

// Whether a path given as text (typed into an edit box, or into the
// chooser's location) names no folder because it stands for one whose name
// is not UTF-8: the first missing part of it holds the replacement
// character that the toolkit shows for such bytes, or reads as the Latin-1
// form of such a name in the folder before it.
bool StandsForForeignFolderName(const std::string& typed);

// The check of a folder typed into an edit box, before it is taken: true
// when it is a folder; otherwise a box tells why and the answer is false.
// One that stands for a folder whose name is not UTF-8 is refused as the
// chooser refuses it (FolderNameRefusal); any other is not found, told by
// notFound in a box of style (MB_* bits).
bool CheckTypedFolder(const std::string& typed, const std::string& notFound, unsigned style);
