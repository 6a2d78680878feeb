/*
 * Copies four integer flags to check boxes and back through the wxWidgets transfer functions. The
 * flags must hold their starting values before the transfer to the window, and they change only in
 * the transfer back.
 */
#include "PageSetupDlg.h"

#include <wx/checkbox.h>

CPageSetupDlg::CPageSetupDlg(wxWindow* parent)
    : CViewerDialog(parent, IDD, "Preparar página", 230, 66)
{
    const struct {
        int id;
        const char* text;
    } items[4] = {{IDC_BLACK_WHITE, "Impresión en Blanco y negro"},
                  {IDC_LEGEND, "Imprimir leyenda"},
                  {IDC_INFO_BAR, "Imprimir barra de información inferior"},
                  {IDC_DATE, "Incluir fecha y hora en la impresión"}};
    for (int i = 0; i < 4; ++i)
        boxes[i] = new wxCheckBox(this, items[i].id, Text(items[i].text), At(7, 8 + 14 * i),
                                  Size(160, 10));
    AddButtons(173, 7);
}

bool CPageSetupDlg::TransferDataToWindow()
{
    // Same order as the items in the constructor and the flags in TransferDataFromWindow: boxes[1]
    // is the legend in all three. Reordering one list alone would swap settings.
    const int* flags[4] = {&bBlackWhite, &bLegend, &bInfoBar, &bDate};
    for (int i = 0; i < 4; ++i)
        boxes[i]->SetValue(*flags[i] != 0);
    return true;
}

bool CPageSetupDlg::TransferDataFromWindow()
{
    int* flags[4] = {&bBlackWhite, &bLegend, &bInfoBar, &bDate};
    for (int i = 0; i < 4; ++i)
        *flags[i] = boxes[i]->GetValue() ? 1 : 0;
    return true;
}
