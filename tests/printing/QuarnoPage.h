// Quarno started on a problem file in a main window of 900 x 640, as the
// printed-page tests print it: the page of its mesh view.
#pragma once

#include "PageCases.h"
#include "QuarnoApp.h"
#include "QuarnoDoc.h"
#include "QuarnoView.h"
#include "MainFrm.h"

#include <wx/app.h>

#include <string>

// The page, without a printout when the problem did not open; view, when
// given, is set to the mesh view (null then).
inline CPrintedPage QuarnoMeshPage(CQuarnoApp& app, const std::string& path, CQuarnoView** opened = nullptr)
{
    CPrintedPage page;
    page.program = "Quarno";
    if (opened)
        *opened = nullptr;
    if (!app.InitInstance(ParseQuarnoCommandLine({"quarno", "--nosplash", path})))
        return page;
    app.GetMainFrame()->SetSize(0, 0, 900, 640);
    wxYield();
    CQuarnoDoc* doc = app.GetActiveDocument();
    CQuarnoView* view = doc ? doc->GetMainView() : nullptr;
    if (!view)
        return page;
    view->OnInitialUpdate();
    page.printout.reset(view->OnCreatePrintout());
    page.another = [view] { return view->OnCreatePrintout(); };
    page.picture = view->GetClientSize();
    if (opened)
        *opened = view;
    return page;
}
