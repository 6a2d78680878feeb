#include "ScriptedPrompt.h"

CScriptedPrompt::CScriptedPrompt()
{
    SetUserPrompt(this);
}

CScriptedPrompt::~CScriptedPrompt()
{
    SetUserPrompt(nullptr);
}

int CScriptedPrompt::MessageBox(const std::string& text, const std::string& caption,
                                unsigned style)
{
    int answer;
    if (!script.empty()) {
        answer = script.front();
        script.pop_front();
    } else if (bReturn) {
        answer = MessageBoxDefault(style);
    } else {
        answer = (style & MB_TYPEMASK) == MB_OK ? IDOK : fallback;
    }
    shown.push_back({text, caption, style, answer});
    return answer;
}

std::string CScriptedPrompt::LoadString(unsigned id)
{
    auto it = strings.find(id);
    if (it != strings.end())
        return it->second;
    const char* text = table ? table(id) : nullptr;
    return text ? text : std::string();
}
