/*
 * Binds number edits to a measure's unit. TMeasureEdit keeps FNumber in the shown unit: SetNumber
 * divides by the unit's factor and GetNumber multiplies by it. Its TMeasureLink calls
 * MeasureStateChanged when the measure's state changes, so the quantity is kept across a change of
 * unit. TLabeledMeasureEdit adds a unit label that shares the edit's parent. The label is placed
 * again after each move, resize or reparenting of the edit and each resize of the label.
 */
#include "widgets/MeasureEdit.h"

#include <QEvent>

#include "model/Errors.h"
#include "model/NumberText.h"

// ---------------------------------------------------------------- TMeasureEdit

TMeasureEdit::TMeasureEdit(QWidget *parent) : TNumberEdit(parent)
{
    // The callback captures this, so DetachMeasure must clear it before the edit is gone.
    FStateLink.OnStateChange = [this](TMeasureLink *) { MeasureStateChanged(); };
}

TMeasureEdit::~TMeasureEdit()
{
    DetachMeasure();
}

void TMeasureEdit::DetachMeasure()
{
    // Clearing the callback first means unbinding the measure calls no handler on an edit being
    // destroyed.
    FStateLink.OnStateChange = nullptr;
    FStateLink.SetMeasure(nullptr);
}

double TMeasureEdit::GetNumber()
{
    // Example: a factor of 10 and the text 2.5 read as 25 base units.
    return TNumberEdit::GetNumber() * FFactor;
}

void TMeasureEdit::SetNumber(double Value)
{
    TNumberEdit::SetNumber(Value / FFactor);
}

QString TMeasureEdit::NumberToText()
{
    // A negative FDecPlaces marks no bound measure, since MeasureStateChanged sets -1 in that
    // case.
    if (FDecPlaces < 0)
        return TNumberEdit::NumberToText();
    if (FUseDecPlaces)
        return numtext::FloatToStrF(FNumber, FDecPlaces);
    // A value converted into the unit (24.5 kN/cm2 is 35.532994 ksi) shows
    // rounded to the unit's decimals; the edit keeps the value itself, so it
    // changes only when the user edits the text.
    return numtext::FloatToStrRounded(FNumber, FDecPlaces);
}

void TMeasureEdit::SetMeasure(TMeasure *Value)
{
    FStateLink.SetMeasure(Value);
}

void TMeasureEdit::MeasureStateChanged()
{
    double baseValue = 0.0;
    try {
        // Read before the factor changes, so baseValue is in base units.
        baseValue = GetNumberQuietly();
    } catch (const EConvertError &) {
        // Text that is no number cannot be carried over, so the fallback is used: 0 under the
        // default filter.
        baseValue = FallbackNumber(Filter());
    }
    if (TMeasure *m = FStateLink.Measure()) {
        FFactor = m->Factor();
        FDecPlaces = m->DecPlaces();
    } else {
        FFactor = 1.0;
        FDecPlaces = -1;
    }
    // SetNumber rewrites the text only when the shown value changed or text was typed, so
    // RefreshText is needed when only the decimals change.
    SetNumber(baseValue);
    RefreshText(); // the same number with other decimals
}

// ---------------------------------------------------------- TLabeledMeasureEdit

TLabeledMeasureEdit::TLabeledMeasureEdit(QWidget *parent) : TMeasureEdit(parent)
{
    // The label is the edit's sibling, so it can sit outside the edit's rectangle; the filter
    // catches its resizes.
    FEditLabel = new TMeasureSubLabel(parent);
    FEditLabel->installEventFilter(this);
    if (parent)
        FEditLabel->setVisible(true);
    SetLabelPositionNow();
}

TLabeledMeasureEdit::~TLabeledMeasureEdit()
{
    DetachMeasure();
    // As a sibling, the label is not deleted with the edit; the QPointer is null if its parent has
    // already deleted it.
    delete FEditLabel.data();
}

void TLabeledMeasureEdit::SetMeasure(TMeasure *Value)
{
    TMeasureEdit::SetMeasure(Value);
    if (FEditLabel)
        FEditLabel->SetMeasure(Value);
}

void TLabeledMeasureEdit::SetLabelPosition(TLabelPosition Value)
{
    FLabelPosition = Value;
    SetLabelPositionNow();
}

void TLabeledMeasureEdit::SetLabelSpacing(int Value)
{
    FLabelSpacing = Value;
    SetLabelPositionNow();
}

void TLabeledMeasureEdit::SetLabelPositionNow()
{
    if (!FEditLabel)
        return;
    const QRect r = geometry();
    const int L = r.x(), T = r.y(), W = r.width(), H = r.height();
    const int lw = FEditLabel->width(), lh = FEditLabel->height();
    const int s = FLabelSpacing;
    QPoint p;
    switch (FLabelPosition) {
    // Example: an edit at (100,20) sized 80x21 with a 30x15 label and spacing 5 puts the label at
    // (185,23) for lpRight and at (150,0) for lpAbove.
    case TLabelPosition::lpAbove: p = {L + W - lw, T - lh - s}; break;
    case TLabelPosition::lpBelow: p = {L + W - lw, T + H + s}; break;
    case TLabelPosition::lpLeft: p = {L - lw - s, T + (H - lh) / 2}; break;
    case TLabelPosition::lpRight: p = {L + W + s, T + (H - lh) / 2}; break;
    }
    FEditLabel->move(p);
}

void TLabeledMeasureEdit::setVisible(bool visible)
{
    TMeasureEdit::setVisible(visible);
    // A label without a parent would be a window of its own: it shows only
    // once the edit has been placed on a form.
    if (FEditLabel && (FEditLabel->parentWidget() || !visible))
        FEditLabel->setVisible(visible);
}

void TLabeledMeasureEdit::moveEvent(QMoveEvent *event)
{
    TMeasureEdit::moveEvent(event);
    SetLabelPositionNow();
}

void TLabeledMeasureEdit::resizeEvent(QResizeEvent *event)
{
    TMeasureEdit::resizeEvent(event);
    SetLabelPositionNow();
}

void TLabeledMeasureEdit::changeEvent(QEvent *event)
{
    TMeasureEdit::changeEvent(event);
    // The label follows the edit to its new parent and takes the edit's own hidden state.
    if (event->type() == QEvent::ParentChange && FEditLabel) {
        FEditLabel->setParent(parentWidget());
        FEditLabel->setVisible(!isHidden());
        SetLabelPositionNow();
    }
}

bool TLabeledMeasureEdit::eventFilter(QObject *watched, QEvent *event)
{
    // The label sizes itself to its symbol; keep it beside the edit.
    if (watched == FEditLabel && event->type() == QEvent::Resize)
        SetLabelPositionNow();
    return TMeasureEdit::eventFilter(watched, event);
}
