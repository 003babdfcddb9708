// Units of measure. Every value of the system is held in a base unit (cm, kN,
// kN·cm, kN/cm², kg/m, degrees); a TMeasure describes how one physical
// quantity is shown to the user: the units it may be shown in, the unit
// chosen and the number of decimal places. Controls follow a measure through a
// TMeasureLink, which the measure notifies on every change of unit or decimals.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include <QObject>
#include <QStringList>

class QDataStream;
class TMeasure;

// The two parallel lists of a measure: unit symbols ("mm", "cm", "m") and
// entries "factor#decimals" ("0.1#1"). The factor is the number of base units
// in one display unit; the decimals are that unit's default decimal places.
struct TMeasureParams {
    QStringList SymbolList;
    QStringList ParamsList;
};

// Observer of one measure. Controls own one and set OnStateChange to their
// refresh handler; it is called on attaching, on detaching and on every
// change of unit or decimal places.
class TMeasureLink {
public:
    using TNotifyEvent = std::function<void(TMeasureLink *sender)>;

    TMeasureLink() = default;
    virtual ~TMeasureLink();
    TMeasureLink(const TMeasureLink &) = delete;
    TMeasureLink &operator=(const TMeasureLink &) = delete;

    TMeasure *Measure() const { return FMeasure; }
    // Detaches from the current measure (notifying once) and attaches to
    // Value (notifying once); nothing when Value is the current measure.
    void SetMeasure(TMeasure *Value);

    TNotifyEvent OnStateChange;
    bool Updating() const { return FUpdating; }

    virtual void MeasureChanged();

private:
    friend class TMeasure;
    TMeasure *FMeasure = nullptr;
    bool FUpdating = false;
};

class TMeasure : public QObject {
    Q_OBJECT
public:
    using TNotifyEvent = std::function<void(TMeasure *sender)>;

    explicit TMeasure(QObject *AOwner = nullptr);
    ~TMeasure() override;

    // Symbol shown when no unit is chosen.
    static QString NoSymbol();

    // The measure's own lists (not copies).
    const TMeasureParams &GetMeasureParams() const { return FMeasureParams; }
    // Copies both lists, normalises them and chooses the unit: with
    // AutoSetIndex the last entry whose factor text is exactly "1", else none.
    void SetMeasureParams(const TMeasureParams &AParams);

    std::int16_t ListIndex() const { return FListIndex; }
    // Chooses a unit; an index out of range leaves the measure without one.
    // Notifies the links (last attached first) and OnIndexChange every time.
    void SetMeasureListIndex(std::int16_t AIndex);

    std::int16_t DecPlaces() const { return FDecPlaces; }
    // Stores the value unchanged (no range check) and notifies.
    void SetDecPlaces(std::int16_t ADecPlaces);

    bool AutoSetIndex() const { return FAutoSetIndex; }
    void SetAutoSetIndex(bool Value) { FAutoSetIndex = Value; }

    const QStringList &SymbolList() const { return FMeasureParams.SymbolList; }
    const QString &Symbol() const { return FSymbol; }
    double Factor() const { return FFactor; }

    // Dest, when it is a measure, takes copies of both lists and this
    // measure's unit (so its decimals revert to that unit's default).
    // Anything else is left alone.
    void AssignTo(QObject *Dest) const;

    // Accessors by index; the caller passes a valid index.
    QString SymbolOf(int i) const;
    QString FactorTextOf(int i) const;
    QString DecimalsTextOf(int i) const;

    // Component streaming of the stored state: the name, ListIndex,
    // AutoSetIndex and the "Symbols" and "Params" lists. Decimal places are
    // not streamed: after reading they are the chosen unit's default.
    void WriteState(QDataStream &out) const;
    // Reads a state written by WriteState into this measure: the lists read
    // are appended to the current ones, then Loaded sets the unit.
    void ReadState(QDataStream &in);

    // Called after new lists were set.
    TNotifyEvent OnListChange;
    // Called after every change of unit or decimals, after the links.
    TNotifyEvent OnIndexChange;

    int LinkCount() const { return int(FMeasureLinks.size()); }

private:
    friend class TMeasureLink;
    void AddLink(TMeasureLink *aLink);
    void RemoveLink(TMeasureLink *aLink);
    void NormalizeMeasureLists();
    void NotifyMeasureLinks();
    void Loaded();

    TMeasureParams FMeasureParams;
    std::int16_t FListIndex = -1;
    bool FAutoSetIndex = true;
    std::vector<TMeasureLink *> FMeasureLinks;
    QString FSymbol;
    double FFactor = 1.0;
    std::int16_t FDecPlaces = -1;
    bool FLoading = false;
};

// A factor text as a number: read with the locale's decimal separator when
// it contains one, otherwise with '.'; aDefault for a text that is no number.
double ParseFactor(const QString &aText, double aDefault);

// A base-unit value in a unit of factor aFactor: aValue / aFactor for
// aPower < 2 (0 and 1 both mean plain division), otherwise
// aValue / aFactor^aPower (section properties: 2 areas, 3 moduli, 4 second
// moments, 6 warping constants). A zero factor gives 0.
double ValueInMeasure(std::int16_t aPower, double aFactor, double aValue);

// A base-unit value as text in aMeasure's unit: general format (15
// significant digits) for aDecPlaces < 0, else fixed notation with
// aDecPlaces decimals, or the measure's own decimals when aDecPlaces is 0.
// Without a measure the value is not converted: general format for
// aDecPlaces <= 0, else aDecPlaces decimals.
QString FormatValue(const TMeasure *aMeasure, std::int16_t aDecPlaces, std::int16_t aPower, double aValue);

// The measure's symbol, with "^" and the power for aPower > 1 ("cm^4").
QString SymbolWithPower(const TMeasure &aMeasure, std::int16_t aPower);

// The value with exactly one decimal; with a measure and aWithSymbol, one
// blank and the unit symbol follow. Used for the bounds of range messages.
QString FormatValueWithSymbol(const TMeasure *aMeasure, std::int16_t aPower, bool aWithSymbol, double aValue);
