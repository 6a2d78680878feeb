// Pictures of every panel and dialog for a person to look at: written to the
// folder named by QD_SHOTS (the screenshots target).
#include "PanelsFixture.h"
#include "ShotFolder.h"

#include "FolderDlg.h"
#include "GeometryDlg.h"
#include "InfoPanel.h"
#include "LabelsDlg.h"
#include "LoadCaseDlg.h"
#include "MaterialsPanel.h"
#include "OptionsDlg.h"
#include "PageSetupDlg.h"
#include "Panels.h"
#include "PostScriptDlg.h"
#include "ResultDlg.h"
#include "ValueDlg.h"
#include "ValuesPanel.h"

#include <wx/dcmemory.h>
#include <wx/dcclient.h>

#include <cstdlib>

namespace {

// Shows the panels and dialogs one after another with sample data and saves a PNG of each. It
// compares no pixels: the pictures are meant to be looked at. Capture does the showing, copying
// and hiding, and SetUp finds the target folder. The order in the test matters: the device and its
// colours come before the legends, and the model is loaded before the information panel and the
// dialogs that read it.
class PanelShots : public PanelsFixture {
protected:
    void SetUp() override
    {
        shots = ShotFolder();
        // Checked before the base SetUp, so a failure leaves frame null and the base TearDown
        // returns at once.
        ASSERT_FALSE(shots.empty());
        PanelsFixture::SetUp();
        // SaveFile needs the PNG handler registered first.
        wxInitAllImageHandlers();
    }

    void Capture(wxWindow* w, const std::string& name)
    {
        w->Move(20, 20);
        w->Show();
        w->Raise();
        w->Refresh();
        w->Update();
        // Sixty turns of at least 5 ms give the window some 300 ms to appear and paint before its
        // pixels are copied.
        Settle(60);
        const wxSize size = w->GetSize();
        wxBitmap bitmap(size.x, size.y, 24);
        {
            // The inner block ends the memory DC before the save, since a bitmap should not be
            // saved while still selected into a DC.
            wxMemoryDC mem(bitmap);
            wxWindowDC window(w);
            mem.Blit(0, 0, size.x, size.y, &window, 0, 0);
        }
        bitmap.SaveFile(shots + "/" + name + ".png", wxBITMAP_TYPE_PNG);
        w->Hide();
    }

    std::string shots;
};

TEST_F(PanelShots, PanelsAndDialogs)
{
    OpenDevice();
    // Replaces the 8 colours set by OpenDevice, to match the 12 bands drawn below.
    define_colores(12);
    // Twelve bands need 13 bounds. They run from -2.5 to -2.5 + 0.5 * 12 = 3.5, the same range as
    // the panel's texts.
    float levels[13];
    for (int k = 0; k <= 12; ++k)
        levels[k] = -2.5f + 0.5f * static_cast<float>(k);
    auto* values = new CValuesPanel(frame);
    values->DrawLegend(legend_layout(false, 12, levels));
    const ValuesTexts texts = contour_texts(2, "Tensiones", "Syy-Tensiones", -2.5, 3.5);
    values->SetTexts(texts.title, texts.min, texts.max);
    Capture(values, "values_isoareas");
    values->DrawLegend(legend_layout(true, 6, levels));
    Capture(values, "values_isolines");

    auto* materials = new CMaterialsPanel(frame);
    materials->DrawMaterials({1, 2, 3});
    Capture(materials, "materials");

    std::string results;
    for (const char* step : {"1", "2"})
        results += Header("Desplazamientos", std::string("    1 ") + step + "    2    1    0") +
                   "1 0 0\n2 0.001 -0.002\n3 0.001 -0.002\n4 0 0\n" +
                   Header("Tensiones", std::string("    1 ") + step + "    3    1    0") +
                   "1 1 2 3\n2 1 2 3\n3 1 2 3\n4 1 2 3\n";
    Load(OneQuadMesh(), results);
    auto* info = new CInfoPanel(frame);
    info->SetLines(model_info_lines());
    Capture(info, "information");

    CFolderDlg folderDlg(frame, "/usr/share/quarnodel/examples");
    Capture(&folderDlg, "dialog_folder");
    CPostScriptDlg postscript(frame);
    Capture(&postscript, "dialog_postscript");
    CValueDlg value(frame, "Amplificación:", wxPoint(UNPLACED, UNPLACED));
    Capture(&value, "dialog_value");
    CLoadCaseDlg loadCase(frame);
    Capture(&loadCase, "dialog_load_case");
    CPageSetupDlg page(frame);
    page.bLegend = page.bInfoBar = 1;
    page.InitDialog();
    Capture(&page, "dialog_page_setup");
    COptionsDlg options(frame, options_from_settings());
    Capture(&options, "dialog_options");
    CResultDlg result(frame, true);
    // With no load case chosen, InitDialog takes the first one and reports it to the scripted
    // prompt, so the contour dialog below finds a case already selected.
    result.InitDialog();
    Capture(&result, "dialog_result_vectors");
    CResultDlg contours(frame, false);
    contours.InitDialog();
    Capture(&contours, "dialog_result_contours");
    GeometryRecord record = geometry_from_model();
    record.bMaterials = 1;
    // A definite material number shows the dialog with a single material selected rather than
    // "all".
    record.nMaterial = 1;
    CGeometryDlg geometry(frame, record);
    Capture(&geometry, "dialog_geometry");
    CLabelsDlg labels(frame);
    Capture(&labels, "dialog_labels");
}

} // namespace
