// Every named string id of Quarnomesh has its text: the model's ids in the
// model's table, the program's ids in the
// program's lookup, which serves both tables. The headers are
// read as text and each "NAME = number" looked up.
#include "MeshStrings.h"
#include "MeshText.h"
#include "NamedIds.h"

#include <gtest/gtest.h>

namespace {

TEST(StringIds, EveryNamedMeshIdHasItsText)
{
    const struct {
        const char* header;
        const char* prefix;
        const char* (*lookup)(unsigned);
    } tables[] = {
        {"mesh/model/MeshStrings.h", "IDS", &MeshModelString},
        {"resources/mesh/MeshProgramStrings.h", "MSTR", &QuarnomeshString},
    };
    for (const auto& table : tables) {
        const std::vector<CNamedId> ids = NamedIds(table.header, table.prefix);
        EXPECT_GT(ids.size(), 20u) << table.header << " was not read";
        for (const CNamedId& named : ids)
            EXPECT_NE(table.lookup(named.id), nullptr) << table.header << ": " << named.name << " = " << named.id;
    }
}

}  // namespace
