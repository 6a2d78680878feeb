// Draws without smoothing for the life of the object, so that lines and
// edges fall on whole pixels in their exact colours (the toolkit smooths by
// default on this platform). Restores the DC's previous mode.
#pragma once

#include <wx/dc.h>
#include <wx/graphics.h>

class CCrispDrawing {
public:
    explicit CCrispDrawing(wxDC& dc) : gc(dc.GetGraphicsContext())
    {
        if (gc) {
            mode = gc->GetAntialiasMode();
            gc->SetAntialiasMode(wxANTIALIAS_NONE);
        }
    }
    ~CCrispDrawing()
    {
        if (gc)
            gc->SetAntialiasMode(mode);
    }
    CCrispDrawing(const CCrispDrawing&) = delete;
    CCrispDrawing& operator=(const CCrispDrawing&) = delete;

private:
    wxGraphicsContext* gc;
    wxAntialiasMode mode = wxANTIALIAS_DEFAULT;
};
