#include "FileNames.h"

#include "Utf8.h"

#include <wx/strconv.h>
#include <wx/string.h>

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
        const Utf8Char c = ReadUtf8Char(bytes, i);
        if (c.length == 0) {
            // Not UTF-8 here: the byte is a Latin-1 character.
            text += wxUniChar(static_cast<wxUint32>(static_cast<unsigned char>(bytes[i])));
            ++i;
        } else {
            text += wxUniChar(static_cast<wxUint32>(c.code));
            i += c.length;
        }
    }
    return text;
}

std::string DisplayFileNameUtf8(const std::string& bytes)
{
    return std::string(DisplayFileName(bytes).utf8_str());
}
