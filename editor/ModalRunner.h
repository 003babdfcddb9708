// How the editor runs its modal dialogs: exec() unless a test installs its
// own runner, which fills the dialog and answers for the user.
#pragma once

#include <functional>

class QDialog;

using TModalRunner = std::function<int(QDialog &)>;

// The dialog's result (QDialog::Accepted or Rejected).
int RunModal(QDialog &aDialog);
// nullptr restores exec().
void SetModalRunner(TModalRunner aRunner);
