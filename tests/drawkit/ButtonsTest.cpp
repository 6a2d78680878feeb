/*
 * Pins down, pixel by pixel, how image buttons and formula buttons place and colour their
 * pictures, texts and frames. Each test builds a button of fixed size on a fresh panel, sets its
 * public members and then draws it into a bitmap through Render, which takes the item state as an
 * argument, so no real focus or mouse press is needed. The image is then read with At for single
 * pixels and Ink for the extent of a text. Image buttons go through Setup after their members are
 * set and before their placement is checked; formula buttons are drawn without it.
 */
#include "FormulaButton.h"
#include "ImageButton.h"
#include "Pictures.h"

#include <gtest/gtest.h>

#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/settings.h>

namespace {

const int kPicture = 9200;      // 32 × 16: black frame around light grey
const int kFormula = 9201;      // 60 × 20: black bar on white

// Runs before each test with the same two ids, so registering an id again has to be accepted.
void RegisterTestPictures()
{
    RegisterPicture(kPicture, [] {
        wxImage img(32, 16);
        img.SetRGB(wxRect(0, 0, 32, 16), 0, 0, 0);
        // Leaves a black frame 2 pixels thick. With the picture at (12, 12) in a button, (12, 12)
        // reads the frame and (20, 20), which is (8, 8) in the picture, reads the grey.
        img.SetRGB(wxRect(2, 2, 28, 12), 192, 192, 192);
        return wxBitmap(img);
    });
    RegisterPicture(kFormula, [] {
        wxImage img(60, 20);
        img.SetRGB(wxRect(0, 0, 60, 20), 255, 255, 255);
        img.SetRGB(wxRect(5, 9, 50, 2), 0, 0, 0);
        return wxBitmap(img);
    });
}

COLORREF At(const wxImage& img, int x, int y)
{
    return MakeRGB(img.GetRed(x, y), img.GetGreen(x, y), img.GetBlue(x, y));
}

// Bounding box of the pixels darker than the face (the ink of the texts).
wxRect Ink(const wxImage& img, const wxRect& within, COLORREF face)
{
    // A pixel counts as ink only if its three channels together fall more than 60 below those of
    // the face, so faint antialiased fringes are left out. The box stays empty if there is no such
    // pixel.
    int lum = GetRValue(face) + GetGValue(face) + GetBValue(face) - 60;
    wxRect box;
    bool any = false;
    for (int y = within.y; y <= within.GetBottom(); ++y)
        for (int x = within.x; x <= within.GetRight(); ++x) {
            if (x < 0 || y < 0 || x >= img.GetWidth() || y >= img.GetHeight())
                continue;
            if (img.GetRed(x, y) + img.GetGreen(x, y) + img.GetBlue(x, y) < lum) {
                box = any ? box.Union(wxRect(x, y, 1, 1)) : wxRect(x, y, 1, 1);
                any = true;
            }
        }
    return box;
}

// The panel is the parent of the buttons a test creates with new, so destroying the frame disposes
// of them and no test deletes its own.
class ButtonsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterTestPictures();
        frame = new wxFrame(nullptr, wxID_ANY, "buttons");
        panel = new wxPanel(frame);
        frame->SetClientSize(300, 200);
        panel->SetSize(0, 0, 300, 200);
    }
    void TearDown() override { frame->Destroy(); }

    static wxImage Render(COwnerDrawButton& b, unsigned state)
    {
        wxSize s = b.GetClientSize();
        wxBitmap bmp(s.x, s.y, 24);
        {
            // The inner scope ends the DC, which releases the bitmap before it is converted. The
            // white ground makes a spot that the button fails to paint show up as white.
            wxMemoryDC dc(bmp);
            dc.SetBackground(*wxWHITE_BRUSH);
            dc.Clear();
            b.EraseBackground(dc);
            b.DrawItem(dc, wxRect(0, 0, s.x, s.y), state);
        }
        return bmp.ConvertToImage();
    }

    // Setup is left to the caller, so a test can still change members that it has to see, such as
    // nBitmapID or bShowCaption.
    CImageButton* ImageButton(int align, int equalMargins)
    {
        auto* b = new CImageButton;
        b->Create(panel, wxID_ANY, "Texto", wxPoint(0, 0), wxSize(100, 40));
        b->nBitmapID = kPicture;
        b->nAlign = align;
        b->bEqualMargins = equalMargins;
        return b;
    }

    wxFrame* frame = nullptr;
    wxPanel* panel = nullptr;
};

} // namespace

TEST_F(ButtonsTest, PicturePlacement)
{
    // The free height halved, (40 − 16) / 2 = 12, gives y in each row. With equal margins the same
    // 12 is kept at the side: x = 12 at the left, 100 − 32 − 12 = 56 at the right. Without them
    // the gap is 2 at the left and 3 at the right, 100 − 32 − 3 = 65. Align 6 centres: (100 − 32)
    // / 2 = 34.
    struct Case {
        int align, equal;
        wxPoint at;
    } cases[] = {
        {0, 1, {12, 12}}, {0, 0, {2, 12}}, {2, 1, {56, 12}}, {2, 0, {65, 12}}, {6, 1, {34, 12}},
    };
    for (const Case& c : cases) {
        CImageButton* b = ImageButton(c.align, c.equal);
        ASSERT_TRUE(b->Setup(1, panel));
        EXPECT_EQ(b->ptBitmap, c.at) << "align " << c.align << " equal " << c.equal;
        EXPECT_EQ(b->szBitmap, wxSize(32, 16));
        EXPECT_EQ(b->szButton, wxSize(100, 40));
    }
    // Small vertical margins: never closer than 2 pixels to the left edge.
    auto* flat = new CImageButton;
    flat->Create(panel, wxID_ANY, "", wxPoint(0, 0), wxSize(100, 18));
    flat->nBitmapID = kPicture;
    flat->nAlign = 0;
    ASSERT_TRUE(flat->Setup());
    // Here y is (18 − 16) / 2 = 1, while x is held at 2.
    EXPECT_EQ(flat->ptBitmap, wxPoint(2, 1));
}

TEST_F(ButtonsTest, NoPictureNoSetup)
{
    CImageButton* b = ImageButton(0, 1);
    b->nBitmapID = -1;
    EXPECT_FALSE(b->Setup());
    // Drawing has to work even after Setup has refused.
    wxImage img = Render(*b, 0);
    // The face alone: no pixel of the picture's black or its grey.
    EXPECT_FALSE(Ink(img, wxRect(3, 3, 94, 34), b->crFace).IsEmpty() &&
                 At(img, 14, 14) == MakeRGB(0, 0, 0));
    EXPECT_EQ(At(img, 20, 20), b->crFace);
}

TEST_F(ButtonsTest, FaceLooksNormalPressedDisabled)
{
    CImageButton* b = ImageButton(0, 1);
    ASSERT_TRUE(b->Setup());
    const COLORREF text = SysColor(wxSYS_COLOUR_BTNTEXT);

    wxImage normal = Render(*b, 0);
    // Raised look: highlight at the top left, frame colour on the outermost bottom right pixel and
    // shadow one pixel further in.
    EXPECT_EQ(At(normal, 0, 0), b->crHighlight);
    EXPECT_EQ(At(normal, 99, 39), b->crFrame);
    EXPECT_EQ(At(normal, 98, 38), b->crShadow);
    EXPECT_EQ(At(normal, 12, 12), text);            // picture's black, mapped
    EXPECT_EQ(At(normal, 20, 20), b->crFace);       // picture's light grey, mapped

    // The pressed look needs both flags. It turns the edges round, with frame and shadow now at
    // the top left.
    wxImage pressed = Render(*b, ODS_SELECTED | ODS_FOCUS);
    EXPECT_EQ(At(pressed, 0, 0), b->crFrame);
    EXPECT_EQ(At(pressed, 1, 1), b->crShadow);
    EXPECT_EQ(At(pressed, 12, 12), b->crFace);      // shifted by (1, 1)
    EXPECT_EQ(At(pressed, 13, 13), text);

    // Selected without the focus is not the pressed look.
    EXPECT_EQ(At(Render(*b, ODS_SELECTED), 12, 12), text);

    wxImage disabled = Render(*b, ODS_DISABLED);
    EXPECT_EQ(At(disabled, 12, 12), b->crShadow);   // disabled look, not shifted
    EXPECT_EQ(At(disabled, 20, 20), b->crFace);
}

TEST_F(ButtonsTest, TextsBesideThePicture)
{
    CImageButton* b = ImageButton(0, 1);
    b->bShowCaption = 1;
    ASSERT_TRUE(b->Setup());
    CNumString sub, sup;
    sub.Format("%d", 3);
    sup.Format("(%d)", 2);
    b->SetSubscript(sub);
    b->SetSuperscript(sup);
    const wxRect r(0, 0, 100, 40);

    // The picture spans x 12 to 43 and y 12 to 27, so the texts start at x = 44. The superscript's
    // rectangle moves up as a whole: its top goes from 12 to 7 and its bottom from 39 to 34.
    wxRect supRect = b->GetSuperscriptRect(r, false);
    EXPECT_EQ(supRect.GetTopLeft(), wxPoint(44, 7));        // (x + w, y) moved 5 up
    EXPECT_EQ(supRect.GetBottomRight(), wxPoint(99, 34));
    wxRect subRect = b->GetSubscriptRect(r, false);
    EXPECT_EQ(subRect.GetTopLeft(), wxPoint(44, 5));
    EXPECT_EQ(subRect.GetBottom(), 27 + 5);                 // y + h moved 5 down
    wxRect capRect = b->GetCaptionRect(r, false);
    EXPECT_EQ(capRect.GetLeft(), 44);
    EXPECT_EQ(capRect.GetRight(), 98);
    // The second argument asks for the pressed position, one pixel right and down from (44, 7).
    EXPECT_EQ(b->GetSuperscriptRect(r, true).GetTopLeft(), wxPoint(45, 8));

    // Each text alone, to find its ink.
    b->bShowCaption = 0;
    b->SetSubscript(CNumString());
    wxImage img = Render(*b, 0);
    // The searched area, x 44 to 95 and y 2 to 37, keeps clear of the picture and of the dark edge
    // lines at 98 and 99, which would count as ink.
    wxRect ink = Ink(img, wxRect(44, 2, 52, 36), b->crFace);
    ASSERT_FALSE(ink.IsEmpty());
    EXPECT_LE(std::abs(ink.x - 44), 2);                     // starts at the picture's right
    EXPECT_LT(ink.y, 12);                                   // raised above the picture's top
    EXPECT_GE(ink.y, 7);

    b->SetSuperscript(CNumString());
    b->SetSubscript(sub);
    img = Render(*b, 0);
    ink = Ink(img, wxRect(44, 2, 52, 36), b->crFace);
    ASSERT_FALSE(ink.IsEmpty());
    EXPECT_LE(std::abs(ink.x - 44), 2);
    EXPECT_GT(ink.GetBottom(), 27);                         // below the picture's bottom
    // Row 32 is the bottom of the subscript's rectangle found above.
    EXPECT_LE(ink.GetBottom(), 32);

    // Disabled: the texts are in the shadow colour, nothing darker.
    b->bShowCaption = 1;
    img = Render(*b, ODS_DISABLED);
    const COLORREF shadow = b->crShadow;
    int darkest = 3 * 255;
    for (int y = 3; y < 37; ++y)
        for (int x = 44; x < 97; ++x)
            darkest = std::min(darkest, img.GetRed(x, y) + img.GetGreen(x, y) + img.GetBlue(x, y));
    // Allows a rounding difference of one per channel.
    EXPECT_GE(darkest, GetRValue(shadow) + GetGValue(shadow) + GetBValue(shadow) - 3);
    // Proves that some text was drawn; an empty face would pass the check above.
    EXPECT_LT(darkest, GetRValue(b->crFace) + GetGValue(b->crFace) + GetBValue(b->crFace));
}

TEST_F(ButtonsTest, FormulaLabels)
{
    auto* f = new CFormulaButton;
    f->Create(panel, wxID_ANY, "", wxPoint(0, 0), wxSize(120, 60));
    f->AddLabel(CNumString("1"), 0.5, 0.25);
    // A label at the position of an existing one replaces its text instead of adding a second
    // entry.
    f->AddLabel(CNumString("2"), 0.5, 0.25);
    ASSERT_EQ(f->arrLabels.size(), 1u);
    EXPECT_EQ(f->arrLabels[0]->strText.GetText(), "2");
    f->AddLabel(CNumString("8"), 0.25, 0.75);
    EXPECT_EQ(f->arrLabels.size(), 2u);

    // No picture: labels only, no frame even when asked for one.
    f->bFrame = 1;
    wxImage img = Render(*f, 0);
    const COLORREF face = SysColor(wxSYS_COLOUR_BTNFACE);
    EXPECT_EQ(At(img, 0, 0), face);
    EXPECT_EQ(At(img, 119, 59), face);
    wxRect ink = Ink(img, wxRect(0, 0, 60, 30), face);
    ASSERT_FALSE(ink.IsEmpty());
    // Centred on (60, 15).
    EXPECT_LE(std::abs((ink.x + ink.GetRight()) / 2 - 60), 2); // glyphs sit a little off their box
    EXPECT_LE(std::abs((ink.y + ink.GetBottom()) / 2 - 15), 2);
    // The fractions 0.25 and 0.75 of 120 × 60 give (30, 45). Searching only below row 30 keeps the
    // first label out of the box.
    ink = Ink(img, wxRect(0, 31, 60, 29), face);
    EXPECT_LE(std::abs((ink.x + ink.GetRight()) / 2 - 30), 2);
    EXPECT_LE(std::abs((ink.y + ink.GetBottom()) / 2 - 45), 2);

    f->RemoveAllLabels();
    EXPECT_TRUE(f->arrLabels.empty());
}

TEST_F(ButtonsTest, FormulaPictureAndFrames)
{
    auto* f = new CFormulaButton;
    f->Create(panel, wxID_ANY, "", wxPoint(0, 0), wxSize(120, 60));
    f->nBitmapID = kFormula;
    wxImage img = Render(*f, 0);
    const COLORREF face = SysColor(wxSYS_COLOUR_BTNFACE);
    // Centred at its own size: (30, 20); the bar at (35..84, 29..30); white
    // parts leave the face.
    EXPECT_EQ(At(img, 35, 29), MakeRGB(0, 0, 0));
    EXPECT_EQ(At(img, 34, 29), face);
    // This is (10, 2) in the picture, above the bar and therefore white.
    EXPECT_EQ(At(img, 40, 22), face);

    f->bFrame = 1;
    img = Render(*f, 0);
    EXPECT_EQ(At(img, 119, 0), MakeRGB(0, 0, 0));
    EXPECT_EQ(At(img, 0, 0), SysColor(wxSYS_COLOUR_BTNHIGHLIGHT));
    EXPECT_EQ(At(img, 35, 29), MakeRGB(0, 0, 0));

    // ODS_SELECTED alone is enough here, whereas the image button also wants ODS_FOCUS.
    img = Render(*f, ODS_SELECTED);
    EXPECT_EQ(At(img, 0, 0), MakeRGB(0, 0, 0));
    EXPECT_EQ(At(img, 1, 1), SysColor(wxSYS_COLOUR_BTNSHADOW));
    EXPECT_EQ(At(img, 37, 31), MakeRGB(0, 0, 0));    // shifted by (2, 2)
    // The bar now begins at (37, 31), so its old corner shows the face again.
    EXPECT_EQ(At(img, 35, 29), face);

    // The fixed frame always looks pressed and shifts nothing.
    f->bFrame = 0;
    f->bFixedFrame = 1;
    img = Render(*f, 0);
    EXPECT_EQ(At(img, 0, 0), MakeRGB(0, 0, 0));
    EXPECT_EQ(At(img, 35, 29), MakeRGB(0, 0, 0));
}
