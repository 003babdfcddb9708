/*
 * Fills the Steel group from the steel library through three linked combos. The group combo lists
 * each distinct StandardGroup once. Choosing a group lists its standards, each with its SteelBases
 * index as item data. Choosing or typing a standard lists that file's grades, and choosing a grade
 * copies fy and fu into the edits. nBase records which file lstSteel holds, so choosing the same
 * file again keeps the list. Init or InitFromFolder must run first, since they load SteelBases;
 * SetData replays the chain for a stored steel.
 */
#include "SelectSteelFrame.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

#include "EditableCombo.h"
#include "MeasureField.h"
#include "files/LoadErrors.h"
#include "files/SteelLibrary.h"
#include "model/ProgramState.h"
#include "model/UnitsDataModule.h"
#include "widgets/InfoMessageForm.h"
#include "widgets/TextFromStart.h"

QString YieldStrengthSymbol(std::uint8_t aNorms)
{
    // Norms 1 and 2 have their own symbols; every other value gets the R forms.
    switch (aNorms) {
    case 1:
        return QStringLiteral("f.y");
    case 2:
        return QStringLiteral("F.y");
    default:
        return QStringLiteral("R.yn");
    }
}

QString TensileStrengthSymbol(std::uint8_t aNorms)
{
    switch (aNorms) {
    case 1:
        return QStringLiteral("f.u");
    case 2:
        return QStringLiteral("F.u");
    default:
        return QStringLiteral("R.un");
    }
}

TSelectSteelFrame::TSelectSteelFrame(QWidget *parent) : QGroupBox(tr("Steel"), parent)
{
    setObjectName(QStringLiteral("SelectSteelFrame1"));
    lstStandardGroup = new QComboBox(this);
    lstStandard = new QComboBox(this);
    // Standard and steel are editable, so free text is kept, which is why GetData reads
    // currentText.
    lstStandard->setEditable(true);
    lstSteel = new QComboBox(this);
    lstSteel->setEditable(true);
    for (QComboBox *c : {lstStandardGroup, lstStandard, lstSteel})
        c->setMinimumWidth(160);
    // Standards are long ("EN 10346 Continuously hot-dip coated steel flat
    // products ..."): their number, at the start, stays in view.
    KeepComboTextFromStart(lstStandard);
    KeepComboTextFromStart(lstSteel);
    auto *grid = new QGridLayout(this);
    grid->addWidget(new QLabel(tr("Standard Group"), this), 0, 0);
    grid->addWidget(lstStandardGroup, 0, 1, 1, 4);
    grid->addWidget(new QLabel(tr("Standard"), this), 1, 0);
    grid->addWidget(lstStandard, 1, 1, 1, 4);
    grid->addWidget(new QLabel(tr("Steel"), this), 2, 0);
    grid->addWidget(lstSteel, 2, 1, 1, 4);
    // A typed 0 is read, so that the steel range of the window's check
    // names it (every window checks fy and fu: SteelStrengthFault).
    edtFy = AddMeasureField(this, grid, 3, 0, QStringLiteral("f.y"), DM->mStresses, nfZero | nfPositive);
    edtFu = AddMeasureField(this, grid, 4, 0, QStringLiteral("f.u"), DM->mStresses, nfZero | nfPositive);
    lblFy = FieldCaption(edtFy);
    lblFu = FieldCaption(edtFu);

    connect(lstStandardGroup, &QComboBox::activated, this, &TSelectSteelFrame::lstStandardGroupSelect);
    connect(lstStandard, &QComboBox::activated, this, &TSelectSteelFrame::lstStandardSelect);
    connect(lstStandard, &QComboBox::editTextChanged, this, &TSelectSteelFrame::lstStandardChange);
    connect(lstSteel, &QComboBox::activated, this, &TSelectSteelFrame::lstSteelSelect);
}

void TSelectSteelFrame::Init() { InitLoaded(LoadSteelBases()); }

void TSelectSteelFrame::InitFromFolder(const QString &aFolder) { InitLoaded(LoadSteelBasesFrom(aFolder)); }

void TSelectSteelFrame::InitLoaded(bool aLoaded)
{
    // The captions follow Norms each time the library is loaded.
    lblFy->setText(YieldStrengthSymbol(Norms));
    lblFu->setText(TensileStrengthSymbol(Norms));
    if (!aLoaded) {
        QStringList lines;
        TakeLoadErrors(lines);
        ShowInfoMessage(window(), tr("Warning"), tr("On loaded Steel Library occured follow errors:"), lines, true);
    }
    // Reset so the first chosen standard always fills the grade list.
    nBase = -1;
    FillStandardGroups();
}

void TSelectSteelFrame::FillStandardGroups()
{
    lstStandardGroup->clear();
    // The exact, case-sensitive check keeps each group once, in order of first appearance.
    for (const TSteelBase &base : SteelBases)
        if (lstStandardGroup->findText(base.StandardGroup, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0)
            lstStandardGroup->addItem(base.StandardGroup);
    lstStandardGroup->setCurrentIndex(-1);
    FitComboPopupToItems(lstStandardGroup);
}

void TSelectSteelFrame::FillStandards(const QString &aGroup)
{
    // Blocking stops editTextChanged from running lstStandardChange while the list is refilled and
    // its text is emptied.
    const QSignalBlocker block(lstStandard);
    lstStandard->clear();
    for (std::size_t i = 0; i < SteelBases.size(); ++i)
        if (SteelBases[i].StandardGroup == aGroup)
            lstStandard->addItem(SteelBases[i].Standard, int(i));
    lstStandard->setCurrentIndex(-1);
    lstStandard->setEditText(QString());
    FitComboPopupToItems(lstStandard);
}

// The first file with this standard, whatever its group.
void TSelectSteelFrame::FindStandard(const QString &aStandard)
{
    for (std::size_t i = 0; i < SteelBases.size(); ++i)
        if (SteelBases[i].Standard == aStandard) {
            ChooseSteelBase(int(i));
            return;
        }
}

void TSelectSteelFrame::ChooseSteelBase(int aIndex)
{
    // Choosing the same file again keeps the grade list and the chosen grade. An index out of
    // range, such as −1, leaves the list empty. Grade k (1-based in Steels) lands at list position
    // k−1.
    if (aIndex == nBase)
        return;
    lstSteel->clear();
    if (aIndex >= 0 && aIndex < int(SteelBases.size())) {
        const TSteelBase &base = SteelBases[std::size_t(aIndex)];
        for (int k = 1; k <= base.Dim && k < int(base.Steels.size()); ++k)
            lstSteel->addItem(base.Steels[std::size_t(k)].Name);
        lstSteel->setCurrentIndex(-1);
        lstSteel->setEditText(QString());
        FitComboPopupToItems(lstSteel);
    }
    nBase = aIndex;
}

void TSelectSteelFrame::SetData(const TSteel &aSteel)
{
    lstStandardGroup->setCurrentIndex(
        lstStandardGroup->findText(aSteel.StandardGroup, Qt::MatchExactly | Qt::MatchCaseSensitive));
    FillStandards(aSteel.StandardGroup);
    {
        // Blocking here keeps lstStandardChange from choosing a file by list position.
        // FindStandard then takes the first file with that name; when none has it, it changes
        // nothing.
        const QSignalBlocker block(lstStandard);
        lstStandard->setCurrentIndex(lstStandard->findText(aSteel.Standard, Qt::MatchExactly | Qt::MatchCaseSensitive));
        lstStandard->setEditText(aSteel.Standard);
    }
    ShowComboTextFromStart(lstStandard);
    FindStandard(aSteel.Standard);
    // A name not in the list is still shown as typed text.
    lstSteel->setCurrentIndex(lstSteel->findText(aSteel.SteelName, Qt::MatchExactly | Qt::MatchCaseSensitive));
    lstSteel->setEditText(aSteel.SteelName);
    ShowComboTextFromStart(lstSteel);
    edtFy->SetNumber(aSteel.fy);
    edtFu->SetNumber(aSteel.fu);
}

void TSelectSteelFrame::GetData(TSteel &aSteel) const
{
    // Both numbers are read before any field is written, so a conversion error leaves aSteel
    // unchanged.
    const double fy = edtFy->Number();
    const double fu = edtFu->Number();
    aSteel.StandardGroup = lstStandardGroup->currentText();
    aSteel.Standard = lstStandard->currentText();
    aSteel.SteelName = lstSteel->currentText();
    aSteel.fy = fy;
    aSteel.fu = fu;
}

void TSelectSteelFrame::lstStandardGroupSelect() { FillStandards(lstStandardGroup->currentText()); }

void TSelectSteelFrame::lstStandardSelect()
{
    const int index = SelectedComboIndex(lstStandard);
    if (index >= 0)
        ChooseSteelBase(lstStandard->itemData(index).toInt());
}

void TSelectSteelFrame::lstStandardChange()
{
    const int index = SelectedComboIndex(lstStandard);
    // Typed text with no matching entry clears the grade list through ChooseSteelBase(−1).
    ChooseSteelBase(index >= 0 ? lstStandard->itemData(index).toInt() : -1);
}

void TSelectSteelFrame::lstSteelSelect()
{
    const int position = SelectedComboIndex(lstSteel);
    if (position < 0 || nBase < 0)
        return;
    // List position p holds Steels[p+1], as filled by ChooseSteelBase.
    const TSteelRec &grade = SteelBases[std::size_t(nBase)].Steels[std::size_t(position + 1)];
    edtFy->SetNumber(grade.fy);
    edtFu->SetNumber(grade.fu);
}
