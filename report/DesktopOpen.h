// Opening a finished report file (HTML page, workbook) with the desktop's
// default application. One replaceable function, so that tests record what
// would have been opened instead of starting a browser.
#pragma once

#include <functional>

#include <QString>

using TDesktopOpener = std::function<void(const QString &aFile)>;

// False when the desktop could not open it (an installed opener always succeeds).
bool OpenWithDesktop(const QString &aFile);
// Installs an opener; an empty function restores the desktop.
void SetDesktopOpener(TDesktopOpener aOpener);
// Installs an opener that answers whether it opened the file (tests of a
// desktop that cannot open it).
void SetDesktopOpenerWithAnswer(std::function<bool(const QString &aFile)> aOpener);

// A new private folder (mode 0700) for one export under the per-user cache
// folder ($XDG_CACHE_HOME/Velmora/, default ~/.cache/Velmora/), with a
// trailing '/'; empty when it cannot be made (errno tells why).
QString NewPrivateExportFolder();
