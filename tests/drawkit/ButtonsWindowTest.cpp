// A window with each kind of button. With QD_SCREENSHOT_DIR set, the window
// is also saved as buttons.png there for a look (and kept on screen for
// QD_SCREENSHOT_HOLD seconds, for a screen grab).
#include "FormulaButton.h"
#include "ImageButton.h"
#include "Pictures.h"

#include <gtest/gtest.h>

#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/settings.h>
#include <wx/stattext.h>
#include <wx/utils.h>

#include <cstdlib>
#include <functional>

namespace {

// Both ids differ from those in ButtonsTest.cpp, so the pictures stay apart if the tests share a
// program.
const int kSymbol = 9300;  // a stiffness symbol "K"
const int kFormula = 9301; // a fraction bar with room for numbers

// Runs draw once on a white 24-bit bitmap of the given size. The DC lives in an inner scope so
// that it lets go of the bitmap before the bitmap is returned.
wxBitmap DrawnPicture(int w, int h, const std::function<void(wxDC&)>& draw)
{
    wxBitmap bmp(w, h, 24);
    {
        wxMemoryDC dc(bmp);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        draw(dc);
    }
    return bmp;
}

void RegisterPictures()
{
    RegisterPicture(kSymbol, [] {
        return DrawnPicture(24, 20, [](wxDC& dc) {
            // An image button shows this grey in its face colour, so the letter appears to stand
            // on the button itself.
            dc.SetBrush(wxBrush(wxColour(192, 192, 192)));
            dc.SetPen(*wxTRANSPARENT_PEN);
            dc.DrawRectangle(0, 0, 24, 20);
            dc.SetFont(wxFont(wxFontInfo(12).Bold()));
            dc.SetTextForeground(*wxBLACK);
            dc.DrawText("K", 6, 1);
        });
    });
    RegisterPicture(kFormula, [] {
        return DrawnPicture(150, 50, [](wxDC& dc) {
            dc.SetFont(wxFont(wxFontInfo(12)));
            dc.SetTextForeground(*wxBLACK);
            dc.DrawText("u =", 4, 16);
            dc.SetPen(*wxBLACK_PEN);
            // The 150 × 50 picture sits 5 pixels inside a 160 × 60 button, which puts this line at
            // y = 30 there. Labels at heights 0.3 and 0.75 are centred on y = 18 and 45, one on
            // each side of it.
            dc.DrawLine(40, 25, 140, 25);
        });
    });
}

} // namespace

TEST(ButtonsWindow, EveryKindOfButton)
{
    RegisterPictures();
    auto* frame = new wxFrame(nullptr, wxID_ANY, "Botones");
    auto* panel = new wxPanel(frame);
    frame->SetClientSize(420, 200);
    panel->SetSize(0, 0, 420, 200);

    // A null sup or sub leaves that text unset. The order matters: the row number gives the id and
    // the position, and the disabled button is looked up later as number 4.
    struct ButtonCase {
        const char* caption;
        int align, showCaption;
        const char* sup;
        const char* sub;
        bool enabled;
    } cases[] = {
        {"Rigidez", 0, 1, nullptr, nullptr, true},
        {"Derecha", 2, 1, nullptr, nullptr, true},
        {"", 6, 0, nullptr, nullptr, true},
        {"", 0, 0, "(2)", "3", true},
        {"Inactivo", 0, 1, "(2)", "3", false},
    };
    std::vector<COwnerDrawButton*> buttons;
    int y = 10;
    int i = 0;
    for (const ButtonCase& s : cases) {
        auto* b = new CImageButton;
        // Rows 0 to 2 stack at x = 10 with y = 10, 55 and 100; rows 3 and 4 go to x = 130 with y =
        // 10 and 55.
        b->Create(panel, 100 + i, wxString::FromUTF8(s.caption),
                  wxPoint(i < 3 ? 10 : 130, i < 3 ? y + 45 * i : 10 + 45 * (i - 3)), wxSize(110, 36));
        b->nBitmapID = kSymbol;
        b->nAlign = s.align;
        b->bShowCaption = s.showCaption;
        if (s.sup)
            b->SetSuperscript(CNumString(s.sup));
        if (s.sub)
            b->SetSubscript(CNumString(s.sub));
        // Comes after the picture, alignment and texts are set, with the same id and parent as in
        // Create.
        ASSERT_TRUE(b->Setup(100 + i, panel));
        b->Enable(s.enabled);
        buttons.push_back(b);
        ++i;
    }
    auto* plain = new CFormulaButton;
    plain->Create(panel, 200, "", wxPoint(250, 10), wxSize(160, 60));
    plain->nBitmapID = kFormula;
    plain->bFrame = 1;
    plain->AddLabel(CNumString("F = 12.50"), 0.6, 0.3);
    plain->AddLabel(CNumString("K = 4.00"), 0.6, 0.75);
    buttons.push_back(plain);
    auto* labelsOnly = new CFormulaButton;
    labelsOnly->Create(panel, 201, "", wxPoint(250, 80), wxSize(160, 40));
    labelsOnly->AddLabel(CNumString("sólo etiquetas"), 0.5, 0.5);
    buttons.push_back(labelsOnly);
    auto* fixed = new CFormulaButton;
    fixed->Create(panel, 202, "", wxPoint(250, 130), wxSize(160, 60));
    fixed->nBitmapID = kFormula;
    fixed->bFixedFrame = 1;
    fixed->AddLabel(CNumString("1"), 0.6, 0.3);
    fixed->AddLabel(CNumString("2"), 0.6, 0.75);
    buttons.push_back(fixed);

    frame->Show();
    wxYield();

    // Clicking sends a button event with the control's id.
    int clicked = 0;
    // A button event is a command event and travels up to the parent, so one handler on the panel
    // is enough.
    panel->Bind(wxEVT_BUTTON, [&clicked](wxCommandEvent& e) { clicked = e.GetId(); });
    wxKeyEvent space(wxEVT_KEY_DOWN);
    space.m_keyCode = WXK_SPACE;
    space.SetEventObject(plain);
    // The handlers run before this call returns, so the id can be checked at once without
    // yielding.
    plain->ProcessWindowEvent(space);
    EXPECT_EQ(clicked, 200);
    // The row with enabled set to false must report the disabled flag and no other.
    EXPECT_EQ(buttons[4]->GetItemState(), ODS_DISABLED);

    // The window as its buttons draw it.
    wxBitmap shot(420, 200, 24);
    {
        wxMemoryDC dc(shot);
        dc.SetBackground(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE)));
        dc.Clear();
        for (COwnerDrawButton* b : buttons) {
            wxPoint at = b->GetPosition();
            // Each button draws from its own (0, 0). Moving the origin puts that point at the
            // button's place in the window, for example (250, 10) for the first formula button.
            dc.SetDeviceOrigin(at.x, at.y);
            b->EraseBackground(dc);
            b->DrawItem(dc, wxRect(b->GetClientSize()), b->GetItemState());
        }
    }
    if (const char* dir = std::getenv("QD_SCREENSHOT_DIR")) {
        shot.SaveFile(wxString(dir) + "/buttons.png", wxBITMAP_TYPE_PNG);
        if (const char* hold = std::getenv("QD_SCREENSHOT_HOLD")) {
            // Ten rounds of 100 ms make one second, so a value of 3 gives 30 rounds. Yielding in
            // each round keeps the window painted. Text that is not a number counts as 0 and skips
            // the wait.
            for (int t = 0; t < 10 * std::atoi(hold); ++t) {
                wxYield();
                wxMilliSleep(100);
            }
        }
    }
    // Takes the panel and all the buttons with it.
    frame->Destroy();
}
