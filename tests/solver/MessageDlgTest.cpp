// Quarno's message box: which buttons each style shows, with which captions
// and codes, which one Enter presses; and when an optional hint shows.
#include "SettingsTestHome.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/checkbox.h>

#include <vector>

namespace {

struct Shown {
    int id;
    const char* caption;
    int code;
};

struct StyleCase {
    int style;
    std::vector<Shown> buttons;  // the shown ones, top to bottom
    int focus;                   // button Enter presses, 0 = none
};

class MessageBox : public SettingsHome {};

TEST_F(MessageBox, ButtonSetsAndDefaultButtons)
{
    const StyleCase cases[] = {
        {MB_OK, {{192, "Aceptar", IDOK}}, 192},
        {MB_OK | MB_DEFBUTTON2, {{192, "Aceptar", IDOK}}, 192},
        {MB_OK | MB_DEFBUTTON3, {{192, "Aceptar", IDOK}}, 192},
        {MB_OKCANCEL, {{164, "Aceptar", IDOK}, {165, "Cancelar", IDCANCEL}}, 164},
        {MB_OKCANCEL | MB_DEFBUTTON2, {{164, "Aceptar", IDOK}, {165, "Cancelar", IDCANCEL}}, 165},
        {MB_ABORTRETRYIGNORE,
         {{192, "Reintentar", IDRETRY}, {193, "Ignorar", IDIGNORE}, {163, "Abandonar", IDABORT}},
         192},
        {MB_ABORTRETRYIGNORE | MB_DEFBUTTON3,
         {{192, "Reintentar", IDRETRY}, {193, "Ignorar", IDIGNORE}, {163, "Abandonar", IDABORT}},
         193},
        {MB_YESNOCANCEL | MB_DEFBUTTON2,
         {{192, "No", IDNO}, {193, "Cancelar", IDCANCEL}, {163, "Si", IDYES}}, 192},
        {MB_YESNO, {{164, "Si", IDYES}, {165, "No", IDNO}}, 164},
        {MB_YESNO | MB_DEFBUTTON2, {{164, "Si", IDYES}, {165, "No", IDNO}}, 165},
        {MB_RETRYCANCEL | MB_DEFBUTTON3, {{164, "Reintentar", IDRETRY}, {165, "Cancelar", IDCANCEL}},
         164},
        {0x06, {}, 0},
        {0x0F | MB_DEFBUTTON2, {}, 0},
    };
    const int all[] = {192, 193, 163, 164, 165};
    for (const StyleCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "style 0x" << std::hex << c.style);
        CMessageDlg dlg(nullptr, "Texto", "Quarnodel", c.style);
        dlg.InitDialog();
        EXPECT_EQ(dlg.GetTitle(), "Quarnodel");
        for (int id : all) {
            const Shown* expected = nullptr;
            for (const Shown& s : c.buttons) {
                if (s.id == id)
                    expected = &s;
            }
            wxButton* b = dlg.GetButtonById(id);
            ASSERT_NE(b, nullptr);
            EXPECT_EQ(b->IsShown(), expected != nullptr) << "button " << id;
            EXPECT_EQ(dlg.ResultCodeOf(id), expected ? expected->code : 0) << "button " << id;
            if (expected) {
                EXPECT_EQ(b->GetLabel().utf8_string(), expected->caption) << "button " << id;
            }
        }
        // Shown ones stand top to bottom in the order of the set.
        for (size_t i = 1; i < c.buttons.size(); ++i)
            EXPECT_LT(dlg.GetButtonById(c.buttons[i - 1].id)->GetPosition().y,
                      dlg.GetButtonById(c.buttons[i].id)->GetPosition().y);
        EXPECT_EQ(dlg.FocusedButton(), c.focus);
        EXPECT_FALSE(dlg.FindWindow(CMessageDlg::IDC_DONT_SHOW)->IsShown());
    }
}

// Keys reach the box as the toolkit delivers them: through its char hook.
int PressKey(CMessageDlg& dlg, int code)
{
    dlg.SetReturnCode(-1);
    wxKeyEvent key(wxEVT_CHAR_HOOK);
    key.m_keyCode = code;
    dlg.ProcessWindowEvent(key);
    return dlg.GetReturnCode();
}

TEST_F(MessageBox, EnterEscapeAndClose)
{
    {
        CMessageDlg dlg(nullptr, "Texto", "Quarnodel", MB_YESNOCANCEL | MB_DEFBUTTON2);
        dlg.InitDialog();
        EXPECT_EQ(PressKey(dlg, WXK_RETURN), IDNO);
        EXPECT_EQ(PressKey(dlg, WXK_ESCAPE), IDCANCEL);
        EXPECT_EQ(PressKey(dlg, 'A'), -1);
    }
    {
        // No button at all: Enter does nothing; Escape and the close box answer 2.
        CMessageDlg dlg(nullptr, "Texto", "Quarnodel", 0x06);
        dlg.InitDialog();
        EXPECT_EQ(PressKey(dlg, WXK_RETURN), -1);
        EXPECT_EQ(PressKey(dlg, WXK_ESCAPE), IDCANCEL);
        dlg.SetReturnCode(-1);
        dlg.Close();
        EXPECT_EQ(dlg.GetReturnCode(), IDCANCEL);
    }
    {
        // A click gives the clicked button's code; focus moved by the user
        // moves what Enter presses.
        CMessageDlg dlg(nullptr, "Texto", "Quarnodel", MB_ABORTRETRYIGNORE);
        dlg.InitDialog();
        wxCommandEvent click(wxEVT_BUTTON, 163);
        click.SetEventObject(dlg.GetButtonById(163));
        dlg.GetButtonById(163)->GetEventHandler()->ProcessEvent(click);
        EXPECT_EQ(dlg.GetReturnCode(), IDABORT);
        wxFocusEvent focus(wxEVT_SET_FOCUS, 193);
        dlg.GetButtonById(193)->GetEventHandler()->ProcessEvent(focus);
        EXPECT_EQ(PressKey(dlg, WXK_RETURN), IDIGNORE);
    }
}

TEST_F(MessageBox, RunsModallyForReal)
{
    // One real modal run, ended by Enter once the box is up.
    wxTheApp->CallAfter([] {
        for (wxWindow* w : wxTopLevelWindows)
            if (auto* box = dynamic_cast<CMessageDlg*>(w))
                if (box->IsModal())
                    box->PressEnter();
    });
    EXPECT_EQ(CMessageDlg::Show("Texto", "Quarnodel", MB_YESNO | MB_ICONQUESTION), IDYES);
}

class OptionalHint : public SettingsHome {
protected:
    void SetUp() override
    {
        SettingsHome::SetUp();
        SetAppSettings(&settings);
        SetModalResponder([this](wxDialog& d) {
            auto* box = dynamic_cast<COptionalMessageDlg*>(&d);
            EXPECT_NE(box, nullptr);
            if (!box)
                return 0;
            ++shown;
            lastText = box->strMessage;
            EXPECT_TRUE(box->FindWindow(CMessageDlg::IDC_DONT_SHOW)->IsShown());
            if (tick)
                static_cast<wxCheckBox*>(box->FindWindow(CMessageDlg::IDC_DONT_SHOW))
                    ->SetValue(true);
            box->PressEnter();
            return box->GetReturnCode();
        });
    }

    CAppSettings settings;
    int shown = 0;
    bool tick = false;
    std::string lastText;
};

TEST_F(OptionalHint, ShownByModeAndSwitch)
{
    struct Case {
        const char* what;
        int mode, messages, switch3;
        int id;
        bool shows;
    } cases[] = {
        {"exercise mode hides every hint", MODE_EXERCISE, MSG_ALWAYS, 1, 2003, false},
        {"message mode never", MODE_EXAMPLE, MSG_NEVER, 1, 2003, false},
        {"selected, switch cleared", MODE_EXAMPLE, MSG_SELECTED, 0, 2003, false},
        {"selected, other switch set", MODE_EXAMPLE, MSG_SELECTED, 0, 2000, true},
        {"selected, switch set", MODE_EXAMPLE, MSG_SELECTED, 1, 2003, true},
        {"always, switch cleared", MODE_EXAMPLE, MSG_ALWAYS, 0, 2003, true},
        {"an id without a switch", MODE_EXAMPLE, MSG_ALWAYS, 1, 2020, false},
        {"an id below the range", MODE_EXAMPLE, MSG_ALWAYS, 1, 1999, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        settings.nMode = c.mode;
        settings.nMessages = c.messages;
        settings.nMessagesArray[3] = c.switch3;
        shown = 0;
        const int result = ShowOptionalMessage(c.id, SolverString(2003), "Quarnodel",
                                               MB_OK | MB_ICONINFORMATION);
        EXPECT_EQ(shown, c.shows ? 1 : 0);
        EXPECT_EQ(result, 1);
    }
}

TEST_F(OptionalHint, TickedBoxSwitchesTheHintOff)
{
    tick = true;
    EXPECT_EQ(ShowOptionalMessage(2000, SolverString(2000), "Quarnodel", MB_OK | 0x40), IDOK);
    EXPECT_EQ(lastText, SolverString(2000));
    EXPECT_EQ(settings.nMessagesArray[0], 0);
    EXPECT_EQ(settings.nMessagesArray[3], 1);
    tick = false;
    EXPECT_EQ(ShowOptionalMessage(2000, SolverString(2000), "Quarnodel", MB_OK | 0x40), 1);
    EXPECT_EQ(shown, 1);

    // In "always" it still shows, and ticking still clears the switch.
    settings.nMessages = MSG_ALWAYS;
    tick = true;
    ShowOptionalMessage(2003, SolverString(2003), "Quarnodel", MB_OK | 0x40);
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(settings.nMessagesArray[3], 0);

    // The switch reaches the settings file with the next save.
    settings.Save();
    EXPECT_EQ(RegReadString(std::string(Key()) + "\\MessagesArray", "3"), "0");
}

} // namespace
