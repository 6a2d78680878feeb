// The toolkit's file dialogs with names as the file system's bytes. On GTK
// the toolkit hands a chosen path back as text, and a path that is not
// UTF-8 (a folder named on an older system, in Latin-1) comes back empty;
// the chooser itself holds the bytes, and these functions take them from it.
#pragma once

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
