// Connects the drawing application and the model's plain functions to the
// program's windows: the frame link of the button menus and the model's
// hooks for status texts, the file chooser and the panels.
#pragma once

class CMainFrame;

void InstallAppLinks(CMainFrame& frame);
