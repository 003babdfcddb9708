// The data module of measures: one SI set (names beginning with "m") that
// every form, report and setting uses, one US customary set (names beginning
// with "us") that serves only as the source of the US tables, and one empty
// measure. Switching to US units saves the state of the "m" measures and
// copies the US tables into them; switching back restores that state.
#pragma once

#include <cstdint>
#include <vector>

#include <QByteArray>
#include <QObject>
#include <QStringList>

#include "model/Measure.h"

// The unit system, held in a program-wide byte.
enum class TUnitsSystem : std::uint8_t { SIunits = 0, USunits = 1 };

// The user's choice of unit system (the settings store it as "SI" or "US").
inline TUnitsSystem UnitsSystem = TUnitsSystem::SIunits;

// The full state of one measure, decimal places included.
struct TMeasureState {
    QString Name;
    QStringList Symbols;
    QStringList Params;
    std::int16_t ListIndex = -1;
    std::int16_t DecPlaces = -1;
};

// The state of the whole data module: which system its "m" measures hold,
// each "m" measure with its decimals, and the saved SI state. A dialog that
// changes units takes one when it opens and puts it back when cancelled.
struct TUnitsState {
    TUnitsSystem System = TUnitsSystem::SIunits;
    std::vector<TMeasureState> Measures;
    QByteArray SavedBaseUnits;
};

class TDM : public QObject {
    Q_OBJECT
public:
    explicit TDM(QObject *parent = nullptr);
    ~TDM() override;

    // SI measures used by every form, report and setting.
    TMeasure *mLengths;
    TMeasure *mCSDimensions;
    TMeasure *mForses;
    TMeasure *mMoments;
    TMeasure *mSectionProperties;
    TMeasure *mStresses;
    TMeasure *mWeightPerLength;
    TMeasure *mLoadLengths;
    TMeasure *mDisplacements;
    TMeasure *mRatios;
    TMeasure *mAngles;
    // US tables, copied into the "m" measures of the same stem in US mode.
    TMeasure *usLengths;
    TMeasure *usCSDimensions;
    TMeasure *usStresses;
    TMeasure *usSectionProperties;
    TMeasure *usMoments;
    TMeasure *usForses;
    TMeasure *usWeightPerLength;
    TMeasure *usLoadLengths;
    TMeasure *usDisplacements;
    // No lists and no unit; the source that empties a measure on restoring.
    TMeasure *MeasureEmpty;

    // Every measure in component order.
    const std::vector<TMeasure *> &Measures() const { return FMeasures; }
    // The "m" measures in component order: those whose name begins with "m".
    std::vector<TMeasure *> BaseMeasures() const;
    // The measure of exactly that name, or nullptr.
    TMeasure *FindMeasure(const QString &name) const;

    // Saves the state of every "m" measure (lists and unit; not the decimals).
    void SaveBaseUnits();
    // Puts the saved state back; nothing when nothing was saved.
    void RestoreBaseUnits();
    // SIunits restores the saved SI state, USunits saves it and loads the US
    // tables. Selecting the system the measures already hold changes nothing,
    // so the saved SI state is never overwritten by a US state.
    void SelectUnitsSystem(TUnitsSystem aUnitsSystem);
    // The system the "m" measures hold now.
    TUnitsSystem CurrentUnitsSystem() const { return FUnitsSystem; }

    // Snapshot and restore of everything a units dialog may change.
    TUnitsState SaveState() const;
    void RestoreState(const TUnitsState &aState);

    // Saved SI state (empty when none) and its size in bytes.
    const QByteArray &mem() const { return FMem; }
    qint64 mem_size() const { return FMem.size(); }

private:
    TMeasure *addMeasure(const char *name, const QStringList &symbols, const QStringList &params,
                         std::int16_t listIndex);

    std::vector<TMeasure *> FMeasures;
    QByteArray FMem;
    TUnitsSystem FUnitsSystem = TUnitsSystem::SIunits;
};

// The one data module of the program, created at start-up before any form
// that binds to its measures.
extern TDM *DM;
