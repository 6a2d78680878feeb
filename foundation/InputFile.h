// Files from outside that the programs read: problem, mesh and results
// files, whatever the user names. A name may stand for a folder, a device
// that never ends (/dev/zero), or a named pipe that blocks whoever opens it;
// none of these is opened, and no read runs past the file's size.
#pragma once

#include <cstdio>
#include <string>

// Why path cannot be read as a file, found without opening it: empty when
// it names a regular file (links followed). Otherwise a Spanish reason for
// a message: "Es un directorio", "No es un archivo: es un dispositivo", or
// the system's text ("No existe el archivo o el directorio", ...).
std::string InputFileRefusal(const std::string& path);

// Why path cannot be opened for reading, found by opening it (and closing
// it at once): InputFileRefusal's reasons, and the system's reason when the
// open itself fails ("Permiso denegado" for a file the user may not read).
// Empty when it opens.
std::string InputFileOpenRefusal(const std::string& path);

// Why a file of this kind (the st_mode of stat) is no file to read or
// replace: empty for a regular file, else the Spanish reason.
std::string FileKindRefusal(unsigned mode);

// Opens path for reading (bytes as they are, no line-end translation) when
// it names a regular file. The open never waits, even when a pipe took the
// file's place after the check, and the stream delivers no byte beyond the
// size the file had when opened, so a file that grows while it is read
// still ends. Null when refused or when the open fails; reason (when given)
// then says why, as InputFileRefusal does. The caller closes the stream
// with fclose.
std::FILE* OpenInputFile(const std::string& path, std::string* reason = nullptr);
