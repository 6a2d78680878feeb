// Quarnomesh's rulers on paper are closed on all four outer edges, as the
// screen shows them: there the view's border closes the top and left bands,
// whose outer edges the relief draws white; on the page nothing did, and
// those two bands ran out into the white sheet.
#include "PageCases.h"
#include "PageLines.h"
#include "PrintedPage.h"
#include "QuarnomeshView.h"
#include "ScratchFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// The line of lines that lies at, or null.
const CPageLine* LineAt(const std::vector<CPageLine>& lines, int at)
{
    for (const CPageLine& line : lines)
        if (line.from <= at && at <= line.to)
            return &line;
    return nullptr;
}

// The plate with Ver > Regla on, zoomed on its upper right part: the
// picture the page draws, read on a white sheet a little larger than it,
// has a line along each of its four edges, and the page printed on each
// sheet keeps them.
TEST(RulerEdges, EachOuterEdgeOfTheRulersIsALineOnThePage)
{
    CMeshPage mesh;
    CPrintedPage page = mesh.Page();
    ASSERT_TRUE(page.printout);
    CQuarnomeshView& view = mesh.View();
    view.OnToggleRulers();
    ASSERT_TRUE(view.bRulers);
    ASSERT_TRUE(mesh.ZoomOnTheUpperRight());
    const wxSize picture = view.GetClientSize();

    constexpr int around = 6;
    const wxSize sheet(picture.x + 2 * around, picture.y + 2 * around);
    wxImage drawn(sheet);
    drawn.SetRGB(wxRect(sheet), 255, 255, 255);
    drawn.Paste(PrintedOnWhite(*page.printout, picture), around, around);
    const std::vector<CPageLine> rows = PageLines(drawn, sheet, false, picture.x * 9 / 10);
    const std::vector<CPageLine> columns = PageLines(drawn, sheet, true, picture.y * 9 / 10);
    const struct {
        const char* what;
        const CPageLine* line;
        bool vertical;
    } edges[] = {
        {"top", LineAt(rows, around), false},
        {"left", LineAt(columns, around), true},
        {"bottom", LineAt(rows, around + picture.y - 1), false},
        {"right", LineAt(columns, around + picture.x - 1), true},
    };
    for (const auto& edge : edges)
        EXPECT_NE(edge.line, nullptr) << "no line along the " << edge.what << " edge of the picture";

    CScratchFolder folder;
    constexpr int dpi = 100;
    for (const CSheet& sheet : Sheets()) {
        SCOPED_TRACE(sheet.name);
        const std::string pdf = folder.File("regla.pdf");
        ASSERT_TRUE(PrintToPdf(*page.printout, pdf, sheet));
        const wxImage printed = RenderPdf(pdf, dpi);
        ASSERT_TRUE(printed.IsOk());
        const CPageScale scale(picture, sheet, dpi);
        const int margin = int(std::lround(around * scale.Scale()));
        wxRect place = scale.Picture();
        place.Inflate(margin);
        ASSERT_TRUE(wxRect(printed.GetSize()).Contains(place));
        const wxImage read = printed.GetSubImage(place);
        for (const auto& edge : edges)
            if (edge.line)
                EXPECT_TRUE(LineKept(read, *edge.line, scale.Scale(), edge.vertical))
                    << "the " << edge.what << " edge lost on the page";
    }
}

}  // namespace
