#include "HelpViewer.h"

#include "OuterRect.h"
#include "WorkArea.h"

#include <wx/accel.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/cshelp.h>
#include <wx/dialog.h>
#include <wx/eventfilter.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

#include <cstdio>

namespace {

wxFrame* g_viewer = nullptr;
wxTextCtrl* g_text = nullptr;

// The dialog that runs modally now, or null.
wxDialog* ActiveModalDialog()
{
    for (wxWindow* w : wxTopLevelWindows)
        if (auto* dialog = dynamic_cast<wxDialog*>(w))
            if (dialog->IsModal() && dialog->IsShown())
                return dialog;
    return nullptr;
}

// Moves window beside other (to its right, else to its left), or keeps its
// place, and then wholly onto the work area of the screen there; frames
// included.
void PlaceOnScreen(wxTopLevelWindow& window, wxWindow* other)
{
    wxPoint at = OuterRect(window).GetPosition();
    auto* owner = other ? dynamic_cast<wxTopLevelWindow*>(wxGetTopLevelParent(other)) : nullptr;
    if (owner) {
        const wxRect o = OuterRect(*owner);
        const wxRect area = WorkAreaOf(*owner);
        const int width = OuterSize(window).x;
        at.x = o.GetRight() + 8 + width <= area.GetRight() ? o.GetRight() + 8 : o.x - 8 - width;
        at.y = o.y;
    }
    MoveInsideWorkArea(window, at);
}

// The request for help of the window clicked in the context help. The
// toolkit hands it to that window, and a request from a panel or a floating
// bar (a window of its own) would stop there, never reaching the main frame.
class CContextHelpRequest : public wxEventFilter {
public:
    int FilterEvent(wxEvent& event) override
    {
        if (event.GetEventType() != wxEVT_HELP)
            return Event_Skip;
        asked = true;
        windowId = event.GetId();
        return Event_Processed;
    }

    bool asked = false;
    int windowId = wxID_ANY;
};

bool g_askingContext = false;

void AskContextHelp(wxFrame& frame, const std::string& caption, const std::function<unsigned(int)>& topicOf)
{
    // The mode runs its own loop: Shift+F1 pressed again meanwhile starts
    // no second one.
    if (g_askingContext)
        return;
    g_askingContext = true;
    CContextHelpRequest request;
    wxEvtHandler::AddFilter(&request);
    {
        // Returns after the click, the window clicked asked.
        wxContextHelp ask(&frame);
    }
    wxEvtHandler::RemoveFilter(&request);
    g_askingContext = false;
    if (request.asked)
        ShowHelpTopic(topicOf(request.windowId), caption);
}

} // namespace

std::string HelpTopicText(unsigned topic, const std::string& caption)
{
    char number[32];
    std::snprintf(number, sizeof number, "0x%05X", topic);
    std::string text = "Tema de ayuda " + std::string(number);
    if (!caption.empty())
        text += "\n" + caption;
    text += "\n\nEl texto de este tema de ayuda no está disponible.";
    return text;
}

void ShowHelpTopic(unsigned topic, const std::string& caption)
{
    // A modal dialog holds the input of every other window: help asked from
    // it is a modal window of its own, beside it, that the student reads and
    // closes before going back to the dialog.
    if (wxDialog* modal = ActiveModalDialog()) {
        wxDialog help(modal, wxID_ANY, wxString::FromUTF8("Ayuda"), wxDefaultPosition, wxSize(420, 240),
                      wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER);
        auto* text = new wxTextCtrl(&help, wxID_ANY, wxString::FromUTF8(HelpTopicText(topic, caption)),
                                    wxDefaultPosition, wxDefaultSize, wxTE_MULTILINE | wxTE_READONLY);
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(text, 1, wxEXPAND | wxALL, 6);
        sizer->Add(new wxButton(&help, wxID_OK, wxString::FromUTF8("Cerrar")), 0, wxALIGN_RIGHT | wxALL, 6);
        help.SetSizer(sizer);
        PlaceOnScreen(help, modal);
        help.ShowModal();
        return;
    }
    if (!g_viewer) {
        // Owned by the program's main frame, so that it goes with it and
        // never keeps the program running on its own.
        wxFrame* owner = wxTheApp ? dynamic_cast<wxFrame*>(wxTheApp->GetTopWindow()) : nullptr;
        g_viewer = new wxFrame(owner, wxID_ANY, wxString::FromUTF8("Ayuda"), wxDefaultPosition,
                               wxSize(420, 240));
        auto* panel = new wxPanel(g_viewer);
        g_text = new wxTextCtrl(panel, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize,
                                wxTE_MULTILINE | wxTE_READONLY);
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(g_text, 1, wxEXPAND | wxALL, 6);
        panel->SetSizer(sizer);
        g_viewer->Bind(wxEVT_DESTROY, [](wxWindowDestroyEvent& e) {
            if (e.GetEventObject() == g_viewer) {
                g_viewer = nullptr;
                g_text = nullptr;
            }
            e.Skip();
        });
    }
    g_text->SetValue(wxString::FromUTF8(HelpTopicText(topic, caption)));
    if (!g_viewer->IsShown())
        PlaceOnScreen(*g_viewer, g_viewer->GetParent());
    g_viewer->Show();
    g_viewer->Raise();
}

wxFrame* GetHelpViewer()
{
    return g_viewer;
}

void CloseHelpViewer()
{
    if (g_viewer) {
        wxFrame* f = g_viewer;
        g_viewer = nullptr;
        g_text = nullptr;
        f->Destroy();
    }
}

void BindFrameHelp(wxFrame& frame, const CFrameHelpCommands& commands, const std::string& caption,
                   std::function<unsigned(int windowId)> topicOf, const std::vector<wxAcceleratorEntry>& otherKeys)
{
    frame.Bind(wxEVT_MENU, [caption](wxCommandEvent&) { ShowHelpTopic(0, caption); }, commands.index);
    frame.Bind(wxEVT_MENU, [&frame, caption, topicOf](wxCommandEvent&) { ShowHelpTopic(topicOf(frame.GetId()), caption); },
               commands.current);
    frame.Bind(wxEVT_MENU, [&frame, caption, topicOf](wxCommandEvent&) { AskContextHelp(frame, caption, topicOf); },
               commands.context);
    std::vector<wxAcceleratorEntry> keys = {{wxACCEL_NORMAL, WXK_F1, commands.current},
                                            {wxACCEL_SHIFT, WXK_F1, commands.context}};
    keys.insert(keys.end(), otherKeys.begin(), otherKeys.end());
    frame.SetAcceleratorTable(wxAcceleratorTable(int(keys.size()), keys.data()));
}
