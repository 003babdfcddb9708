// The user manual: one PDF per interface language beside the program file,
// opened at a named destination equal to the help keyword that asked.
// Every viewer is started directly (never through a shell) with an argument
// list: the viewer chosen in the program options with --named-dest=<keyword>
// and the file; otherwise evince the same way when installed, else okular
// with <file>#<keyword>, else the desktop's default PDF application opens
// the file (at its start). A missing manual is reported by its file name.
#pragma once

#include <functional>

#include <QString>
#include <QStringList>

// The viewer settings (UseSumatraPDF, ExeSumatraPDF) are program-wide state.
#include "model/ProgramState.h"

// What the help module asks of the desktop; tests replace it.
struct HelpLauncher {
    // Starts a program detached; on failure returns false and sets *error.
    std::function<bool(const QString &program, const QStringList &arguments, QString *error)> startProgram;
    // Opens a file with the desktop's default application.
    std::function<bool(const QString &file)> openFile;
    // The full path of an installed program found on PATH; empty when none.
    std::function<QString(const QString &name)> findProgram;
};

class THelpDM {
public:
    THelpDM();

    // Help file := program folder (GetExeDir) + aHelpFile.
    void InitHelp(const QString &aHelpFile);
    const QString &HelpFile() const { return helpFile_; }

    // Help commands of the platform's numbering: 3 contents, 11 finder,
    // 1 context, 8 context pop-up, 257 key, 258 command. Returns whether
    // the command was one of these.
    bool ApplicationHelp(int aCommand, const QString &aData);

    // Opens the manual at the keyword (empty: at its start).
    void HelpKeyword(const QString &aKeyword) { ApplicationHelp(HelpKey, aKeyword); }

    // Opens aFile at the named destination aDest (empty: at its start).
    void OpenHelpTopic(const QString &aFile, const QString &aDest);

    void setLauncher(HelpLauncher launcher) { launcher_ = std::move(launcher); }

    static constexpr int HelpContext = 1;
    static constexpr int HelpContents = 3;
    static constexpr int HelpContextPopup = 8;
    static constexpr int HelpFinder = 11;
    static constexpr int HelpKey = 257;
    static constexpr int HelpCommand = 258;

private:
    QString helpFile_;
    HelpLauncher launcher_;
};

// The one help module of the program.
THelpDM &HelpDM();

// The destination inside a help macro "JI(...)": the text after the opening
// parenthesis, trimmed, without its closing character.
QString HelpMacroDestination(const QString &aText);
