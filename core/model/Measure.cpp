/*
 * Keeps the display state of each unit-of-measure object and passes every change on to the link
 * objects attached to it. Units come from two parallel string lists: symbols, and
 * "factor#decimals" entries. Choosing an index parses that entry into the current factor, symbol
 * and default decimals, then notifies the links, last attached first, and finally OnIndexChange.
 * Links attach and detach only through the measure's private AddLink and RemoveLink, which keep
 * each link's back pointer and the measure's vector in step. Free routines turn base-unit values
 * into display text using a measure's factor and decimals.
 */
#include "model/Measure.h"

#include <algorithm>
#include <cmath>

#include <QDataStream>

#include "model/NumberText.h"

namespace {

// Splits a params entry in two. An entry without '#' is all factor: "0.1" gives factor text "0.1"
// and empty decimals text.
constexpr QChar ParamsSeparator('#');
const QString FactorOneText = QStringLiteral("1");

// Factor text of a params entry: the part before '#'.
QString factorPart(const QString &entry)
{
    const auto pos = entry.indexOf(ParamsSeparator);
    return pos < 0 ? entry : entry.left(pos);
}

// Decimals text of a params entry: the part after '#'.
QString decimalsPart(const QString &entry)
{
    const auto pos = entry.indexOf(ParamsSeparator);
    return pos < 0 ? QString() : entry.mid(pos + 1);
}

} // namespace

// ---------------------------------------------------------------- TMeasureLink

TMeasureLink::~TMeasureLink()
{
    // Takes the link out of its measure's vector so the measure never holds a pointer to a
    // destroyed link. RemoveLink clears FMeasure and notifies once.
    SetMeasure(nullptr);
}

void TMeasureLink::SetMeasure(TMeasure *Value)
{
    // The early return keeps a repeated assignment from firing a detach-and-attach pair of
    // notifications.
    if (Value == FMeasure)
        return;
    if (FMeasure)
        FMeasure->RemoveLink(this);
    // FMeasure is written by AddLink and RemoveLink, not here. With Value null, RemoveLink alone
    // leaves the link without a measure.
    if (Value)
        Value->AddLink(this);
}

void TMeasureLink::MeasureChanged()
{
    // The guard sets FUpdating back to false whether the handler returns or throws, so a failed
    // refresh never leaves the link marked as updating.
    struct Reset {
        bool &flag;
        ~Reset() { flag = false; }
    } reset{FUpdating};
    FUpdating = true;
    if (OnStateChange)
        OnStateChange(this);
}

// -------------------------------------------------------------------- TMeasure

TMeasure::TMeasure(QObject *AOwner) : QObject(AOwner), FSymbol(NoSymbol()) {}

TMeasure::~TMeasure()
{
    // The last attached link goes first; each learns that it has no measure.
    while (!FMeasureLinks.empty())
        RemoveLink(FMeasureLinks.back());
}

QString TMeasure::NoSymbol()
{
    return QStringLiteral("- -");
}

void TMeasure::AddLink(TMeasureLink *aLink)
{
    FMeasureLinks.push_back(aLink);
    // The back pointer is set before notifying, so the handler already sees Measure() as this
    // measure.
    aLink->FMeasure = this;
    aLink->MeasureChanged();
}

void TMeasure::RemoveLink(TMeasureLink *aLink)
{
    // FMeasure is cleared before notifying, so the handler sees the link without a measure.
    // std::remove drops every copy of the pointer from the vector.
    aLink->FMeasure = nullptr;
    FMeasureLinks.erase(std::remove(FMeasureLinks.begin(), FMeasureLinks.end(), aLink), FMeasureLinks.end());
    aLink->MeasureChanged();
}

void TMeasure::NormalizeMeasureLists()
{
    QStringList &symbols = FMeasureParams.SymbolList;
    QStringList &params = FMeasureParams.ParamsList;
    // A params entry without a symbol is shown as "index<i>".
    for (auto i = symbols.size(); i < params.size(); ++i)
        symbols.append(QStringLiteral("index%1").arg(i));
    // A symbol without a params entry gets factor 1.
    while (params.size() < symbols.size())
        params.append(FactorOneText);
    // Each entry lacking '#' gets one, so "1" becomes "1#": factor 1, no default decimals. For
    // example, symbols {mm, cm, m} with params {"0.1#1"} end with params {"0.1#1", "1#", "1#"}.
    for (QString &entry : params)
        if (!entry.contains(ParamsSeparator))
            entry.append(ParamsSeparator);
}

void TMeasure::SetMeasureParams(const TMeasureParams &AParams)
{
    FMeasureParams = AParams;
    NormalizeMeasureLists();
    // Stays -1 without AutoSetIndex, leaving the measure without a unit. The match is on the text,
    // so "1.0" or "1,0" does not count as factor one.
    std::int16_t index = -1;
    if (FAutoSetIndex) {
        // The last entry with factor "1" wins (normally the base unit is the only one).
        for (int i = 0; i < FMeasureParams.ParamsList.size(); ++i)
            if (FactorTextOf(i) == FactorOneText)
                index = std::int16_t(i);
    }
    FListIndex = index;
    if (OnListChange)
        OnListChange(this);
    // Re-applying the index refreshes factor, symbol and decimals from the new lists and notifies
    // the links after OnListChange.
    SetMeasureListIndex(FListIndex);
}

void TMeasure::SetMeasureListIndex(std::int16_t AIndex)
{
    // While reading, the lists are not yet normalised, so only the index is kept and Loaded
    // applies it afterwards. Links are still notified.
    if (FLoading) {
        FListIndex = AIndex;
    } else if (AIndex >= 0 && AIndex < FMeasureParams.SymbolList.size()) {
        FListIndex = AIndex;
        // The entry "0.1#1" gives factor 0.1 and 1 decimal. "1#" has empty decimals text, so toInt
        // fails and decimals become -1, which FormatValue treats as showing the value in full.
        FFactor = ParseFactor(FactorTextOf(AIndex), 1.0);
        FSymbol = SymbolOf(AIndex);
        bool ok = false;
        const int decimals = DecimalsTextOf(AIndex).toInt(&ok);
        FDecPlaces = ok ? std::int16_t(decimals) : std::int16_t(-1);
    } else {
        FListIndex = -1;
        FFactor = 1.0;
        FSymbol = NoSymbol();
        FDecPlaces = -1;
    }
    NotifyMeasureLinks();
}

void TMeasure::SetDecPlaces(std::int16_t ADecPlaces)
{
    FDecPlaces = ADecPlaces;
    NotifyMeasureLinks();
}

void TMeasure::NotifyMeasureLinks()
{
    // From the last attached to the first; a handler may detach its own link.
    for (auto i = FMeasureLinks.size(); i-- > 0;) {
        // The size is re-checked on each turn because a handler that detaches its link shrinks the
        // vector. An index past the end is skipped instead of read.
        if (i < FMeasureLinks.size())
            FMeasureLinks[i]->MeasureChanged();
    }
    if (OnIndexChange)
        OnIndexChange(this);
}

void TMeasure::AssignTo(QObject *Dest) const
{
    auto *dest = qobject_cast<TMeasure *>(Dest);
    if (!dest)
        return;
    // The lists are copied and normalised directly, not through SetMeasureParams, so OnListChange
    // does not fire on Dest and AutoSetIndex plays no part.
    dest->FMeasureParams = FMeasureParams;
    dest->NormalizeMeasureLists();
    dest->SetMeasureListIndex(FListIndex);
}

QString TMeasure::SymbolOf(int i) const
{
    return FMeasureParams.SymbolList.at(i);
}

QString TMeasure::FactorTextOf(int i) const
{
    return factorPart(FMeasureParams.ParamsList.at(i));
}

QString TMeasure::DecimalsTextOf(int i) const
{
    return decimalsPart(FMeasureParams.ParamsList.at(i));
}

void TMeasure::WriteState(QDataStream &out) const
{
    out << objectName() << qint16(FListIndex) << FAutoSetIndex;
    // "Params" is written with as many entries as there are symbols.
    out << FMeasureParams.SymbolList << FMeasureParams.ParamsList.mid(0, FMeasureParams.SymbolList.size());
}

void TMeasure::ReadState(QDataStream &in)
{
    QString name;
    qint16 index = -1;
    bool autoSet = true;
    QStringList symbols;
    QStringList params;
    in >> name >> index >> autoSet >> symbols >> params;
    // FLoading makes SetMeasureListIndex store the read index without parsing an entry. Loaded
    // then normalises the lists and applies the index for real.
    FLoading = true;
    FAutoSetIndex = autoSet;
    FMeasureParams.SymbolList.append(symbols);
    FMeasureParams.ParamsList.append(params);
    SetMeasureListIndex(index);
    FLoading = false;
    Loaded();
}

void TMeasure::Loaded()
{
    NormalizeMeasureLists();
    SetMeasureListIndex(FListIndex);
}

// ------------------------------------------------------------- free routines

double ParseFactor(const QString &aText, double aDefault)
{
    // A text containing the locale's separator goes through the locale reader. Otherwise the text
    // is read with '.', so "0.1" still gives 0.1 under a ',' locale.
    if (aText.contains(numtext::DecimalSeparator()))
        return numtext::StrToFloatDef(aText, aDefault);
    const numtext::PointParse p = numtext::ParsePointDecimal(aText);
    return p.ok ? p.value : aDefault;
}

double ValueInMeasure(std::int16_t aPower, double aFactor, double aValue)
{
    // Guards the division. A non-zero factor whose power underflows to 0 is caught below. For
    // example, 5 cm² shown in mm (factor 0.1) with power 2 is 5 / 0.01 = 500.
    if (aFactor == 0.0)
        return 0.0;
    if (aPower < 2)
        return aValue / aFactor;
    double divisor = 1.0;
    for (int i = 0; i < aPower; ++i)
        divisor *= aFactor;
    if (divisor == 0.0)
        return 0.0;
    return aValue / divisor;
}

QString FormatValue(const TMeasure *aMeasure, std::int16_t aDecPlaces, std::int16_t aPower, double aValue)
{
    if (aMeasure) {
        const double shown = ValueInMeasure(aPower, aMeasure->Factor(), aValue);
        if (aDecPlaces < 0)
            return numtext::FloatToStr(shown);
        // An aDecPlaces of 0 means the measure's own decimals, so with a measure a caller cannot
        // ask for zero decimals.
        const int decimals = aDecPlaces == 0 ? aMeasure->DecPlaces() : aDecPlaces;
        // A measure without a unit has no decimals: show the value in full.
        if (decimals < 0)
            return numtext::FloatToStr(shown);
        return numtext::FloatToStrF(shown, decimals);
    }
    // Without a measure, 0 and negative counts both give general format.
    if (aDecPlaces <= 0)
        return numtext::FloatToStr(aValue);
    return numtext::FloatToStrF(aValue, aDecPlaces);
}

QString SymbolWithPower(const TMeasure &aMeasure, std::int16_t aPower)
{
    if (aPower > 1)
        return aMeasure.Symbol() + QLatin1Char('^') + QString::number(aPower);
    return aMeasure.Symbol();
}

QString FormatValueWithSymbol(const TMeasure *aMeasure, std::int16_t aPower, bool aWithSymbol, double aValue)
{
    constexpr std::int16_t OneDecimal = 1;
    QString text = FormatValue(aMeasure, OneDecimal, aPower, aValue);
    if (aMeasure && aWithSymbol)
        text += QLatin1Char(' ') + SymbolWithPower(*aMeasure, 1);
    return text;
}
