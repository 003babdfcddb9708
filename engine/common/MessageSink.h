// Where the engine reports a refused input: text and icon, never a window.
#pragma once

#include <string>

#include "Korvane.h"

namespace korvane {

enum class MessageIcon { Error = KorvaneIconError, Warning = KorvaneIconWarning };

// Passes the message to the installed handler (standard error by default).
void reportMessage(const std::string &textUtf8, MessageIcon icon);

} // namespace korvane
