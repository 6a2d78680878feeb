#include "SpanishInterface.h"

#include <wx/translation.h>

#include <clocale>
#include <cstdlib>
#include <cstring>

void UseSpanishInterface()
{
    // The file, print and font dialogs take their texts from the system's
    // message catalogues, which follow LANGUAGE unless the messages locale
    // is plain C; C.UTF-8 is always there and is not.
    const char* messages = std::setlocale(LC_MESSAGES, nullptr);
    if (!messages || std::strcmp(messages, "C") == 0 || std::strcmp(messages, "POSIX") == 0)
        std::setlocale(LC_MESSAGES, "C.UTF-8");
    setenv("LANGUAGE", "es", 1);

    auto* translations = new wxTranslations;
    translations->SetLanguage(wxLANGUAGE_SPANISH);
    translations->AddStdCatalog();
    wxTranslations::Set(translations);

    std::setlocale(LC_NUMERIC, "C");
}
