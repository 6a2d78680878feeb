// Every named string id of Quarno's table has its text: the headers that
// name the ids are read as text and each "NAME = number" looked up.
#include "NamedIds.h"
#include "StringTable.h"

#include <gtest/gtest.h>

namespace {

TEST(StringIds, EveryNamedIdHasItsText)
{
    for (const char* header : {"resources/solver/SolverStringIds.h", "kernel/ModelStrings.h"}) {
        const std::vector<CNamedId> ids = NamedIds(header, "STR|IDS");
        EXPECT_GT(ids.size(), 40u) << header << " was not read";
        for (const CNamedId& named : ids)
            EXPECT_NE(SolverString(named.id), nullptr) << header << ": " << named.name << " = " << named.id;
    }
}

}  // namespace
