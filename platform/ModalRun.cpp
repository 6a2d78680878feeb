#include "ModalRun.h"

#include "ChooserReturn.h"
#include "DropDownReturn.h"
#include "InputBeforeShow.h"
#include "ShowInFront.h"
#include "UserPrompt.h"

#include <wx/dialog.h>
#include <wx/modalhook.h>

#include <algorithm>
#include <vector>

namespace {

ModalResponder g_responder;
int g_responding = 0;

// The dialogs that the toolkit runs modally now. Each one's drop-down lists
// leave Return to its default button from the start of its run, a file
// chooser takes Return typed right after a name, and no key or click that a
// long operation held back answers it (InputBeforeShow.h).
class CModalWatch : public wxModalDialogHook {
public:
    CModalWatch() { Register(); }
    bool Any() const { return !dialogs.empty(); }
    // The last one that began its run and is on the screen: a dialog taken
    // down while its run ends is past answering.
    wxDialog* Innermost() const
    {
        for (auto d = dialogs.rbegin(); d != dialogs.rend(); ++d)
            if ((*d)->IsShownOnScreen() && ShownByToolkit(**d))
                return *d;
        return nullptr;
    }

protected:
    int Enter(wxDialog* dialog) override
    {
        // Also where a dialog runs without a program's start (the tests).
        KeyboardToOwnerAsWindowsGo();
        dialogs.push_back(dialog);
        ReturnInDropDownsPressesDefault(*dialog);
        ReturnInChooserNameAccepts(*dialog);
        DropHeldInputUntilShown(*dialog);
        return wxID_NONE;
    }
    void Exit(wxDialog* dialog) override
    {
        StopDroppingInputFor(*dialog);
        dialogs.erase(std::remove(dialogs.begin(), dialogs.end(), dialog), dialogs.end());
    }

private:
    std::vector<wxDialog*> dialogs;  // in the order their runs began
};

CModalWatch g_watch;

} // namespace

void SetModalResponder(ModalResponder responder)
{
    g_responder = std::move(responder);
}

int RunModal(wxDialog& dialog)
{
    if (g_responder) {
        dialog.InitDialog();
        ++g_responding;
        const int result = g_responder(dialog);
        --g_responding;
        return result;
    }
    return dialog.ShowModal();
}

bool IsModalUp()
{
    return g_watch.Any() || g_responding > 0 || IsMessageBoxUp();
}

wxDialog* InnermostModalDialog()
{
    return g_watch.Innermost();
}
