/*
 * Finds a report template and turns its bytes into lines. ReadTemplateText picks a path from the
 * extension and the resource handle, opens that file and passes all its bytes to TemplateLines,
 * which decodes them and splits them into lines.
 */
#include "TemplateText.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include "ReportTemplate.h"
#include "model/Errors.h"
#include "model/ProgramFile.h"

QString ComposeTemplateName(const QStringList &aNames, const QString &aExt)
{
    return aNames.join(QLatin1Char('_')) + aExt;
}

QStringList TemplateLines(const QByteArray &aBytes)
{
    // A byte-order mark picks the decoder, and UTF-8 is used without one. For example, the bytes
    // "a\r\nb\n" decode to "a\r\nb", split into "a\r" and "b", and end as "a" and "b".
    const auto bom = QStringConverter::encodingForData(aBytes);
    QStringDecoder decoder(bom.value_or(QStringConverter::Utf8));
    QString text = decoder.decode(aBytes);
    // A mark left in the decoded text as U+FEFF is dropped so that the first line does not start
    // with it.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    // Only one final LF is removed, so "a\n" gives one line. Empty bytes still give one empty
    // line, because splitting an empty string keeps one empty part.
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString &line : lines)
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    return lines;
}

namespace {

QString NotFoundText(const QString &aName)
{
    return QCoreApplication::translate("TReportTemplate", "Report template \"%1\" not found").arg(aName);
}

// The entry of aDir whose name equals aName without regard to case.
QString FindIgnoringCase(const QString &aDir, const QString &aName)
{
    const QDir dir(aDir);
    for (const QString &entry : dir.entryList(QDir::Files))
        if (entry.compare(aName, Qt::CaseInsensitive) == 0)
            return dir.filePath(entry);
    return QString();
}

} // namespace

QStringList ReadTemplateText(const QString &aRes, const QString &aType, const QString &aName,
                             const QString &aExt)
{
    QString path;
    // A non-empty extension comes first and needs no resource handle; cleanPath resolves the "../"
    // step.
    if (!aExt.isEmpty()) {
        path = QDir::cleanPath(GetExeDir() + QStringLiteral("../ResourceMain/") + aName);
    } else if (aRes.isEmpty()) {
        throw VelmoraError(NotFoundText(aName));
    } else if (QFileInfo(aRes).isDir()) {
        // When no entry matches, path stays empty, and the check below raises not-found.
        path = FindIgnoringCase(aRes + QLatin1Char('/') + aType, aName);
    } else {
        // Resource names are stored upper-case, so the name is upper-cased before the lookup.
        path = LanguageResourceRoot + QLatin1Char('/') + aType + QLatin1Char('/') + aName.toUpper();
    }
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        throw VelmoraError(NotFoundText(aName));
    return TemplateLines(file.readAll());
}
