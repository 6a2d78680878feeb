// The pre-processor's persistent settings: drawing colours, the label font,
// the drawing switches, the element type of new elements and the working
// folder. The application object carries them for the whole run; the view,
// the dialogs and the model objects read the members directly (through
// GetMeshSettings when they have no application at hand).
//
// Stored under "Software\Ostrelka\Quarnodel PreProceso" (one settings file
// for this program, see the registry helpers); colours as "r,g,b" text.
// Another Quarnomesh may run at the same time: the exit writes over the file
// only the values this run changed since it loaded them, and the others
// only where the file has none.
#pragma once

#include "LogFont.h"
#include "MeshDrawSettings.h"
#include "NumString.h"
#include "Registry.h"

#include <wx/font.h>

#include <string>

// Writes "%d,%d,%d" of the colour's red, green and blue.
std::string ColorToText(COLORREF c);
// Reads three tokens split by " \n\t,:=", each cut to its low byte; missing
// tokens count as 0.
COLORREF ColorFromText(const std::string& text);

// The element type names of m_elementType, in the order of the type boxes;
// -1 for a name that is none of them (compared exactly).
int ElementTypeIndex(const std::string& name);
// "TRI3" .. "QU9" for 0..4, an empty text otherwise.
const char* ElementTypeName(int index);
constexpr int NUM_ELEMENT_TYPES = 5;

class CMeshSettings {
public:
    CMeshSettings();
    virtual ~CMeshSettings() = default;

    // Every value of the settings table in order. A missing value takes its
    // default; "BackGround" of "-1,-1,-1" (the default) is the system's
    // window colour.
    void LoadSettings();
    // "Biblioteca": "Current" and "Element", then every value of the table
    // in order (the window colour as its value), in one write of the file:
    // the values changed since LoadSettings over the file as it stands, the
    // others where it has none.
    void SaveAtExit();

    // The examples folder of a first start (ProgramExamplesFolder): never
    // the source tree's, for a program run from its build tree.
    static std::string DefaultExamplesPath();
    // m_examplesPath becomes the working folder when it names one.
    void ApplyExamplesFolder();

    // Replaces m_font (and its stored description).
    void SetDrawingFont(const CLogFont& lf);
    // m_font, made from lfFont when it is not made yet.
    const wxFont& DrawingFont();

    // The settings key of the program, and of one section below it.
    static std::string SettingsKey();
    static std::string SectionKey(const char* section);

    COLORREF crBackground;
    COLORREF crElementBrush, crElementPen;
    COLORREF crNodeBrush, crNodePen;
    COLORREF crSupports;
    COLORREF crPointLoad;
    COLORREF crDistrLoad, crDistrLoadTan;
    COLORREF crWeightLoad;
    COLORREF crText;
    COLORREF crGrid;
    COLORREF crAxes;
    CLogFont lfFont;  // what m_font was made from
    wxFont m_font;    // the drawing's labels
    int bDrawNodeNumbers, bDrawNodes, bDrawWeightLoad, bDrawElementNumbers, bDrawBoundary,
        bDrawPointLoads, bDrawSideLoads, bColorByMaterial, bDrawCurves;
    CNumString m_currentLibrary;  // written at exit; never set
    CNumString m_elementType;     // "TRI3", "TRI6", "QU4", "QU8" or "QU9"
    CNumString m_examplesPath;

    // What the model draws with, refreshed from the members above by
    // ApplyToModel; the view hands it to the document.
    CMeshDrawSettings drawSettings;
    void ApplyToModel();

    // The colours in the order of the settings table (13 entries).
    static constexpr int NUM_COLORS = 13;
    COLORREF* ColorByIndex(int i);

private:
    void SetDefaults();
    // Writes every stored value, in the order of SaveAtExit.
    void WriteValues();

    CSettingsBaseline baseline{[this] { WriteValues(); }};
};

// The settings of the running pre-processor (its application object); null
// until one is registered.
CMeshSettings* GetMeshSettings();
void SetMeshSettings(CMeshSettings* settings);
