#include "UpdateConfigDlg.h"


#include "PartialYield.h"
#include "SplashWnd.h"

#include <wx/app.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/time.h>
#include <wx/utils.h>

bool CUpdateConfigDlg::bWaits = true;

namespace {

// The window is painted before the work it reports goes on: its map and
// paint events are handled now (never the user's input), even at start-up
// when no event loop runs yet.
void PaintNow(wxWindow* window)
{
    for (int i = 0; i < 3; ++i)
        YieldWithoutInput(wxEVT_CATEGORY_UI);
    window->Update();
}

}  // namespace

CUpdateConfigDlg::CUpdateConfigDlg() = default;

bool CUpdateConfigDlg::Create(wxWindow* parent)
{
    if (!wxDialog::Create(parent, IDD, wxString::FromUTF8("Actualizando configuración"),
                          wxDefaultPosition, wxDefaultSize, wxCAPTION))
        return false;
    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(new wxStaticText(this, IDC_HEADING,
                              wxString::FromUTF8("Quarnodel está añadiendo una configuración "
                                                 "personalizada, espere por favor")),
             0, wxALL, 12);
    const struct { int id; const char* text; } kLines[] = {
        {IDC_STEP1, "Leyendo entradas de registro"},
        {IDC_STEP2, "Estableciendo parámetros por defecto"},
        {IDC_STEP3, "Escribiendo entradas de registro"},
    };
    for (const auto& l : kLines)
        top->Add(new wxStaticText(this, l.id, wxString::FromUTF8(l.text)), 0,
                 wxLEFT | wxRIGHT | wxBOTTOM, 12);

    fontDialog = GetFont();
    fontBold = fontDialog.Bold();
    fontHeading = fontBold;
    fontHeading.SetPointSize(static_cast<int>(fontDialog.GetPointSize() * 1.2));
    // GTK measures a line in the font set on it only once the window is on
    // the screen; before that it gives the dialog font's size, and the window
    // would be mapped too small and grow while it shows. Each line is given
    // the room that its widest face takes (the step lines turn bold in turn),
    // as measured here, so that the window is laid out at its final size
    // before it is shown and keeps that size.
    ReserveRoom(IDC_HEADING, fontHeading);
    for (const auto& l : kLines)
        ReserveRoom(l.id, fontBold);
    FindWindow(IDC_HEADING)->SetFont(fontHeading);
    FindWindow(IDC_STEP1)->SetFont(fontBold);
    nBoldLine = IDC_STEP1;
    SetSizerAndFit(top);

    Bind(wxEVT_SHOW, &CUpdateConfigDlg::OnShowWindow, this);
    dwLastTick = static_cast<std::uint64_t>(wxGetLocalTimeMillis().GetValue());
    CentreOnScreen();
    Show();
    PaintNow(this);
    return true;
}

void CUpdateConfigDlg::ReserveRoom(int id, const wxFont& widest)
{
    auto* line = static_cast<wxStaticText*>(FindWindow(id));
    int width = 0, height = 0;
    line->GetTextExtent(line->GetLabel(), &width, &height, nullptr, nullptr, &widest);
    // GTK rounds a label's width up to whole pixels after measuring.
    line->SetMinSize(wxSize(width + kRoundingPixels, height));
}

void CUpdateConfigDlg::OnShowWindow(wxShowEvent& event)
{
    if (event.IsShown()) {
        if (CSplashWnd* splash = CSplashWnd::GetSplashWnd())
            splash->Close();
        if (wxTheApp && wxTheApp->GetTopWindow() && wxTheApp->GetTopWindow() != this)
            wxTheApp->GetTopWindow()->Update();
    }
    event.Skip();
}

void CUpdateConfigDlg::Mark(unsigned minWaitMs, int lineBack, int lineBold)
{
    if (bWaits) {
        for (;;) {
            auto now = static_cast<std::uint64_t>(wxGetLocalTimeMillis().GetValue());
            if (now - dwLastTick >= minWaitMs)
                break;
            PaintNow(this);
            wxMilliSleep(10);
        }
    }
    if (wxWindow* w = FindWindow(lineBack))
        w->SetFont(fontDialog);
    if (lineBold) {
        if (wxWindow* w = FindWindow(lineBold))
            w->SetFont(fontBold);
    }
    nBoldLine = lineBold;
    Layout();
    Refresh();
    PaintNow(this);
    dwLastTick = static_cast<std::uint64_t>(wxGetLocalTimeMillis().GetValue());
}

void CUpdateConfigDlg::MarkRegistryRead() { Mark(400, IDC_STEP1, IDC_STEP2); }
void CUpdateConfigDlg::MarkDefaultsSet() { Mark(800, IDC_STEP2, IDC_STEP3); }
void CUpdateConfigDlg::MarkRegistryWritten() { Mark(400, IDC_STEP3, 0); }
