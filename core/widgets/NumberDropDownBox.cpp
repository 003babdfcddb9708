/*
 * Places a combo box behind a number edit so that only its drop button shows. Linking sizes the
 * box to the edit plus the button width and watches the edit's moves and resizes. Opening the list
 * preselects the entry that matches the edit's value. Choosing an entry writes that preset into
 * the edit, and closing the list returns the focus to it.
 */
#include "widgets/NumberDropDownBox.h"

#include <QEvent>

#include "model/Errors.h"
#include "widgets/MeasureEdit.h"

namespace {

// Width of the drop button that shows beside the edit.
constexpr int DropButtonWidth = 21;

} // namespace

TNumberDropDownBox::TNumberDropDownBox(QWidget *parent) : QComboBox(parent)
{
    setEditable(false);
    setFocusPolicy(Qt::NoFocus);
    // activated comes only from a user's choice, so the preselection in DropDownOpen never writes
    // the edit.
    connect(this, qOverload<int>(&QComboBox::activated), this, &TNumberDropDownBox::DropDownSelect);
}

void TNumberDropDownBox::SetLinkedEdit(TNumberEdit *aLinkedEdit)
{
    if (FLinkedEdit)
        FLinkedEdit->removeEventFilter(this);
    FLinkedEdit = aLinkedEdit;
    if (aLinkedEdit) {
        AdjustSize();
        stackUnder(aLinkedEdit);
        aLinkedEdit->installEventFilter(this);
    }
}

void TNumberDropDownBox::SetAdjustPosition(std::int16_t Value)
{
    FAdjustPosition = Value;
    AdjustSize();
}

void TNumberDropDownBox::SetItems(std::span<const double> aItems)
{
    FItems.assign(aItems.begin(), aItems.end());
    FillItems();
}

QString TNumberDropDownBox::ItemText(double value) const
{
    const auto *measureEdit = qobject_cast<const TMeasureEdit *>(FLinkedEdit.data());
    return FormatValue(measureEdit ? measureEdit->Measure() : nullptr, -1, 1, value);
}

void TNumberDropDownBox::FillItems()
{
    clear();
    if (!FLinkedEdit)
        return;
    for (double v : FItems)
        addItem(ItemText(v));
}

void TNumberDropDownBox::AdjustSize()
{
    if (!FLinkedEdit)
        return;
    const QRect r = FLinkedEdit->geometry();
    // Example: an edit 71 wide with the default adjustment of 3 gives a width of 89, so 18 pixels
    // stick out to the right of the edit.
    setGeometry(r.x(), r.y(), r.width() + DropButtonWidth - FAdjustPosition, r.height());
}

void TNumberDropDownBox::showPopup()
{
    DropDownOpen();
    QComboBox::showPopup();
}

void TNumberDropDownBox::hidePopup()
{
    QComboBox::hidePopup();
    DropDownCloseUp();
}

void TNumberDropDownBox::DropDownOpen()
{
    if (!FLinkedEdit)
        return;
    try {
        // Matches by text, so a value selects a preset only when both format alike; with no match
        // the current index stays.
        const int index = findText(ItemText(FLinkedEdit->GetNumberQuietly()), Qt::MatchExactly);
        if (index >= 0)
            setCurrentIndex(index);
    } catch (const std::exception &) {
        setCurrentIndex(-1);
    }
}

void TNumberDropDownBox::DropDownSelect(int index)
{
    // Rows and FItems share indexes, because FillItems adds one row per value in order.
    if (!FLinkedEdit || index < 0 || index >= int(FItems.size()))
        return;
    FLinkedEdit->SetNumber(FItems[std::size_t(index)]);
    if (FLinkedEdit->hasFocus() && !FLinkedEdit->hasSelectedText())
        FLinkedEdit->selectAll();
}

void TNumberDropDownBox::DropDownCloseUp()
{
    if (FLinkedEdit)
        FLinkedEdit->setFocus();
}

bool TNumberDropDownBox::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == FLinkedEdit && (event->type() == QEvent::Resize || event->type() == QEvent::Move))
        AdjustSize();
    return QComboBox::eventFilter(watched, event);
}
