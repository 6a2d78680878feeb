// The pre-processor's settings: defaults on a first start, the colour text,
// and a round trip through the settings file.
#include "AnotherRun.h"
#include "MeshSettings.h"
#include "Pictures.h"
#include "Registry.h"

#include <gtest/gtest.h>
#include <wx/settings.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace {

class MeshSettingsFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/qd_mesh_settings_XXXXXX";
        root = mkdtemp(pattern);
        old = std::getenv("XDG_CONFIG_HOME");
        setenv("XDG_CONFIG_HOME", root.c_str(), 1);
        SetSettingsTitle("Quarnodel PreProceso");
    }
    void TearDown() override
    {
        setenv("XDG_CONFIG_HOME", old.c_str(), 1);
        SetSettingsTitle("Quarnodel PreProceso");
        std::filesystem::remove_all(root);
    }
    std::string root, old;
};

TEST(MeshColorText, WritesThreeNumbersAndReadsLowBytes)
{
    EXPECT_EQ(ColorToText(MakeRGB(128, 0, 255)), "128,0,255");
    EXPECT_EQ(ColorFromText("128,0,255"), MakeRGB(128, 0, 255));
    // Any of the delimiters separates; each value keeps its low byte.
    EXPECT_EQ(ColorFromText(" 1 : 2 = 3"), MakeRGB(1, 2, 3));
    EXPECT_EQ(ColorFromText("257,-1,512"), MakeRGB(1, 255, 0));
    EXPECT_EQ(ColorFromText("10"), MakeRGB(10, 0, 0));
    for (COLORREF c : {MakeRGB(0, 0, 0), MakeRGB(255, 255, 255), MakeRGB(12, 34, 56)})
        EXPECT_EQ(ColorFromText(ColorToText(c)), c);
}

// The contrast ratio of two colours as the web's accessibility rules define
// it: 1 for equal colours, 21 for black on white.
double Contrast(COLORREF a, COLORREF b)
{
    auto luminance = [](COLORREF c) {
        auto channel = [](int v) {
            const double s = v / 255.0;
            return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(GetRValue(c)) + 0.7152 * channel(GetGValue(c)) + 0.0722 * channel(GetBValue(c));
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST_F(MeshSettingsFile, FirstStartGivesTheDefaults)
{
    CMeshSettings s;
    s.LoadSettings();
    EXPECT_EQ(s.crBackground, SysColor(wxSYS_COLOUR_WINDOW));
    EXPECT_EQ(s.crNodeBrush, MakeRGB(255, 255, 255));
    // Element numbers read on the element fill, node numbers on white (the
    // paper, and most desktops' window colour), and the outlines on the
    // fill; the mesh stands out from the white around it.
    const COLORREF white = MakeRGB(255, 255, 255);
    EXPECT_GE(Contrast(s.crText, s.crElementBrush), 7.0);
    EXPECT_GE(Contrast(s.crText, white), 7.0);
    EXPECT_GE(Contrast(s.crElementPen, s.crElementBrush), 4.5);
    EXPECT_GE(Contrast(s.crElementBrush, white), 1.5);
    // What lies on the window-coloured background stands out from it.
    for (COLORREF c : {s.crNodePen, s.crText, s.crGrid})
        EXPECT_LT(GetRValue(c) + GetGValue(c) + GetBValue(c), 3 * 160);
    for (COLORREF c : {s.crSupports, s.crPointLoad, s.crWeightLoad, s.crAxes})
        EXPECT_EQ(c, MakeRGB(255, 0, 0));
    EXPECT_GE(Contrast(s.crDistrLoad, white), 3.0);
    EXPECT_GT(GetGValue(s.crDistrLoad), GetRValue(s.crDistrLoad) + GetBValue(s.crDistrLoad));
    EXPECT_EQ(s.crDistrLoadTan, MakeRGB(128, 0, 128));
    for (int on : {s.bDrawNodeNumbers, s.bDrawNodes, s.bDrawWeightLoad, s.bDrawElementNumbers,
                   s.bDrawBoundary, s.bDrawPointLoads, s.bDrawSideLoads})
        EXPECT_EQ(on, 1);
    EXPECT_EQ(s.bColorByMaterial, 0);
    EXPECT_EQ(s.bDrawCurves, 0);
    EXPECT_EQ(s.m_elementType.GetText(), "TRI3");
    EXPECT_EQ(s.lfFont.lfHeight, 14);
    EXPECT_EQ(s.lfFont.lfWidth, 6);
    EXPECT_EQ(s.lfFont.lfFaceName, "Arial");
    EXPECT_EQ(ElementTypeIndex(s.m_elementType), 0);
}

TEST_F(MeshSettingsFile, ValuesSurviveAnExitAndAStart)
{
    {
        CMeshSettings s;
        s.crBackground = MakeRGB(10, 20, 30);
        s.crAxes = MakeRGB(1, 2, 3);
        s.bDrawCurves = 1;
        s.bDrawNodes = 0;
        s.m_elementType = "QU8";
        CLogFont lf = s.lfFont;
        lf.lfHeight = 20;
        lf.lfFaceName = "Courier";
        s.SetDrawingFont(lf);
        s.SaveAtExit();
    }
    const std::string colors = CMeshSettings::SectionKey("Colors");
    EXPECT_EQ(RegReadString(colors, "BackGround"), "10,20,30");
    EXPECT_EQ(RegReadString(colors, "Axes"), "1,2,3");
    // "Current" is written, empty, at every exit.
    int found = 0;
    EXPECT_EQ(RegReadString(CMeshSettings::SectionKey("Biblioteca"), "Current"), "");
    EXPECT_EQ(RegReadDword(CMeshSettings::SectionKey("Font"), "Height", &found), 20);

    CMeshSettings t;
    t.LoadSettings();
    EXPECT_EQ(t.crBackground, MakeRGB(10, 20, 30));
    EXPECT_EQ(t.crAxes, MakeRGB(1, 2, 3));
    EXPECT_EQ(t.bDrawCurves, 1);
    EXPECT_EQ(t.bDrawNodes, 0);
    EXPECT_EQ(t.m_elementType.GetText(), "QU8");
    EXPECT_EQ(t.lfFont.lfHeight, 20);
    EXPECT_EQ(t.lfFont.lfFaceName, "Courier");
}

TEST_F(MeshSettingsFile, StoredWindowColourTextMeansTheSystemColour)
{
    RegWriteString(CMeshSettings::SectionKey("Colors"), "BackGround", "-1,-1,-1");
    RegWriteString(CMeshSettings::SectionKey("Biblioteca"), "Element", "qu8");
    CMeshSettings s;
    s.LoadSettings();
    EXPECT_EQ(s.crBackground, SysColor(wxSYS_COLOUR_WINDOW));
    // A type name in lower case matches no entry of the type box.
    EXPECT_EQ(ElementTypeIndex(s.m_elementType), -1);
}

// Two Quarnomesh at once, on settings a run stored before or on none: the
// one that quits last writes only what it changed, and the other's choices
// stay. The other run is a process of its own that starts, sets its values
// and quits while this run is open.
TEST_F(MeshSettingsFile, TwoRunsAtOnceKeepEachOthersChanges)
{
    for (bool established : {true, false}) {
        SCOPED_TRACE(established ? "stored before" : "none stored");
        std::filesystem::remove_all(root + "/Quarnodel");
        SetSettingsTitle("Quarnodel PreProceso");
        if (established) {
            CMeshSettings first;
            first.LoadSettings();
            first.SaveAtExit();
            SetSettingsTitle("Quarnodel PreProceso");
        }
        CMeshSettings mine;
        mine.LoadSettings();
        ASSERT_TRUE(InAnotherRun([] {
            SetSettingsTitle("Quarnodel PreProceso");
            CMeshSettings other;
            other.LoadSettings();
            other.bDrawNodeNumbers = 0;
            other.crGrid = MakeRGB(1, 2, 3);
            other.m_elementType = "QU8";
            other.SaveAtExit();
            CloseSettings();
            return true;
        }));
        mine.bDrawCurves = 1;
        mine.SaveAtExit();

        SetSettingsTitle("Quarnodel PreProceso");
        CMeshSettings next;
        next.LoadSettings();
        EXPECT_EQ(next.bDrawNodeNumbers, 0);
        EXPECT_EQ(next.crGrid, MakeRGB(1, 2, 3));
        EXPECT_EQ(next.m_elementType.GetText(), "QU8");
        EXPECT_EQ(next.bDrawCurves, 1);
        EXPECT_EQ(next.bDrawNodes, 1);
    }
}

} // namespace
