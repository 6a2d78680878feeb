#include "SpanishInterface.h"

#include <wx/translation.h>

#include <langinfo.h>
#include <strings.h>

#include <clocale>
#include <cstdlib>
#include <cstring>

namespace {

bool CharactersAreUtf8()
{
    const char* codeset = nl_langinfo(CODESET);
    return codeset && (strcasecmp(codeset, "UTF-8") == 0 || strcasecmp(codeset, "utf8") == 0);
}

// The C library and GLib translate their own texts (strerror, a process
// that could not start) into the character set of the character-type
// locale; the toolkit leaves that locale at plain C whatever the
// environment says, where every accented letter of a Spanish text becomes a
// '?'. A UTF-8 one is taken: C.UTF-8, which classifies the ASCII letters as
// plain C does and is always there; the environment's own, when that is
// UTF-8, where a system has no C.UTF-8. File names stay bytes: the
// toolkit converts them by its own rule, not by this locale.
void UseUtf8Characters()
{
    if (std::setlocale(LC_CTYPE, "C.UTF-8") && CharactersAreUtf8())
        return;
    if (std::setlocale(LC_CTYPE, "") && CharactersAreUtf8())
        return;
    for (const char* name : {"es_ES.UTF-8", "en_US.UTF-8"})
        if (std::setlocale(LC_CTYPE, name) && CharactersAreUtf8())
            return;
    std::setlocale(LC_CTYPE, "C");
}

}  // namespace

void UseSpanishInterface()
{
    UseUtf8Characters();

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
