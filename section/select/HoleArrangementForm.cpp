/*
 * A modal dialog that edits CurrentHoleArrangement through two groups: the web, with a picture
 * list for 0 to 4 holes, the spacings a.1 to a.4, a service-hole check box and a diameter with
 * presets, and the flanges, with a picture list for none, first, second or both, the distances b.1
 * and b.2 and a diameter. FormCreate loads the current arrangement into the controls, and three
 * handlers show only the entries the chosen layout uses. OK turns the entries into a
 * THoleArrangementInput, builds an arrangement from it and passes that to AcceptHoleArrangement.
 * On refusal the dialog shows the message, focuses the entry at fault and stays open.
 */
#include "HoleArrangementForm.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "MeasureField.h"
#include "SelectionPictures.h"
#include "model/ProgramState.h"
#include "model/UnitsDataModule.h"
#include "widgets/ButtonsFrame.h"
#include "widgets/ControlFocus.h"
#include "widgets/HelpKeywords.h"
#include "widgets/MessageBoxes.h"
#include "widgets/NumberDropDownBox.h"

namespace {

// A list of pictures with their captions; aPicturePrefix + the item's index
// names its picture.
QListWidget *pictureList(QWidget *parent, const QStringList &items, const QString &aPicturePrefix)
{
    auto *list = new QListWidget(parent);
    list->setViewMode(QListView::IconMode);
    list->setFlow(QListView::LeftToRight);
    list->setWrapping(false);
    list->setMovement(QListView::Static);
    list->setIconSize(QSize(48, 48));
    list->setFixedHeight(96);
    // Each item gets about 62 px plus a margin of 8, so the five web pictures ask for at least 318
    // px.
    list->setMinimumWidth(int(items.size()) * 62 + 8);
    for (int i = 0; i < items.size(); ++i) {
        // The picture names are the prefix followed by the row index, so row i shows "HOLESWEB" +
        // i, for example; the row index is also the value the handlers read.
        const QImage picture = SelectionPicture(aPicturePrefix + QString::number(i));
        list->addItem(new QListWidgetItem(QIcon(QPixmap::fromImage(picture)), items[i]));
    }
    return list;
}

// "Hole diameter" with its edit and the drop-down of the preset diameters.
QWidget *diameterPanel(QWidget *parent, TMeasureEdit *&edit, TNumberDropDownBox *&dropDown)
{
    auto *panel = new QWidget(parent);
    auto *layout = new QHBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(THoleArrangementForm::tr("Hole diameter"), panel));
    auto *labeled = new TLabeledMeasureEdit(panel);
    labeled->SetLabelSpacing(24); // the unit stands right of the drop button
    edit = labeled;
    edit->SetMeasure(DM->mCSDimensions);
    edit->SetFilter(nfPositive);
    edit->setFixedWidth(70);
    layout->addWidget(edit);
    // The drop-down is a child of the panel but is not put in the layout; SetLinkedEdit ties it to
    // the edit.
    layout->addSpacing(80);
    layout->addStretch();
    dropDown = new TNumberDropDownBox(panel);
    dropDown->SetLinkedEdit(edit);
    return panel;
}

// Maps the two flange flags to the row of the flange list: none 0, first 1, second 2, both 3. This
// is the same coding THoleArrangementInput::flangeItem uses.
int flangeItemOf(const TSectionHoleArrangement &a)
{
    return (a.prHoleFlange1 ? 1 : 0) + (a.prHoleFlange2 ? 2 : 0);
}

} // namespace

THoleArrangementForm::THoleArrangementForm(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("HoleArrangementForm"));
    setWindowTitle(tr("Hole Arrangement"));
    SetHelpKeyword(this, QStringLiteral("HoleArrangementForm"));

    GroupBox1 = new QGroupBox(tr("Web"), this);
    // The row index of the web list equals the number of web holes, so row 0 is "No holes".
    ListView1 = pictureList(GroupBox1, {tr("No holes"), QStringLiteral("1"), QStringLiteral("2"),
                                        QStringLiteral("3"), QStringLiteral("4")},
                            QStringLiteral("HOLESWEB"));
    auto *webEdits = new QGridLayout;
    LabeledMeasureEdit1 = AddMeasureField(GroupBox1, webEdits, 0, 0, QStringLiteral("a.1"), DM->mCSDimensions);
    LabeledMeasureEdit2 = AddMeasureField(GroupBox1, webEdits, 1, 0, QStringLiteral("a.2"), DM->mCSDimensions);
    LabeledMeasureEdit3 = AddMeasureField(GroupBox1, webEdits, 2, 0, QStringLiteral("a.3"), DM->mCSDimensions);
    LabeledMeasureEdit4 = AddMeasureField(GroupBox1, webEdits, 3, 0, QStringLiteral("a.4"), DM->mCSDimensions);
    CheckBox1 = new QCheckBox(tr("Service hole"), GroupBox1);
    // The service-hole diameter takes nfPositive alone, so it refuses 0; the spacings keep the
    // default filter, which also allows 0.
    LabeledMeasureEdit7 = AddMeasureField(GroupBox1, webEdits, 4, 0, QStringLiteral("d"), DM->mCSDimensions, nfPositive);
    panelDia0w = diameterPanel(GroupBox1, edtDia0w, ddDia0w);
    auto *web = new QVBoxLayout(GroupBox1);
    web->addWidget(ListView1);
    web->addLayout(webEdits);
    web->addWidget(CheckBox1);
    web->addWidget(panelDia0w);
    web->addStretch();

    GroupBox2 = new QGroupBox(tr("Flanges"), this);
    ListView2 = pictureList(GroupBox2, {tr("No holes"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")},
                            QStringLiteral("HOLESFLANGE"));
    auto *flangeEdits = new QGridLayout;
    LabeledMeasureEdit5 = AddMeasureField(GroupBox2, flangeEdits, 0, 0, QStringLiteral("b.1"), DM->mCSDimensions);
    LabeledMeasureEdit6 = AddMeasureField(GroupBox2, flangeEdits, 1, 0, QStringLiteral("b.2"), DM->mCSDimensions);
    panelDia0f = diameterPanel(GroupBox2, edtDia0f, ddDia0f);
    auto *flanges = new QVBoxLayout(GroupBox2);
    flanges->addWidget(ListView2);
    flanges->addLayout(flangeEdits);
    flanges->addWidget(panelDia0f);
    flanges->addStretch();

    btnReset = new QPushButton(tr("Clear"), this);
    btnReset->setObjectName(QStringLiteral("btnReset"));
    ButtonsFrame1 = new TButtonsFrame(this);
    ButtonsFrame1->btnOk->setText(tr("OK"));
    ButtonsFrame1->btnCancel->setText(tr("Close"));

    auto *groups = new QHBoxLayout;
    groups->addWidget(GroupBox1);
    groups->addWidget(GroupBox2);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(btnReset);
    buttons->addWidget(ButtonsFrame1, 1);
    auto *main = new QVBoxLayout(this);
    main->addLayout(groups);
    main->addLayout(buttons);

    connect(ListView1, &QListWidget::itemSelectionChanged, this, &THoleArrangementForm::ListView1SelectItem);
    connect(ListView2, &QListWidget::itemSelectionChanged, this, &THoleArrangementForm::ListView2SelectItem);
    connect(CheckBox1, &QCheckBox::clicked, this, &THoleArrangementForm::CheckBox1Click);
    connect(ButtonsFrame1->btnOk, &QPushButton::clicked, this, &THoleArrangementForm::ButtonsFrame1btnOkClick);
    connect(btnReset, &QPushButton::clicked, this, &THoleArrangementForm::btnResetClick);

    // FormCreate runs after the connections. It calls the handlers itself, because setCurrentRow
    // emits no selection change when the row is already selected.
    FormCreate();
}

// i must be 0..3; nothing checks the index.
TLabeledMeasureEdit *THoleArrangementForm::spacingEdit(int i) const
{
    TLabeledMeasureEdit *edits[] = {LabeledMeasureEdit1, LabeledMeasureEdit2, LabeledMeasureEdit3, LabeledMeasureEdit4};
    return edits[i];
}

void THoleArrangementForm::FormCreate()
{
    const TSectionHoleArrangement &a = CurrentHoleArrangement;
    ddDia0w->SetItems(HoleDiameters);
    ddDia0f->SetItems(HoleDiameters);
    // A hole count outside 0..4 selects the nearest row; 6, for example, selects row 4.
    ListView1->setCurrentRow(std::clamp(a.NumberHolesWeb, 0, 4));
    ListView2->setCurrentRow(flangeItemOf(a));
    // All four spacings are loaded, even those the chosen count hides.
    for (int i = 0; i < 4; ++i)
        spacingEdit(i)->SetNumber(a.HoleSpacingWeb[i]);
    LabeledMeasureEdit5->SetNumber(a.bh1);
    LabeledMeasureEdit6->SetNumber(a.bh2);
    CheckBox1->setChecked(a.prBigHole);
    // With a service hole, dia0w holds that hole's diameter, so it goes to the service field and
    // the web diameter edit falls back to the design option Hole; without one, both edits show
    // dia0w.
    LabeledMeasureEdit7->SetNumber(a.dia0w);
    edtDia0w->SetNumber(a.prBigHole ? Hole : a.dia0w);
    edtDia0f->SetNumber(a.dia0f);
    // CheckBox1Click has to come last: with a service hole it overrides both list selections and
    // runs ListView1SelectItem again.
    ListView1SelectItem();
    ListView2SelectItem();
    CheckBox1Click();
}

void THoleArrangementForm::ListView1SelectItem()
{
    // currentRow is -1 when nothing is selected; then every spacing and the diameter panel are
    // hidden. Row 2, for example, shows a.1 and a.2.
    const int n = ListView1->currentRow();
    for (int i = 0; i < 4; ++i)
        spacingEdit(i)->setVisible(i < n);
    // A service hole brings its own diameter field, so the web diameter panel stays hidden while
    // the box is checked.
    panelDia0w->setVisible(n > 0 && !CheckBox1->isChecked());
}

void THoleArrangementForm::ListView2SelectItem()
{
    // Row 1 shows only b.1, row 2 only b.2 and row 3 both; row 0 or -1 hides the diameter panel
    // too.
    const int item = ListView2->currentRow();
    LabeledMeasureEdit5->setVisible(item == 1 || item == 3);
    LabeledMeasureEdit6->setVisible(item == 2 || item == 3);
    panelDia0f->setVisible(item >= 1 && item <= 3);
}

void THoleArrangementForm::CheckBox1Click()
{
    const bool service = CheckBox1->isChecked();
    // A service hole means exactly one web hole and no flange holes. Unchecking the box unlocks
    // the web list but does not restore the earlier rows.
    if (service) {
        ListView1->setCurrentRow(1);
        ListView2->setCurrentRow(0);
    }
    ListView1->setEnabled(!service);
    LabeledMeasureEdit7->setVisible(service);
    GroupBox2->setVisible(!service);
    // Needed because the diameter panel depends on the check box, and setCurrentRow may not have
    // emitted a change.
    ListView1SelectItem();
}

THoleArrangementInput THoleArrangementForm::ReadInput() const
{
    THoleArrangementInput in;
    const auto selected = [](const QListWidget *list) {
        // A list can have a current row without a selected item, and that counts as no choice
        // (-1).
        return list->selectedItems().isEmpty() ? -1 : list->currentRow();
    };
    in.webItem = selected(ListView1);
    in.flangeItem = selected(ListView2);
    in.serviceHole = CheckBox1->isChecked();
    // Both diameter edits are read even when hidden, so their text must still convert to a number.
    in.dia0w = edtDia0w->Number();
    in.dia0f = edtDia0f->Number();
    // Only the entries the arrangement takes are read.
    for (int i = 0; i < std::max(in.webItem, 0); ++i)
        in.spacings[std::size_t(i)] = spacingEdit(i)->Number();
    // CheckBox1Click forces web row 1 with a service hole, so in practice this reads the service
    // diameter whenever the box is checked.
    if (in.serviceHole && in.webItem == 1)
        in.serviceHoleDiameter = LabeledMeasureEdit7->Number();
    if (in.flangeItem == 1 || in.flangeItem == 3)
        in.b1 = LabeledMeasureEdit5->Number();
    if (in.flangeItem == 2 || in.flangeItem == 3)
        in.b2 = LabeledMeasureEdit6->Number();
    return in;
}

void THoleArrangementForm::ButtonsFrame1btnOkClick()
{
    QString message;
    THoleField field = THoleField::None;
    if (!AcceptHoleArrangement(BuildHoleArrangement(ReadInput()), message, &field)) {
        ShowMessage(message);
        QWidget *entry = nullptr;
        switch (field) {
        case THoleField::Spacing1:
        case THoleField::Spacing2:
        case THoleField::Spacing3:
        // Spacing1..Spacing4 are consecutive enumerators, so the difference is the edit index;
        // Spacing3, for example, gives 2.
        case THoleField::Spacing4: entry = spacingEdit(int(field) - int(THoleField::Spacing1)); break;
        case THoleField::Flange1: entry = LabeledMeasureEdit5; break;
        case THoleField::Flange2: entry = LabeledMeasureEdit6; break;
        case THoleField::None: break;
        }
        if (entry)
            FocusFaultyControl(entry);
        return;
    }
    // Reached only after AcceptHoleArrangement has stored the arrangement.
    accept();
}

void THoleArrangementForm::btnResetClick()
{
    // Clear empties CurrentHoleArrangement directly, with no check, and closes the dialog as
    // accepted.
    ResetHoleArrangement(CurrentHoleArrangement);
    accept();
}
