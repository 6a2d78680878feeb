// Escape and the close box in the element step dialogs whose "Cancelar" is
// drawn by the program (no cancel button of the toolkit's own): both take
// the dialog's cancel path, which in guided mode asks first.
#include "AppSettings.h"
#include "ElementTypes.h"
#include "FemProblem.h"
#include "LoadTracker.h"
#include "ShellFixture.h"
#include "StepDialogs.h"

#include <wx/dialog.h>

#include <memory>

namespace {

// Element 2 of the strip (nodes 3, 5, 6, 4) carries the point load at node 5
// and a load on its side 5-6; its density gives it a weight.
const char* const kSideLoad = "      ELEM= 2 NODES= 5 6\n"
                              "      GLOBAL FX=-250 FY=0 /\n"
                              "             FX=100 FY=0\n";

class StepEscape : public ExampleModeDocumentTest {
protected:
    std::unique_ptr<wxDialog> Make(EStepFamily family)
    {
        tracker.SetKindPending(1, 1);
        tracker.SetKindPending(2, 1);
        CStepDialogArgs args;
        args.pDoc = &doc;
        args.pProblem = doc.pProblem;
        args.nNumber = 2;
        args.nSide = 1;
        args.pTracker = &tracker;
        std::unique_ptr<wxDialog> d(family == FAMILY_LOAD_TYPE ? MakeStepDialog(family, args)
                                                               : MakeStepDialog(family, ELEM_QU4, args));
        if (d)
            d->SetReturnCode(0);
        return d;
    }

    static void Escape(wxDialog& d)
    {
        wxKeyEvent key(wxEVT_CHAR_HOOK);
        key.m_keyCode = WXK_ESCAPE;
        key.SetEventObject(&d);
        d.ProcessWindowEvent(key);
    }

    static void CloseBox(wxDialog& d)
    {
        wxCloseEvent close(wxEVT_CLOSE_WINDOW, d.GetId());
        close.SetCanVeto(true);
        close.SetEventObject(&d);
        d.ProcessWindowEvent(close);
    }

    CLoadTracker tracker;
};

struct Family {
    EStepFamily family;
    const char* name;
    bool asks;   // guided mode asks before it cancels
    int cancel;  // the code a cancel ends the dialog with
};

const Family kFamilies[] = {
    {FAMILY_STIFFNESS, "stiffness", true, wxID_CANCEL}, {FAMILY_POINT_LOAD, "point load", true, IDCANCEL},
    {FAMILY_SELF_WEIGHT, "self weight", true, IDCANCEL}, {FAMILY_SIDE_LOAD, "side load", true, IDCANCEL},
    {FAMILY_LOAD_TYPE, "load type", false, IDCANCEL},
};

} // namespace

// Exercise mode: Escape, and the close box, end each dialog with IDCANCEL.
TEST_F(StepEscape, EscapeAndTheCloseBoxCancelAtOnceInExerciseMode)
{
    settings.nMode = MODE_EXERCISE;
    Open("strip.gen", StripProblem(true, "PLANE_STRESS", std::string(), kSideLoad));
    for (const Family& f : kFamilies) {
        for (bool key : {true, false}) {
            std::unique_ptr<wxDialog> d = Make(f.family);
            ASSERT_TRUE(d) << f.name;
            d->Show();
            prompt.shown.clear();
            key ? Escape(*d) : CloseBox(*d);
            EXPECT_EQ(d->GetReturnCode(), f.cancel) << f.name << (key ? " Escape" : " close box");
            EXPECT_TRUE(prompt.shown.empty()) << f.name;
        }
    }
}

// Guided mode: Escape asks the question that the dialog's "Cancelar" asks;
// "No" keeps the dialog, "Sí" to the close box's question ends it.
TEST_F(StepEscape, GuidedEscapeAsksBeforeItCancels)
{
    Open("strip.gen", StripProblem(true, "PLANE_STRESS", std::string(), kSideLoad));
    for (const Family& f : kFamilies) {
        std::unique_ptr<wxDialog> d = Make(f.family);
        ASSERT_TRUE(d) << f.name;
        d->Show();
        prompt.shown.clear();
        if (f.asks)
            prompt.Answer(IDNO);
        Escape(*d);
        if (f.asks) {
            ASSERT_EQ(prompt.shown.size(), 1u) << f.name;
            EXPECT_EQ(prompt.shown[0].style & MB_TYPEMASK, static_cast<unsigned>(MB_YESNO)) << f.name;
            EXPECT_EQ(d->GetReturnCode(), 0) << f.name;
            prompt.Answer(IDYES);
            CloseBox(*d);
            EXPECT_EQ(prompt.shown.size(), 2u) << f.name;
        } else {
            EXPECT_TRUE(prompt.shown.empty()) << f.name;
        }
        EXPECT_EQ(d->GetReturnCode(), f.cancel) << f.name;
    }
}
