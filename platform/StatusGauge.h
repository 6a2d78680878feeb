// A long reading's progress in a main window's status bar: a text
// ("Leyendo...") in a field and a gauge of 0 to 100 over the rest of it.
#pragma once

class wxGauge;
class wxStatusBar;
class wxString;

// Puts text into field of bar and a gauge at 0 beside it, over the rest of
// the field, and lets the window show them. The gauge, given id, belongs to
// the bar; the caller destroys it when the reading ends.
wxGauge* ShowStatusGauge(wxStatusBar& bar, int field, const wxString& text, int id);

// Moves the gauge to percent (kept within 0..100) and, when that changed
// it, lets the window show it (window events only: the user's input waits).
void SetStatusGauge(wxGauge& gauge, int percent);
