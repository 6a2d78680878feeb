// The modal runs of the program under test, as a test that gives up sees
// them. A run nested inside another keeps the outer one going: ending the
// outer dialog first only hides it (the toolkit exits a loop only while it
// is the one running), so a test that ends a dialog's run must end those in
// front of it first, one by one, innermost first, or a window left in front
// (a detail window, a box) holds the test with nothing left to close it.
#pragma once

#include <wx/dialog.h>
#include <wx/modalhook.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

// The dialogs that run modally, in the order their runs began (the
// innermost last), from the first call of ModalRuns() on.
class CModalRuns : public wxModalDialogHook {
public:
    CModalRuns() { Register(); }

    const std::vector<wxDialog*>& Dialogs() const { return dialogs; }

    // Their titles, quoted and joined, the innermost first, down to the
    // run of depth (0: all of them).
    std::string Titles(std::size_t depth = 0) const
    {
        std::string titles;
        for (std::size_t k = dialogs.size(); k > depth; --k)
            titles += (titles.empty() ? "\"" : ", \"") + dialogs[k - 1]->GetTitle().utf8_string() + "\"";
        return titles;
    }

    // Whether a run deeper than depth goes on. A dialog whose run has been
    // ended (EndModal) is leaving: its run unwinds once the turn of its loop
    // that ended it is over, which may be the turn that asks.
    bool GoingAbove(std::size_t depth) const
    {
        for (std::size_t k = depth; k < dialogs.size(); ++k)
            if (dialogs[k]->IsModal())
                return true;
        return false;
    }

    // Ends the innermost run when it is deeper than depth (its code, or
    // code for the others); true while such a run goes on. The code after
    // a run may start another (a box after a window): call again, each
    // time the event loop has turned, until it gives false.
    bool EndOneAbove(std::size_t depth, wxDialog* own = nullptr, int ownCode = -7, int code = wxID_CANCEL)
    {
        if (dialogs.size() <= depth)
            return false;
        wxDialog* innermost = dialogs.back();
        if (innermost->IsModal())
            innermost->EndModal(innermost == own ? ownCode : code);
        return true;
    }

protected:
    int Enter(wxDialog* dialog) override
    {
        dialogs.push_back(dialog);
        return wxID_NONE;
    }
    void Exit(wxDialog* dialog) override
    {
        const auto at = std::find(dialogs.rbegin(), dialogs.rend(), dialog);
        if (at != dialogs.rend())
            dialogs.erase(std::next(at).base());
    }

private:
    std::vector<wxDialog*> dialogs;
};

inline CModalRuns& ModalRuns()
{
    static CModalRuns runs;
    return runs;
}

// Runs dialog modally, script played once its run listens. A run that the
// script left going is ended with -7 (no code that a dialog gives), so that
// a press that did not end it fails the test on the result instead of
// holding it.
inline int RunModalScript(wxDialog& dialog, const std::function<void()>& script)
{
    dialog.CallAfter([&dialog, &script] {
        script();
        if (dialog.IsModal())
            dialog.EndModal(-7);
    });
    return dialog.ShowModal();
}
