#include "FileNames.h"

#include <wx/strconv.h>
#include <wx/string.h>

namespace {

// Length of the well-formed UTF-8 sequence at s[i] (1 to 4) and its code
// point in cp; 0 when the byte there starts none.
size_t Utf8Sequence(const std::string& s, size_t i, wxUint32& cp)
{
    const auto b = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char c = b(i);
    size_t n;
    wxUint32 min;
    if (c < 0x80) {
        cp = c;
        return 1;
    } else if ((c & 0xE0) == 0xC0) {
        n = 2, cp = c & 0x1F, min = 0x80;
    } else if ((c & 0xF0) == 0xE0) {
        n = 3, cp = c & 0x0F, min = 0x800;
    } else if ((c & 0xF8) == 0xF0) {
        n = 4, cp = c & 0x07, min = 0x10000;
    } else {
        return 0;
    }
    if (i + n > s.size())
        return 0;
    for (size_t k = 1; k < n; ++k) {
        if ((b(i + k) & 0xC0) != 0x80)
            return 0;
        cp = (cp << 6) | (b(i + k) & 0x3F);
    }
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return 0;
    return n;
}

} // namespace

std::string FileSystemName(const wxString& name)
{
    const wxCharBuffer bytes = name.fn_str();
    if (bytes.data() && (bytes.length() > 0 || name.empty()))
        return std::string(bytes.data(), bytes.length());
    // A text the file-name conversion cannot render: its UTF-8, the file
    // system's own encoding here.
    return std::string(name.utf8_str());
}

wxString ToolkitFileName(const std::string& bytes)
{
    wxString name(bytes.c_str(), *wxConvFileName, bytes.size());
    if (name.empty() && !bytes.empty())
        name = DisplayFileName(bytes);
    return name;
}

wxString DisplayFileName(const std::string& bytes)
{
    wxString text;
    text.reserve(bytes.size());
    for (size_t i = 0; i < bytes.size();) {
        wxUint32 cp = 0;
        const size_t n = Utf8Sequence(bytes, i, cp);
        if (n == 0) {
            // Not UTF-8 here: the byte is a Latin-1 character.
            text += wxUniChar(static_cast<wxUint32>(static_cast<unsigned char>(bytes[i])));
            ++i;
        } else {
            text += wxUniChar(cp);
            i += n;
        }
    }
    return text;
}

std::string DisplayFileNameUtf8(const std::string& bytes)
{
    return std::string(DisplayFileName(bytes).utf8_str());
}
