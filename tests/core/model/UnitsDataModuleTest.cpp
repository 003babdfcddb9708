/*
 * Checks the TDM units data module. It covers the measure tables built at construction under both
 * locales and switching between the SI and US unit systems. It also covers how SI choices come
 * back after a US round trip, how SaveState/RestoreState undo a whole dialog, and how bound edits
 * and links follow a switch. unitTable gives the expected state of each measure in the order of
 * dm.Measures(). snapshot reduces the base measures to their symbol lists, chosen indices and
 * decimals, so two whole states compare with one ==.
 */
#include <gtest/gtest.h>

#include "LocaleGuard.h"
#include "widgets/MeasureEdit.h"
#include "model/UnitsDataModule.h"

namespace {

// Middle dot that joins the parts of the moment symbols, such as kN·cm.
const QString Dot = QStringLiteral("\u00B7");

// Expected state of one measure. params holds "factor#decimals" entries, and factor and decimals
// are those of the entry at listIndex: mLengths at index 2 is "100#3", so factor 100 with 3
// decimals.
struct MeasureRow {
    const char *name;
    QStringList symbols;
    QStringList params;
    int listIndex;
    double factor; // of the chosen unit
    int decimals;  // of the chosen unit
};

// The unit tables of the programs, SI set first, then the US set.
const std::vector<MeasureRow> &unitTable()
{
    // Compared by position, so the order must match dm.Measures(): 11 SI measures, 9 "us" twins,
    // then MeasureEmpty. MeasureEmpty has no entries, index -1, factor 1 and decimals -1.
    static const std::vector<MeasureRow> rows = {
        {"mLengths", {"mm", "cm", "m"}, {"0.1#1", "1#2", "100#3"}, 2, 100.0, 3},
        {"mCSDimensions", {"mm", "cm", "m"}, {"0.1#1", "1#2", "100#3"}, 1, 1.0, 2},
        {"mForses", {"N", "kN"}, {"0.001#1", "1#2"}, 1, 1.0, 2},
        {"mMoments", {"kN" + Dot + "cm", "kN" + Dot + "m", "N" + Dot + "cm", "N" + Dot + "m"},
         {"1#1", "100#3", "0.001#0", "0.1#1"}, 0, 1.0, 1},
        {"mSectionProperties", {"mm", "cm", "m"}, {"0.1#1", "1#2", "100#3"}, 1, 1.0, 2},
        {"mStresses", {"kN/cm^2", "N/mm^2", "MPa"}, {"1#2", "0.1#1", "0.1#1"}, 0, 1.0, 2},
        {"mWeightPerLength", {"kg/m", "t/m"}, {"1#2", "1000#4"}, 0, 1.0, 2},
        {"mLoadLengths", {"cm", "m"}, {"1#2", "100#3"}, 0, 1.0, 2},
        {"mDisplacements", {"mm", "cm", "m"}, {"0.1#1", "1#2", "100#3"}, 1, 1.0, 2},
        {"mRatios", {"-"}, {"1#3"}, 0, 1.0, 3},
        {"mAngles", {QStringLiteral("\u00B0")}, {"1#1"}, 0, 1.0, 1},
        {"usLengths", {"cm", "ft"}, {"1#2", "30.48#2"}, 1, 30.48, 2},
        {"usCSDimensions", {"cm", "in"}, {"1#2", "2.54#2"}, 1, 2.54, 2},
        {"usStresses", {"kN/cm^2", "ksi"}, {"1#2", "0.6895#1"}, 1, 0.6895, 1},
        {"usSectionProperties", {"cm", "in"}, {"1#2", "2.54#2"}, 1, 2.54, 2},
        {"usMoments", {"kN" + Dot + "cm", "in" + Dot + "kips"}, {"1#1", "11.298#3"}, 1, 11.298, 3},
        {"usForses", {"kN", "kips"}, {"1#2", "4.448#2"}, 1, 4.448, 2},
        {"usWeightPerLength", {"kg/m", "plf"}, {"1#2", "1.488#3"}, 1, 1.488, 3},
        {"usLoadLengths", {"cm", "ft"}, {"1#2", "30.48#2"}, 1, 30.48, 2},
        {"usDisplacements", {"cm", "in"}, {"1#2", "2.54#2"}, 1, 2.54, 2},
        {"MeasureEmpty", {}, {}, -1, 1.0, -1},
    };
    return rows;
}

// Symbol, index and decimals of every "m" measure.
struct Snapshot {
    QStringList symbols;
    QList<int> indices;
    QList<int> decimals;
    // The defaulted == compares the three lists member by member.
    bool operator==(const Snapshot &) const = default;
};

Snapshot snapshot(const TDM &dm)
{
    Snapshot s;
    for (TMeasure *m : dm.BaseMeasures()) {
        // Each symbol list is joined with '|' into one string per measure.
        s.symbols.append(m->SymbolList().join('|'));
        s.indices.append(m->ListIndex());
        s.decimals.append(m->DecPlaces());
    }
    return s;
}

} // namespace

TEST(UnitsDataModule, UnitTablesAndFactors)
{
    for (QLocale::Language language : {PointLocale, CommaLocale}) {
        LocaleGuard locale(language);
        TDM dm;
        const auto &rows = unitTable();
        // ASSERT stops here on a size mismatch, so the indexed loop below never reads past
        // dm.Measures().
        ASSERT_EQ(dm.Measures().size(), rows.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const MeasureRow &r = rows[i];
            const TMeasure *m = dm.Measures()[i];
            SCOPED_TRACE(r.name);
            EXPECT_EQ(m->objectName(), r.name);
            EXPECT_EQ(m->SymbolList(), r.symbols);
            EXPECT_EQ(m->GetMeasureParams().ParamsList, r.params);
            EXPECT_EQ(m->ListIndex(), r.listIndex);
            EXPECT_DOUBLE_EQ(m->Factor(), r.factor);
            EXPECT_EQ(m->DecPlaces(), r.decimals);
        }
        // With automatic choice off, the empty measure keeps index -1, as its row expects.
        EXPECT_FALSE(dm.MeasureEmpty->AutoSetIndex());
        EXPECT_EQ(dm.FindMeasure("mLengths"), dm.mLengths);
        // The 11 base measures are the SI rows of the table, the ones a switch rewrites.
        EXPECT_EQ(dm.BaseMeasures().size(), 11u);
    }
}

TEST(UnitsDataModule, SelectingSIFirstChangesNothing)
{
    TDM dm;
    const Snapshot before = snapshot(dm);
    dm.SelectUnitsSystem(TUnitsSystem::SIunits);
    EXPECT_EQ(snapshot(dm), before);
    // Selecting SI while already in SI stores no saved block.
    EXPECT_EQ(dm.mem_size(), 0);
    // An ordinal that names no system is expected to be ignored.
    dm.SelectUnitsSystem(TUnitsSystem(7)); // no such system
    EXPECT_EQ(snapshot(dm), before);
}

TEST(UnitsDataModule, USLoadsTheTwinTablesOnly)
{
    TDM dm;
    // Each base measure that has a "us" twin takes its lists and chosen unit; mLengths gets cm/ft
    // with ft chosen and factor 30.48, as in the usLengths row.
    dm.SelectUnitsSystem(TUnitsSystem::USunits);
    EXPECT_EQ(dm.CurrentUnitsSystem(), TUnitsSystem::USunits);
    EXPECT_EQ(dm.mLengths->SymbolList(), QStringList({"cm", "ft"}));
    EXPECT_EQ(dm.mLengths->Symbol(), "ft");
    EXPECT_DOUBLE_EQ(dm.mLengths->Factor(), 30.48);
    EXPECT_EQ(dm.mStresses->Symbol(), "ksi");
    EXPECT_DOUBLE_EQ(dm.mStresses->Factor(), 0.6895);
    EXPECT_EQ(dm.mStresses->DecPlaces(), 1);
    EXPECT_EQ(dm.mForses->Symbol(), "kips");
    EXPECT_EQ(dm.mMoments->Symbol(), "in" + Dot + "kips");
    EXPECT_EQ(dm.mWeightPerLength->Symbol(), "plf");
    EXPECT_EQ(dm.mSectionProperties->Symbol(), "in");
    EXPECT_EQ(dm.mCSDimensions->Symbol(), "in");
    EXPECT_EQ(dm.mLoadLengths->Symbol(), "ft");
    EXPECT_EQ(dm.mDisplacements->Symbol(), "in");
    // No US twins: unchanged.
    EXPECT_EQ(dm.mRatios->SymbolList(), QStringList({"-"}));
    EXPECT_EQ(dm.mAngles->SymbolList(), QStringList({QStringLiteral("\u00B0")}));
    // A saved block now holds the SI state for the way back.
    EXPECT_GT(dm.mem_size(), 0);
}

TEST(UnitsDataModule, BackToSIRestoresUnitsWithDefaultDecimals)
{
    TDM dm;
    // These SI choices (mm, 4 decimals, N, 5 decimals) are made before leaving. Coming back
    // restores the lists and chosen units, but each measure gets its unit's default decimals.
    dm.mLengths->SetMeasureListIndex(0); // mm
    dm.mLengths->SetDecPlaces(4);
    dm.mForses->SetMeasureListIndex(0); // N
    dm.mRatios->SetDecPlaces(5);
    dm.SelectUnitsSystem(TUnitsSystem::USunits);
    dm.SelectUnitsSystem(TUnitsSystem::SIunits);
    EXPECT_EQ(dm.CurrentUnitsSystem(), TUnitsSystem::SIunits);
    EXPECT_EQ(dm.mLengths->SymbolList(), QStringList({"mm", "cm", "m"}));
    EXPECT_EQ(dm.mLengths->Symbol(), "mm");
    EXPECT_EQ(dm.mLengths->DecPlaces(), 1); // the default of mm, not the 4 chosen
    EXPECT_EQ(dm.mForses->Symbol(), "N");
    EXPECT_EQ(dm.mStresses->Symbol(), "kN/cm^2");
    EXPECT_EQ(dm.mRatios->DecPlaces(), 3);
    // The saved block stays: restoring again gives the same.
    dm.RestoreBaseUnits();
    EXPECT_EQ(dm.mLengths->Symbol(), "mm");
}

TEST(UnitsDataModule, SelectingTheCurrentSystemKeepsTheSavedSIUnits)
{
    TDM dm;
    dm.mLengths->SetMeasureListIndex(0);   // mm
    dm.mStresses->SetMeasureListIndex(2);  // MPa
    const Snapshot si = snapshot(dm);

    // SI -> US -> US -> SI gives the SI units back.
    dm.SelectUnitsSystem(TUnitsSystem::USunits);
    const Snapshot us = snapshot(dm);
    dm.mLengths->SetDecPlaces(4);
    // Selecting US while in US reloads nothing, so the decimals set just before survive.
    dm.SelectUnitsSystem(TUnitsSystem::USunits);
    EXPECT_EQ(dm.mLengths->DecPlaces(), 4); // nothing reloaded either
    dm.SelectUnitsSystem(TUnitsSystem::SIunits);
    // The SI state equals the one taken before leaving; changes made in US mode are not carried
    // into it.
    EXPECT_EQ(snapshot(dm), si);
    EXPECT_NE(snapshot(dm), us);

    // SI -> SI after coming back keeps what the user chose meanwhile.
    dm.mLengths->SetMeasureListIndex(1); // cm
    // Selecting SI while in SI does not reapply the saved block, so the cm just chosen stays.
    dm.SelectUnitsSystem(TUnitsSystem::SIunits);
    EXPECT_EQ(dm.mLengths->Symbol(), "cm");
}

TEST(UnitsDataModule, StateSnapshotUndoesAUnitsDialog)
{
    TDM dm;
    dm.mLengths->SetMeasureListIndex(0); // mm
    dm.mLengths->SetDecPlaces(4);
    dm.mRatios->SetDecPlaces(5);
    const Snapshot before = snapshot(dm);
    // Unlike a switch back, RestoreState brings back the exact decimals (4 and 5), the system and
    // an empty saved block.
    const TUnitsState opened = dm.SaveState();

    // What a dialog may do before it is cancelled: switch system and back,
    // change units and decimals.
    dm.SelectUnitsSystem(TUnitsSystem::USunits);
    dm.mStresses->SetDecPlaces(3);
    dm.SelectUnitsSystem(TUnitsSystem::SIunits);
    dm.mForses->SetMeasureListIndex(0);
    dm.RestoreState(opened);

    EXPECT_EQ(snapshot(dm), before);
    EXPECT_EQ(dm.mLengths->DecPlaces(), 4);
    EXPECT_EQ(dm.mRatios->DecPlaces(), 5);
    EXPECT_EQ(dm.CurrentUnitsSystem(), TUnitsSystem::SIunits);
    EXPECT_EQ(dm.mem_size(), 0);
}

TEST(UnitsDataModule, StateSnapshotInUSModeKeepsTheSavedSIState)
{
    TDM dm;
    dm.mLengths->SetMeasureListIndex(1); // cm
    dm.SelectUnitsSystem(TUnitsSystem::USunits);
    dm.mLengths->SetDecPlaces(1);
    const Snapshot us = snapshot(dm);
    // Saved in US mode, the state also carries the SI block of that moment. After RestoreState, a
    // later switch to SI gives cm, not the m chosen in between.
    const TUnitsState opened = dm.SaveState();

    dm.SelectUnitsSystem(TUnitsSystem::SIunits);
    dm.mLengths->SetMeasureListIndex(2); // m, not confirmed
    dm.SelectUnitsSystem(TUnitsSystem::USunits);
    dm.RestoreState(opened);

    EXPECT_EQ(snapshot(dm), us);
    EXPECT_EQ(dm.CurrentUnitsSystem(), TUnitsSystem::USunits);
    dm.SelectUnitsSystem(TUnitsSystem::SIunits);
    EXPECT_EQ(dm.mLengths->Symbol(), "cm");
}

TEST(UnitsDataModule, BoundEditsFollowASwitch)
{
    LocaleGuard locale(PointLocale);
    TDM dm;
    TMeasureEdit edit;
    // The edit holds its number in the base unit and shows it in the measure's chosen unit.
    edit.SetMeasure(dm.mLengths);
    int notifications = 0;
    TMeasureLink watcher;
    watcher.OnStateChange = [&](TMeasureLink *) { ++notifications; };
    watcher.SetMeasure(dm.mLengths);

    edit.SetNumber(300.0); // cm
    EXPECT_EQ(edit.text(), "3");
    notifications = 0;
    dm.SelectUnitsSystem(TUnitsSystem::USunits);
    EXPECT_EQ(notifications, 1);
    // 300 cm / 30.48 = 9.8425 ft, written with the 2 decimals of ft. The held number stays 300.
    EXPECT_EQ(edit.text(), "9.84"); // 300 / 30.48 ft, shown with the 2 decimals of ft
    EXPECT_DOUBLE_EQ(edit.Number(), 300.0);

    notifications = 0;
    dm.SelectUnitsSystem(TUnitsSystem::SIunits);
    // Only a lower bound is checked, because the way back notifies more than once.
    EXPECT_GE(notifications, 2); // emptied, then the unit put back
    EXPECT_EQ(edit.text(), "3");
    EXPECT_DOUBLE_EQ(edit.Number(), 300.0);
    watcher.OnStateChange = nullptr;
}
