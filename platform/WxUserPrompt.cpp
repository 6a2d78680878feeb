#include "WxUserPrompt.h"

#include <wx/app.h>
#include <wx/artprov.h>
#include <wx/button.h>
#include <wx/dcscreen.h>
#include <wx/dialog.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

CMessageBoxLayout MessageBoxLayoutFor(unsigned style)
{
    CMessageBoxLayout l;
    switch (style & MB_TYPEMASK) {
    case MB_OKCANCEL: l.buttons = {IDOK, IDCANCEL}; break;
    case MB_ABORTRETRYIGNORE: l.buttons = {IDABORT, IDRETRY, IDIGNORE}; break;
    case MB_YESNOCANCEL: l.buttons = {IDYES, IDNO, IDCANCEL}; break;
    case MB_YESNO: l.buttons = {IDYES, IDNO}; break;
    case MB_RETRYCANCEL: l.buttons = {IDRETRY, IDCANCEL}; break;
    default: l.buttons = {IDOK}; break;
    }

    // Closing the box answers Cancel where there is one, OK for a plain
    // notice; a Yes/No or Abort/Retry/Ignore box can only be answered.
    l.escapeResult = 0;
    for (int b : l.buttons)
        if (b == IDCANCEL)
            l.escapeResult = IDCANCEL;
    if (l.buttons.size() == 1)
        l.escapeResult = IDOK;

    size_t def = (style & MB_DEFMASK) >> 8;
    l.defaultButton = l.buttons[def < l.buttons.size() ? def : 0];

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
        : wxDialog(parent, wxID_ANY, wxString::FromUTF8(caption), wxDefaultPosition,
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
        // The text is shown as given: an '&' marks no shortcut here.
        auto* label = new wxStaticText(this, wxID_ANY, wxString());
        label->SetLabelText(wxString::FromUTF8(text));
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
        const int captionWidth = CaptionWidth(wxString::FromUTF8(caption));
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
        Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent& e) {
            if (nEscape)
                EndModal(nEscape);
            else if (e.CanVeto())
                e.Veto();
        });
        CentreOnParent();
        // A window manager may stack the box under its owner when the owner
        // was mapped just before (a box at start-up), and the toolkit may map
        // it at the screen's corner, at the size it had before its sizer
        // ran: once up, it takes its size again, centred over its owner, and
        // is raised.
        const wxSize fitted = GetSize();
        Bind(wxEVT_SHOW, [this, fitted](wxShowEvent& e) {
            if (e.IsShown())
                CallAfter([this, fitted] {
                    if (GetSize() != fitted)
                        SetSize(fitted);
                    CentreOnParent();
                    Raise();
                });
            e.Skip();
        });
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
    CMessageBoxLayout layout = MessageBoxLayoutFor(style);
    // A task-modal box belongs to no window in particular; the modal loop
    // blocks every window of the program either way.
    wxWindow* parent = layout.taskModal || !wxTheApp ? nullptr : wxTheApp->GetTopWindow();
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
