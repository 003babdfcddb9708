// Where the engine reports a refused input: text and icon, never a window.
#pragma once

#include <string>

#include "Korvane.h"

namespace korvane {

enum class MessageIcon { Error = KorvaneIconError, Warning = KorvaneIconWarning };

// Passes the message to the installed handler (standard error by default).
// Inside an arithmetic guard a chain that has already faulted throws its
// ArithmeticError instead. The handler runs in a floating-point environment
// of its own: whatever it raises or changes is undone before the engine goes
// on, so that a handler's arithmetic is never taken for the engine's.
void reportMessage(const std::string &textUtf8, MessageIcon icon);

} // namespace korvane
