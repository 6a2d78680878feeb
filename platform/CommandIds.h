// The check every menu and tool-bar command id of the programs passes
// through. The toolkit takes ids from 1 to 0x7FFF and keeps wxID_LOWEST to
// wxID_HIGHEST for its own commands; an id of ours must fall outside that
// block. The ids are enumerators, so a wrong one is a constant expression
// that throws: the build stops at it.
#pragma once

#include <wx/defs.h>

#include <stdexcept>

constexpr int FreeCommandId(int id)
{
    return id >= 1 && id <= 0x7FFF && (id < wxID_LOWEST || id > wxID_HIGHEST)
               ? id
               : throw std::out_of_range("command id outside the toolkit's free range");
}
