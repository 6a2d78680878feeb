#include "ControlWithKeyboard.h"

#include <wx/toplevel.h>

#include <dlfcn.h>

namespace {

#ifdef __WXGTK__
using IsAncestor = int (*)(void*, void*);

// The innermost window below parent whose widget is focus or holds it.
wxWindow* Holder(const wxWindow& parent, void* focus, IsAncestor isAncestor)
{
    for (wxWindow* child : parent.GetChildren()) {
        void* widget = child->GetHandle();
        if (child->IsTopLevel() || !widget || (widget != focus && !isAncestor(focus, widget)))
            continue;
        wxWindow* inner = Holder(*child, focus, isAncestor);
        return inner ? inner : child;
    }
    return nullptr;
}
#endif

} // namespace

wxWindow* ControlWithKeyboard(const wxTopLevelWindow& window)
{
#ifdef __WXGTK__
    // Looked up in the toolkit that wx has loaded (no GTK headers here).
    using GetFocus = void* (*)(void*);
    static const auto getFocus = reinterpret_cast<GetFocus>(dlsym(RTLD_DEFAULT, "gtk_window_get_focus"));
    static const auto isAncestor = reinterpret_cast<IsAncestor>(dlsym(RTLD_DEFAULT, "gtk_widget_is_ancestor"));
    if (getFocus && isAncestor && window.GetHandle()) {
        void* focus = getFocus(window.GetHandle());
        return focus ? Holder(window, focus, isAncestor) : nullptr;
    }
#endif
    wxWindow* focus = wxWindow::FindFocus();
    return focus && focus != &window && wxGetTopLevelParent(focus) == &window ? focus : nullptr;
}

void TakeKeysWithoutControls(wxWindow& window)
{
    window.SetCanFocus(true);
}
