/*
 * Asks the desktop, through xdg-mime query default, whether a MIME type has a default application;
 * ExcelAvailable applies that to the workbook type unless a test has fixed the answer.
 */
#include "ExcelAvailable.h"

#include <QProcess>
#include <QStandardPaths>

namespace {
std::optional<bool> fixedAnswer;
}

std::optional<bool> DesktopHasApplicationFor(const QString &aMimeType)
{
    const QString xdgMime = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    if (xdgMime.isEmpty())
        return std::nullopt;
    QProcess query;
    query.start(xdgMime, {QStringLiteral("query"), QStringLiteral("default"), aMimeType});
    // A query that outlasts five seconds, crashes or exits nonzero counts as no application.
    if (!query.waitForFinished(5000) || query.exitStatus() != QProcess::NormalExit || query.exitCode() != 0)
        return false;
    return !query.readAllStandardOutput().trimmed().isEmpty();
}

bool ExcelAvailable()
{
    if (fixedAnswer)
        return *fixedAnswer;
    return DesktopHasApplicationFor(XlsxMimeType).value_or(false);
}

void SetExcelAvailableForTest(std::optional<bool> answer) { fixedAnswer = answer; }
