// Message boxes and string-table texts for code that must not depend on the
// window toolkit (numbers, kernel, readers).
//
// Each program installs its own CUserPrompt at start-up (a real message box
// and its string table); tests install a recorder with scripted answers.
// Until something is installed, a plain notice answers IDOK, any question
// IDCANCEL (refused), and string lookups yield empty texts.
#pragma once

#include <string>
#include <vector>

// Style bits of a message box. The values are fixed: the string tables'
// callers and the message switches store them, and keep their meaning.
enum : unsigned {
    MB_OK = 0x0000,
    MB_OKCANCEL = 0x0001,
    MB_ABORTRETRYIGNORE = 0x0002,
    MB_YESNOCANCEL = 0x0003,
    MB_YESNO = 0x0004,
    MB_RETRYCANCEL = 0x0005,
    MB_TYPEMASK = 0x000F,

    MB_ICONHAND = 0x0010,
    MB_ICONERROR = MB_ICONHAND,
    MB_ICONSTOP = MB_ICONHAND,
    MB_ICONQUESTION = 0x0020,
    MB_ICONEXCLAMATION = 0x0030,
    MB_ICONWARNING = MB_ICONEXCLAMATION,
    MB_ICONASTERISK = 0x0040,
    MB_ICONINFORMATION = MB_ICONASTERISK,
    MB_ICONMASK = 0x00F0,

    MB_DEFBUTTON1 = 0x0000,
    MB_DEFBUTTON2 = 0x0100,
    MB_DEFBUTTON3 = 0x0200,
    MB_DEFMASK = 0x0F00,

    MB_APPLMODAL = 0x0000,
    MB_SYSTEMMODAL = 0x1000,
    MB_TASKMODAL = 0x2000,
};

// Results of a message box or a modal dialog.
enum : int {
    IDOK = 1,
    IDCANCEL = 2,
    IDABORT = 3,
    IDRETRY = 4,
    IDIGNORE = 5,
    IDYES = 6,
    IDNO = 7,
};

class CUserPrompt {
public:
    virtual ~CUserPrompt() = default;

    // Shows text in a modal box; returns the ID* code of the button chosen.
    // An empty caption means the program's own title.
    virtual int MessageBox(const std::string& text, const std::string& caption,
                           unsigned style) = 0;

    // The program's string-table entry, or an empty text when there is none.
    virtual std::string LoadString(unsigned id) = 0;
};

// The prompt in force; never null (a silent default stands in until a
// program or test installs its own). The caller keeps ownership of what it
// installs and must uninstall it (SetUserPrompt(nullptr)) before destroying it.
CUserPrompt& UserPrompt();
void SetUserPrompt(CUserPrompt* prompt);

// Short forms used all over the code.
int AppMessageBox(const std::string& text, unsigned style = MB_OK,
                  const std::string& caption = std::string());
std::string LoadResourceString(unsigned id);
// Whether a box of AppMessageBox waits for its answer now.
bool IsMessageBoxUp();

// The buttons of a box of style, as ID* codes from left to right (an unknown
// set is a single OK, so that the box can always close), and the one that
// Return presses (a default button beyond the set is the first one).
std::vector<int> MessageBoxButtons(unsigned style);
int MessageBoxDefault(unsigned style);

// The Spanish text of a system error number (errno) for the boxes that tell
// why a file could not be written or a program started; always words, never
// a bare number.
std::string SystemErrorText(int error);
