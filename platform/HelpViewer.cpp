#include "HelpViewer.h"

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

#include <cstdio>

namespace {

wxFrame* g_viewer = nullptr;
wxTextCtrl* g_text = nullptr;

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
