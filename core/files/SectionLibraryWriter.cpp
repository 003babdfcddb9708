#include "files/SectionLibraryWriter.h"

#include <bit>
#include <cerrno>
#include <cstdint>

#include <QCoreApplication>
#include <QStringList>

#include "files/AtomicFile.h"
#include "files/LibraryText.h"
#include "model/Errors.h"
#include "model/NumberText.h"

namespace {

const QString LineEnd = QStringLiteral("\r\n");

// One line of text: CR and LF become blanks.
QString SingleLine(QString aText)
{
    aText.replace(QLatin1Char('\r'), QLatin1Char(' '));
    aText.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return aText;
}

// Column k of a row; a row shorter than its type is filled up with 0.
double RowValue(const std::vector<double> *aRow, int k)
{
    return aRow && std::size_t(k) < aRow->size() ? (*aRow)[std::size_t(k)] : 0.0;
}

// Whether a line as read gives exactly this name and row when the reader
// takes it again (same bits of every number). Only then does it stand for
// the profile: what else it holds (fields past the row, the spelling of its
// numbers, a field that reads as 0) the reader passes over.
bool LineReadsAs(const QString &aLine, const QString &aName, const std::vector<double> *aRow, int aColumns)
{
    if (aLine.contains(QLatin1Char('\r')) || aLine.contains(QLatin1Char('\n')))
        return false;
    const QStringList fields = SplitLibraryLine(aLine);
    if (fields.isEmpty() || LibraryNameOfField(fields[0]) != aName)
        return false;
    const auto numbers = LibraryNumbersOfFields(fields);
    for (int k = 0; k < aColumns; ++k)
        if (std::bit_cast<std::uint64_t>(numbers[std::size_t(k)]) != std::bit_cast<std::uint64_t>(RowValue(aRow, k)))
            return false;
    return true;
}

QString ProfileLine(const TSectionBase &aBase, int aIndex, int aColumns)
{
    const std::size_t i = std::size_t(aIndex);
    const QString name = i < aBase.ProfileName.size() ? aBase.ProfileName[i] : QString();
    const std::vector<double> *row = i < aBase.DimensionMass.size() ? &aBase.DimensionMass[i] : nullptr;
    if (i < aBase.LineAsRead.size() && LineReadsAs(aBase.LineAsRead[i], name, row, aColumns))
        return aBase.LineAsRead[i];
    QString line = QuotedProfileName(name);
    for (int k = 0; k < aColumns; ++k)
        line += QLatin1Char(' ') + numtext::FloatToStr(RowValue(row, k));
    return line;
}

} // namespace

QString QuotedProfileName(const QString &aName)
{
    QString name = SingleLine(aName);
    name.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + name + QLatin1Char('"');
}

QByteArray SectionBaseFileBytes(const TSectionBase &aBase)
{
    QStringList lines{ProfileTypeKeyword(aBase.ProfileType), SingleLine(aBase.BaseName), SingleLine(aBase.Comment),
                      numtext::FloatToStr(aBase.tco)};
    const int columns = ColumnsOfType(aBase.ProfileType);
    for (int i = 1; i <= aBase.Dim; ++i)
        lines << ProfileLine(aBase, i, columns);
    if (aBase.Dim <= 0)
        lines << QString(); // a file of four lines would not read back
    return QByteArray("\xEF\xBB\xBF") + (lines.join(LineEnd) + LineEnd).toUtf8();
}

bool WriteSectionBaseFile(const QString &aFileName, const TSectionBase &aBase)
{
    if (!WriteFileAtomically(aFileName, SectionBaseFileBytes(aBase))) {
        const int error = errno;
        throw VelmoraError(QCoreApplication::translate("FileDataBase", "Cannot create file \"%1\". %2")
                               .arg(aFileName, qt_error_string(error)));
    }
    return true;
}
