// Labels that draw the sub/superscript notation, and labels that show the
// unit symbol of a measure.
#pragma once

#include <cstdint>

#include <QLabel>

#include "model/Measure.h"
#include "widgets/SignText.h"

class TCustomSignLabel : public QLabel {
    Q_OBJECT
public:
    explicit TCustomSignLabel(QWidget *parent = nullptr);

    // Sets the caption; an auto-sized label then takes the size of its text.
    void setText(const QString &text);

    bool ExtendedDraw() const { return FExtendedDraw; }
    void SetExtendedDraw(bool Value);
    QChar SupSign() const { return FDrawParams.SupSign; }
    void SetSupSign(QChar Value);
    QChar SubSign() const { return FDrawParams.SubSign; }
    void SetSubSign(QChar Value);
    std::int16_t FontDecreaseStep() const { return FDrawParams.FontStep; }
    void SetFontDecreaseStep(std::int16_t Value);
    const TExtentedDrawParams &DrawParams() const { return FDrawParams; }

    // An auto-sized label (the default) resizes itself to its text.
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool Value);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // Draws the caption in the notation (or plainly) on any canvas; the
    // label's paint event uses it.
    void DrawCaption(TSignCanvas &canvas, const QRect &area) const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    void AdjustBounds();

    TExtentedDrawParams FDrawParams;
    bool FExtendedDraw = false;
    bool FAutoSize = true;
};

// A sign label with the notation switched on.
class TSignLabel : public TCustomSignLabel {
    Q_OBJECT
public:
    explicit TSignLabel(QWidget *parent = nullptr);
};

// Shows the unit symbol of its measure, following every change of unit.
class TMeasureLabel : public TCustomSignLabel {
    Q_OBJECT
public:
    explicit TMeasureLabel(QWidget *parent = nullptr);
    ~TMeasureLabel() override;

    TMeasure *Measure() const { return FStateLink.Measure(); }
    void SetMeasure(TMeasure *Value) { FStateLink.SetMeasure(Value); }
    // The symbol of the measure; " " without one.
    QString SymbolText() const;

private:
    void UpdateSymbol();
    TMeasureLink FStateLink;
};

// The unit label of a TLabeledMeasureEdit.
class TMeasureSubLabel : public TMeasureLabel {
    Q_OBJECT
public:
    explicit TMeasureSubLabel(QWidget *parent = nullptr) : TMeasureLabel(parent) {}
};
