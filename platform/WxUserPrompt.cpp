#include "WxUserPrompt.h"

#include "FileNames.h"
#include "ModalRun.h"
#include "ShowInFront.h"

#include <wx/app.h>
#include <wx/artprov.h>
#include <wx/dcclient.h>
#include <wx/button.h>
#include <wx/dcscreen.h>
#include <wx/dialog.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

#include <algorithm>

CMessageBoxLayout MessageBoxLayoutFor(unsigned style)
{
    CMessageBoxLayout l;
    l.buttons = MessageBoxButtons(style);

    // Closing the box answers Cancel where there is one, OK for a plain
    // notice; a Yes/No or Abort/Retry/Ignore box can only be answered.
    l.escapeResult = 0;
    for (int b : l.buttons)
        if (b == IDCANCEL)
            l.escapeResult = IDCANCEL;
    if (l.buttons.size() == 1)
        l.escapeResult = IDOK;

    l.defaultButton = MessageBoxDefault(style);

    switch (style & MB_ICONMASK) {
    case MB_ICONHAND: l.icon = CMessageBoxLayout::ICON_ERROR; break;
    case MB_ICONQUESTION: l.icon = CMessageBoxLayout::ICON_QUESTION; break;
    case MB_ICONEXCLAMATION: l.icon = CMessageBoxLayout::ICON_WARNING; break;
    case MB_ICONASTERISK: l.icon = CMessageBoxLayout::ICON_INFORMATION; break;
    default: l.icon = CMessageBoxLayout::ICON_NONE; break;
    }
    l.taskModal = (style & (MB_TASKMODAL | MB_SYSTEMMODAL)) != 0;
    return l;
}

wxString WrapBoxText(const wxString& text, int maxWidth, const std::function<int(const wxString&)>& width)
{
    wxString result;
    const wxArrayString lines = wxSplit(text, '\n', '\0');
    for (size_t k = 0; k < lines.size(); ++k) {
        if (k > 0)
            result += '\n';
        wxString rest = lines[k];
        while (!rest.empty() && width(rest) > maxWidth) {
            // The longest head that fits, one character at least.
            size_t fit = 1;
            size_t lo = 1, hi = rest.length();
            while (lo <= hi) {
                const size_t mid = (lo + hi) / 2;
                if (width(rest.Left(mid)) <= maxWidth) {
                    fit = mid;
                    lo = mid + 1;
                } else {
                    hi = mid - 1;
                }
            }
            // Prefer a break after a blank or a separator within that head.
            size_t cut = fit;
            for (size_t i = fit; i > fit / 2; --i) {
                const wxUniChar c = rest[i - 1];
                if (c == ' ' || c == '/' || c == '\\' || c == '\t') {
                    cut = i;
                    break;
                }
            }
            wxString head = rest.Left(cut);
            head.Trim(true);
            result += head + '\n';
            rest = rest.Mid(cut);
        }
        result += rest;
    }
    return result;
}

wxString LimitBoxLines(const wxString& text, int maxLines)
{
    const wxArrayString lines = wxSplit(text, '\n', '\0');
    if (maxLines < 3 || int(lines.size()) <= maxLines)
        return text;
    const int head = (maxLines - 1) / 2;
    const int tail = maxLines - 1 - head;
    wxString result;
    for (int i = 0; i < head; ++i)
        result += lines[i] + '\n';
    result += wxString::FromUTF8("…");
    for (size_t i = lines.size() - tail; i < lines.size(); ++i)
        result += '\n' + lines[i];
    return result;
}

namespace {

const char* ButtonLabel(int id)
{
    switch (id) {
    case IDOK: return "Aceptar";
    case IDCANCEL: return "Cancelar";
    case IDABORT: return "&Anular";
    case IDRETRY: return "&Reintentar";
    case IDIGNORE: return "&Omitir";
    case IDYES: return "&Sí";
    case IDNO: return "&No";
    }
    return "?";
}

wxArtID IconArt(CMessageBoxLayout::Icon icon)
{
    switch (icon) {
    case CMessageBoxLayout::ICON_ERROR: return wxART_ERROR;
    case CMessageBoxLayout::ICON_QUESTION: return wxART_QUESTION;
    case CMessageBoxLayout::ICON_WARNING: return wxART_WARNING;
    case CMessageBoxLayout::ICON_INFORMATION: return wxART_INFORMATION;
    default: return wxArtID();
    }
}

class CMessageBoxDialog : public wxDialog {
public:
    CMessageBoxDialog(wxWindow* parent, const std::string& text, const std::string& caption,
                      const CMessageBoxLayout& layout)
        : wxDialog(parent, wxID_ANY, DisplayFileName(caption), wxDefaultPosition,
                   wxDefaultSize, wxCAPTION | (layout.escapeResult ? wxCLOSE_BOX : 0)),
          nEscape(layout.escapeResult)
    {
        auto* top = new wxBoxSizer(wxVERTICAL);
        auto* body = new wxBoxSizer(wxHORIZONTAL);
        wxArtID art = IconArt(layout.icon);
        if (!art.empty())
            body->Add(new wxStaticBitmap(this, wxID_ANY,
                                         wxArtProvider::GetBitmapBundle(art, wxART_MESSAGE_BOX)),
                      0, wxALL | wxALIGN_TOP, 10);
        // The text is shown as given: an '&' marks no shortcut here. A file
        // name in it may be bytes that are not UTF-8; a long one is wrapped
        // so that the box stays narrower than the screen.
        auto* label = new wxStaticText(this, wxID_ANY, wxString());
        wxClientDC measure(label);
        measure.SetFont(label->GetFont());
        const wxString wrapped = WrapBoxText(DisplayFileName(text), MaxTextWidth(),
                                             [&measure](const wxString& s) { return measure.GetTextExtent(s).x; });
        // A box taller than the screen would hide its buttons: the middle of
        // a text of too many lines gives way to an ellipsis.
        const int lineHeight = std::max(1, measure.GetCharHeight());
        label->SetLabelText(LimitBoxLines(wrapped, std::max(8, (wxGetDisplaySize().y - 240) / lineHeight)));
        body->Add(label, 1, wxALL | wxALIGN_CENTER_VERTICAL, 10);
        top->Add(body, 1, wxEXPAND);

        auto* row = new wxBoxSizer(wxHORIZONTAL);
        row->AddStretchSpacer();
        wxButton* def = nullptr;
        for (int id : layout.buttons) {
            // The window id is the answer itself; stock ids would bring the
            // toolkit's own labels and meanings.
            auto* b = new wxButton(this, wxID_HIGHEST + id, wxString::FromUTF8(ButtonLabel(id)));
            b->Bind(wxEVT_BUTTON, [this, id](wxCommandEvent&) { EndModal(id); });
            row->Add(b, 0, wxALL, 5);
            if (id == layout.defaultButton)
                def = b;
        }
        row->AddStretchSpacer();
        top->Add(row, 0, wxEXPAND | wxBOTTOM, 5);
        SetSizerAndFit(top);
        // A window manager cuts a caption wider than its box: the box is as
        // wide as its caption in a bold face, with room for the icon and the
        // buttons of the title bar.
        const int captionWidth = std::min(CaptionWidth(DisplayFileName(caption)), MaxTextWidth() + 200);
        if (GetSize().x < captionWidth) {
            SetSize(wxSize(captionWidth, GetSize().y));
            Layout();
        }
        if (def) {
            def->SetDefault();
            def->SetFocus();
        }
        SetEscapeId(wxID_NONE);
        Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& e) {
            if (e.GetKeyCode() == WXK_ESCAPE && nEscape)
                EndModal(nEscape);
            else
                e.Skip();
        });
        // A second close request (the close box pressed again while a slow
        // machine takes the box down) finds the box no longer modal.
        Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent& e) {
            if (nEscape) {
                if (IsModal())
                    EndModal(nEscape);
            } else if (e.CanVeto()) {
                e.Veto();
            }
        });
        CentreOnParent();
        // A window manager may stack the box under its owner when the owner
        // was mapped just before (a box at start-up), and the toolkit may map
        // it at the screen's corner, at the size it had before its sizer
        // ran: once up, it takes its size again, centred over its owner, and
        // is raised. A box answered meanwhile (its key typed as it came up)
        // stays down, even where its show came again late: raised, the
        // toolkit would show it again, and the window manager would hand it
        // the keys meant for the window under it.
        const wxSize fitted = GetSize();
        Bind(wxEVT_SHOW, [this, fitted](wxShowEvent& e) {
            if (e.IsShown())
                CallAfter([this, fitted] {
                    if (!ShownByToolkit(*this))
                        return;
                    if (GetSize() != fitted)
                        SetSize(fitted);
                    CentreOnParent();
                    Raise();
                });
            e.Skip();
        });
    }

    // Pixels a line of the text may take: about half a screen, as the old
    // platform's boxes did.
    static int MaxTextWidth()
    {
        const int screen = wxGetDisplaySize().x;
        return std::max(300, std::min(640, screen / 2));
    }

    int CaptionWidth(const wxString& caption)
    {
        wxScreenDC dc;
        dc.SetFont(GetFont().Bold());
        constexpr int kTitleBarExtras = 140;  // pixels: window icon, three buttons, padding
        return dc.GetTextExtent(caption).x + kTitleBarExtras;
    }

private:
    int nEscape;
};

} // namespace

wxDialog* CreateMessageBoxDialog(wxWindow* parent, const std::string& text,
                                 const std::string& caption, const CMessageBoxLayout& layout)
{
    return new CMessageBoxDialog(parent, text, caption, layout);
}

CWxUserPrompt::CWxUserPrompt(Lookup lookup, const std::string& title)
    : pLookup(lookup), strTitle(title)
{
}

int CWxUserPrompt::MessageBox(const std::string& text, const std::string& caption,
                              unsigned style)
{
    if (beforeShow)
        beforeShow();
    CMessageBoxLayout layout = MessageBoxLayoutFor(style);
    // The box stands over the dialog the user is answering, if any: as it
    // goes, the keyboard goes back to the window it stands over, and the
    // window manager activates that one. Over the main window, the window
    // manager made the main window active, which the dialog's run keeps
    // disabled, and the dialog stayed inactive (its buttons greyed) with no
    // key reaching it. A task-modal box belongs to no window in particular
    // otherwise; the modal loop blocks every window of the program either
    // way.
    wxWindow* parent = InnermostModalDialog();
    if (!parent && !layout.taskModal && wxTheApp)
        parent = wxTheApp->GetTopWindow();
    wxDialog* dlg = CreateMessageBoxDialog(parent, text, caption.empty() ? strTitle : caption,
                                           layout);
    int result = dlg->ShowModal();
    dlg->Destroy();
    return result;
}

std::string CWxUserPrompt::LoadString(unsigned id)
{
    const char* text = pLookup ? pLookup(id) : nullptr;
    return text ? std::string(text) : std::string();
}
