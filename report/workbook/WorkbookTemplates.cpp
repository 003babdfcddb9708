/*
 * Finds and reads one sheet of a workbook template. A book is a folder and a sheet is a file in
 * it, both matched by name without regard to case. With an extension the folder is sought under
 * ResourceMain relative to the program directory. Otherwise it is sought under aRes when that is a
 * folder, else under the language resource root. A missing book or sheet, or an unreadable file,
 * raises the same not-found error.
 */
#include "workbook/WorkbookTemplates.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "TemplateText.h"
#include "model/Errors.h"
#include "model/ProgramFile.h"

namespace {

QString NotFoundText(const QString &aName)
{
    return QCoreApplication::translate("TReportTemplate", "Report template \"%1\" not found").arg(aName);
}

// The entry of aDir (files or folders) named aName without regard to case;
// empty when there is none.
QString FindEntry(const QString &aDir, const QString &aName, QDir::Filters aFilter)
{
    const QDir dir(aDir);
    for (const QString &entry : dir.entryList(aFilter))
        if (entry.compare(aName, Qt::CaseInsensitive) == 0)
            return dir.filePath(entry);
    return QString();
}

} // namespace

TWorkbookTemplateText ReadWorkbookTemplate(const QString &aRes, const QString &aBook, const QString &aSheet,
                                           const QString &aExt)
{
    // The errors name the template as book plus extension, a slash, and the sheet.
    const QString shownName = aBook + aExt + QLatin1Char('/') + aSheet;
    QString bookDir;
    if (!aExt.isEmpty())
        bookDir = FindEntry(QDir::cleanPath(GetExeDir() + QStringLiteral("../ResourceMain")), aBook + aExt, QDir::Dirs);
    else if (aRes.isEmpty())
        throw VelmoraError(NotFoundText(shownName));
    else if (QFileInfo(aRes).isDir())
        bookDir = FindEntry(aRes + QLatin1Char('/') + ExcelTemplateType, aBook, QDir::Dirs | QDir::NoDotAndDotDot);
    else
        bookDir = FindEntry(LanguageResourceRoot + QLatin1Char('/') + ExcelTemplateType, aBook,
                            QDir::Dirs | QDir::NoDotAndDotDot);
    if (bookDir.isEmpty())
        throw VelmoraError(NotFoundText(shownName));

    QString path;
    if (aSheet.isEmpty()) {
        // With no sheet named, the first file in case-insensitive name order is taken, and its
        // file name is returned as the sheet name.
        const QStringList sheets = QDir(bookDir).entryList(QDir::Files, QDir::Name | QDir::IgnoreCase);
        if (!sheets.isEmpty())
            path = QDir(bookDir).filePath(sheets.first());
    } else {
        path = FindEntry(bookDir, aSheet, QDir::Files);
    }
    QFile file(path);
    // An empty path (no matching file) and a file that will not open give the same not-found
    // error.
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        throw VelmoraError(NotFoundText(shownName));
    return {aSheet.isEmpty() ? QFileInfo(path).fileName() : aSheet, TemplateLines(file.readAll())};
}
