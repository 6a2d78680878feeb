// The page range of GTK's print dialog against a printout of one page, by
// real keys and clicks under a window manager, on a display of the test's
// own: "Páginas:" left empty prints the page, and a range that holds no page
// prints nothing and a box says so (PageRangeRefusal).
#include "OwnDisplay.h"
#include "PagePrintout.h"
#include "PageSetup.h"
#include "PrintDialog.h"
#include "ScriptedPrompt.h"
#include "WaitUntil.h"

#include <gtest/gtest.h>
#include <wx/frame.h>

#include <memory>
#include <vector>

namespace {

const char* const kInnerRun = "QD_PLATFORM_PAGE_RANGE_RUN";

// A page of one picture: a black frame.
class CFramedPage : public CPagePrintout {
public:
    CFramedPage() : CPagePrintout("Hoja") {}

    int nPrinted = 0;

protected:
    wxSize PictureSize() const override { return wxSize(200, 100); }
    void DrawPicture(wxDC& dc) override
    {
        ++nPrinted;
        dc.SetPen(*wxBLACK_PEN);
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        dc.DrawRectangle(0, 0, 200, 100);
    }
};

// Each range of PageRangeCases typed in the dialog of the print call of the
// programs (ExpectEachPageRangePrintsOrIsTold): the call says whether a
// page came out, and the printout drew it only then.
TEST(UnderWindowManagerPageRange, AnEmptyRangePrintsAndARangeWithNoPageIsTold)
{
    if (!std::getenv(kInnerRun))
        GTEST_SKIP() << "runs on the display that PageRange starts";
    CScriptedPrompt prompt;
    wxFrame frame(nullptr, wxID_ANY, "Ventana", wxDefaultPosition, wxSize(320, 160));
    frame.Show();
    ASSERT_TRUE(WaitUntil([&] { return frame.IsActive(); })) << "the window never had the keys";
    std::vector<bool> answers;
    std::vector<int> pages;
    ExpectEachPageRangePrintsOrIsTold(prompt, [&] {
        CFramedPage page;
        answers.push_back(PrintWithRunSetup(&frame, page));
        pages.push_back(page.nPrinted);
    });
    ASSERT_EQ(answers.size(), PageRangeCases().size());
    for (size_t i = 0; i < answers.size(); ++i) {
        SCOPED_TRACE(PageRangeCases()[i].range);
        EXPECT_EQ(answers[i], PageRangeCases()[i].printed);
        EXPECT_EQ(pages[i], PageRangeCases()[i].printed ? 1 : 0);
    }
}

}  // namespace

// The cases above, run on a display of their own with a window manager.
TEST(PageRange, ThePrintDialogsRangeUnderAWindowManager)
{
    std::unique_ptr<COwnDisplay> display;
    if (const std::string skip = own_display::StartForOuterRun(kInnerRun, display); !skip.empty())
        GTEST_SKIP() << skip;
    own_display::ExpectInnerRunPasses(*display, kInnerRun, "UnderWindowManagerPageRange.*", "the page ranges");
}
