/*
 * Lets the user choose the moment-diagram kind from four pictures, with a page of inputs below
 * that follows the selected item. Item 0 shows a ψ edit, item 1 a moment and deflection pair, and
 * the other items an empty page. On OK, the page's values are checked against the Psi,
 * DiagramMoment and Deflection ranges; a failing value focuses its edit and keeps the dialog open.
 * Otherwise the values and the kind, stored 1-based while rows are 0-based, are written to
 * BeamColumnRemembered and MomentDiagramKind.
 */
#include "beamcolumn/MBCMomentDiagramForm.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "beamcolumn/BeamColumnPictures.h"
#include "beamcolumn/BeamColumnState.h"
#include "beamcolumn/BeamColumnValidation.h"
#include "model/ProgramState.h"
#include "model/UnitsDataModule.h"
#include "section/Pictures.h"
#include "widgets/ButtonsFrame.h"
#include "widgets/ControlFocus.h"
#include "widgets/HelpKeywords.h"
#include "widgets/MeasureEdit.h"
#include "widgets/MessageBoxes.h"

namespace {
// One item for each diagram picture; item i shows picture i + 1.
constexpr int Items = 4;
// Width of the value edits and the room for their unit labels, pixels.
constexpr int EditWidth = 90;
constexpr int UnitLabelRoom = 60;
} // namespace

TMBCMomentDiagramForm::TMBCMomentDiagramForm(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("MBCMomentDiagramForm"));
    setWindowTitle(tr("Moment Diagram"));
    SetHelpKeyword(this, QStringLiteral("MBCMomentDiagramForm"));
    ListView1 = new QListWidget(this);
    ListView1->setViewMode(QListView::IconMode);
    ListView1->setIconSize(QSize(96, 64));
    for (int i = 0; i < Items; ++i) {
        auto *item = new QListWidgetItem(QIcon(QPixmap::fromImage(DiagramImage(i))), QString(), ListView1);
        // Only item 1 carries a text label.
        if (i == 1) item->setText(tr("General case"));
    }
    PageControl1 = new QStackedWidget(this);
    TabSheet1 = new QWidget;
    NumberEdit1 = new TNumberEdit(TabSheet1);
    auto *l1 = new QHBoxLayout(TabSheet1);
    l1->addWidget(new QLabel(QStringLiteral(" ψ "), TabSheet1));
    l1->addWidget(NumberEdit1);
    TabSheet2 = new QWidget;
    LabeledMeasureEdit1 = new TLabeledMeasureEdit(TabSheet2);
    LabeledMeasureEdit2 = new TLabeledMeasureEdit(TabSheet2);
    // The units are set only when DM exists; otherwise the edits keep whatever measure they start
    // with.
    if (DM) {
        LabeledMeasureEdit1->SetMeasure(DM->mMoments);
        LabeledMeasureEdit2->SetMeasure(DM->mCSDimensions);
    }
    // Each edit of fixed width with room at its right for its unit label
    // (a stretched edit would push the label past the dialog's edge).
    auto *l2 = new QGridLayout(TabSheet2);
    l2->addWidget(new QLabel(tr("Max bending moment M(x)"), TabSheet2), 0, 0);
    l2->addWidget(LabeledMeasureEdit1, 0, 1);
    l2->addWidget(new QLabel(tr("Max member deflection"), TabSheet2), 1, 0);
    l2->addWidget(LabeledMeasureEdit2, 1, 1);
    for (TLabeledMeasureEdit *edit : {LabeledMeasureEdit1, LabeledMeasureEdit2})
        edit->setFixedWidth(EditWidth);
    // Column 2 is reserved for the unit labels, and column 3 takes up any extra width.
    l2->setColumnMinimumWidth(2, UnitLabelRoom);
    l2->setColumnStretch(3, 1);
    l2->setRowStretch(2, 1);
    // An empty page shown for items 2 and 3, and when nothing is selected.
    TabSheet3 = new QWidget;
    PageControl1->addWidget(TabSheet1);
    PageControl1->addWidget(TabSheet2);
    PageControl1->addWidget(TabSheet3);
    ButtonsFrame1 = new TButtonsFrame(this);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(ListView1);
    layout->addWidget(PageControl1);
    layout->addWidget(ButtonsFrame1);
    connect(ListView1, &QListWidget::itemSelectionChanged, this, &TMBCMomentDiagramForm::ListView1SelectItem);
    connect(ButtonsFrame1->btnOk, &QPushButton::clicked, this, &TMBCMomentDiagramForm::ButtonsFrame1btnOkClick);
}

// Maps the 0-based row to the 1-based picture number, so row 0 shows picture 1.
QImage TMBCMomentDiagramForm::DiagramImage(int aItem) const { return ProgramPicture(MomentDiagramPictureName(aItem + 1)); }

void TMBCMomentDiagramForm::showEvent(QShowEvent *aEvent)
{
    QDialog::showEvent(aEvent);
    FormShow();
}

void TMBCMomentDiagramForm::FormShow()
{
    // The 1-based kind becomes a 0-based row. Only the remembered moment is loaded back; the ψ and
    // deflection edits keep the values they last held.
    ListView1->setCurrentRow(MomentDiagramKind - 1);
    LabeledMeasureEdit1->SetNumber(BeamColumnRemembered.MomentDiagramMoment);
    ListView1SelectItem();
}

void TMBCMomentDiagramForm::ListView1SelectItem()
{
    const QList<QListWidgetItem *> selected = ListView1->selectedItems();
    const int item = selected.isEmpty() ? -1 : ListView1->row(selected.first());
    ButtonsFrame1->btnOk->setEnabled(item >= 0);
    // With no selection, the item is -1, OK is disabled and the empty page shows.
    PageControl1->setCurrentWidget(item == 0 ? TabSheet1 : item == 1 ? TabSheet2 : TabSheet3);
}

void TMBCMomentDiagramForm::ButtonsFrame1btnOkClick()
{
    const QList<QListWidgetItem *> selected = ListView1->selectedItems();
    if (selected.isEmpty()) return;
    const int item = ListView1->row(selected.first());
    if (item == 0) {
        // ψ must lie within the Psi range, -1 to 1.
        const double psi = NumberEdit1->GetNumber();
        if (!InRange(BeamColumnRange::Psi, psi)) {
            ShowMessage(RangeRefusal(tr("Invalid value of a factor"), BeamColumnRange::Psi));
            FocusFaultyControl(NumberEdit1);
            return;
        }
        BeamColumnRemembered.MomentDiagramPsi = psi;
    } else if (item == 1) {
        const double moment = LabeledMeasureEdit1->GetNumber();
        if (!InRange(BeamColumnRange::DiagramMoment, moment)) {
            ShowMessage(RangeRefusal(tr("Invalid range of design bending Moment"), BeamColumnRange::DiagramMoment));
            FocusFaultyControl(LabeledMeasureEdit1);
            return;
        }
        // The moment is checked before the deflection, and nothing is stored until both pass.
        const double deflection = LabeledMeasureEdit2->GetNumber();
        if (!InRange(BeamColumnRange::Deflection, deflection)) {
            ShowMessage(RangeRefusal(tr("Invalid range of the member deflection"), BeamColumnRange::Deflection));
            FocusFaultyControl(LabeledMeasureEdit2);
            return;
        }
        BeamColumnRemembered.MomentDiagramMoment = moment;
        BeamColumnRemembered.MomentDiagramDeflection = deflection;
    }
    // Items 2 and 3 store only the kind.
    MomentDiagramKind = item + 1;
    BeamColumnRemembered.MomentDiagramKind = MomentDiagramKind;
    accept();
}
