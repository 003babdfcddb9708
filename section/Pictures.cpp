/*
 * Finds the picture resources compiled into the program by name and builds the names that the
 * dialogs ask for. A lookup accepts only ASCII letters, digits and underscores, upper-cases the
 * name and loads ":/pictures/NAME.png". It gives an empty image when the name is rejected or no
 * such resource exists.
 */
#include "Pictures.h"

#include <QFile>

namespace {

bool isPlainName(const QString &aName)
{
    if (aName.isEmpty())
        return false;
    for (QChar c : aName)
        if (!(c.isLetterOrNumber() && c.unicode() < 128) && c != QLatin1Char('_'))
            return false;
    return true;
}

} // namespace

QImage ProgramPicture(const QString &aName)
{
    // Upper-casing makes the lookup ignore case, so "holesweb2" loads ":/pictures/HOLESWEB2.png".
    if (!isPlainName(aName))
        return {};
    const QString path = QStringLiteral(":/pictures/%1.png").arg(aName.toUpper());
    if (!QFile::exists(path))
        return {};
    return QImage(path);
}

QString ProfilePictureName(int aSingleDouble, int aLibraryTypeCode)
{
    // Only 2 selects the double picture, and any other value gives the single one: (2, 6) gives
    // "PROFILEDOUBLE6" and (1, 6) gives "PROFILESINGLE6".
    return (aSingleDouble == 2 ? QStringLiteral("PROFILEDOUBLE") : QStringLiteral("PROFILESINGLE"))
        + QString::number(aLibraryTypeCode);
}

QString ProfileTypeIconName(int aLibraryTypeCode) { return QStringLiteral("PROFILETYPE%1").arg(aLibraryTypeCode); }

QString WebHolesPictureName(int aNumberOfHoles) { return QStringLiteral("HOLESWEB%1").arg(aNumberOfHoles); }

QString FlangeHolesPictureName(int aItem) { return QStringLiteral("HOLESFLANGE%1").arg(aItem); }
