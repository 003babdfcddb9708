// A folder of workbook templates for the tests: EXCELTEMPLATE/<BOOK>/<SHEET>,
// each a text template whose fields are given separated by '|' for TABs.
#pragma once

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

class WorkbookTemplateFolder {
public:
    // Writes one sheet template; '|' in the lines stands for a TAB.
    void Add(const QString &aBook, const QString &aSheet, const QStringList &aLines)
    {
        const QString folder = dir_.filePath(QStringLiteral("EXCELTEMPLATE/") + aBook.toUpper());
        QDir().mkpath(folder);
        QFile file(folder + QLatin1Char('/') + aSheet.toUpper());
        file.open(QIODevice::WriteOnly);
        file.write(aLines.join(QLatin1Char('\n')).replace(QLatin1Char('|'), QLatin1Char('\t')).toUtf8() + "\n");
    }
    QString Path() const { return dir_.path(); }

private:
    QTemporaryDir dir_;
};
