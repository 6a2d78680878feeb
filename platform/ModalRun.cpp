#include "ModalRun.h"

#include <wx/dialog.h>

namespace {

ModalResponder g_responder;

} // namespace

void SetModalResponder(ModalResponder responder)
{
    g_responder = std::move(responder);
}

int RunModal(wxDialog& dialog)
{
    if (g_responder) {
        dialog.InitDialog();
        return g_responder(dialog);
    }
    return dialog.ShowModal();
}
