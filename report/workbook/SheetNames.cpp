/*
 * Turns tab captions into worksheet names the format accepts. ShortenSheetCaption and CutSheetName
 * trim long captions. SafeSheetName also replaces refused characters and edge apostrophes, fills
 * an empty name, and makes the result unique against the names taken and the reserved ones.
 */
#include "workbook/SheetNames.h"

namespace {

const QString ForbiddenSheetChars = QStringLiteral("[]:*?/\\");
const QChar SheetNameReplacement = QLatin1Char('_');
// Names the spreadsheet application keeps for itself.
const QStringList ReservedSheetNames = {QStringLiteral("History")};

bool Taken(const QString &aName, const QStringList &aTaken)
{
    return aTaken.contains(aName, Qt::CaseInsensitive) || ReservedSheetNames.contains(aName, Qt::CaseInsensitive);
}

} // namespace

QString ShortenSheetCaption(const QString &s)
{
    if (s.size() <= MaxSheetNameLength)
        return s;
    qsizetype L = s.size();
    while (L > 0 && s.at(L - 1) == QLatin1Char(' '))
        --L;
    // Example: a 40-character caption ending in the word "Results" gives m = 7 and keep = 21, so
    // 21 characters + ".." + "Results" = 30.
    const qsizetype k = s.lastIndexOf(QLatin1Char(' '), L - 1) + 1; // 1-based position, 0 when none
    const qsizetype m = L - k;
    // A last word longer than 28 characters gives keep 0, leaving only ".." and the whole word.
    const qsizetype keep = std::max<qsizetype>(0, 28 - m);
    return s.left(keep) + QStringLiteral("..") + s.mid(k, m);
}

QString CutSheetName(const QString &aName)
{
    if (aName.size() >= 32)
        return aName.left(29) + QStringLiteral("..");
    return aName;
}

QString SafeSheetName(const QString &aName, const QStringList &aTaken)
{
    QString name = CutSheetName(aName);
    for (QChar &c : name)
        if (ForbiddenSheetChars.contains(c) || c.category() == QChar::Other_Control)
            c = SheetNameReplacement;
    if (name.startsWith(QLatin1Char('\'')))
        name[0] = SheetNameReplacement;
    if (name.endsWith(QLatin1Char('\'')))
        name[name.size() - 1] = SheetNameReplacement;
    if (name.trimmed().isEmpty())
        name = QStringLiteral("Sheet");
    if (!Taken(name, aTaken))
        return name;
    for (int n = 2;; ++n) {
        const QString suffix = QStringLiteral(" (%1)").arg(n);
        // The name is cut so name plus suffix fits in 31 characters. A 31-character name is cut to
        // 27 before " (2)", and an apostrophe exposed by the cut is replaced again.
        QString candidate = name.left(MaxSheetNameLength - suffix.size());
        if (candidate.endsWith(QLatin1Char('\'')))
            candidate[candidate.size() - 1] = SheetNameReplacement;
        candidate += suffix;
        if (!Taken(candidate, aTaken))
            return candidate;
    }
}
