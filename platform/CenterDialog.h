#pragma once

class wxWindow;

// Centres window over other, or over its parent when other is null (over the
// screen when it has neither); a top-level window stays inside the work area.
void CenterDialog(wxWindow* window, wxWindow* other = nullptr);
