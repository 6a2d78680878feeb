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

private:
    wxDECLARE_DYNAMIC_CLASS(CMeshDocView);
};
