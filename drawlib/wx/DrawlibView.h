// A window that serves as the window device's drawing surface: it paints the
// device's bitmap, makes a new one when its size changes and feeds the
// device with the pointer, the buttons and the keys. A program puts one in
// its frame and hands it to mswin_attach when it is first shown.
#pragma once

#include <wx/window.h>

class CDrawlibView : public wxWindow {
public:
    CDrawlibView(wxWindow* parent, wxWindowID id = wxID_ANY,
                 const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize);

protected:
    // Called on a size change; the default hands the size to mswin_resize.
    virtual void Resized(int width, int height);

private:
    void OnPaint(wxPaintEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnMouse(wxMouseEvent& event);
    void OnChar(wxKeyEvent& event);
    void OnKeyUp(wxKeyEvent& event);
};
