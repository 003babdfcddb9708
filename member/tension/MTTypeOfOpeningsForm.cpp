/*
 * Offers the opening types as picture items, where the row index itself is the opening type. It
 * also offers an edit for the hole diameter, enabled only for rows above 0. OK reads the diameter
 * and checks it against TensionRange::OpeningHole before it accepts. The caller presets and then
 * reads back the current row and the number.
 */
#include "tension/MTTypeOfOpeningsForm.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include "section/Pictures.h"
#include "model/Errors.h"
#include "model/UnitsDataModule.h"
#include "tension/TensionConstruction.h"
#include "tension/TensionTexts.h"
#include "tension/TensionValidation.h"
#include "widgets/ButtonsFrame.h"
#include "widgets/ControlFocus.h"
#include "widgets/HelpKeywords.h"
#include "widgets/MeasureEdit.h"
#include "widgets/MessageBoxes.h"

namespace {
// The number of picture items; row i shows OpeningsChoicePicture(i).
constexpr int OpeningTypes = 3;
} // namespace

TMTTypeOfOpeningsForm::TMTTypeOfOpeningsForm(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(tr("Type of Opening along the Member"));
    SetHelpKeyword(this, QStringLiteral("MTTypeOfOpeningsForm"));
    ListView1 = new QListWidget(this);
    ListView1->setViewMode(QListView::IconMode);
    ListView1->setIconSize(QSize(66, 53));
    ListView1->setMovement(QListView::Static);
    for (int i = 0; i < OpeningTypes; ++i)
        new QListWidgetItem(QIcon(QPixmap::fromImage(ProgramPicture(OpeningsChoicePicture(i)))), QString(), ListView1);
    auto *group = new QGroupBox(tr("Hole Diameter"), this);
    LabeledMeasureEdit1 = new TLabeledMeasureEdit(group);
    LabeledMeasureEdit1->SetMeasure(DM->mCSDimensions);
    auto *gl = new QHBoxLayout(group);
    gl->addWidget(new QLabel(QStringLiteral(" d "), group));
    gl->addWidget(LabeledMeasureEdit1);
    gl->addStretch();
    ButtonsFrame1 = new TButtonsFrame(this);
    ButtonsFrame1->btnOk->setEnabled(false);
    LabeledMeasureEdit1->setEnabled(false);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(ListView1);
    layout->addWidget(group);
    layout->addWidget(ButtonsFrame1);
    resize(300, 260);
    connect(ListView1, &QListWidget::itemSelectionChanged, this, [this] { ListView1SelectItem(); });
    connect(ButtonsFrame1->btnOk, &QPushButton::clicked, this, [this] { ButtonsFrame1btnOkClick(); });
}

void TMTTypeOfOpeningsForm::ListView1SelectItem()
{
    const bool selected = !ListView1->selectedItems().isEmpty();
    ButtonsFrame1->btnOk->setEnabled(selected);
    // Row 0 is the choice without openings, so the diameter edit is disabled there.
    LabeledMeasureEdit1->setEnabled(selected && ListView1->currentRow() > 0);
}

void TMTTypeOfOpeningsForm::ButtonsFrame1btnOkClick()
{
    double d = 0;
    try {
        // Number throws EConvertError for text that is not a number; the dialog then stays open
        // with a message.
        d = LabeledMeasureEdit1->Number();
    } catch (const EConvertError &) {
        ShowMessage(TensionTexts::invalidNumber());
        return;
    }
    // The range is checked whatever the row, so with row 0 a diameter outside the range still
    // blocks OK.
    if (!InRange(TensionRange::OpeningHole, d)) {
        ShowMessage(RangeRefusal(TensionTexts::holeDiameter(), TensionRange::OpeningHole));
        // Focus moves to the refused edit so that the value can be corrected at once.
        FocusFaultyControl(LabeledMeasureEdit1);
        return;
    }
    accept();
}
