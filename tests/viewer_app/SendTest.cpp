// "Enviar": the mesh file shown goes to the desktop's mail client as an
// attachment; the command is greyed without a model or without a client.
#include "ProgramFixture.h"

#include "FakeMailClient.h"
#include "MainFrame.h"
#include "QuarnoviewApp.h"
#include "UserPrompt.h"
#include "ViewCommands.h"

#include <wx/app.h>
#include <wx/event.h>

#include <cstdlib>

using namespace viewer_test;

TEST_F(ProgramTest, SendGivesTheShownFileToTheMailClient)
{
    // The stand-in client on PATH, which the program inherits.
    const std::string bin = folder.File("bin");
    WriteFakeMailClient(bin);
    const std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    setenv("PATH", (bin + ":" + oldPath).c_str(), 1);

    auto logSend = [](const std::string& when) {
        return Do([when](Script& s) {
            wxUpdateUIEvent update(ID_FILE_SEND);
            s.Frame().ProcessWindowEvent(update);
            s.Log(when + (update.GetEnabled() ? " enabled" : " greyed"));
        });
    };
    const std::string mesh = folder.File(Example("cook_qu4"));
    const Outcome out = Run({"--nosplash"}, {
        WaitBar(1, "Postproceso"),
        logSend("no model"),
        Do([mesh](Script&) { wxTheApp->CallAfter([mesh] { GetViewApp()->OpenDocumentFile(mesh); }); }),
        ModelRead(),
        logSend("model"),
        Do([](Script& s) {
            wxCommandEvent send(wxEVT_MENU, ID_FILE_SEND);
            s.Frame().ProcessWindowEvent(send);
        }),
        WaitMs(500),
        Close(),
        Answer("Desea salir", IDYES),
    });
    setenv("PATH", oldPath.c_str(), 1);
    EXPECT_EQ(0, out.status);
    EXPECT_TRUE(out.Logged("no model greyed")) << ::testing::PrintToString(out.log);
    EXPECT_TRUE(out.Logged("model enabled")) << ::testing::PrintToString(out.log);
    EXPECT_EQ(FakeMailClientArguments(bin), (std::vector<std::string>{"--attach", mesh}));
}
