// The "NAME = number," entries of a header of named ids, read as text from
// the source tree, so a test can look each one up in its string table.
#pragma once

#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

struct CNamedId {
    std::string name;
    unsigned id;
};

// The entries of relativePath whose names start with one of the prefixes
// given as a regular expression alternative ("STR|IDS").
inline std::vector<CNamedId> NamedIds(const std::string& relativePath, const std::string& prefixes)
{
    std::ifstream in(std::string(QD_SOURCE_DIR) + "/" + relativePath);
    std::stringstream text;
    text << in.rdbuf();
    const std::string s = text.str();
    const std::regex entry("\\b((?:" + prefixes + ")_\\w+) = (\\d+),");
    std::vector<CNamedId> ids;
    for (std::sregex_iterator it(s.begin(), s.end(), entry), end; it != end; ++it)
        ids.push_back({(*it)[1].str(), static_cast<unsigned>(std::stoul((*it)[2].str()))});
    return ids;
}
