#include "StringTable.h"

#include <unordered_map>

namespace {

const std::unordered_map<unsigned, const char*>& Index()
{
    static const std::unordered_map<unsigned, const char*> index = [] {
        std::unordered_map<unsigned, const char*> m;
        for (const CStringEntry* table :
             {g_stringsModel, g_stringsKeyword, g_stringsResults, g_stringsShell, g_stringsSteps}) {
            for (const CStringEntry* e = table; e->text; ++e)
                m.emplace(e->id, e->text);
        }
        return m;
    }();
    return index;
}

} // namespace

const char* SolverString(unsigned id)
{
    const auto& m = Index();
    auto it = m.find(id);
    return it == m.end() ? nullptr : it->second;
}
