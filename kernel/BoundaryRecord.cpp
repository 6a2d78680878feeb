#include "BoundaryRecord.h"

#include "ModelStrings.h"
#include "NumString.h"
#include "UserPrompt.h"

#include <cstdio>
#include <vector>

namespace {

const char kDelimiters[] = " \n\t,:=";

void Write(CWarningSink& warnings, unsigned id)
{
    warnings.WriteText(LoadResourceString(id));
}

void WriteLinePrefix(CWarningSink& warnings, int line)
{
    const std::string format = LoadResourceString(IDS_LINE_PREFIX);
    const int size = std::snprintf(nullptr, 0, format.c_str(), line);
    if (size <= 0)
        return;
    std::vector<char> text(static_cast<size_t>(size) + 1);
    std::snprintf(text.data(), text.size(), format.c_str(), line);
    warnings.WriteText(text.data());
}

} // namespace

int CBoundaryRecord::Parse(CLineSource& file, CWarningSink& warnings, const std::string& line)
{
    CNumString text(line);
    bool extraTokens = false;
    int e = 0;
    const auto report = [&](unsigned id) {
        WriteLinePrefix(warnings, file.GetLineNumber());
        Write(warnings, id);
    };

    for (;;) {
        ++e;
        const CNumString token = text.GetToken(e, kDelimiters);
        if (token.IsEmpty())
            return extraTokens ? 0 : 1;

        if (token.GetText() == "/") {
            std::string next;
            if (!file.ReadLine(next)) {
                report(IDS_EOF_GENERAL_DATA);
                Write(warnings, IDS_ABORTED);
                return -1;
            }
            // The record goes on from the first word of the next line.
            text = next;
            e = 1;
        }

        // A comment line stores nothing; its words are passed over.
        if (!text.GetText().empty() && text.GetText()[0] == '$')
            continue;

        nNode = text.GetTokenInt(e, kDelimiters);

        const std::string flagText = text.GetToken(e + 1, kDelimiters).GetText();
        for (size_t k = 0; k < flagText.size(); ++k) {
            if (k == 3) {
                report(IDS_BOUNDARY_TOO_MANY_FLAGS);
                Write(warnings, IDS_ABORTED);
                return -1;
            }
            if (flagText[k] == '0') {
                flags[k] = 0;
            } else if (flagText[k] == '1') {
                flags[k] = 1;
            } else {
                report(IDS_BOUNDARY_BAD_FLAG);
                Write(warnings, IDS_ABORTED);
                return -1;
            }
        }

        for (int k = 0; k < 3; ++k)
            values[k] = text.GetTokenDouble(e + 2 + k, kDelimiters);

        e += 5;
        if (text.GetToken(e, kDelimiters).IsEmpty())
            return extraTokens ? 0 : 1;
        // Words after a complete record are reported; parsing goes on past
        // them, so a longer tail would be read as a further record.
        extraTokens = true;
        report(IDS_BOUNDARY_EXTRA_TOKENS);
    }
}

int CBoundaryRecord::ParseBoundaryLine(CLineSource& file, const std::string& line)
{
    class CDiscard : public CWarningSink {
    public:
        void WriteText(const std::string&) override {}
    } discard;
    return Parse(file, discard, line) < 0 ? -1 : 1;
}

bool CBoundaryRecord::Validate(CWarningSink& warnings)
{
    if (nIndex == 0) {
        Write(warnings, IDS_BOUNDARY_ZERO_INDEX);
        Write(warnings, IDS_ABORTED);
        return false;
    }
    if (nNode == 0) {
        Write(warnings, IDS_BOUNDARY_ZERO_NODE);
        Write(warnings, IDS_ABORTED);
        return false;
    }
    return true;
}
