/*
 * Turns library file bytes into lines, and lines into fields, names and numbers. LoadLibraryLines
 * decodes and splits a file; each line then goes through SplitLibraryLine, and its fields through
 * LibraryNameOfField and LibraryNumbersOfFields. No function keeps state.
 */
#include "files/LibraryText.h"

#include <QFile>
#include <QStringDecoder>

#include "model/NumberText.h"

namespace {

bool IsSeparator(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); }

QString DecodeLibraryBytes(const QByteArray &aBytes)
{
    // A byte-order mark picks the encoding; the mark can survive decoding as U+FEFF, which is
    // dropped.
    if (const auto bom = QStringConverter::encodingForData(aBytes)) {
        QStringDecoder decoder(*bom);
        QString text = decoder.decode(aBytes);
        if (text.startsWith(QChar(0xFEFF)))
            text.remove(0, 1);
        return text;
    }
    // Stateless: an unfinished sequence at the end is an error too, not
    // bytes held back for more input.
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    const QString text = utf8.decode(aBytes);
    if (!utf8.hasError())
        return text;
    // Latin-1 maps each byte to one character, so this step cannot fail.
    return QString::fromLatin1(aBytes);
}

} // namespace

QStringList SplitLibraryText(const QString &aText)
{
    QStringList lines;
    QString current;
    bool pending = false; // characters or a line end seen since the last line was taken
    for (qsizetype i = 0; i < aText.size(); ++i) {
        const QChar c = aText.at(i);
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            lines << current;
            current.clear();
            pending = false;
            // CR LF is one line end, so "a\r\nb" gives ["a", "b"], while "a\r\rb" gives ["a", "",
            // "b"].
            if (c == QLatin1Char('\r') && i + 1 < aText.size() && aText.at(i + 1) == QLatin1Char('\n'))
                ++i;
            continue;
        }
        current += c;
        pending = true;
    }
    // Only text after the last line end makes a final line: "a\n" gives ["a"], and "a\n\n" gives
    // ["a", ""].
    if (pending)
        lines << current;
    return lines;
}

std::optional<QStringList> LoadLibraryLines(const QString &aPath, QString *aError)
{
    QFile file(aPath);
    if (!file.open(QIODevice::ReadOnly)) {
        if (aError)
            *aError = file.errorString();
        return std::nullopt;
    }
    return SplitLibraryText(DecodeLibraryBytes(file.readAll()));
}

QString TrimRight(const QString &aText)
{
    qsizetype n = aText.size();
    // Every character up to U+0020 counts, so blanks, TABs and control characters are all cut.
    while (n > 0 && aText.at(n - 1).unicode() <= ' ')
        --n;
    return aText.left(n);
}

QStringList SplitLibraryLine(const QString &aLine)
{
    QStringList fields;
    const qsizetype n = aLine.size();
    qsizetype i = 0;
    while (i < n) {
        while (i < n && IsSeparator(aLine.at(i)))
            ++i;
        if (i >= n)
            break;
        const qsizetype start = i;
        while (i < n && !IsSeparator(aLine.at(i))) {
            const QChar c = aLine.at(i);
            if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
                // An unclosed quote takes the rest of the line, blanks included. For example, A "Z
                // 100" 2,5 gives the fields A, "Z 100" and 2,5.
                const qsizetype close = aLine.indexOf(c, i + 1);
                i = close < 0 ? n : close + 1;
            } else {
                ++i;
            }
        }
        fields << aLine.mid(start, i - start);
    }
    return fields;
}

QString LibraryNameOfField(const QString &aField)
{
    if (!aField.startsWith(QLatin1Char('"')))
        return aField;
    QString name;
    for (qsizetype i = 1; i < aField.size(); ++i) {
        const QChar c = aField.at(i);
        if (c == QLatin1Char('"')) {
            // A doubled quote adds one quote and skips its partner; a single quote ends the name.
            // For example, "C ""1"""x gives C "1".
            if (i + 1 < aField.size() && aField.at(i + 1) == QLatin1Char('"')) {
                name += c;
                ++i;
                continue;
            }
            break;
        }
        name += c;
    }
    return name.isEmpty() ? aField : name;
}

double LibraryNumber(const QString &aText)
{
    double value = 0.0;
    return numtext::StrToFloatAnySep(aText, value) ? value : 0.0;
}

std::array<double, MaxLibraryNumbers> LibraryNumbersOfFields(const QStringList &aFields)
{
    std::array<double, MaxLibraryNumbers> numbers{};
    // Field 0 is the name, so field k goes to slot k-1. Fields past the 20th are ignored, and
    // unfilled slots stay 0.
    for (qsizetype k = 1; k < aFields.size() && k <= MaxLibraryNumbers; ++k)
        numbers[std::size_t(k - 1)] = LibraryNumber(aFields[k]);
    return numbers;
}
