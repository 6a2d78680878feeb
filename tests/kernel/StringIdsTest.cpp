// Every named string id of Quarno's table has its text: the headers that
// name the ids are read as text and each "NAME = number" looked up.
#include "StringTable.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>

namespace {

struct CNamedId {
    std::string name;
    unsigned id;
};

std::vector<CNamedId> NamedIds(const std::string& relativePath)
{
    std::ifstream in(std::string(QD_SOURCE_DIR) + "/" + relativePath);
    std::stringstream text;
    text << in.rdbuf();
    const std::string s = text.str();
    static const std::regex entry(R"(\b((?:STR|IDS)_\w+) = (\d+),)");
    std::vector<CNamedId> ids;
    for (std::sregex_iterator it(s.begin(), s.end(), entry), end; it != end; ++it)
        ids.push_back({(*it)[1].str(), static_cast<unsigned>(std::stoul((*it)[2].str()))});
    return ids;
}

TEST(StringIds, EveryNamedIdHasItsText)
{
    for (const char* header : {"resources/solver/SolverStringIds.h", "kernel/ModelStrings.h"}) {
        const std::vector<CNamedId> ids = NamedIds(header);
        EXPECT_GT(ids.size(), 40u) << header << " was not read";
        for (const CNamedId& named : ids)
            EXPECT_NE(SolverString(named.id), nullptr) << header << ": " << named.name << " = " << named.id;
    }
}

}  // namespace
