/*
 * Creates the caption and edit pair of a number field and keeps them linked. The edit stores its
 * caption in a property so FieldCaption can find it, and a CaptionFollower mirrors the edit's
 * visibility onto the caption.
 */
#include "MeasureField.h"

#include <QEvent>
#include <QGridLayout>

namespace {

// Shows and hides the caption with its edit.
class CaptionFollower : public QObject {
public:
    // Parented to the edit, so it is deleted with it.
    CaptionFollower(QWidget *edit, QWidget *caption) : QObject(edit), caption_(caption)
    {
        edit->installEventFilter(this);
    }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // ShowToParent and HideToParent follow the edit's own setVisible calls, not the showing of
        // its window.
        if (event->type() == QEvent::ShowToParent)
            caption_->show();
        else if (event->type() == QEvent::HideToParent)
            caption_->hide();
        // The event is always passed on; the filter only watches.
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget *caption_;
};

} // namespace

TLabeledMeasureEdit *AddMeasureField(QWidget *aParent, QGridLayout *aLayout, int aRow, int aColumn,
                                     const QString &aCaption, TMeasure *aMeasure, TNumberFilters aFilter)
{
    auto *caption = new TSignLabel(aParent);
    caption->setText(aCaption);
    caption->setContentsMargins(0, 0, 6, 0); // room for the subscript
    auto *edit = new TLabeledMeasureEdit(aParent);
    edit->SetMeasure(aMeasure);
    edit->EditLabel()->SetExtendedDraw(true); // "kN/cm^2" with the power raised
    edit->SetFilter(aFilter);
    edit->setFixedWidth(70);
    edit->setProperty("fieldCaption", QVariant::fromValue(static_cast<QObject *>(caption)));
    new CaptionFollower(edit, caption);
    if (aLayout) {
        aLayout->addWidget(caption, aRow, aColumn, Qt::AlignRight);
        // The caption column is at least 36 px and the column after the edit at least 40 px;
        // nothing is placed in that last column.
        aLayout->setColumnMinimumWidth(aColumn, 36);
        aLayout->addWidget(edit, aRow, aColumn + 1, Qt::AlignLeft);
        // room for the unit label beside the edit
        aLayout->setColumnMinimumWidth(aColumn + 2, 40);
    }
    return edit;
}

TSignLabel *FieldCaption(const TLabeledMeasureEdit *aEdit)
{
    // Gives null for an edit that has no such property.
    return qobject_cast<TSignLabel *>(aEdit->property("fieldCaption").value<QObject *>());
}
