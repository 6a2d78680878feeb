#include "PanelWindow.h"

#include "ControlWithKeyboard.h"
#include "FileNames.h"
#include "HelpViewer.h"
#include "OuterRect.h"
#include "WorkArea.h"
#include "drawlib_wx.h"

#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/settings.h>

CPanelWindow::CPanelWindow(wxWindow* parent, int id, const std::string& caption, int width,
                           int height, EPlace place)
    : wxDialog(parent, id, wxString::FromUTF8(caption), wxDefaultPosition, wxDefaultSize,
               wxCAPTION | wxCLOSE_BOX | wxFRAME_FLOAT_ON_PARENT),
      crFill(*wxBLACK), ePlace(place)
{
    const wxSize size = ConvertDialogToPixels(wxSize(width, height));
    SetClientSize(size);
    bmpPanel.Create(size.x, size.y, 24);
    ClearRect(wxRect(size));
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    // "Información" and "Materiales" have no child window: Esc and F1 are
    // theirs once clicked.
    TakeKeysWithoutControls(*this);
    Bind(wxEVT_PAINT, &CPanelWindow::OnPaint, this);
    Bind(wxEVT_CHAR_HOOK, &CPanelWindow::OnCharHook, this);
    Bind(wxEVT_CLOSE_WINDOW, &CPanelWindow::OnClose, this);
    // A narrow panel ("Materiales") would have its caption cut.
    FitTitle(GetTitle());
}

void CPanelWindow::SetFillColour(int index)
{
    const wxColour* table = mswin_colortable();
    // Before the device has a colour map its entries are not colours yet.
    if (table && index >= 0 && index < 256 && table[index].IsOk())
        crFill = table[index];
}

void CPanelWindow::ClearRect(const wxRect& rect)
{
    wxMemoryDC dc(bmpPanel);
    const wxColour face = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE);
    dc.SetPen(wxPen(face));
    dc.SetBrush(wxBrush(face));
    dc.DrawRectangle(rect);
}

void CPanelWindow::FillRect(const wxRect& rect, bool outline)
{
    if (rect.width <= 0 || rect.height <= 0)
        return;
    wxMemoryDC dc(bmpPanel);
    dc.SetPen(outline ? *wxBLACK_PEN : wxPen(crFill));
    dc.SetBrush(wxBrush(crFill));
    dc.DrawRectangle(rect);
}

void CPanelWindow::DrawText(const std::string& text, int x, int y, bool centred)
{
    wxMemoryDC dc(bmpPanel);
    dc.SetFont(GetFont());
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    dc.SetTextForeground(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNTEXT));
    // A line may carry a file name of the model, bytes that need not be
    // UTF-8 (Latin-1 from older systems).
    const wxString s = DisplayFileName(text);
    const wxSize extent = dc.GetTextExtent(s);
    dc.DrawText(s, x, centred ? y - extent.y / 2 : y - extent.y + 1);
}

void CPanelWindow::FitTitle(const wxString& title)
{
    // The title bar's own font is the window manager's: the title is
    // measured in a bold one, with room for the bar's icon and three boxes.
    wxClientDC measure(this);
    wxFont bold = GetFont();
    bold.MakeBold();
    measure.SetFont(bold);
    const int wanted = measure.GetTextExtent(title).x + 5 * measure.GetCharHeight() + 16;
    const wxSize old = bmpPanel.GetSize();
    if (wanted <= old.x)
        return;
    wxBitmap wider(wanted, old.y, 24);
    {
        wxMemoryDC to(wider);
        const wxColour face = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE);
        to.SetPen(wxPen(face));
        to.SetBrush(wxBrush(face));
        to.DrawRectangle(0, 0, wanted, old.y);
        wxMemoryDC from(bmpPanel);
        to.Blit(0, 0, old.x, old.y, &from, 0, 0);
    }
    bmpPanel = wider;
    SetClientSize(wanted, old.y);
    if (bPlaced)
        Place();
    Refresh(false);
}

void CPanelWindow::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    dc.DrawBitmap(bmpPanel, 0, 0);
}

bool CPanelWindow::Show(bool show)
{
    // Placed before the window is mapped: placed from its show event, it
    // would be mapped where the window manager puts a new window (over the
    // middle of the main window) and jump to its place a moment later.
    if (show && !bPlaced && !IsShown()) {
        bPlaced = 1;
        Place();
    }
    return wxDialog::Show(show);
}

void CPanelWindow::Place()
{
    if (!pAnchor)
        return;
    const wxRect view(pAnchor->GetScreenPosition(), pAnchor->GetClientSize());
    // Title bar and borders included: the panel is placed and kept on the
    // work area by its frame's corner.
    const wxSize size = OuterSize(*this);
    wxPoint at;
    switch (ePlace) {
    case PLACE_BOTTOM_RIGHT: {
        // Beside the drawing, not over it: right of the main window where
        // the screen has room, else left of it; else in the view's right
        // margin above its bottom strip, where the prompts and the export
        // confirmation are written (the button bar stays uncovered).
        auto* top = dynamic_cast<wxTopLevelWindow*>(wxGetTopLevelParent(pAnchor));
        const wxRect frame = top ? OuterRect(*top) : view;
        const wxRect screen = WorkAreaOf(top ? static_cast<wxWindow&>(*top) : *pAnchor);
        const int bottom = view.GetBottom() + 1 - size.y;
        if (frame.GetRight() + size.x < screen.GetRight()) {
            at = wxPoint(frame.GetRight() + 1, bottom);
        } else if (frame.GetLeft() - size.x > screen.GetLeft()) {
            at = wxPoint(frame.GetLeft() - size.x, bottom);
        } else {
            at = wxPoint(view.GetRight() + 1 - size.x, bottom - view.height / 20 - 4);
        }
        break;
    }
    case PLACE_TOP_RIGHT:
        at = wxPoint(view.GetRight() + 1 - size.x, view.GetTop());
        break;
    case PLACE_BOTTOM_LEFT:
        at = wxPoint(view.GetLeft(), view.GetBottom() + 1 - size.y);
        break;
    }
    // A view that runs past the screen's edge (a small screen, or a main
    // window moved partly off it) keeps the panel on the work area.
    MoveInsideWorkArea(*this, at);
}

void CPanelWindow::OnCharHook(wxKeyEvent& event)
{
    switch (event.GetKeyCode()) {
    case WXK_ESCAPE:
        if (fnClosed)
            fnClosed();
        else
            Hide();
        return;
    case WXK_RETURN:
    case WXK_NUMPAD_ENTER:
        return;  // Enter is ignored
    default:
        // The main window's keys (the help's) do here what they do there.
        if (!RunFrameKey(*this, event))
            event.Skip();
    }
}

void CPanelWindow::OnClose(wxCloseEvent& event)
{
    // The panel lives as long as the frame: closing only hides it.
    if (event.CanVeto()) {
        event.Veto();
        if (fnClosed)
            fnClosed();
        else
            Hide();
        return;
    }
    event.Skip();
}
