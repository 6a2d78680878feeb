// The welcome, user and about dialogs.
#include "SettingsTestHome.h"

#include "AboutDlg.h"
#include "ModalRuns.h"
#include "PasswordDlg.h"
#include "ReadErrorsDlg.h"
#include "SessionText.h"
#include "SolverStringIds.h"
#include "UserInfoDlg.h"
#include "WelcomeDlg.h"

#include <wx/app.h>
#include <wx/checkbox.h>
#include <wx/dcmemory.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

class Dialogs : public SettingsHome {
protected:
    void TearDown() override
    {
        OverrideProgramFileVersion(nullptr);
        SettingsHome::TearDown();
    }
};

TEST_F(Dialogs, WelcomeShowsTheModeAndTakesTheChoice)
{
    CWelcomeDlg dlg(nullptr);
    dlg.strUser = "alumno";
    dlg.nMode = MODE_EXERCISE;
    dlg.bNoShowAtStart = 0;
    dlg.InitDialog();
    EXPECT_TRUE(dlg.radioExercise->GetValue());
    EXPECT_FALSE(dlg.radioExample->GetValue());
    EXPECT_EQ(dlg.editUser->GetValue(), "alumno");
    EXPECT_FALSE(dlg.editUser->IsEditable());
    EXPECT_FALSE(dlg.checkNoShow->GetValue());
    EXPECT_EQ(dlg.checkNoShow->GetLabel(), "No mostrar al iniciar el programa    ");
    EXPECT_EQ(dlg.GetTitle(), "Bienvenido a Quarnodel");

    // The student picks guided work and switches the dialog off.
    dlg.radioExample->SetValue(true);
    wxCommandEvent pick(wxEVT_RADIOBUTTON, CWelcomeDlg::IDC_EXAMPLE);
    pick.SetEventObject(dlg.radioExample);
    dlg.radioExample->GetEventHandler()->ProcessEvent(pick);
    EXPECT_EQ(dlg.nMode, MODE_EXAMPLE);
    dlg.checkNoShow->SetValue(true);
    ASSERT_TRUE(dlg.TransferDataFromWindow());
    EXPECT_EQ(dlg.nMode, MODE_EXAMPLE);
    EXPECT_EQ(dlg.bNoShowAtStart, 1);
}

TEST_F(Dialogs, WelcomeEndsWithOkOrCancel)
{
    for (int button : {int(wxID_OK), int(wxID_CANCEL)}) {
        CWelcomeDlg dlg(nullptr);
        dlg.strUser = "alumno";
        EXPECT_EQ(RunModalScript(dlg,
                                 [&dlg, button] {
                                     wxCommandEvent click(wxEVT_BUTTON, button);
                                     click.SetEventObject(dlg.FindWindow(button));
                                     dlg.FindWindow(button)->GetEventHandler()->ProcessEvent(click);
                                 }),
                  button);
    }
}

TEST_F(Dialogs, WelcomePanelPicture)
{
    CWelcomeDlg dlg(nullptr);
    dlg.InitDialog();
    const wxSize size = dlg.panel->GetClientSize();
    ASSERT_GT(size.x, 217);
    ASSERT_GT(size.y, 47 + 123);
    wxBitmap bmp(size);
    {
        wxMemoryDC dc(bmp);
        dlg.DrawPanel(dc, size);
    }
    wxImage img = bmp.ConvertToImage();
    auto rgb = [&](int x, int y) {
        return MakeRGB(img.GetRed(x, y), img.GetGreen(x, y), img.GetBlue(x, y));
    };
    EXPECT_EQ(rgb(size.x - 2, 2), 0u);              // the black band beside PIC_WELCOME_TOP
    EXPECT_EQ(rgb(2, size.y - 2), 0xFFFFFFu);       // white under the title
    EXPECT_NE(rgb(size.x - 60, size.y - 50), 0xFFFFFFu);  // PIC_WELCOME_CORNER in the corner
    bool grey = false;  // the title "Bienvenidos" in grey below the band
    for (int y = 53; y < 53 + 35 && !grey; ++y)
        for (int x = 6; x < 150 && !grey; ++x)
            grey = rgb(x, y) == 0x7F7F7Fu;
    EXPECT_TRUE(grey);
}

TEST_F(Dialogs, UserInfoShowsNameAndMode)
{
    CAppSettings settings;
    settings.strUserName = "alumno";
    SetAppSettings(&settings);
    for (int mode : {MODE_EXAMPLE, MODE_EXERCISE}) {
        settings.nMode = mode;
        CUserInfoDlg dlg(nullptr);
        dlg.InitDialog();
        EXPECT_EQ(dlg.textUser->GetLabel(), "alumno");
        EXPECT_EQ(dlg.textMode->GetLabel(), mode == MODE_EXAMPLE ? "Ejemplo" : "Ejercicio");
    }
}

TEST_F(Dialogs, AboutShowsTheVersion)
{
    struct Case {
        bool available, beta, debug;
        const char* line;
    } cases[] = {
        {true, false, false, "Versión 2.00.2"},
        {false, false, false, "Versión "},
        {true, true, false, "Versión 2.00.2 Beta"},
        {true, false, true, "Versión 2.00.2 Debug (Uso interno, no distribuir)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        CFileVersion v;
        v.bAvailable = c.available;
        v.wMajor = 2;
        v.wRevision = 2;
        v.bPrerelease = c.beta;
        v.bDebug = c.debug;
        OverrideProgramFileVersion(&v);
        CAboutDlg dlg(nullptr);
        dlg.InitDialog();
        EXPECT_EQ(dlg.textVersion->GetLabel().utf8_string(), c.line);
        dlg.InitDialog();  // as showing the dialog does again
        EXPECT_EQ(dlg.textVersion->GetLabel().utf8_string(), c.line);
    }
}

} // namespace

namespace {

TEST_F(Dialogs, PasswordAcceptedOnlyWhenBothTextsAgree)
{
    CPasswordDlg dlg(nullptr);
    dlg.SetReturnCode(0);
    dlg.editNew->ChangeValue("clave");
    dlg.editVerify->ChangeValue("llave");
    wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
    dlg.OnOK(ok);
    EXPECT_EQ(dlg.GetReturnCode(), 0);
    EXPECT_EQ(dlg.editNew->GetValue(), "");
    EXPECT_EQ(dlg.editVerify->GetValue(), "");
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(prompt.shown[0].text, SolverString(STR_PASSWORD_FAILED));
    EXPECT_EQ(prompt.shown[0].style & MB_ICONMASK, unsigned(MB_ICONEXCLAMATION));

    dlg.editNew->ChangeValue("clave");
    dlg.editVerify->ChangeValue("clave");
    dlg.OnOK(ok);
    EXPECT_EQ(dlg.GetReturnCode(), wxID_OK);
    EXPECT_EQ(dlg.strPassword, "clave");
    EXPECT_EQ(prompt.shown.size(), 1u);
}

TEST_F(Dialogs, ReadErrorsShowsTheFileReadOnly)
{
    WriteFile(root + "/Warnings.txt", "Linea 3: aviso\r\nLinea 9: error\r\n");
    CReadErrorsDlg dlg(nullptr, root + "/Warnings.txt");
    dlg.InitDialog();
    EXPECT_EQ(dlg.editText->GetValue(), "Linea 3: aviso\nLinea 9: error\n");
    EXPECT_FALSE(dlg.editText->IsEditable());

    CReadErrorsDlg empty(nullptr);
    empty.InitDialog();
    EXPECT_EQ(empty.editText->GetValue(), "");
    EXPECT_TRUE(empty.editText->IsEditable());
}

} // namespace
