// "Enviar": the document's file handed to the desktop's mail client as the
// attachment of a new message. The client is started from an argument
// vector (xdg-email), never through a shell, so that no file name can change
// the command.
#pragma once

#include <string>
#include <vector>

// The argument vector that opens a new message with path attached; a
// relative path is made absolute first (the client may run in another
// folder, and a name starting with '-' could read as an option).
std::vector<std::string> MailCommand(const std::string& path);

// True when a message can be written: path is not empty and the mail
// client's launcher is an executable file on PATH.
bool CanSendMail(const std::string& path);

// Starts the mail client with path attached; false when it could not start.
bool SendMail(const std::string& path);
