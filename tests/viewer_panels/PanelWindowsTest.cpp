// The three modeless panels: what they paint into their bitmaps, where they
// go on their first showing, and how Esc, Enter and the close box act.
#include "PanelsFixture.h"
#include "WaitUntil.h"

#include "Contours.h"
#include "InfoPanel.h"
#include "MaterialsPanel.h"
#include "Panels.h"
#include "ValuesPanel.h"
#include "drawlib_wx.h"

#include <wx/dcclient.h>

namespace {

using PanelWindows = PanelsFixture;

TEST_F(PanelWindows, ValuesPanelPaintsBandsLinesAndLabels)
{
    OpenDevice();
    auto* panel = new CValuesPanel(frame);
    const wxColour* table = mswin_colortable();
    const float levels[5] = {0, 1, 2, 3, 4};
    const Legend areas = legend_layout(false, 4, levels);
    panel->DrawLegend(areas);
    const wxRect& bar = panel->rcBar;
    const wxBitmap& picture = panel->GetPicture();
    // Band k fills the k-th quarter of the bar counted from the bottom.
    for (int k = 0; k < 4; ++k) {
        const int y = bar.GetBottom() - bar.height * (2 * k + 1) / 8;
        EXPECT_TRUE(Same(Pixel(picture, bar.x + bar.width / 2, y), table[areas.bars[static_cast<std::size_t>(k)].colour]))
            << "band " << k;
    }
    // Labels are written in the label column, the bar's right is untouched.
    bool written = false;
    for (int y = panel->rcLabels.y; y < panel->rcLabels.GetBottom() && !written; ++y)
        for (int x = panel->rcLabels.x; x < panel->rcLabels.GetRight() && !written; ++x)
            written = !Same(Pixel(picture, x, y), Face());
    EXPECT_TRUE(written);

    // Isolines: one-pixel lines, the face colour between them.
    const Legend lines = legend_layout(true, 3, levels);
    panel->DrawLegend(lines);
    float Y0 = 0, Y1 = 0;
    legend_bar_range(Y0, Y1);
    const int middle = legend_row(lines.bars[1].y0, Y0, Y1, bar.height);
    EXPECT_TRUE(Same(Pixel(picture, bar.x + 2, bar.y + middle), table[lines.bars[1].colour]));
    EXPECT_TRUE(Same(Pixel(picture, bar.x + 2, bar.y + middle - 3), Face()));

    const ValuesTexts texts = contour_texts(0, "Desplazamientos", "|Desplazamientos|", 0, 0.25);
    panel->SetTexts(texts.title, texts.min, texts.max);
    EXPECT_EQ(panel->GetTitle(), "Desplazamientos (m)");
    EXPECT_EQ(panel->strMax, "Max: 0.25");
    EXPECT_EQ(panel->FindWindow(CValuesPanel::IDC_MIN)->GetLabel(), "Min: 0");
}

TEST_F(PanelWindows, MaterialsPanelBoxesInTheirColours)
{
    OpenDevice();
    auto* panel = new CMaterialsPanel(frame);
    const wxColour* table = mswin_colortable();
    panel->DrawMaterials({2, 5});
    const wxSize size = panel->GetPicture().GetSize();
    for (const MaterialKey& key : materials_layout({2, 5})) {
        const int x = (materials_column(key.x1, size.x) + materials_column(key.x2, size.x)) / 2;
        const int y = (materials_row(key.y1, size.y) + materials_row(key.y2, size.y)) / 2;
        EXPECT_TRUE(Same(Pixel(panel->GetPicture(), x, y), table[key.material])) << key.material;
        EXPECT_TRUE(Same(Pixel(panel->GetPicture(), materials_column(key.x1, size.x),  y), *wxBLACK));
    }
    // A label whose row lies below the panel is clipped, not refused.
    panel->Label(0.7f, 0.0f, "Mat. 9");
}

// Every line is written, the file's line too when the name is UTF-8 or
// Latin-1 bytes from an older system.
TEST_F(PanelWindows, InfoPanelWritesEachLineInItsBand)
{
    for (const char* file : {"Archivo: 'x.dat'.", "Archivo: 'vi\xf1" "a.dat'.", "Archivo: 'vi\xc3\xb1" "a.dat'."}) {
        SCOPED_TRACE(file);
        auto* panel = new CInfoPanel(frame);
        panel->SetLines({file, "4 Puntos y 1 Elementos", "4 Nodos por Elemento",
                         "4 Puntos de Gauss por elemento", "No hay analisis cargado.",
                         "No hay paso de carga en activo"});
        const wxBitmap& picture = panel->GetPicture();
        const wxSize size = picture.GetSize();
        const std::vector<InfoLine> laid = info_layout(std::vector<std::string>(6, "x"));
        const int h = size.y * 1 / 7;
        for (const InfoLine& line : laid) {
            const int row = info_row(line.y, INFO_TOP, INFO_BOTTOM, size.y);
            bool written = false;
            for (int y = std::max(row - h / 2, 0); y <= std::min(row + h / 2, size.y - 1) && !written; ++y)
                for (int x = size.y / 10; x < size.x / 2 && !written; ++x)
                    written = !Same(Pixel(picture, x, y), Face());
            EXPECT_TRUE(written) << "row " << row;
        }
        panel->Destroy();
    }
}

TEST_F(PanelWindows, FirstShowingPlacesThePanelsAgainstTheView)
{
    wxWindow* view = new wxWindow(frame, wxID_ANY);
    frame->SendSizeEvent();
    Settle();
    CValuesPanel* values = new CValuesPanel(frame);
    CMaterialsPanel* materials = new CMaterialsPanel(frame);
    CInfoPanel* info = new CInfoPanel(frame);
    for (CPanelWindow* p : std::initializer_list<CPanelWindow*>{values, materials, info}) {
        p->SetAnchor(view);
        p->Show();
    }
    // Each places itself as it first shows, a while later on a busy machine.
    ASSERT_TRUE(WaitUntil([&] { return values->bPlaced && materials->bPlaced && info->bPlaced; }));
    Settle(30);
    const wxRect v(view->GetScreenPosition(), view->GetClientSize());
    const wxRect rv = values->GetScreenRect(), rm = materials->GetScreenRect(), ri = info->GetScreenRect();
    // Window managers may shift a window by its decorations: a few pixels.
    // The values panel stands beside the window, clear of the drawing,
    // where the screen has room.
    ASSERT_LT(frame->GetScreenRect().GetRight() + rv.width, wxGetDisplaySize().x);
    EXPECT_FALSE(rv.Intersects(v));
    EXPECT_NEAR(rv.GetLeft(), frame->GetScreenRect().GetRight(), 12);
    EXPECT_NEAR(rv.GetBottom(), v.GetBottom(), 40);
    EXPECT_NEAR(rm.GetRight(), v.GetRight(), 12);
    EXPECT_NEAR(rm.GetTop(), v.GetTop(), 40);
    EXPECT_NEAR(ri.GetLeft(), v.GetLeft(), 12);
    EXPECT_NEAR(ri.GetBottom(), v.GetBottom(), 40);
    EXPECT_EQ(values->bPlaced, 1);
    // Once placed, the user's place is kept.
    values->Hide();
    values->Move(rv.x - 50, rv.y - 50);
    Settle();
    values->Show();
    Settle(20);
    EXPECT_NEAR(values->GetScreenRect().x, rv.x - 50, 12);
}

// A long result title widens the values panel (its legend stays where it
// was), and a view that runs past the screen's bottom keeps the panel on it.
TEST_F(PanelWindows, TheValuesPanelFitsItsTitleAndTheScreen)
{
    CValuesPanel* values = new CValuesPanel(frame);
    const wxSize before = values->GetClientSize();
    const wxRect bar = values->rcBar;
    const ValuesTexts texts = contour_texts(2, "Tensiones", "Sxx-Tensiones", -1234.5, 98765.25);
    values->SetTexts(texts.title, texts.min, texts.max);
    wxClientDC dc(values);
    wxFont bold = values->GetFont();
    bold.MakeBold();
    dc.SetFont(bold);
    EXPECT_GT(values->GetClientSize().x, dc.GetTextExtent(values->GetTitle()).x);
    EXPECT_GE(values->GetClientSize().x, before.x);
    EXPECT_EQ(values->GetClientSize().y, before.y);
    EXPECT_EQ(values->GetPicture().GetWidth(), values->GetClientSize().x);
    EXPECT_EQ(values->rcBar, bar);

    wxWindow* view = new wxWindow(frame, wxID_ANY);
    frame->SetSize(0, 0, 800, wxGetDisplaySize().y + 300);
    frame->SendSizeEvent();
    Settle();
    values->SetAnchor(view);
    values->Show();
    ASSERT_TRUE(WaitUntil([&] { return values->bPlaced != 0; }));
    Settle(30);
    EXPECT_LE(values->GetScreenRect().GetBottom(), wxGetDisplaySize().y - 1);
}

// The narrow panels are as wide as their captions need from the start
// ("Materiales" was cut to "M... es").
TEST_F(PanelWindows, ThePanelsCaptionsFitFromTheStart)
{
    for (CPanelWindow* panel : std::initializer_list<CPanelWindow*>{new CMaterialsPanel(frame), new CInfoPanel(frame)}) {
        wxClientDC dc(panel);
        wxFont bold = panel->GetFont();
        bold.MakeBold();
        dc.SetFont(bold);
        const int title = dc.GetTextExtent(panel->GetTitle()).x;
        // Under a window manager's title bar the text shares the width with
        // an icon and three boxes: about five character heights.
        EXPECT_GE(panel->GetClientSize().x, title + 5 * dc.GetCharHeight()) << panel->GetTitle();
        EXPECT_EQ(panel->GetPicture().GetWidth(), panel->GetClientSize().x) << panel->GetTitle();
    }
}

TEST_F(PanelWindows, EscAndTheCloseBoxCallTheOwnerEnterDoesNothing)
{
    auto* panel = new CInfoPanel(frame);
    int closings = 0;
    panel->SetClosed([&] { ++closings; panel->Hide(); });
    panel->Show();
    Settle();
    wxKeyEvent enter(wxEVT_CHAR_HOOK);
    enter.m_keyCode = WXK_RETURN;
    panel->GetEventHandler()->ProcessEvent(enter);
    EXPECT_EQ(closings, 0);
    EXPECT_TRUE(panel->IsShown());
    wxKeyEvent esc(wxEVT_CHAR_HOOK);
    esc.m_keyCode = WXK_ESCAPE;
    panel->GetEventHandler()->ProcessEvent(esc);
    EXPECT_EQ(closings, 1);
    EXPECT_FALSE(panel->IsShown());
    panel->Show();
    EXPECT_FALSE(panel->Close());  // vetoed: the panel lives on, hidden
    EXPECT_EQ(closings, 2);
    EXPECT_FALSE(panel->IsBeingDeleted());
}

} // namespace
