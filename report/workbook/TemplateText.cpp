/*
 * Splits template bytes into lines of fields. The text is decoded by its byte-order mark and line
 * ends are unified. Each line is padded so empty fields survive, then split at TABs outside
 * quotes. Every line must yield at least one field, else VelmoraError names the source and the
 * 1-based line.
 */
#include "workbook/TemplateText.h"

#include <QCoreApplication>
#include <QStringDecoder>

#include "model/Errors.h"

namespace {

QString DecodeTemplate(const QByteArray &aText)
{
    auto encoding = QStringConverter::encodingForData(aText);
    QStringDecoder decoder(encoding.value_or(QStringConverter::Utf8));
    QString text = decoder(aText);
    // Drops a leading byte-order mark if the decoder left one, so it does not join the first
    // field.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    return text;
}

QString PrepareLine(QString line)
{
    const QString tab(QLatin1Char('\t'));
    if (line.startsWith(tab))
        line.prepend(QLatin1Char(' '));
    // Two passes are needed because one replace never reuses a matched TAB. "\t\t\t" becomes "\t
    // \t\t" after the first pass and "\t \t \t" after the second.
    for (int pass = 0; pass < 2; ++pass)
        line.replace(QStringLiteral("\t\t"), QStringLiteral("\t \t"));
    return line;
}

QStringList SplitFields(const QString &line)
{
    QStringList fields;
    QString field;
    QChar quote;
    for (const QChar c : line) {
        // Inside a quote every character, TABs included, joins the field until the same mark
        // closes it. The quote marks stay in the field.
        if (!quote.isNull()) {
            field += c;
            if (c == quote)
                quote = QChar();
        } else if (c == QLatin1Char('\t')) {
            fields.append(field);
            field.clear();
        } else {
            if (c == QLatin1Char('"') || c == QLatin1Char('\''))
                quote = c;
            field += c;
        }
    }
    // A trailing empty field after a final TAB is dropped, and an empty line yields no field at
    // all.
    if (!field.isEmpty())
        fields.append(field);
    return fields;
}

} // namespace

QList<QStringList> TemplateTextFields(const QByteArray &aText, const QString &aSource)
{
    QString text = DecodeTemplate(aText);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // The final line end is chopped so it adds no empty last line. Such a line would raise the
    // error. An empty text still gives one empty line and so fails.
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    QList<QStringList> lines;
    const QStringList rawLines = text.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < rawLines.size(); ++i) {
        const QStringList fields = SplitFields(PrepareLine(rawLines[i]));
        if (fields.isEmpty())
            throw VelmoraError(QCoreApplication::translate("TemplateText", "Template \"%1\": line %2 is empty")
                                   .arg(aSource)
                                   .arg(i + 1));
        lines.append(fields);
    }
    return lines;
}
