// A window test's off-screen picture: a white bitmap of the given size with
// a memory DC to draw on. Test fixtures derive from it to draw through dc
// and read back with Picture().
#pragma once

#include <wx/bitmap.h>
#include <wx/brush.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

class COffscreenPicture {
protected:
    COffscreenPicture(int width, int height) : bitmap(width, height, 24)
    {
        dc.SelectObject(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
    }
    ~COffscreenPicture() { dc.SelectObject(wxNullBitmap); }

    // What has been drawn so far.
    wxImage Picture()
    {
        dc.SelectObject(wxNullBitmap);
        wxImage img = bitmap.ConvertToImage();
        dc.SelectObject(bitmap);
        return img;
    }

    wxBitmap bitmap;
    wxMemoryDC dc;
};
