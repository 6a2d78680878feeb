// Principal stresses at amplifications far beyond the model: whatever factor
// the dialog accepts, the picture is the crosses clipped to the window (the
// sanitizer build checks that no coordinate overflows on the way).
#include "ProgramFixture.h"

#include "UserPrompt.h"
#include "drawlib_wx.h"

#include <wx/image.h>

#include <algorithm>
#include <string>

using namespace viewer_test;

namespace {

const char* const kAskQuit = "Desea salir  de Quarnodel PostProceso ?";

// The longest run of drawn pixels (not the window colour) along one of the
// four edges of the picture. Lines that leave the window cross an edge in a
// few pixels; a line drawn along an edge runs on.
int LongestEdgeRun(const wxImage& image)
{
    const wxColour background = mswin_colortable()[16];
    const int w = image.GetWidth(), h = image.GetHeight();
    auto drawn = [&](int x, int y) {
        return image.GetRed(x, y) != background.Red() || image.GetGreen(x, y) != background.Green() ||
               image.GetBlue(x, y) != background.Blue();
    };
    int longest = 0;
    auto walk = [&](int n, auto at) {
        int run = 0;
        for (int i = 0; i < n; ++i) {
            run = at(i) ? run + 1 : 0;
            longest = std::max(longest, run);
        }
    };
    walk(w, [&](int i) { return drawn(i, 0); });
    walk(w, [&](int i) { return drawn(i, h - 1); });
    walk(h, [&](int i) { return drawn(0, i); });
    walk(h, [&](int i) { return drawn(w - 1, i); });
    return longest;
}

Step Picture(const std::string& name)
{
    return Do([name](Script& s) {
        const wxImage picture = ViewPicture();
        s.Log(name + " colours " + std::to_string(CountColours(picture)) + " edge run " +
              std::to_string(LongestEdgeRun(picture)));
    });
}

int Logged(const Outcome& out, const std::string& name, const std::string& what)
{
    for (const std::string& line : out.log)
        if (line.rfind(name + " ", 0) == 0) {
            const std::size_t at = line.find(what + " ");
            if (at != std::string::npos)
                return std::stoi(line.substr(at + what.size() + 1));
        }
    return -1;
}

}  // namespace

TEST_F(ProgramTest, PrincipalStressesAtHugeAmplificationsStayInsideTheWindow)
{
    const std::string mesh = Example("cook_qu4");
    std::vector<Step> steps = {
        WaitBar(1, "Postproceso"), Click(1), WaitBar(0, "Geometría"),
        Click(5), WaitBarNot(0, "Geometría"), WaitMs(200),
        Do([](Script& s) { s.Log("vector results: " + s.Bar(0) + " | " + s.Bar(1) + " | " + s.Bar(2)); }),
        // Each picture is finished when the factor is asked again.
        ClickLabelled("Tensi"), WaitModal(), Picture("automatic"),
    };
    // "10" eight times: 1e8; then "1e22": 1e30.
    for (int i = 0; i < 8; ++i) {
        steps.push_back(Type("10"));
        steps.push_back(WaitMs(300));
    }
    steps.push_back(WaitModal());
    steps.push_back(Picture("1e8"));
    steps.push_back(Type("1e22"));
    steps.push_back(WaitModal());
    steps.push_back(Picture("1e30"));
    steps.push_back([](Script& s) {
        if (!s.Modal())
            return false;
        Script::Press(*s.Modal(), wxID_CANCEL);
        return true;
    });
    steps.push_back(WaitBar(0, "Geometría"));
    steps.push_back(Close());
    steps.push_back(Answer(kAskQuit, IDYES));
    const Outcome out = Run({"--nosplash", mesh}, steps);
    for (const std::string& line : out.log)
        std::printf("%s\n", line.c_str());
    EXPECT_EQ(0, out.status);
    for (const char* name : {"automatic", "1e8", "1e30"}) {
        // The model and the crosses in their two colours are drawn...
        EXPECT_GT(Logged(out, name, "colours"), 3) << name;
        // ... and nothing runs along the window's edges.
        const int run = Logged(out, name, "edge run");
        EXPECT_GE(run, 0) << name;
        EXPECT_LT(run, 40) << name;
    }
}
