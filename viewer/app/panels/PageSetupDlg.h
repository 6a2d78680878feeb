// "Preparar página": what the printed page carries besides the picture.
#pragma once

#include "ViewerDialog.h"

class wxCheckBox;

class CPageSetupDlg : public CViewerDialog {
public:
    enum { IDD = 148, IDC_LEGEND = 1002, IDC_BLACK_WHITE = 1020, IDC_INFO_BAR = 1023, IDC_DATE = 1024 };

    explicit CPageSetupDlg(wxWindow* parent);

    bool TransferDataToWindow() override;
    bool TransferDataFromWindow() override;

    int bBlackWhite = 0;
    int bLegend = 0;
    int bInfoBar = 0;
    int bDate = 0;

private:
    wxCheckBox* boxes[4];
};
