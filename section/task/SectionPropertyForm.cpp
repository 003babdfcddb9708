/*
 * Builds the Section dialog in the constructor and, on its first show only, loads it from program
 * state: current steel, profile name and drawing, hole panel, design-code title suffix, check
 * boxes and load condition. Choosing a profile redraws it and may open the hole dialog; the hole
 * button opens that dialog and rebuilds the hole panel. Calculate reads the steel from the steel
 * frame into a copy, collects the controls into a TSectionChoice and passes both to
 * CalculateSection; on success the report window opens.
 */
#include "SectionPropertyForm.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "HoleArrangementForm.h"
#include "HoleDataPanel.h"
#include "SectionReport.h"
#include "SelectProfileForm.h"
#include "SelectSteelFrame.h"
#include "files/Folders.h"
#include "model/Errors.h"
#include "model/ProductNames.h"
#include "model/ProgramState.h"
#include "model/SteelStrengthRange.h"
#include "section/DrawSectionFrame.h"
#include "section/SectionGeometry.h"
#include "widgets/ButtonsFrame.h"
#include "widgets/ControlFocus.h"
#include "widgets/HelpKeywords.h"
#include "widgets/MessageBoxes.h"
#include "widgets/TextFromStart.h"

TSectionPropertyForm::TSectionPropertyForm(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("SectionPropertyForm"));
    setWindowTitle(tr("Section"));
    SetHelpKeyword(this, QStringLiteral("SectionPropertyForm"));

    Edit1 = new QLineEdit(this);
    auto *nameLabel = new QLabel(tr("Calculation &name"), this);
    nameLabel->setBuddy(Edit1);

    groupProperties = new QGroupBox(tr("&Properties"), this);
    CheckBox1 = new QCheckBox(tr("Gross section"), groupProperties);
    CheckBox2 = new QCheckBox(tr("Effective section"), groupProperties);
    CheckBox3 = new QCheckBox(tr("Net section"), groupProperties);
    auto *properties = new QVBoxLayout(groupProperties);
    for (QCheckBox *c : {CheckBox1, CheckBox2, CheckBox3})
        properties->addWidget(c);

    groupLoadCondition = new QGroupBox(tr("Load &condition"), this);
    RadioButton1 = new QRadioButton(tr("Uniform compression"), groupLoadCondition);
    RadioButton2 = new QRadioButton(tr("Bending about horizontal axis"), groupLoadCondition);
    RadioButton3 = new QRadioButton(tr("Bending about vertical axis. Web is in compression"), groupLoadCondition);
    RadioButton4 = new QRadioButton(tr("Bending about vertical axis. Lips are in compression"), groupLoadCondition);
    auto *conditions = new QVBoxLayout(groupLoadCondition);
    for (QRadioButton *r : {RadioButton1, RadioButton2, RadioButton3, RadioButton4})
        conditions->addWidget(r);
    // Created in reading order, which Tab follows: the left column (the
    // steel under the load condition), then the section and the hole.
    SelectSteelFrame1 = new TSelectSteelFrame(this);

    groupSection = new QGroupBox(tr(" Section "), this);
    frameGrossSection = new TDrawSectionFrame(groupSection);
    frameGrossSection->setMinimumSize(260, 300);
    btnSelectProfile = new QPushButton(tr("&Select..."), groupSection);
    edtProfile = new QLineEdit(groupSection);
    edtProfile->setReadOnly(true);
    auto *section = new QVBoxLayout(groupSection);
    section->addWidget(frameGrossSection, 1);
    auto *profileRow = new QHBoxLayout;
    profileRow->addWidget(btnSelectProfile);
    profileRow->addWidget(edtProfile, 1);
    section->addLayout(profileRow);

    boxWeakening = new QGroupBox(tr("&Hole"), this);
    Button1 = new QPushButton(tr("Select..."), boxWeakening);
    panelWeakeningData = new QWidget(boxWeakening);
    panelWeakeningData->setMinimumHeight(60);
    auto *weakening = new QHBoxLayout(boxWeakening);
    weakening->addWidget(Button1, 0, Qt::AlignTop);
    weakening->addWidget(panelWeakeningData, 1);

    Edit2 = new QLineEdit(this);
    auto *commentLabel = new QLabel(tr("Commentar&y"), this);
    commentLabel->setBuddy(Edit2);
    ButtonsFrame1 = new TButtonsFrame(this);
    ButtonsFrame1->btnOk->setText(tr("Calculate"));
    ButtonsFrame1->btnCancel->setText(tr("Close"));

    auto *left = new QVBoxLayout;
    left->addWidget(nameLabel);
    left->addWidget(Edit1);
    left->addWidget(groupProperties);
    left->addWidget(groupLoadCondition);
    left->addWidget(SelectSteelFrame1);
    left->addStretch();
    auto *right = new QVBoxLayout;
    right->addWidget(groupSection, 1);
    right->addWidget(boxWeakening);
    auto *columns = new QHBoxLayout;
    columns->addLayout(left);
    columns->addLayout(right, 1);
    auto *main = new QVBoxLayout(this);
    main->addLayout(columns, 1);
    main->addWidget(commentLabel);
    main->addWidget(Edit2);
    main->addWidget(ButtonsFrame1);

    connect(btnSelectProfile, &QPushButton::clicked, this, &TSectionPropertyForm::btnSelectProfileClick);
    connect(Button1, &QPushButton::clicked, this, &TSectionPropertyForm::Button1Click);
    connect(ButtonsFrame1->btnOk, &QPushButton::clicked, this, &TSectionPropertyForm::ButtonsFrame1btnOkClick);

    // FormCreate uses frameGrossSection, so it runs after every widget exists.
    FormCreate();
}

void TSectionPropertyForm::FormCreate()
{
    frameGrossSection->Init(TDrawSectionOpts{dsGrid, dsAxis, dsSCenter, dsAxis2}, TDrawType::dtFullSection, false);
}

void TSectionPropertyForm::showEvent(QShowEvent *event)
{
    // FShown makes FormShow run once, so showing the dialog again neither reloads program state
    // over the user's edits nor appends the code to the title twice.
    if (!FShown) {
        FShown = true;
        FormShow();
    }
    QDialog::showEvent(event);
}

QRadioButton *TSectionPropertyForm::loadConditionButton(int aNumber) const
{
    QRadioButton *const buttons[] = {RadioButton1, RadioButton2, RadioButton3, RadioButton4};
    // Numbers outside 1..4 give nullptr, which FormShow checks before use.
    return aNumber >= 1 && aNumber <= 4 ? buttons[aNumber - 1] : nullptr;
}

void TSectionPropertyForm::FormShow()
{
    SelectSteelFrame1->Init();
    SelectSteelFrame1->SetData(CurrentSteel);
    SetTextFromStart(edtProfile, ProfileDisplayName(CurrentProfile));
    // The geometry is computed before SetData because the frame draws SectionGeometry4Draw.
    CalcSectionProp();
    frameGrossSection->SetData(CurrentProfile, SectionGeometry4Draw);
    ShowHoleArrangement();
    setWindowTitle(windowTitle() + QStringLiteral("   [") + DesignCodeCaption(Norms, Lang) + QLatin1Char(']'));
    CheckBox1->setChecked(prGrossSection);
    CheckBox2->setChecked(prEffSection);
    CheckBox3->setChecked(prNetSection);
    // An unset or out-of-range condition leaves every button unchecked, which ReadChoice turns
    // into 0.
    if (QRadioButton *button = loadConditionButton(SectionLoadCondition))
        button->setChecked(true);
}

void TSectionPropertyForm::CalcSectionProp() { CalcEffSectionGeometry(CurrentProfile, SectionGeometry4Draw); }

void TSectionPropertyForm::ShowHoleArrangement() { ::ShowHoleArrangement(panelWeakeningData); }

void TSectionPropertyForm::btnSelectProfileClick()
{
    // ProfileSelected runs whether or not a profile was picked; its result decides whether the
    // hole dialog opens next.
    SelectCurrentProfile(LibraryProfileTypes);
    if (ProfileSelected())
        Button1Click();
}

bool TSectionPropertyForm::ProfileSelected()
{
    SetTextFromStart(edtProfile, ProfileDisplayName(CurrentProfile));
    CalcSectionProp();
    frameGrossSection->SetData(CurrentProfile, SectionGeometry4Draw);
    return AskResetHoleArrangement(panelWeakeningData);
}

void TSectionPropertyForm::Button1Click()
{
    THoleArrangementForm form(QApplication::activeWindow());
    // The global pointer names the dialog only while exec runs, and it is reset to nullptr before
    // the stack object is destroyed.
    HoleArrangementForm = &form;
    form.exec();
    HoleArrangementForm = nullptr;
    // The panel is rebuilt after every close, including a cancelled one.
    ShowHoleArrangement();
}

TSectionChoice TSectionPropertyForm::ReadChoice() const
{
    TSectionChoice choice;
    choice.gross = CheckBox1->isChecked();
    choice.effective = CheckBox2->isChecked();
    choice.net = CheckBox3->isChecked();
    // Radio buttons sharing groupLoadCondition are auto-exclusive, so at most one matches; none
    // checked leaves loadCondition 0.
    for (int i = 1; i <= 4; ++i)
        if (loadConditionButton(i)->isChecked())
            choice.loadCondition = i;
    choice.name = Edit1->text();
    choice.commentary = Edit2->text();
    return choice;
}

bool TSectionPropertyForm::Calculate()
{
    // Working on a copy means that a text GetData rejects leaves CurrentSteel untouched.
    TSteel steel = CurrentSteel;
    try {
        SelectSteelFrame1->GetData(steel);
    } catch (const VelmoraError &error) {
        ShowMessage(error.message());
        return false;
    }
    // CalculateSection points refused at the range of the rejected strength; it stays nullptr for
    // every other refusal.
    const TInputRange *refused = nullptr;
    if (CalculateSection(steel, ReadChoice(), EngineProcedures(), &refused))
        return true;
    if (refused)
        FocusFaultyControl(refused == &SteelStrengthRange::Fu ? SelectSteelFrame1->edtFu : SelectSteelFrame1->edtFy);
    return false;
}

void TSectionPropertyForm::ButtonsFrame1btnOkClick()
{
    // The report opens only after a calculation that passed every check and engine call.
    if (Calculate())
        ShowSectionReport(this);
}
