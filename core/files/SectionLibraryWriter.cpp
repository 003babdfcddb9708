#include "files/SectionLibraryWriter.h"

#include <cerrno>

#include <QCoreApplication>
#include <QStringList>

#include "files/AtomicFile.h"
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

QString ProfileLine(const TSectionBase &aBase, int aIndex, int aColumns)
{
    const std::size_t i = std::size_t(aIndex);
    QString line = QuotedProfileName(i < aBase.ProfileName.size() ? aBase.ProfileName[i] : QString());
    const std::vector<double> *row = i < aBase.DimensionMass.size() ? &aBase.DimensionMass[i] : nullptr;
    for (int k = 0; k < aColumns; ++k) {
        const double value = row && std::size_t(k) < row->size() ? (*row)[std::size_t(k)] : 0.0;
        line += QLatin1Char(' ') + numtext::FloatToStr(value);
    }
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
