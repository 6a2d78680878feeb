#include "ShowInFront.h"

#include <wx/toplevel.h>

void ShowInFront(wxTopLevelWindow& window)
{
    window.Show();
    // On GTK a request to the window manager to activate the window, not
    // only a change of the stacking order.
    window.Raise();
}
