// A drop-down of preset values for a number edit. It sits behind its edit so
// that only its drop button shows to the right of the edit; the list shows the
// presets in the edit's unit, and choosing one sets the edit's number.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

#include <QComboBox>
#include <QPointer>

#include "widgets/NumberEdit.h"

class TNumberDropDownBox : public QComboBox {
    Q_OBJECT
public:
    explicit TNumberDropDownBox(QWidget *parent = nullptr);

    TNumberEdit *LinkedEdit() const { return FLinkedEdit; }
    // Links the edit: takes its place and height and follows its resizing.
    void SetLinkedEdit(TNumberEdit *aLinkedEdit);
    std::int16_t AdjustPosition() const { return FAdjustPosition; }
    void SetAdjustPosition(std::int16_t Value);

    // The preset values in base units; the list texts are made now, in the
    // edit's unit at this moment.
    void SetItems(std::span<const double> aItems);
    void SetItems(std::initializer_list<double> aItems) { SetItems(std::span<const double>(aItems.begin(), aItems.size())); }
    const std::vector<double> &Items() const { return FItems; }

    // With a linked edit: the edit's left, top and height, and its width plus
    // the drop button, so that only the button shows.
    void AdjustSize();

    void showPopup() override;
    void hidePopup() override;

    // Handlers of opening, choosing and closing the list.
    void DropDownOpen();
    void DropDownSelect(int index);
    void DropDownCloseUp();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FillItems();
    // The text of a value as the list shows it.
    QString ItemText(double value) const;

    QPointer<TNumberEdit> FLinkedEdit;
    std::int16_t FAdjustPosition = 3;
    std::vector<double> FItems;
};
