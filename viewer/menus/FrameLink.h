// What the drawing application asks of the program's windows: the button
// bar, the value-entry dialog, the application's commands and the panels.
// The drawing application itself knows no window toolkit; the program fills
// these in at start-up and the tests install recorders. A function left
// empty does nothing (a question is then answered "cancelled").
#pragma once

#include <functional>
#include <string>
#include <vector>

struct FrameLink {
    // Bar button index (0-based, button ID_BAR_FIRST + index) shown with the text,
    // or hidden.
    std::function<void(int index, const std::string& text)> show_bar_button;
    std::function<void(int index)> hide_bar_button;
    // The value-entry dialog with the prompt: true after OK with the text
    // typed, false after Cancel.
    std::function<bool(const std::string& prompt, std::string& answer)> ask_value;
    // The left button of the window device is up again (after a bar press).
    std::function<void()> release_left;
    // The application's commands: close the main window, the About box, the
    // Open command, open the document named at start-up.
    std::function<void()> app_close;
    std::function<void()> app_about;
    std::function<void()> send_open_command;
    std::function<void()> open_start_document;
    // The busy cursor.
    std::function<void()> begin_wait;
    std::function<void()> end_wait;
    // The information window: shown with the lines given, or hidden (when
    // lines is null); refill only changes its lines.
    std::function<void(const std::vector<std::string>* lines)> show_info;
    std::function<void(const std::vector<std::string>& lines)> refill_info;
};
FrameLink& frame_link();
