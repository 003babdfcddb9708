/*
 * Lets the user pick a transverse load-level code from pictures. There is one icon list for single
 * sections and one for double sections, stacked so that only the list chosen by
 * CurrentSingleDouble shows. Each item holds its code and its captioned image in item data. On
 * every show, FormShow selects the item whose code is LoadLevel, and OK writes the selected item's
 * code back to LoadLevel.
 */
#include "beamcolumn/MBCLoadLevelForm.h"

#include <QListWidget>
#include <QPainter>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "beamcolumn/BeamColumnPictures.h"
#include "model/ProgramState.h"
#include "section/Pictures.h"
#include "widgets/ButtonsFrame.h"
#include "widgets/HelpKeywords.h"

namespace {

// Codes in the order of the items: single (groups 0, no group, 1), double.
constexpr int SingleCodes[] = {11, 12, 13, 10, 21, 22, 23};
// These codes must stay in the same order as their icons; the counts passed to fill must match the
// array sizes.
constexpr int DoubleCodes[] = {30, 31, 32};
constexpr int CodeRole = Qt::UserRole;

// A caption is drawn only when the text is non-empty and the picture loaded; the font is one point
// smaller than the default, but never below 1.
QImage picture(int aCode, const QString &aText)
{
    QImage image = ProgramPicture(LoadLevelPictureName(aCode));
    if (!aText.isEmpty() && !image.isNull()) {
        QPainter p(&image);
        QFont f = p.font();
        f.setPointSize(std::max(1, f.pointSize() - 1));
        p.setFont(f);
        p.setPen(Qt::black);
        p.drawText(image.rect(), Qt::AlignBottom | Qt::AlignHCenter, aText);
    }
    return image;
}

void fill(QListWidget *aList, const int *aCodes, int aCount, const QString &aShearCentre)
{
    aList->setViewMode(QListView::IconMode);
    aList->setIconSize(QSize(64, 64));
    for (int i = 0; i < aCount; ++i) {
        // Only code 10 gets the shear-centre caption.
        const QImage image = picture(aCodes[i], aCodes[i] == 10 ? aShearCentre : QString());
        auto *item = new QListWidgetItem(QIcon(QPixmap::fromImage(image)), QString(), aList);
        item->setData(CodeRole, aCodes[i]);
        // The captioned image is kept under UserRole + 1 for ImageByVal.
        item->setData(Qt::UserRole + 1, image);
    }
}

} // namespace

TMBCLoadLevelForm::TMBCLoadLevelForm(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("MBCLoadLevelForm"));
    setWindowTitle(tr("Transverse Load Level"));
    SetHelpKeyword(this, QStringLiteral("MBCLoadLevelForm"));
    PageControl1 = new QStackedWidget(this);
    ListView1 = new QListWidget;
    ListView2 = new QListWidget;
    fill(ListView1, SingleCodes, 7, tr("Shear centre"));
    fill(ListView2, DoubleCodes, 3, QString());
    PageControl1->addWidget(ListView1);
    PageControl1->addWidget(ListView2);
    ButtonsFrame1 = new TButtonsFrame(this);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(PageControl1);
    layout->addWidget(ButtonsFrame1);
    connect(ListView1, &QListWidget::itemSelectionChanged, this, &TMBCLoadLevelForm::ListView1SelectItem);
    // Both lists share one slot, which reads whichever list is current.
    connect(ListView2, &QListWidget::itemSelectionChanged, this, &TMBCLoadLevelForm::ListView1SelectItem);
    connect(ButtonsFrame1->btnOk, &QPushButton::clicked, this, &TMBCLoadLevelForm::ButtonsFrame1btnOkClick);
}

QListWidget *TMBCLoadLevelForm::CurrentList() const { return CurrentSingleDouble == 2 ? ListView2 : ListView1; }

// An unknown code falls back to index 0; when a code appears twice, the last match wins.
int TMBCLoadLevelForm::ListIndexByVal(const QListWidget *aList, int aCode)
{
    int found = 0;
    for (int i = 0; i < aList->count(); ++i)
        if (aList->item(i)->data(CodeRole).toInt() == aCode) found = i;
    return found;
}

QImage TMBCLoadLevelForm::ImageByVal(int aSingleDouble, int aCode) const
{
    const QListWidget *list = aSingleDouble == 2 ? ListView2 : ListView1;
    // The list must not be empty, because a lookup that finds nothing still returns item 0.
    return list->item(ListIndexByVal(list, aCode))->data(Qt::UserRole + 1).value<QImage>();
}

void TMBCLoadLevelForm::showEvent(QShowEvent *aEvent)
{
    QDialog::showEvent(aEvent);
    FormShow();
}

void TMBCLoadLevelForm::FormShow()
{
    QListWidget *list = CurrentList();
    PageControl1->setCurrentWidget(list);
    list->setCurrentRow(ListIndexByVal(list, LoadLevel));
    // Called directly because setCurrentRow emits no selection signal when the row is already
    // current, so the OK state would otherwise go stale.
    ListView1SelectItem();
}

void TMBCLoadLevelForm::ListView1SelectItem()
{
    ButtonsFrame1->btnOk->setEnabled(!CurrentList()->selectedItems().isEmpty());
}

void TMBCLoadLevelForm::ButtonsFrame1btnOkClick()
{
    const QList<QListWidgetItem *> selected = CurrentList()->selectedItems();
    // The guard stops OK from changing LoadLevel when nothing is selected.
    if (selected.isEmpty()) return;
    LoadLevel = selected.first()->data(CodeRole).toInt();
    accept();
}
