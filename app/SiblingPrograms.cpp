/*
 * Builds a sibling's program path and its start arguments, and starts a program. The program is
 * either detached or run to its end, with the given window minimised meanwhile.
 */
#include "SiblingPrograms.h"

#include <QProcess>
#include <QWidget>

QString SiblingProgramFile(const QString &exeDir, int index)
{
    // at() throws std::out_of_range for an index outside 0..5, and no file extension is added to
    // the name.
    return exeDir + SiblingPrograms.at(std::size_t(index));
}

QStringList SiblingArguments(quint64 windowHandle, bool portable)
{
    QStringList args{QString::number(windowHandle)};
    if (portable)
        args << QStringLiteral("/p");
    return args;
}

bool RunProgram(const QString &aExe, const QStringList &arguments, bool aWait, QWidget *window)
{
    if (!aWait)
        return QProcess::startDetached(aExe, arguments);
    QProcess process;
    process.setProgram(aExe);
    process.setArguments(arguments);
    // Forwarded channels send the child's output to this process's own output channels.
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    if (window)
        window->showMinimized();
    process.start();
    // waitForStarted uses Qt's default timeout. waitForFinished(-1) then waits with no limit,
    // blocking this thread while the program runs.
    const bool started = process.waitForStarted();
    if (started)
        process.waitForFinished(-1);
    // The window is restored even when the program never started.
    if (window)
        window->showNormal();
    return started;
}
