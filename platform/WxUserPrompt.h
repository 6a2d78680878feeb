// The message boxes and string table of a running program: implements
// CUserPrompt with a real modal box on the window toolkit.
#pragma once

#include "UserPrompt.h"

#include <string>
#include <vector>

class wxWindow;

// What a box with given style bits shows; kept apart from the window so that
// the mapping can be checked without anyone having to click.
struct CMessageBoxLayout {
    enum Icon { ICON_NONE, ICON_ERROR, ICON_QUESTION, ICON_WARNING, ICON_INFORMATION };

    std::vector<int> buttons;  // ID* codes, left to right
    int defaultButton = IDOK;  // ID* code of the button that Enter presses
    int escapeResult = IDCANCEL; // ID* code that closing the box answers
    Icon icon = ICON_NONE;
    bool taskModal = false;    // every top-level window of the program is blocked
};

// Unknown button sets fall back to a single OK, as the old platform did; a
// default button beyond the set falls back to the first one.
CMessageBoxLayout MessageBoxLayoutFor(unsigned style);

class CWxUserPrompt : public CUserPrompt {
public:
    using Lookup = const char* (*)(unsigned id);

    // lookup: the program's string table (may be null); title: the caption of
    // boxes given none.
    CWxUserPrompt(Lookup lookup, const std::string& title);

    int MessageBox(const std::string& text, const std::string& caption,
                   unsigned style) override;
    std::string LoadString(unsigned id) override;

    const std::string& GetTitle() const { return strTitle; }

private:
    Lookup pLookup;
    std::string strTitle;
};

// Builds the box described by layout (not shown); the caller runs it with
// ShowModal, whose result is an ID* code, and destroys it.
class wxDialog;
wxDialog* CreateMessageBoxDialog(wxWindow* parent, const std::string& text,
                                 const std::string& caption, const CMessageBoxLayout& layout);
