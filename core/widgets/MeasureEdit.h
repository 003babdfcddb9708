// Number edits bound to a measure: the text shows the value in the measure's
// chosen unit while Number reads and writes it in base units, and the text
// follows every change of unit.
#pragma once

#include <cstdint>

#include <QPointer>

#include "model/Measure.h"
#include "widgets/NumberEdit.h"
#include "widgets/SignLabel.h"

class TMeasureEdit : public TNumberEdit {
    Q_OBJECT
public:
    explicit TMeasureEdit(QWidget *parent = nullptr);
    ~TMeasureEdit() override;

    // Base units: the shown number times the unit's factor.
    double GetNumber() override;
    // Base units in, shown in the bound unit.
    void SetNumber(double Value) override;
    // With a measure: with UseDecPlaces fixed notation with its decimals,
    // otherwise rounded to them (FloatToStrRounded); without one, general format.
    QString NumberToText() override;

    virtual TMeasure *GetMeasure() const { return FStateLink.Measure(); }
    virtual void SetMeasure(TMeasure *Value);
    TMeasure *Measure() const { return GetMeasure(); }

    bool UseDecPlaces() const { return FUseDecPlaces; }
    void SetUseDecPlaces(bool Value) { FUseDecPlaces = Value; }
    double Factor() const { return FFactor; }
    std::int16_t DecPlacesOfUnit() const { return FDecPlaces; }

protected:
    // Keeps the quantity when the unit changes: reads it with the old factor
    // (the filter's fallback when the text is no number) and shows it in the new one.
    void MeasureStateChanged();
    // Stops following the measure; for destructors.
    void DetachMeasure();

    TMeasureLink FStateLink;
    double FFactor = 1.0;
    std::int16_t FDecPlaces = -1;
    bool FUseDecPlaces = false;
};

// Where the unit label of a labelled edit sits.
enum class TLabelPosition { lpAbove, lpBelow, lpLeft, lpRight };

// A measure edit with its unit symbol in a label beside it. The label is a
// sibling of the edit (same parent) and moves and hides with it.
class TLabeledMeasureEdit : public TMeasureEdit {
    Q_OBJECT
public:
    explicit TLabeledMeasureEdit(QWidget *parent = nullptr);
    ~TLabeledMeasureEdit() override;

    void SetMeasure(TMeasure *Value) override;
    TMeasureSubLabel *EditLabel() const { return FEditLabel; }

    TLabelPosition LabelPosition() const { return FLabelPosition; }
    void SetLabelPosition(TLabelPosition Value);
    int LabelSpacing() const { return FLabelSpacing; }
    void SetLabelSpacing(int Value);
    void setVisible(bool visible) override;
    // Places the label beside the edit.
    void SetLabelPositionNow();

protected:
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<TMeasureSubLabel> FEditLabel;
    TLabelPosition FLabelPosition = TLabelPosition::lpRight;
    int FLabelSpacing = 5;
};
