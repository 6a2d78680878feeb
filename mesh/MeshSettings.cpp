/*
 * Keeps the drawing settings and moves them between the settings store, this object and the
 * drawing code's drawSettings. Two tables pair each colour and switch with its stored name, member
 * and default, so that defaults, loading and writing run over the same entries. Construction fills
 * in defaults without needing the toolkit; LoadSettings needs it running, reads the store and then
 * takes the baseline through which SaveAtExit saves. ApplyToModel copies values, so it has to be
 * called again after a member changes.
 */
#include "MeshSettings.h"

#include "InstallPaths.h"
#include "Pictures.h"
#include "Registry.h"

#include <wx/settings.h>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace {

// Registered through SetMeshSettings and not owned here; null until then, so users of
// GetMeshSettings have to test it.
CMeshSettings* g_meshSettings = nullptr;

const char* const kRgbDelimiters = " \n\t,:=";

// The pointer to member names a field rather than an address, so one table serves every
// CMeshSettings object. The default has the same text form as a stored colour.
struct ColorField {
    const char* name;
    COLORREF CMeshSettings::*member;
    const char* defaultText;
};

// What lies on the background (node outlines, labels, grid and
// construction lines) is dark by default: the background is the system's
// window colour, white on most desktops and always white on paper. The
// elements are a light blue with dark blue outlines, so that their black
// numbers read on a projector and on paper (contrast above 10:1), and the
// mesh still stands out from the white around it; the distributed loads are
// a dark green for the same reason. Colours a settings file
// holds are taken as they are.
const ColorField kColors[CMeshSettings::NUM_COLORS] = {
    {"BackGround", &CMeshSettings::crBackground, "-1,-1,-1"},
    {"ElementBrush", &CMeshSettings::crElementBrush, "150,185,255"},
    {"ElementPen", &CMeshSettings::crElementPen, "0,0,160"},
    {"NodeBrush", &CMeshSettings::crNodeBrush, "255,255,255"},
    {"NodePen", &CMeshSettings::crNodePen, "0,0,0"},
    {"Supports", &CMeshSettings::crSupports, "255,0,0"},
    {"PunctualLoad", &CMeshSettings::crPointLoad, "255,0,0"},
    {"DistrLoad", &CMeshSettings::crDistrLoad, "0,150,0"},
    {"DistrLoadTan", &CMeshSettings::crDistrLoadTan, "128,0,128"},
    {"WeightLoad", &CMeshSettings::crWeightLoad, "255,0,0"},
    {"Text", &CMeshSettings::crText, "0,0,0"},
    {"Grid", &CMeshSettings::crGrid, "128,128,128"},
    {"Axes", &CMeshSettings::crAxes, "255,0,0"},
};

struct SwitchField {
    const char* name;
    int CMeshSettings::*member;
    int defaultValue;
};

// Some names, such as "WeightLoad", also occur among the colours; they do not clash because
// switches are stored under "Draw" and colours under "Colors".
const SwitchField kSwitches[] = {
    {"NodeNumbers", &CMeshSettings::bDrawNodeNumbers, 1},
    {"Nodes", &CMeshSettings::bDrawNodes, 1},
    {"ElementsNumbers", &CMeshSettings::bDrawElementNumbers, 1},
    {"WeightLoad", &CMeshSettings::bDrawWeightLoad, 1},
    {"Boundary", &CMeshSettings::bDrawBoundary, 1},
    {"PunctualLoad", &CMeshSettings::bDrawPointLoads, 1},
    {"SideLoad", &CMeshSettings::bDrawSideLoads, 1},
    {"ColorMaterial", &CMeshSettings::bColorByMaterial, 0},
    {"DrawCurves", &CMeshSettings::bDrawCurves, 0},
};

// The names as stored. Their positions are the element-type indices, which the main frame's list
// of display names follows.
const char* const kElementTypes[NUM_ELEMENT_TYPES] = {"TRI3", "TRI6", "QU4", "QU8", "QU9"};

const char* const kWindowColorText = "-1,-1,-1";

COLORREF WindowColor()
{
    return SysColor(wxSYS_COLOUR_WINDOW);
}

int ReadInt(const std::string& key, const char* name, int defaultValue)
{
    // The found flag tells a stored 0 from a missing value; testing the value itself would turn a
    // switch that was set to 0 back to its default.
    int found = 0;
    int value = RegReadDword(key, name, &found);
    return found ? value : defaultValue;
}

std::string ReadText(const std::string& key, const char* name, const char* defaultText)
{
    // An empty stored text cannot be told from a missing one: both take the
    // default, as the profile functions did.
    std::string text = RegReadString(key, name);
    return text.empty() ? std::string(defaultText) : text;
}

} // namespace

std::string ColorToText(COLORREF c)
{
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%d,%d,%d", GetRValue(c), GetGValue(c), GetBValue(c));
    return buffer;
}

// Tokens count from 1, and a missing one gives 0: "10,20" becomes 10, 20, 0.
COLORREF ColorFromText(const std::string& text)
{
    CNumString s(text);
    const int r = s.GetToken(1, kRgbDelimiters).IsEmpty() ? 0 : std::atoi(s.GetToken(1, kRgbDelimiters).c_str());
    const int g = s.GetToken(2, kRgbDelimiters).IsEmpty() ? 0 : std::atoi(s.GetToken(2, kRgbDelimiters).c_str());
    const int b = s.GetToken(3, kRgbDelimiters).IsEmpty() ? 0 : std::atoi(s.GetToken(3, kRgbDelimiters).c_str());
    // Only the low byte of each part is kept, so 300 becomes 44 and -1 becomes 255.
    return MakeRGB(r & 0xFF, g & 0xFF, b & 0xFF);
}

// The comparison is exact, including case: "QU8" gives 3, while "qu8" gives -1.
int ElementTypeIndex(const std::string& name)
{
    for (int i = 0; i < NUM_ELEMENT_TYPES; ++i) {
        if (name == kElementTypes[i])
            return i;
    }
    return -1;
}

const char* ElementTypeName(int index)
{
    return index >= 0 && index < NUM_ELEMENT_TYPES ? kElementTypes[index] : "";
}

CMeshSettings* GetMeshSettings() { return g_meshSettings; }
void SetMeshSettings(CMeshSettings* settings) { g_meshSettings = settings; }

CMeshSettings::CMeshSettings()
{
    SetDefaults();
}

// The background stays white until LoadSettings: the system's window colour
// can be asked only once the toolkit runs, and the application object is
// built before that.
void CMeshSettings::SetDefaults()
{
    // Entry 0 has to stay the background, the one colour whose default depends on the system.
    for (int i = 0; i < NUM_COLORS; ++i)
        this->*kColors[i].member = i == 0 ? MakeRGB(255, 255, 255) : ColorFromText(kColors[i].defaultText);
    for (const SwitchField& s : kSwitches)
        this->*s.member = s.defaultValue;
    CLogFont lf;
    lf.lfHeight = 14;
    lf.lfWidth = 6;
    lf.lfFaceName = "Arial";
    // The font itself is made when the toolkit runs (LoadSettings, or the
    // first drawing).
    lfFont = lf;
    m_elementType = "TRI3";
    ApplyToModel();
}

std::string CMeshSettings::SettingsKey()
{
    return "Software\\Ostrelka\\Quarnodel PreProceso";
}

std::string CMeshSettings::SectionKey(const char* section)
{
    return SettingsKey() + "\\" + section;
}

COLORREF* CMeshSettings::ColorByIndex(int i)
{
    // The pointer leads into this object, so writing through it changes the setting itself. An
    // index out of range gives null.
    return i >= 0 && i < NUM_COLORS ? &(this->*kColors[i].member) : nullptr;
}

// Replaces the description and the font made from it together. DrawingFont rebuilds only a font
// that is not valid, so changing lfFont alone would leave the old font in use.
void CMeshSettings::SetDrawingFont(const CLogFont& lf)
{
    lfFont = lf;
    m_font = FontFromLogFont(lf);
}

const wxFont& CMeshSettings::DrawingFont()
{
    if (!m_font.IsOk())
        m_font = FontFromLogFont(lfFont);
    return m_font;
}

void CMeshSettings::LoadSettings()
{
    const std::string colors = SectionKey("Colors");
    for (const ColorField& c : kColors) {
        const std::string text = ReadText(colors, c.name, c.defaultText);
        // The mark for the system's window colour is recognised by its exact text and for the
        // background only; in another entry it would be read as 255, 255, 255.
        if (c.member == &CMeshSettings::crBackground && text == kWindowColorText)
            crBackground = WindowColor();
        else
            this->*c.member = ColorFromText(text);
    }

    const std::string font = SectionKey("Font");
    CLogFont lf;
    lf.lfHeight = ReadInt(font, "Height", 14);
    lf.lfWidth = ReadInt(font, "Width", 6);
    lf.lfEscapement = ReadInt(font, "Escapement", 0);
    lf.lfOrientation = ReadInt(font, "Orientation", 0);
    lf.lfWeight = ReadInt(font, "Weight", 0);
    // These fields hold one byte, so a larger stored number loses its upper part: 256 becomes 0.
    lf.lfItalic = static_cast<unsigned char>(ReadInt(font, "Italic", 0));
    lf.lfUnderline = static_cast<unsigned char>(ReadInt(font, "Underline", 0));
    lf.lfStrikeOut = static_cast<unsigned char>(ReadInt(font, "StrikeOut", 0));
    lf.lfCharSet = static_cast<unsigned char>(ReadInt(font, "CharSet", 0));
    lf.lfOutPrecision = static_cast<unsigned char>(ReadInt(font, "OutPrecision", 0));
    lf.lfQuality = static_cast<unsigned char>(ReadInt(font, "Quality", 0));
    lf.lfPitchAndFamily = static_cast<unsigned char>(ReadInt(font, "PitchAndFamily", 0));
    lf.lfFaceName = ReadText(font, "FaceName", "Arial");
    // 31 characters plus the terminator fill the 32-character face name of a Windows LOGFONT.
    if (lf.lfFaceName.size() > 31)
        lf.lfFaceName.resize(31);
    SetDrawingFont(lf);

    const std::string draw = SectionKey("Draw");
    for (const SwitchField& s : kSwitches)
        this->*s.member = ReadInt(draw, s.name, s.defaultValue);

    m_examplesPath = RegReadString(SectionKey("Settings"), "PathExamples");
    // With no stored path the default folder is used as it is; only a stored path goes through
    // CompleteUsersExamples.
    if (m_examplesPath.IsEmpty())
        m_examplesPath = DefaultExamplesPath();
    else
        CompleteUsersExamples(m_examplesPath.GetText());
    // Changes the working directory of the whole process, so relative file names are resolved from
    // the examples folder afterwards.
    ApplyExamplesFolder();

    m_elementType = ReadText(SectionKey("Biblioteca"), "Element", "TRI3");
    // Has to follow the switches, colours and font, since the drawing code receives copies of
    // them.
    ApplyToModel();
    // Taken last, when the members hold what was loaded.
    baseline.Take();
}

// The counterpart of LoadSettings: section and value names must agree with those read there, or a
// saved value would be missed and its default used.
void CMeshSettings::WriteValues()
{
    const std::string library = SectionKey("Biblioteca");
    RegWriteString(library, "Current", m_currentLibrary);
    RegWriteString(library, "Element", m_elementType);

    const std::string colors = SectionKey("Colors");
    for (const ColorField& c : kColors)
        RegWriteString(colors, c.name, ColorToText(this->*c.member));

    const std::string font = SectionKey("Font");
    const CLogFont& lf = lfFont;
    RegWriteDword(font, "Height", lf.lfHeight);
    RegWriteDword(font, "Width", lf.lfWidth);
    RegWriteDword(font, "Escapement", lf.lfEscapement);
    RegWriteDword(font, "Orientation", lf.lfOrientation);
    RegWriteDword(font, "Weight", lf.lfWeight);
    RegWriteDword(font, "Italic", lf.lfItalic);
    RegWriteDword(font, "Underline", lf.lfUnderline);
    RegWriteDword(font, "StrikeOut", lf.lfStrikeOut);
    RegWriteDword(font, "CharSet", lf.lfCharSet);
    RegWriteDword(font, "OutPrecision", lf.lfOutPrecision);
    RegWriteDword(font, "Quality", lf.lfQuality);
    RegWriteDword(font, "PitchAndFamily", lf.lfPitchAndFamily);
    RegWriteString(font, "FaceName", lf.lfFaceName);

    const std::string draw = SectionKey("Draw");
    for (const SwitchField& s : kSwitches)
        RegWriteDword(draw, s.name, this->*s.member);

    RegWriteString(SectionKey("Settings"), "PathExamples", m_examplesPath);
}

void CMeshSettings::SaveAtExit()
{
    // Saving relies on the baseline that LoadSettings takes, so loading comes first.
    baseline.Save();
}

std::string CMeshSettings::DefaultExamplesPath()
{
    return ProgramExamplesFolder();
}

void CMeshSettings::ApplyExamplesFolder()
{
    // An empty or vanished folder leaves the working directory as it was, and so does a chdir that
    // fails, whose result is deliberately dropped.
    if (!m_examplesPath.IsEmpty() && DirectoryExists(m_examplesPath))
        (void)chdir(m_examplesPath.c_str());
}

void CMeshSettings::ApplyToModel()
{
    CMeshDrawSettings& d = drawSettings;
    d.bNodeNumbers = bDrawNodeNumbers;
    d.bNodes = bDrawNodes;
    d.bBoundary = bDrawBoundary;
    d.bPunctualLoad = bDrawPointLoads;
    d.bWeightLoad = bDrawWeightLoad;
    d.bElementsNumbers = bDrawElementNumbers;
    d.bColorMaterial = bColorByMaterial;
    d.bDrawCurves = bDrawCurves;
    d.crSupports = crSupports;
    d.crPunctualLoad = crPointLoad;
    d.crDistrLoad = crDistrLoad;
    d.crDistrLoadTan = crDistrLoadTan;
    // The size comes from the font's description, not from the wxFont, so it is available before
    // the toolkit runs.
    d.nFontHeight = lfFont.lfHeight;
    d.nFontWidth = lfFont.lfWidth;
}
