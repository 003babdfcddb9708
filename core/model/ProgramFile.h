// Where the running program file lies: the version block and the folders
// both start from it.
#pragma once

#include <QString>

// The program file's full path.
QString GetExeFile();
// The folder of the program file, with a trailing '/'.
QString GetExeDir();
// Tests: pretend the program file is aPath (empty: the real one again).
void SetExeFileForTest(const QString &aPath);
