// The document framework's view of Quarnomesh: binds the document to the
// drawing window that the main frame owns (CQuarnomeshView) and passes the
// framework's updates on.
#pragma once

#include <wx/docview.h>

class CMeshDocView : public wxView {
public:
    bool OnCreate(wxDocument* doc, long flags) override;
    bool OnClose(bool deleteWindow) override;
    void OnDraw(wxDC* dc) override;
    void OnUpdate(wxView* sender, wxObject* hint) override;
    // The document's name or modified flag changed: the main window's title
    // follows (the framework's own would drop the program's name).
    void OnChangeFilename() override;

private:
    wxDECLARE_DYNAMIC_CLASS(CMeshDocView);
};
