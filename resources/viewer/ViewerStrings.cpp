#include "ViewerStrings.h"

#include <unordered_map>

namespace {

const std::unordered_map<unsigned, const char*>& Index()
{
    static const std::unordered_map<unsigned, const char*> index = [] {
        std::unordered_map<unsigned, const char*> m;
        for (const CViewerStringEntry* table : {g_viewerStringsModel, g_viewerStringsApp, g_viewerStringsPanels}) {
            for (const CViewerStringEntry* e = table; e->text; ++e)
                m.emplace(e->id, e->text);
        }
        return m;
    }();
    return index;
}

} // namespace

const char* ViewerString(unsigned id)
{
    const auto& m = Index();
    auto it = m.find(id);
    return it == m.end() ? nullptr : it->second;
}
