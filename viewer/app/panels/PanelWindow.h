// The base of Quarnoview's three modeless panels: a small dialog beside the
// graphics view that keeps an off-screen bitmap of its client area. The
// drawing code paints into the bitmap; a paint copies it to the screen, so
// the panel keeps its last picture while hidden and after being covered.
// Enter does nothing; Esc and the close box call Closed (the owner decides
// what closing means); the main window's own keys (F1, Shift+F1) do what
// they do in the main window. On its first showing the panel stands beside the view
// given by SetAnchor.
#pragma once

#include <wx/bitmap.h>
#include <wx/dialog.h>

#include <functional>
#include <string>

class wxMemoryDC;

class CPanelWindow : public wxDialog {
public:
    // Where the panel goes, the first time it is shown, against the view.
    enum EPlace { PLACE_BOTTOM_RIGHT, PLACE_TOP_RIGHT, PLACE_BOTTOM_LEFT };

    // width, height: the client size in dialog units.
    CPanelWindow(wxWindow* parent, int id, const std::string& caption, int width, int height,
                 EPlace place);

    // The view the panel is placed against on its first showing (may be
    // null: the panel then stays where the system put it).
    void SetAnchor(wxWindow* view) { pAnchor = view; }
    // Called on Esc or the close box.
    void SetClosed(std::function<void()> closed) { fnClosed = std::move(closed); }
    // ShowWithoutActivating comes here too.
    bool Show(bool show = true) override;

    const wxBitmap& GetPicture() const { return bmpPanel; }
    // The fill colour of the next band, line or box: entry index of the
    // window device's colour map.
    void SetFillColour(int index);

    int bPlaced = 0;

protected:
    // Fills a rectangle of the bitmap with the dialog face colour.
    void ClearRect(const wxRect& rect);
    // A rectangle of the bitmap in the fill colour; outlined with a black
    // pen when outline is set, else in the fill colour alone.
    void FillRect(const wxRect& rect, bool outline);
    // Text in the dialog's font on a transparent background, its left edge
    // at x; centred on row y, or with its bottom on row y.
    void DrawText(const std::string& text, int x, int y, bool centred);
    wxSize ClientPixels() const { return bmpPanel.GetSize(); }
    // Widens the panel, never narrows it, so that the window manager's
    // title bar shows the whole title (the new columns in the face colour).
    void FitTitle(const wxString& title);

private:
    void OnPaint(wxPaintEvent& event);
    void OnCharHook(wxKeyEvent& event);
    void OnClose(wxCloseEvent& event);
    void Place();

    wxBitmap bmpPanel;
    wxColour crFill;
    EPlace ePlace;
    wxWindow* pAnchor = nullptr;
    std::function<void()> fnClosed;
};
