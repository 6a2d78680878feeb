#include "MenuKeyText.h"

#include <wx/menuitem.h>

#include <dlfcn.h>

void ShowMenuKeyText(wxMenuItem* item, unsigned keySymbol)
{
#ifdef __WXGTK__
    // The toolkit's library is loaded by the window library already; its
    // functions are looked up there, as no header of it is at hand.
    using ChildOf = void* (*)(void*);
    using TypeOf = unsigned long (*)();
    using IsA = int (*)(void*, unsigned long);
    using SetAccel = void (*)(void*, unsigned, unsigned);
    auto childOf = reinterpret_cast<ChildOf>(dlsym(RTLD_DEFAULT, "gtk_bin_get_child"));
    auto accelLabelType = reinterpret_cast<TypeOf>(dlsym(RTLD_DEFAULT, "gtk_accel_label_get_type"));
    auto isA = reinterpret_cast<IsA>(dlsym(RTLD_DEFAULT, "g_type_check_instance_is_a"));
    auto setAccel = reinterpret_cast<SetAccel>(dlsym(RTLD_DEFAULT, "gtk_accel_label_set_accel"));
    if (!item || !childOf || !accelLabelType || !isA || !setAccel)
        return;
    void* widget = item->GetMenuItem();
    void* label = widget ? childOf(widget) : nullptr;
    if (label && isA(label, accelLabelType()))
        setAccel(label, keySymbol, 0);
#else
    (void)item;
    (void)keySymbol;
#endif
}
