#include "StatusGauge.h"

#include "PartialYield.h"

#include <wx/dcclient.h>
#include <wx/event.h>
#include <wx/gauge.h>
#include <wx/statusbr.h>

#include <algorithm>

wxGauge* ShowStatusGauge(wxStatusBar& bar, int field, const wxString& text, int id)
{
    wxRect r;
    bar.GetFieldRect(field, r);
    wxClientDC dc(&bar);
    dc.SetFont(bar.GetFont());
    const int textWidth = dc.GetTextExtent(text).GetWidth() + 8;
    r.x += textWidth;
    r.width = std::max(10, r.width - textWidth);
    bar.SetStatusText(text, field);
    auto* gauge = new wxGauge(&bar, id, 100, r.GetPosition(), r.GetSize());
    gauge->SetValue(0);
    bar.Update();
    // A reading runs without returning to the event loop (which may not even
    // run yet at start-up), and the gauge must show all the same.
    YieldWithoutInput(wxEVT_CATEGORY_UI);
    return gauge;
}

void SetStatusGauge(wxGauge& gauge, int percent)
{
    const int value = std::clamp(percent, 0, 100);
    if (gauge.GetValue() == value)
        return;
    gauge.SetValue(value);
    YieldWithoutInput(wxEVT_CATEGORY_UI);
}
