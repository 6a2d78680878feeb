/*
 * Ties a document opened through the wxWidgets document framework to the one canvas that the main
 * frame owns. On creation the canvas is given the document and initialised, on an update it is
 * initialised again, and on closing it is left without a document. The canvas is looked up anew
 * each time and skipped when the application or its frame is absent.
 */
#include "MeshDocView.h"

#include "MeshMainFrame.h"
#include "QuarnomeshApp.h"
#include "QuarnomeshDoc.h"
#include "QuarnomeshView.h"

wxIMPLEMENT_DYNAMIC_CLASS(CMeshDocView, wxView);

namespace {

CQuarnomeshView* Canvas()
{
    CQuarnomeshApp* app = GetMeshApp();
    return app && app->GetMainFrame() ? app->GetMainFrame()->GetView() : nullptr;
}

} // namespace

bool CMeshDocView::OnCreate(wxDocument* doc, long flags)
{
    if (!wxView::OnCreate(doc, flags))
        return false;
    CQuarnomeshApp* app = GetMeshApp();
    if (app && app->GetMainFrame())
        SetFrame(app->GetMainFrame());
    if (CQuarnomeshView* canvas = Canvas()) {
        // A document of another class makes the cast null, and the canvas then gets no document.
        canvas->SetDocument(dynamic_cast<CQuarnomeshDoc*>(doc));
        canvas->OnInitialUpdate();
    }
    Activate(true);
    return true;
}

bool CMeshDocView::OnClose(bool deleteWindow)
{
    if (!wxView::OnClose(deleteWindow))
        return false;
    if (CQuarnomeshView* canvas = Canvas())
        canvas->SetDocument(nullptr);
    return true;
}

void CMeshDocView::OnDraw(wxDC* dc)
{
    if (CQuarnomeshView* canvas = Canvas())
        canvas->OnDraw(*dc, true);
}

void CMeshDocView::OnUpdate(wxView*, wxObject*)
{
    // The framework updates after a reading (also a reading again): the
    // view lets go of the old objects and fits the new ones.
    if (CQuarnomeshView* canvas = Canvas())
        canvas->OnInitialUpdate();
}

void CMeshDocView::OnChangeFilename()
{
    CQuarnomeshApp* app = GetMeshApp();
    if (app && app->GetMainFrame())
        app->GetMainFrame()->UpdateTitle();
}
