#include "WxUserPrompt.h"

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/dcscreen.h>
#include <wx/dialog.h>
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
// once up has run: the placing finds it down and leaves it down. Shown again,
// it would take the keyboard from the window under it while no longer
// listening, and the user's next keys would be lost in it.
TEST(MessageBoxDialog, ABoxAnsweredAsItComesUpStaysDown)
{
    wxDialog* dlg = CreateMessageBoxDialog(nullptr, "Hecho.", "Quarno", MessageBoxLayoutFor(MB_YESNO));
    // Bound after the box's own handler, this one runs first: the answer
    // comes before the placing.
    dlg->Bind(wxEVT_SHOW, [dlg](wxShowEvent& e) {
        e.Skip();
        if (e.IsShown())
            dlg->CallAfter([dlg] { dlg->EndModal(IDYES); });
    });
    EXPECT_EQ(IDYES, dlg->ShowModal());
    wxTheApp->ProcessPendingEvents();
    EXPECT_FALSE(gtk_widget_get_visible(dlg->GetHandle()));
    dlg->Destroy();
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
