// The interface in Spanish whatever the user's locale: the toolkit's own
// texts (its buttons, hints and its file, print and font dialogs) as well
// as ours, and the system's own texts (its error messages) with their
// accented letters. Problem files keep the C locale's decimal point.
#pragma once

// Called once at the start of a program's initialisation, after the
// toolkit has taken the user's locale.
void UseSpanishInterface();
