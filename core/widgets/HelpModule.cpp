#include "widgets/HelpModule.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

#include "widgets/MessageBoxes.h"
#include "files/ExecutableFile.h"
#include "files/Folders.h"

namespace {

HelpLauncher desktopLauncher()
{
    HelpLauncher l;
    l.startProgram = [](const QString &program, const QStringList &arguments, QString *error) {
        QProcess process;
        process.setProgram(program);
        process.setArguments(arguments);
        const bool ok = process.startDetached();
        if (!ok && error)
            *error = process.errorString();
        return ok;
    };
    l.openFile = [](const QString &file) { return QDesktopServices::openUrl(QUrl::fromLocalFile(file)); };
    return l;
}

} // namespace

THelpDM::THelpDM() : launcher_(desktopLauncher()) {}

void THelpDM::InitHelp(const QString &aHelpFile) { helpFile_ = GetExeDir() + aHelpFile; }

QString HelpMacroDestination(const QString &aText)
{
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
    case HelpContext:
    case HelpContextPopup:
        return true;
    case HelpKey:
        OpenHelpTopic(helpFile_, aData);
        return true;
    case HelpCommand:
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
    if (UseSumatraPDF) {
        // A bare name means the program folder; the module value keeps the full path.
        if (!ExeSumatraPDF.contains(QLatin1Char('/')))
            ExeSumatraPDF = GetExeDir() + ExeSumatraPDF;
        QString error;
        bool started = false;
        if (IsExecutableFile(ExeSumatraPDF)) {
            QStringList args;
            if (!aDest.isEmpty())
                args << QStringLiteral("--named-dest=") + aDest;
            args << aFile;
            started = launcher_.startProgram(ExeSumatraPDF, args, &error);
        } else {
            error = QCoreApplication::translate("THelpDM", "No executable file %1").arg(ExeSumatraPDF);
        }
        if (!started)
            ShowMessage(QCoreApplication::translate("THelpDM", "When you try to run SumatraPDF the following error occurred: %1").arg(error));
        return;
    }
    // No other viewer is registered with the program here: ask before
    // handing the file to the desktop.
    if (MessageDlg(QCoreApplication::translate("THelpDM", "Acrobat Reader not found "), MsgIcon::Question, mbYes | mbNo, QCoreApplication::translate("THelpDM", "Help")) != MsgResult::Yes)
        return;
    // The desktop's opener reports a missing or unreadable file only on its
    // own standard error: try the file first and say what the system says.
    QString error;
    QFile file(aFile);
    if (!file.open(QIODevice::ReadOnly))
        error = file.errorString();
    else if (!launcher_.openFile(aFile))
        error = QCoreApplication::translate("THelpDM", "No application can open %1").arg(aFile);
    if (!error.isEmpty())
        ShowMessage(QCoreApplication::translate("THelpDM", "When you try to open the file the following error occurred: %1")
                        .arg(error));
}

THelpDM &HelpDM()
{
    static THelpDM module;
    return module;
}
