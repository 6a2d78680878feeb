// The print preview of the program under test, as the tests of the three
// programs look for it.
#pragma once

#include <wx/prntbase.h>
#include <wx/toplevel.h>

// The print preview that is up, or null (one closed is gone at once, before
// the toolkit deletes it).
inline wxPreviewFrame* PreviewUp()
{
    for (wxWindow* w : wxTopLevelWindows)
        if (auto* p = dynamic_cast<wxPreviewFrame*>(w); p && p->IsShown() && !p->IsBeingDeleted())
            return p;
    return nullptr;
}
