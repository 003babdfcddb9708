/*
 * Keeps the manual's path and opens it through a replaceable launcher. By default the launcher
 * starts detached processes, asks the desktop to open files and searches PATH. ApplicationHelp
 * maps the platform help command numbers onto OpenHelpTopic. OpenHelpTopic uses the configured
 * viewer alone; if none is configured, it tries viewers found on PATH and then the desktop's
 * default application, reporting failures in message boxes. HelpDM gives the single module that
 * all callers share.
 */
#include "widgets/HelpModule.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include "widgets/MessageBoxes.h"
#include "files/ExecutableFile.h"
#include "files/Folders.h"

namespace {

HelpLauncher desktopLauncher()
{
    HelpLauncher l;
    l.startProgram = [](const QString &program, const QStringList &arguments, QString *error) {
        // A detached start does not wait for the viewer, so only the start itself can fail and
        // fill in the error text.
        QProcess process;
        process.setProgram(program);
        process.setArguments(arguments);
        const bool ok = process.startDetached();
        if (!ok && error)
            *error = process.errorString();
        return ok;
    };
    l.openFile = [](const QString &file) { return QDesktopServices::openUrl(QUrl::fromLocalFile(file)); };
    l.findProgram = [](const QString &name) { return QStandardPaths::findExecutable(name); };
    return l;
}

} // namespace

THelpDM::THelpDM() : launcher_(desktopLauncher()) {}

void THelpDM::InitHelp(const QString &aHelpFile) { helpFile_ = GetExeDir() + aHelpFile; }

QString HelpMacroDestination(const QString &aText)
{
    // Example: "JI( Page4)" gives " Page4)" after the first three characters, then "Page4)" once
    // trimmed, and "Page4" once the last character is dropped. "JI(" or "JI()" give an empty
    // destination.
    QString dest = aText.mid(3).trimmed();
    dest.chop(1);
    return dest;
}

bool THelpDM::ApplicationHelp(int aCommand, const QString &aData)
{
    switch (aCommand) {
    case HelpContents:
    case HelpFinder:
        OpenHelpTopic(helpFile_, QString());
        return true;
    // Context numbers are accepted but open nothing, since they carry no keyword.
    case HelpContext:
    case HelpContextPopup:
        return true;
    case HelpKey:
        OpenHelpTopic(helpFile_, aData);
        return true;
    case HelpCommand:
        // Search and find macros open the manual at its start. Any other command text is used as
        // the destination as it stands.
        if (aData.startsWith(QLatin1String("SEARCH(")) || aData.startsWith(QLatin1String("FIND("))) {
            OpenHelpTopic(helpFile_, QString());
            return true;
        }
        if (aData.startsWith(QLatin1String("JI("))) {
            OpenHelpTopic(helpFile_, HelpMacroDestination(aData));
            return true;
        }
        OpenHelpTopic(helpFile_, aData);
        return true;
    default:
        return false;
    }
}

void THelpDM::OpenHelpTopic(const QString &aFile, const QString &aDest)
{
    // The file is checked before any viewer is tried, so every path reports a missing manual the
    // same way.
    if (!QFileInfo(aFile).isFile()) {
        ShowMessage(QCoreApplication::translate("THelpDM", "The manual %1 is not found.").arg(aFile));
        return;
    }
    // The arguments of a viewer that takes --named-dest=<keyword> <file>.
    QStringList namedDestArguments;
    if (!aDest.isEmpty())
        namedDestArguments << QStringLiteral("--named-dest=") + aDest;
    namedDestArguments << aFile;
    if (UseSumatraPDF) {
        // A bare name means the program folder; the module value keeps the full path.
        if (!ExeSumatraPDF.contains(QLatin1Char('/')))
            ExeSumatraPDF = GetExeDir() + ExeSumatraPDF;
        QString error;
        bool started = false;
        if (IsExecutableFile(ExeSumatraPDF))
            started = launcher_.startProgram(ExeSumatraPDF, namedDestArguments, &error);
        else
            error = QCoreApplication::translate("THelpDM", "No executable file %1").arg(ExeSumatraPDF);
        // A configured viewer that fails to start does not fall back to the others: its error is
        // shown and the method returns.
        if (!started)
            ShowMessage(QCoreApplication::translate("THelpDM", "When you try to run SumatraPDF the following error occurred: %1").arg(error));
        return;
    }
    // No viewer chosen: one that opens a named destination, when installed.
    const QString evince = launcher_.findProgram ? launcher_.findProgram(QStringLiteral("evince")) : QString();
    // Each fallback checks that the launcher function is set, because a launcher given to
    // setLauncher may leave members empty.
    if (!evince.isEmpty() && launcher_.startProgram && launcher_.startProgram(evince, namedDestArguments, nullptr))
        return;
    const QString okular = launcher_.findProgram ? launcher_.findProgram(QStringLiteral("okular")) : QString();
    if (!okular.isEmpty()) {
        // This viewer takes the destination as a fragment. Example: manual.pdf with keyword Units
        // becomes manual.pdf#Units.
        const QString target = aDest.isEmpty() ? aFile : aFile + QLatin1Char('#') + aDest;
        if (launcher_.startProgram && launcher_.startProgram(okular, {target}, nullptr))
            return;
    }
    // The desktop's default application opens the file at its start.
    if (!launcher_.openFile || !launcher_.openFile(aFile))
        ShowMessage(QCoreApplication::translate("THelpDM", "When you try to open the file the following error occurred: %1")
                        .arg(QCoreApplication::translate("THelpDM", "No application can open %1").arg(aFile)));
}

THelpDM &HelpDM()
{
    // A function-local static is built on first use, with initialisation the language makes
    // thread-safe, and lives until the program exits.
    static THelpDM module;
    return module;
}
