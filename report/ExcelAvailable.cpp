#include "ExcelAvailable.h"

#include <QProcess>
#include <QStandardPaths>

namespace {
std::optional<bool> fixedAnswer;
}

bool ExcelAvailable()
{
    if (fixedAnswer)
        return *fixedAnswer;
    const QString xdgMime = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    if (xdgMime.isEmpty())
        return false;
    QProcess query;
    query.start(xdgMime, {QStringLiteral("query"), QStringLiteral("default"),
                          QStringLiteral("application/vnd.openxmlformats-officedocument.spreadsheetml.sheet")});
    if (!query.waitForFinished(5000) || query.exitStatus() != QProcess::NormalExit || query.exitCode() != 0)
        return false;
    return !query.readAllStandardOutput().trimmed().isEmpty();
}

void SetExcelAvailableForTest(std::optional<bool> answer) { fixedAnswer = answer; }
