// The modeless progress window of the first-run set-up of the settings: a
// heading and three step lines, the current one in bold. Each mark waits
// until a minimum time has passed since the previous one, so that the
// student can read the lines.
#pragma once

#include <wx/dialog.h>
#include <wx/font.h>

#include <cstdint>

class wxStaticText;

class CUpdateConfigDlg : public wxDialog {
public:
    enum { IDC_HEADING = 349, IDC_STEP1 = 350, IDC_STEP2 = 351, IDC_STEP3 = 352, IDD = 314 };

    CUpdateConfigDlg();
    // Builds and shows the window over parent (may be null); false when it
    // could not be created.
    bool Create(wxWindow* parent);

    // Minimum waits: 400, 800 and 400 ms after the previous mark.
    void MarkRegistryRead();
    void MarkDefaultsSet();
    void MarkRegistryWritten();

    // The step line (350..352) shown in bold, 0 after the last mark.
    int BoldLine() const { return nBoldLine; }

    // Tests set this to false to skip the waits.
    static bool bWaits;

private:
    // Gives the line id at least the size that its text takes in widest.
    void ReserveRoom(int id, const wxFont& widest);
    void Mark(unsigned minWaitMs, int lineBack, int lineBold);
    void OnShowWindow(wxShowEvent& event);

    static constexpr int kRoundingPixels = 2;

    wxFont fontBold;
    wxFont fontHeading;   // bold, 1.2 times the dialog font's height
    wxFont fontDialog;
    std::uint64_t dwLastTick = 0;   // ms
    int nBoldLine = 0;
};
