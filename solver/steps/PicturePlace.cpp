/*
 * Moves a picture down to a minimum top and enlarges its dialog when the picture no longer fits.
 */
#include "PicturePlace.h"

#include <wx/window.h>

wxRect FitPictureInDialog(wxWindow& dialog, wxRect picture, int top, int margin)
{
    if (picture.y < top)
        picture.y = top;
    const wxSize client = dialog.GetClientSize();
    // GetBottom is the last row inside: y 100 and height 50 give 149, so 150 plus the margin.
    const int needed = picture.GetBottom() + 1 + margin;
    if (needed > client.y)
        dialog.SetClientSize(client.x, needed);
    return picture;
}
