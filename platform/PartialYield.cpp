#include "PartialYield.h"

#include "InputBeforeShow.h"
#include "ModalRun.h"

#include <wx/app.h>
#include <wx/evtloop.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// Partial yields of ours under way. Counted apart from the toolkit's own
// state because a loop started inside one (which must not happen) is not
// the yielding loop, yet the input stays held back until the yield ends.
int g_yielding = 0;

struct CWaitingAsk {
    const void* owner;
    std::function<void()> ask;
};
std::vector<CWaitingAsk> g_waiting;

void RunWaitingAsks(wxIdleEvent& event)
{
    event.Skip();
    if (g_waiting.empty() || !CanAskNow())
        return;
    // An ask may raise a box, whose own loop sends idle events again, or
    // find that it must wait once more: the list is taken first.
    std::vector<CWaitingAsk> now = std::move(g_waiting);
    g_waiting.clear();
    for (CWaitingAsk& waiting : now)
        waiting.ask();
}

class CYieldCount {
public:
    CYieldCount() { ++g_yielding; }
    ~CYieldCount()
    {
        --g_yielding;
        // The idle time after the command, not one inside a later yield of
        // it, finds the asks: the toolkit may have used up its idle call
        // within this yield.
        if (!g_waiting.empty() && wxTheApp)
            wxTheApp->WakeUpIdle();
    }
    CYieldCount(const CYieldCount&) = delete;
    CYieldCount& operator=(const CYieldCount&) = delete;
};

}  // namespace

void YieldWithoutInput(wxEventLoopBase& loop, long categories)
{
    const CYieldCount count;
    loop.YieldFor(categories & ~long(wxEVT_CATEGORY_USER_INPUT));
    NoteInputHeldBack();
}

void YieldWithoutInput(long categories)
{
    if (!wxTheApp)
        return;
    wxEventLoopGuarantor guarantor;
    if (wxEventLoopBase* active = wxEventLoopBase::GetActive())
        YieldWithoutInput(*active, categories);
}

bool IsInputHeldBack()
{
    if (g_yielding > 0)
        return true;
    const wxEventLoopBase* active = wxEventLoopBase::GetActive();
    return active && active->IsYielding() && !active->IsEventAllowedInsideYield(wxEVT_CATEGORY_USER_INPUT);
}

bool CanAskNow()
{
    return !IsInputHeldBack() && !IsModalUp();
}

void AskWhenAnswerable(const void* owner, std::function<void()> ask)
{
    if (CanAskNow()) {
        ask();
        return;
    }
    auto same = std::find_if(g_waiting.begin(), g_waiting.end(),
                             [owner](const CWaitingAsk& w) { return w.owner == owner; });
    if (same != g_waiting.end())
        same->ask = std::move(ask);
    else
        g_waiting.push_back({owner, std::move(ask)});
    if (wxTheApp) {
        // Bound once to whichever application runs now.
        wxTheApp->Unbind(wxEVT_IDLE, &RunWaitingAsks);
        wxTheApp->Bind(wxEVT_IDLE, &RunWaitingAsks);
        wxTheApp->WakeUpIdle();
    }
}

void ForgetAsk(const void* owner)
{
    g_waiting.erase(std::remove_if(g_waiting.begin(), g_waiting.end(),
                                   [owner](const CWaitingAsk& w) { return w.owner == owner; }),
                    g_waiting.end());
}
