#include "WxUserPrompt.h"

#include "PreviewFrame.h"
#include "ToolkitState.h"

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/dcscreen.h>
#include <wx/dialog.h>
#include <wx/frame.h>
#include <wx/print.h>
#include <wx/stattext.h>

#include <gtk/gtk.h>

TEST(MessageBoxLayout, ButtonSetsFollowTheStyleBits)
{
    struct Case {
        unsigned style;
        std::vector<int> buttons;
        int escape;
    } cases[] = {
        {MB_OK, {IDOK}, IDOK},
        {MB_OKCANCEL, {IDOK, IDCANCEL}, IDCANCEL},
        {MB_ABORTRETRYIGNORE, {IDABORT, IDRETRY, IDIGNORE}, 0},
        {MB_YESNOCANCEL, {IDYES, IDNO, IDCANCEL}, IDCANCEL},
        {MB_YESNO, {IDYES, IDNO}, 0},
        {MB_RETRYCANCEL, {IDRETRY, IDCANCEL}, IDCANCEL},
        {0x000F, {IDOK}, IDOK}, // unknown set
    };
    for (const Case& c : cases) {
        CMessageBoxLayout l = MessageBoxLayoutFor(c.style | MB_ICONQUESTION);
        EXPECT_EQ(l.buttons, c.buttons) << "style " << c.style;
        EXPECT_EQ(l.escapeResult, c.escape) << "style " << c.style;
        EXPECT_EQ(l.defaultButton, c.buttons.front());
        EXPECT_EQ(l.icon, CMessageBoxLayout::ICON_QUESTION);
    }
}

TEST(MessageBoxLayout, IconsDefaultButtonAndModality)
{
    EXPECT_EQ(MessageBoxLayoutFor(MB_OK).icon, CMessageBoxLayout::ICON_NONE);
    EXPECT_EQ(MessageBoxLayoutFor(MB_ICONSTOP).icon, CMessageBoxLayout::ICON_ERROR);
    EXPECT_EQ(MessageBoxLayoutFor(MB_ICONWARNING).icon, CMessageBoxLayout::ICON_WARNING);
    EXPECT_EQ(MessageBoxLayoutFor(MB_ICONINFORMATION).icon, CMessageBoxLayout::ICON_INFORMATION);

    EXPECT_EQ(MessageBoxLayoutFor(MB_YESNOCANCEL | MB_DEFBUTTON2).defaultButton, IDNO);
    EXPECT_EQ(MessageBoxLayoutFor(MB_YESNOCANCEL | MB_DEFBUTTON3).defaultButton, IDCANCEL);
    EXPECT_EQ(MessageBoxLayoutFor(MB_ABORTRETRYIGNORE | MB_DEFBUTTON3).defaultButton, IDIGNORE);
    // A default beyond the set falls back to the first button.
    EXPECT_EQ(MessageBoxLayoutFor(MB_OKCANCEL | MB_DEFBUTTON3).defaultButton, IDOK);

    EXPECT_TRUE(MessageBoxLayoutFor(MB_YESNO | MB_TASKMODAL).taskModal);
    EXPECT_FALSE(MessageBoxLayoutFor(MB_YESNO).taskModal);
}

TEST(MessageBoxDialog, ShowsTextAndSpanishButtonsInOrder)
{
    wxDialog* dlg = CreateMessageBoxDialog(nullptr, "Primera línea\nSegunda & más", "Quarno",
                                           MessageBoxLayoutFor(MB_YESNOCANCEL | MB_DEFBUTTON2));
    std::vector<std::string> labels;
    std::string text;
    wxButton* def = nullptr;
    for (wxWindow* w : dlg->GetChildren()) {
        if (auto* b = dynamic_cast<wxButton*>(w)) {
            labels.push_back(b->GetLabel().utf8_string());
            if (dlg->GetDefaultItem() == b)
                def = b;
        } else if (auto* t = dynamic_cast<wxStaticText*>(w)) {
            text = t->GetLabelText().utf8_string();
        }
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"&Sí", "&No", "Cancelar"}));
    EXPECT_EQ(text, "Primera línea\nSegunda & más");
    EXPECT_EQ(dlg->GetTitle().utf8_string(), "Quarno");
    ASSERT_NE(def, nullptr);
    EXPECT_EQ(def->GetLabel().utf8_string(), "&No");
    dlg->Destroy();
}

// A short text under a long caption: the box is wide enough for the
// caption, which the window manager would cut otherwise.
TEST(MessageBoxDialog, IsAtLeastAsWideAsItsCaption)
{
    const std::string caption = "Quarnodel PreProceso";
    wxDialog* dlg = CreateMessageBoxDialog(nullptr, "Hecho.", caption, MessageBoxLayoutFor(MB_OK));
    wxScreenDC dc;
    dc.SetFont(dlg->GetFont().Bold());
    EXPECT_GT(dlg->GetSize().x, dc.GetTextExtent(wxString::FromUTF8(caption)).x + 100);
    dlg->Destroy();
}

namespace {
const char* Table(unsigned id)
{
    return id == 228 ? "Formato del archivo de entrada de datos desconodido\nImposible continuar"
                     : nullptr;
}
} // namespace

// The close box pressed twice while a slow machine takes the box down: two
// close requests in a row, the second finding the run already ended. A box
// with a close box ends its run once, with its closing answer; one that can
// only be answered stays up through both and is answered. A second end of
// the run would trip the toolkit's check (a test failure here).
TEST(MessageBoxDialog, TwoCloseRequestsInARowEndItsRunOnce)
{
    struct Case {
        unsigned style;
        int result;
    } cases[] = {{MB_OK, IDOK}, {MB_OKCANCEL, IDCANCEL}, {MB_YESNO, IDNO}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        wxDialog* dlg = CreateMessageBoxDialog(nullptr, "Hecho.", "Quarno", MessageBoxLayoutFor(c.style));
        int ends = 0;
        dlg->Bind(wxEVT_SHOW, [dlg, &ends](wxShowEvent& e) {
            e.Skip();
            if (!e.IsShown()) {
                ++ends;
                return;
            }
            // Once the modal run listens.
            dlg->CallAfter([dlg] {
                for (int i = 0; i < 2; ++i) {
                    wxCloseEvent close(wxEVT_CLOSE_WINDOW, dlg->GetId());
                    close.SetEventObject(dlg);
                    close.SetCanVeto(true);
                    dlg->ProcessWindowEvent(close);
                }
                if (dlg->IsModal()) {
                    wxCommandEvent press(wxEVT_BUTTON, wxID_HIGHEST + IDNO);
                    if (wxWindow* no = dlg->FindWindow(wxID_HIGHEST + IDNO))
                        no->ProcessWindowEvent(press);
                }
                // Not ended by either: the result says so.
                if (dlg->IsModal())
                    dlg->EndModal(-7);
            });
        });
        EXPECT_EQ(c.result, dlg->ShowModal());
        EXPECT_EQ(1, ends);
        dlg->Destroy();
    }
}

// A box answered as it comes up (Return typed at once), before its placing
// once up has run: the placing finds it down and leaves it down, also where
// the display tells of the box's mapping only after the answer (a busy
// machine), which makes the toolkit take the box for shown again. Shown
// again, it would take the keyboard from the window under it while no longer
// listening, and the user's next keys would be lost in it.
TEST(MessageBoxDialog, ABoxAnsweredAsItComesUpStaysDown)
{
    for (const bool mappingToldLate : {false, true}) {
        SCOPED_TRACE(mappingToldLate ? "its mapping told after the answer" : "its mapping told in time");
        wxDialog* dlg = CreateMessageBoxDialog(nullptr, "Hecho.", "Quarno", MessageBoxLayoutFor(MB_YESNO));
        // Bound after the box's own handler, this one runs first: the answer
        // comes before the placing.
        bool answered = false;
        dlg->Bind(wxEVT_SHOW, [dlg, &answered](wxShowEvent& e) {
            e.Skip();
            if (e.IsShown() && !answered)
                dlg->CallAfter([dlg, &answered] {
                    answered = true;
                    dlg->EndModal(IDYES);
                });
        });
        EXPECT_EQ(IDYES, dlg->ShowModal());
        if (mappingToldLate)
            TellMappedLate(dlg->GetHandle());
        wxTheApp->ProcessPendingEvents();
        EXPECT_FALSE(gtk_widget_get_visible(dlg->GetHandle()));
        dlg->Destroy();
    }
}

namespace {
class COnePage : public wxPrintout {
public:
    bool OnPrintPage(int) override { return true; }
    bool HasPage(int page) override { return page == 1; }
    void GetPageInfo(int* minPage, int* maxPage, int* from, int* to) override
    {
        *minPage = *maxPage = *from = *to = 1;
    }
};
}  // namespace

// The same for a preview closed as it comes up (Escape typed at once) whose
// mapping the display tells after the close: the preview, which asks for the
// keyboard each time it is shown, stays down.
TEST(PreviewFrameShow, APreviewClosedAsItComesUpStaysDown)
{
    auto* owner = new wxFrame(nullptr, wxID_ANY, "Quarno");
    owner->Show();
    auto* preview = new CPreviewFrame(new wxPrintPreview(new COnePage, new COnePage), owner,
                                      wxString::FromUTF8("Presentación preliminar"));
    preview->Initialize();
    preview->Show();
    preview->Close(true);
    ASSERT_FALSE(gtk_widget_get_visible(preview->GetHandle()));
    TellMappedLate(preview->GetHandle());
    wxTheApp->ProcessPendingEvents();
    EXPECT_FALSE(gtk_widget_get_visible(preview->GetHandle()));
    owner->Destroy();
}

TEST(WxUserPrompt, ServesTheProgramStringTable)
{
    CWxUserPrompt prompt(Table, "Quarno");
    SetUserPrompt(&prompt);
    EXPECT_EQ(LoadResourceString(228),
              "Formato del archivo de entrada de datos desconodido\nImposible continuar");
    EXPECT_EQ(LoadResourceString(229), "");
    SetUserPrompt(nullptr);

    CWxUserPrompt none(nullptr, "Quarno");
    EXPECT_EQ(none.LoadString(228), "");
}
