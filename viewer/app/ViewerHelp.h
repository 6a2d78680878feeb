// Quarnoview's help window: the program's help by topic (HelpViewer.h) under
// the program's title.
#pragma once

// The help window on the program's index.
void ShowViewerHelp();
