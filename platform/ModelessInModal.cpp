#include "ModelessInModal.h"

#include <wx/dialog.h>
#include <wx/toplevel.h>

#include <dlfcn.h>

namespace {

// The toolkit's window groups: a grab holds only the windows of its own
// group. Looked up in the toolkit that wx has loaded (no GTK headers here).
void SetApartFromGrabs(wxTopLevelWindow& window)
{
#ifdef __WXGTK__
    using NewGroup = void* (*)();
    using AddWindow = void (*)(void*, void*);
    static const auto newGroup = reinterpret_cast<NewGroup>(dlsym(RTLD_DEFAULT, "gtk_window_group_new"));
    static const auto addWindow = reinterpret_cast<AddWindow>(dlsym(RTLD_DEFAULT, "gtk_window_group_add_window"));
    if (newGroup && addWindow && window.GetHandle())
        addWindow(newGroup(), window.GetHandle());
#else
    (void)window;
#endif
}

} // namespace

void KeepInputDuringModalRun(wxDialog& owner, wxTopLevelWindow& window)
{
    SetApartFromGrabs(window);
    // The run disables the other windows after the owner is shown: enable
    // the window from the run's own first events.
    owner.Bind(wxEVT_SHOW, [&owner, &window](wxShowEvent& e) {
        e.Skip();
        if (e.IsShown())
            owner.CallAfter([&owner, &window] {
                if (owner.IsModal())
                    window.Enable();
            });
    });
}
