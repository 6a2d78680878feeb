#include "UserPrompt.h"

namespace {

class CSilentPrompt : public CUserPrompt {
public:
    int MessageBox(const std::string&, const std::string&, unsigned style) override
    {
        // Nobody to ask: plain notices count as read, questions as refused.
        return (style & MB_TYPEMASK) == MB_OK ? IDOK : IDCANCEL;
    }
    std::string LoadString(unsigned) override { return std::string(); }
};

CSilentPrompt g_silent;
CUserPrompt* g_prompt = nullptr;

} // namespace

CUserPrompt& UserPrompt()
{
    return g_prompt ? *g_prompt : static_cast<CUserPrompt&>(g_silent);
}

void SetUserPrompt(CUserPrompt* prompt)
{
    g_prompt = prompt;
}

int AppMessageBox(const std::string& text, unsigned style, const std::string& caption)
{
    return UserPrompt().MessageBox(text, caption, style);
}

std::string LoadResourceString(unsigned id)
{
    return UserPrompt().LoadString(id);
}
