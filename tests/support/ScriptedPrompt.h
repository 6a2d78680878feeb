// A CUserPrompt for tests: records every box shown and answers from a
// script. Installs itself on construction and uninstalls on destruction.
#pragma once

#include "UserPrompt.h"

#include <deque>
#include <map>
#include <string>
#include <vector>

class CScriptedPrompt : public CUserPrompt {
public:
    struct Shown {
        std::string text;
        std::string caption;
        unsigned style;
        int answer;
    };

    CScriptedPrompt();
    ~CScriptedPrompt() override;
    CScriptedPrompt(const CScriptedPrompt&) = delete;
    CScriptedPrompt& operator=(const CScriptedPrompt&) = delete;

    // Answers given in order to the boxes that follow; once the script runs
    // out, each box gets the default answer (IDOK for MB_OK boxes, otherwise
    // the configured fallback, IDNO unless changed).
    void Answer(int id) { script.push_back(id); }
    void SetFallback(int id) { fallback = id; }
    // Once the script runs out, each box is answered as Return answers it:
    // with its default button.
    void AnswerWithReturn() { bReturn = true; }

    // Texts served by LoadString: those set here first, then the table
    // (for instance Quarno's SolverString), else an empty text.
    void SetString(unsigned id, const std::string& text) { strings[id] = text; }
    void SetTable(const char* (*lookup)(unsigned)) { table = lookup; }

    int MessageBox(const std::string& text, const std::string& caption,
                   unsigned style) override;
    std::string LoadString(unsigned id) override;

    std::vector<Shown> shown;

private:
    std::deque<int> script;
    std::map<unsigned, std::string> strings;
    const char* (*table)(unsigned) = nullptr;
    int fallback = IDNO;
    bool bReturn = false;
};
