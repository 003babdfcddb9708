/*
 * Builds the program's unit measures, each a child TMeasure named after its field and holding a
 * symbol list, a parameter list and a list index, and switches the "m" measures between SI and US
 * units. FMeasures keeps every measure in creation order, and BaseMeasures filters it down to the
 * names starting with 'm'. Switching to US first serialises the base measures into FMem, then
 * copies each "us" twin into its "m" measure; switching back replays FMem. SaveState and
 * RestoreState snapshot everything a dialog may change, decimals and the saved SI bytes included.
 */
#include "model/UnitsDataModule.h"

#include <QDataStream>
#include <QIODevice>

// The destructor clears this only while it still points to the instance being destroyed.
TDM *DM = nullptr;

namespace {

// Middle dot and degree sign of the unit symbols.
const QString Dot = QStringLiteral("\u00B7");
const QString Degree = QStringLiteral("\u00B0");

// Lengths in mm, cm and m, the base unit being cm.
const QStringList LengthSymbols{QStringLiteral("mm"), QStringLiteral("cm"), QStringLiteral("m")};
// Paired by position with LengthSymbols, and shared by every measure that uses that list.
const QStringList LengthParams{QStringLiteral("0.1#1"), QStringLiteral("1#2"), QStringLiteral("100#3")};

bool isBaseMeasureName(const QString &name)
{
    // Case-sensitive, so "MeasureEmpty" and the "us" measures are not base measures.
    return name.startsWith(QLatin1Char('m'));
}

} // namespace

TDM::TDM(QObject *parent) : QObject(parent)
{
    const QString kNcm = QStringLiteral("kN") + Dot + QStringLiteral("cm");
    const QString kNm = QStringLiteral("kN") + Dot + QStringLiteral("m");
    const QString Ncm = QStringLiteral("N") + Dot + QStringLiteral("cm");
    const QString Nm = QStringLiteral("N") + Dot + QStringLiteral("m");
    const QString inkips = QStringLiteral("in") + Dot + QStringLiteral("kips");

    // Creation order fixes the order of Measures() and BaseMeasures(), and so the order in which
    // SaveBaseUnits writes the byte stream and RestoreBaseUnits reads it.
    mLengths = addMeasure("mLengths", LengthSymbols, LengthParams, 2);
    mCSDimensions = addMeasure("mCSDimensions", LengthSymbols, LengthParams, 1);
    mForses = addMeasure("mForses", {"N", "kN"}, {"0.001#1", "1#2"}, 1);
    mMoments = addMeasure("mMoments", {kNcm, kNm, Ncm, Nm}, {"1#1", "100#3", "0.001#0", "0.1#1"}, 0);
    mSectionProperties = addMeasure("mSectionProperties", LengthSymbols, LengthParams, 1);
    mStresses = addMeasure("mStresses", {"kN/cm^2", "N/mm^2", "MPa"}, {"1#2", "0.1#1", "0.1#1"}, 0);
    mWeightPerLength = addMeasure("mWeightPerLength", {"kg/m", "t/m"}, {"1#2", "1000#4"}, 0);
    mLoadLengths = addMeasure("mLoadLengths", {"cm", "m"}, {"1#2", "100#3"}, 0);
    mDisplacements = addMeasure("mDisplacements", LengthSymbols, LengthParams, 1);
    mRatios = addMeasure("mRatios", {"-"}, {"1#3"}, 0);
    mAngles = addMeasure("mAngles", {Degree}, {"1#1"}, 0);
    usLengths = addMeasure("usLengths", {"cm", "ft"}, {"1#2", "30.48#2"}, 1);
    usCSDimensions = addMeasure("usCSDimensions", {"cm", "in"}, {"1#2", "2.54#2"}, 1);
    usStresses = addMeasure("usStresses", {"kN/cm^2", "ksi"}, {"1#2", "0.6895#1"}, 1);
    usSectionProperties = addMeasure("usSectionProperties", {"cm", "in"}, {"1#2", "2.54#2"}, 1);
    usMoments = addMeasure("usMoments", {kNcm, inkips}, {"1#1", "11.298#3"}, 1);
    usForses = addMeasure("usForses", {"kN", "kips"}, {"1#2", "4.448#2"}, 1);
    usWeightPerLength = addMeasure("usWeightPerLength", {"kg/m", "plf"}, {"1#2", "1.488#3"}, 1);
    usLoadLengths = addMeasure("usLoadLengths", {"cm", "ft"}, {"1#2", "30.48#2"}, 1);
    usDisplacements = addMeasure("usDisplacements", {"cm", "in"}, {"1#2", "2.54#2"}, 1);
    // Built without addMeasure, so it has no symbols or parameters and automatic index setting is
    // off; it is appended last in FMeasures.
    MeasureEmpty = new TMeasure(this);
    MeasureEmpty->setObjectName(QStringLiteral("MeasureEmpty"));
    MeasureEmpty->SetAutoSetIndex(false);
    FMeasures.push_back(MeasureEmpty);
}

TDM::~TDM()
{
    // Checking first means destroying a second instance leaves the active module reachable.
    if (DM == this)
        DM = nullptr;
}

TMeasure *TDM::addMeasure(const char *name, const QStringList &symbols, const QStringList &params,
                          std::int16_t listIndex)
{
    // Parented to the module, so Qt deletes each measure along with it; FMeasures only points at
    // them.
    auto *m = new TMeasure(this);
    m->setObjectName(QString::fromLatin1(name));
    m->SetMeasureParams({symbols, params});
    m->SetMeasureListIndex(listIndex);
    FMeasures.push_back(m);
    return m;
}

std::vector<TMeasure *> TDM::BaseMeasures() const
{
    std::vector<TMeasure *> result;
    for (TMeasure *m : FMeasures)
        if (isBaseMeasureName(m->objectName()))
            result.push_back(m);
    return result;
}

TMeasure *TDM::FindMeasure(const QString &name) const
{
    for (TMeasure *m : FMeasures)
        if (m->objectName() == name)
            return m;
    return nullptr;
}

void TDM::SaveBaseUnits()
{
    QByteArray block;
    QDataStream out(&block, QIODevice::WriteOnly);
    // States are written back to back with no names, so RestoreBaseUnits depends on getting the
    // same BaseMeasures order.
    for (TMeasure *m : BaseMeasures())
        m->WriteState(out);
    FMem = block;
}

void TDM::RestoreBaseUnits()
{
    if (FMem.isEmpty())
        return;
    QDataStream in(FMem);
    for (TMeasure *m : BaseMeasures()) {
        // Each measure is reset from MeasureEmpty before its state is read, and then its list
        // index is applied again.
        MeasureEmpty->AssignTo(m);
        m->ReadState(in);
        m->SetMeasureListIndex(m->ListIndex());
    }
}

void TDM::SelectUnitsSystem(TUnitsSystem aUnitsSystem)
{
    // The enum is stored as a byte, so any other value is ignored.
    if (aUnitsSystem != TUnitsSystem::SIunits && aUnitsSystem != TUnitsSystem::USunits)
        return;
    // Selecting the system already held would save a US state as the SI
    // state (or throw away the user's SI units): nothing to do.
    if (aUnitsSystem == FUnitsSystem)
        return;
    if (aUnitsSystem == TUnitsSystem::SIunits) {
        RestoreBaseUnits();
    } else {
        // Saved before the US tables overwrite the lists and units of the "m" measures.
        SaveBaseUnits();
        for (TMeasure *m : BaseMeasures()) {
            // "us" plus the name without its leading 'm': "mStresses" becomes "usStresses".
            const QString twinName = QStringLiteral("us") + m->objectName().mid(1);
            // mRatios and mAngles have no twin, so they keep their SI units in US mode.
            if (TMeasure *twin = FindMeasure(twinName))
                twin->AssignTo(m);
        }
    }
    FUnitsSystem = aUnitsSystem;
}

TUnitsState TDM::SaveState() const
{
    TUnitsState state;
    state.System = FUnitsSystem;
    // Carries the saved SI bytes as well, so a snapshot taken in US mode can still switch back to
    // SI after a restore.
    state.SavedBaseUnits = FMem;
    for (TMeasure *m : BaseMeasures()) {
        const TMeasureParams &p = m->GetMeasureParams();
        // Unlike SaveBaseUnits, this record also keeps the decimal places.
        state.Measures.push_back({m->objectName(), p.SymbolList, p.ParamsList, m->ListIndex(), m->DecPlaces()});
    }
    return state;
}

void TDM::RestoreState(const TUnitsState &aState)
{
    for (const TMeasureState &s : aState.Measures) {
        // Names not found are skipped, so only the measures that match are restored.
        TMeasure *m = FindMeasure(s.Name);
        if (!m)
            continue;
        TMeasure source;
        source.SetAutoSetIndex(false);
        source.SetMeasureParams({s.Symbols, s.Params});
        source.SetMeasureListIndex(s.ListIndex);
        source.AssignTo(m);
        // Set after AssignTo, so the snapshot's decimals are what remain.
        m->SetDecPlaces(s.DecPlaces);
    }
    // Both are replaced directly instead of through SelectUnitsSystem, because the measures
    // already hold the snapshot's units.
    FMem = aState.SavedBaseUnits;
    FUnitsSystem = aState.System;
}
