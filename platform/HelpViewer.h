// Help by topic number. Dialogs with an "Ayuda" button open topic
// HELP_TEMPLATE_BASE + their own number, which their headers give as their
// help topic (the help file's topics are numbered so). Until the help texts exist the
// viewer shows the topic's number and the caption of the window that asked.
//
// F1 in any dialog of a program that links this asks for the dialog's help:
// its "Ayuda" button, which takes the toolkit's help id (wxID_HELP), runs as
// if clicked; a modal dialog without one opens the topic of its template,
// its id, or, having none (a box), the main window's help (the F1 of its
// accelerator table). A modeless window without the button keeps F1 to
// itself (a panel passes it on to the main window, RunFrameKey).
#pragma once

#include <wx/accel.h>

#include <functional>
#include <string>
#include <vector>

class wxDialog;
class wxFrame;
class wxKeyEvent;
class wxWindow;

constexpr unsigned HELP_TEMPLATE_BASE = 0x20000;

constexpr unsigned HelpTopicForTemplate(int templateId)
{
    return HELP_TEMPLATE_BASE + static_cast<unsigned>(templateId);
}

// The text the viewer shows for a topic.
std::string HelpTopicText(unsigned topic, const std::string& caption);

// Opens (or brings forward) the program's one help window on the topic. The
// window is modeless and belongs to the main frame, not to the dialog that
// asked, so it outlives that dialog.
void ShowHelpTopic(unsigned topic, const std::string& caption);

// Whether the context help waits for the click that says which window asks
// (the pointer a question mark).
bool AskingContextHelp();

// The help window while it is open, else null. Escape closes it, as its
// close box does.
wxFrame* GetHelpViewer();
void CloseHelpViewer();

// The help asked from a modal dialog while it is up, else null: a modal
// window of its own beside the dialog, which Escape and its "Cerrar" close,
// giving the keys back to the dialog.
wxDialog* GetDialogHelp();

// The command ids of a main frame's help.
struct CFrameHelpCommands {
    int index;    // the help's contents
    int current;  // the help of the current context, and F1
    int context;  // the context help, and Shift+F1
};

// The help commands of a program's main frame, and its help keys. index
// opens the help's contents; current, and F1, the topic of the window in
// front, the main window's: topicOf(the frame's id); context, and Shift+F1,
// turn the pointer into a question mark until the next press of a mouse
// button or a key (or a menu that opens, or a modal box or dialog), and the
// window left-clicked, wherever it stands (a drop-down list included, whose
// list then stays closed), asks for its topic: topicOf(the window's id).
// caption names the program in the help window. The frame's accelerator
// table becomes the two help keys and otherKeys.
void BindFrameHelp(wxFrame& frame, const CFrameHelpCommands& commands, const std::string& caption,
                   std::function<unsigned(int windowId)> topicOf,
                   const std::vector<wxAcceleratorEntry>& otherKeys = {});

// A key pressed in a window of its own beside the main frame (a modeless
// panel, whose parent is the frame) that is one of the frame's keys (its
// accelerator table: the help keys, F1 and Shift+F1): the frame's command
// runs, as when the key is pressed in the frame. False, and nothing done,
// for any other key.
bool RunFrameKey(wxWindow& window, const wxKeyEvent& event);
