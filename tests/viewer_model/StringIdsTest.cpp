// Every named string id of Quarnoview's table has its text: the header is
// read as text and each "NAME = number" looked up, message numbers (MSG_)
// at their place after 20000.
#include "NamedIds.h"
#include "ViewerStrings.h"

#include <gtest/gtest.h>

namespace {

TEST(StringIds, EveryNamedViewerIdHasItsText)
{
    const char* header = "resources/viewer/ViewerStringIds.h";
    const struct {
        const char* prefix;
        unsigned base;
    } kinds[] = {{"MSG", 20000}, {"STR", 0}};
    for (const auto& kind : kinds) {
        const std::vector<CNamedId> ids = NamedIds(header, kind.prefix);
        EXPECT_GT(ids.size(), 10u) << header << " was not read for " << kind.prefix;
        for (const CNamedId& named : ids)
            EXPECT_NE(ViewerString(kind.base + named.id), nullptr) << named.name << " = " << named.id;
    }
}

}  // namespace
