// File names between the file system and the window toolkit. A name is the
// file system's bytes (std::string everywhere in the programs); the toolkit
// needs a wxString. Two conversions keep every name openable: the toolkit's
// own file-name conversion, which carries bytes that are not UTF-8 through a
// wxString and back unchanged, for names handed to the toolkit's file
// functions and dialogs; and a text for the eye (UTF-8, else Latin-1), for
// titles, messages and lists, which is never used to open anything.
#pragma once

#include <string>

class wxString;

// The file system's bytes of a name that the toolkit gave (a dialog's
// choice, a dropped file, a recent-file entry, a word of argv).
std::string FileSystemName(const wxString& name);
// The toolkit's form of a file system name, for its file functions; the
// bytes come back unchanged through FileSystemName.
wxString ToolkitFileName(const std::string& bytes);
// A name (or a message that holds one) as the user reads it: the bytes as
// UTF-8 where they are, and each byte that is not as a Latin-1 character
// (the encoding of the suite's files from older systems).
wxString DisplayFileName(const std::string& bytes);
std::string DisplayFileNameUtf8(const std::string& bytes);
