// The message boxes and string table of a running program: implements
// CUserPrompt with a real modal box on the window toolkit.
#pragma once

#include "UserPrompt.h"

#include <functional>
#include <string>
#include <vector>

class wxString;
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

// Unknown button sets fall back to a single OK (the box can always close); a
// default button beyond the set falls back to the first one.
CMessageBoxLayout MessageBoxLayoutFor(unsigned style);

// text with every line wider than maxWidth pixels (as width measures it)
// broken into lines that fit: after the last blank or path separator that
// lets the line fit, else between two characters (a long file name has no
// blanks). Lines that fit and the line ends already there are kept.
wxString WrapBoxText(const wxString& text, int maxWidth, const std::function<int(const wxString&)>& width);
// text kept to maxLines lines: beyond that its first and last lines stay,
// with a line "…" in place of the middle.
wxString LimitBoxLines(const wxString& text, int maxLines);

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

    // Run before every box is shown: a program whose start-up picture would
    // stand above the box closes it here.
    void SetBeforeShow(std::function<void()> hook) { beforeShow = std::move(hook); }

private:
    Lookup pLookup;
    std::string strTitle;
    std::function<void()> beforeShow;
};

// Builds the box described by layout (not shown); the caller runs it with
// ShowModal, whose result is an ID* code, and destroys it.
class wxDialog;
wxDialog* CreateMessageBoxDialog(wxWindow* parent, const std::string& text,
                                 const std::string& caption, const CMessageBoxLayout& layout);
