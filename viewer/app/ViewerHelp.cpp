/*
 * Opens the help at topic 0 under the program's title.
 */
#include "ViewerHelp.h"
#include "ViewerStringIds.h"

#include "HelpViewer.h"
#include "ViewerUtil.h"

void ShowViewerHelp()
{
    ShowHelpTopic(0, get_string(STR_PROGRAM_TITLE));
}
