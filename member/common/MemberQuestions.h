// The code-limit question of the member tasks: the application's message box
// with the caption "Velmora", the buttons Yes, No and Cancel and the
// information icon. Yes continues; No and Cancel end the calculation.
#pragma once

#include <QString>

// True when the user answers Yes.
bool AskToContinue(const QString &aQuestion);
